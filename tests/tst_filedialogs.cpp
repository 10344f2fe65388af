#include "alarm/songtitle.h"
#include "app/Unit2.h"
#include "app/dialogs/qtfiledialogs.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class tst_FileDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nameFiltersForQt_data();
    void nameFiltersForQt();
    void namesEachEntryShows_data();
    void namesEachEntryShows();
    void opensAtTheFileOrInTheFolder_data();
    void opensAtTheFileOrInTheFolder();
    void noListOfNamesOpensOnceFinished();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// What the list of Qt's own dialog shows in the folder it is in, in order of name.
QStringList shownNames(const QFileDialog &dialog)
{
    const auto *view = dialog.findChild<QListView *>(QStringLiteral("listView"));
    if (!view) {
        return {QStringLiteral("(no list view)")};
    }
    QStringList names;
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        names << model->index(row, 0, view->rootIndex()).data().toString();
    }
    names.sort();
    return names;
}

const QStringList everyName{"Albums",  "LOUD.MP3", "Morning Song.mp3", "Track01.cda", "Voice.OPUS",
                            "aac.M4A", "dawn.ogg", "hifi.flac",        "mpv",         "notes.txt",
                            "old.mp2", "play.exe", "run.sh",           "take.wav"};

} // namespace

void tst_FileDialogs::initTestCase()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QDir folder(m_dir->path());
    for (const QString &name : everyName) {
        if (name == QLatin1String("Albums")) {
            QVERIFY(folder.mkdir(name));
            continue;
        }
        QFile file(folder.filePath(name));
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
        QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (name == QLatin1String("mpv") || name == QLatin1String("run.sh")) {
            permissions |= QFileDevice::ExeOwner;
        }
        QVERIFY(file.setPermissions(permissions));
    }
}

void tst_FileDialogs::nameFiltersForQt_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("nameFilters");

    QTest::newRow("song dialog")
        << songFilter()
        << QStringList{"Audio Files (*.mp3 *.MP3 *.mp2 *.MP2 *.cda *.CDA)",
                       "Mpeg Layer3 (*.mp3 *.MP3)",
                       "Other audio files (*.ogg *.OGG *.opus *.OPUS *.flac *.FLAC *.m4a *.M4A "
                       "*.wav *.WAV)",
                       "All files (*)"};
    QTest::newRow("player dialog")
        << playerFilter() << QStringList{"MP3 Player execute file (*)", "All files (*)"};
    QTest::newRow("other parentheses get the patterns")
        << "Music (lossy)|*.mp3" << QStringList{"Music (lossy) (*.mp3)"};
    QTest::newRow("patterns in the description give way to the entry's")
        << "Mpeg (*.mp2)|*.mp3;*.MP3" << QStringList{"Mpeg (*.mp3 *.MP3)"};
    QTest::newRow("executables among other patterns are a pattern")
        << "Odd|<executable>;*.sh" << QStringList{"Odd (<executable> *.sh)"};
    QTest::newRow("description without patterns is dropped")
        << "All|*.*|Nothing" << QStringList{"All (*.*)"};
    QTest::newRow("empty") << "" << QStringList();
}

void tst_FileDialogs::nameFiltersForQt()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, nameFilters);
    QCOMPARE(qtNameFilters(filter), nameFilters);
}

void tst_FileDialogs::namesEachEntryShows_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("caseByCase");
    QTest::addColumn<QList<int>>("entries");
    QTest::addColumn<QStringList>("names");

    const QStringList mpeg{"Albums", "LOUD.MP3", "Morning Song.mp3"};
    const QStringList audio = mpeg + QStringList{"Track01.cda", "old.mp2"};
    const QStringList other{"Albums", "Voice.OPUS", "aac.M4A", "dawn.ogg", "hifi.flac", "take.wav"};
    const QStringList executables{"Albums", "mpv", "run.sh"};
    const QList<int> first{};

    QTest::newRow("songs: Audio Files at first") << songFilter() << false << first << audio;
    QTest::newRow("songs: Mpeg Layer3") << songFilter() << false << QList<int>{1} << mpeg;
    QTest::newRow("songs: Other audio files") << songFilter() << false << QList<int>{2} << other;
    QTest::newRow("songs: All files") << songFilter() << false << QList<int>{3} << everyName;
    QTest::newRow("songs: back to Audio Files")
        << songFilter() << false << QList<int>{3, 0} << audio;
    // The GTK dialog matches each pattern in its own case.
    QTest::newRow("songs case by case: Audio Files") << songFilter() << true << first << audio;
    QTest::newRow("songs case by case: Mpeg Layer3")
        << songFilter() << true << QList<int>{1} << mpeg;
    QTest::newRow("songs case by case: Other audio files")
        << songFilter() << true << QList<int>{2} << other;
    QTest::newRow("player: executable files at first")
        << playerFilter() << false << first << executables;
    QTest::newRow("player: All files") << playerFilter() << false << QList<int>{1} << everyName;
    QTest::newRow("player: back to executable files")
        << playerFilter() << false << QList<int>{1, 0} << executables;
}

// Qt's own dialog, shown offscreen; each entry is chosen with the keyboard in its file type
// box, as a user would.
void tst_FileDialogs::namesEachEntryShows()
{
    QFETCH(QString, filter);
    QFETCH(bool, caseByCase);
    QFETCH(QList<int>, entries);
    QFETCH(QStringList, names);

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (caseByCase) {
        dialog.setFilter(dialog.filter() | QDir::CaseSensitive);
    }
    setUpFileDialog(dialog, filter, QString(), m_dir->path());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(QDir(dialog.directory()).canonicalPath(), QDir(m_dir->path()).canonicalPath());

    auto *types = dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    QVERIFY(types);
    QCOMPARE(types->count(), qtNameFilters(filter).size());
    types->setFocus();
    for (const int entry : entries) {
        while (types->currentIndex() != entry) {
            QTest::keyClick(types, entry > types->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
        }
    }
    QCOMPARE(dialog.selectedNameFilter(), qtNameFilters(filter).at(types->currentIndex()));
    QTRY_COMPARE(shownNames(dialog), names);
}

void tst_FileDialogs::opensAtTheFileOrInTheFolder_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("opensIn");
    QTest::addColumn<QString>("userDirs"); // the user's user-dirs.dirs; home is {dir}/home

    QTest::newRow("the folder while there is no file name") << ""
                                                            << "{dir}/Albums"
                                                            << "{dir}/Albums"
                                                            << "";
    QTest::newRow("the file name's folder first") << "{dir}/mpv"
                                                  << "{dir}/Albums"
                                                  << "{dir}"
                                                  << "";
    QTest::newRow("a missing folder is left out") << ""
                                                  << "{dir}/gone"
                                                  << "{start}"
                                                  << "";
    QTest::newRow("the music folder the desktop names") << "" << musicFolder << "{dir}/Albums"
                                                        << "XDG_MUSIC_DIR=\"{dir}/Albums\"\n";
    QTest::newRow("the music folder under home") << "" << musicFolder << "{dir}/home/Songs"
                                                 << "XDG_MUSIC_DIR=\"$HOME/Songs\"\n";
    QTest::newRow("home where the named music folder is missing")
        << "" << musicFolder << "{dir}/home"
        << "XDG_MUSIC_DIR=\"{dir}/gone\"\n";
    QTest::newRow("the last song's folder before the music folder")
        << "{dir}/mpv" << musicFolder << "{dir}"
        << "XDG_MUSIC_DIR=\"{dir}/Albums\"\n";
}

void tst_FileDialogs::opensAtTheFileOrInTheFolder()
{
    QFETCH(QString, fileName);
    QFETCH(QString, folder);
    QFETCH(QString, opensIn);
    QFETCH(QString, userDirs);
    const QString start = QFileDialog().directory().canonicalPath();
    for (QString *text : {&fileName, &folder, &opensIn, &userDirs}) {
        text->replace(QStringLiteral("{dir}"), m_dir->path());
        text->replace(QStringLiteral("{start}"), start);
    }
    QDir(m_dir->path()).mkpath(QStringLiteral("home/Songs"));
    QDir(m_dir->path()).mkpath(QStringLiteral("config"));
    QFile dirs(m_dir->filePath(QStringLiteral("config/user-dirs.dirs")));
    QVERIFY(dirs.open(QIODevice::WriteOnly));
    dirs.write(userDirs.toUtf8());
    dirs.close();
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir->filePath(QStringLiteral("config"))));
    const auto restore = qScopeGuard([home, config] {
        qputenv("HOME", home);
        qputenv("XDG_CONFIG_HOME", config);
    });

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    setUpFileDialog(dialog, playerFilter(), fileName, folder);
    QCOMPARE(dialog.directory().canonicalPath(), QDir(opensIn).canonicalPath());
}

// A name typed quickly and confirmed before its folder has been read. On X11 the box can keep
// the focus for a moment after the dialog has finished, and the folder comes in then: the box's
// list of names must not open, since nothing would close it again.
void tst_FileDialogs::noListOfNamesOpensOnceFinished()
{
    QDir folder(m_dir->path());
    QVERIFY(folder.mkpath(QStringLiteral("Later")));
    QFile song(folder.filePath(QStringLiteral("Later/Morning Song.mp3")));
    QVERIFY(song.open(QIODevice::WriteOnly));
    song.close();

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    setUpFileDialog(dialog, songFilter(), QString(), m_dir->path());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *box = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    auto *model = dialog.findChild<QFileSystemModel *>();
    QVERIFY(box && box->completer() && model);
    QCompleter *completer = box->completer();
    QSignalSpy folderRead(model, &QFileSystemModel::directoryLoaded);

    box->setFocus();
    QTest::keyClicks(box, folder.filePath(QStringLiteral("Later/Mo")));
    QVERIFY(!completer->popup()->isVisible());
    emit dialog.finished(QDialog::Accepted);
    QVERIFY(box->hasFocus());
    QTRY_VERIFY(folderRead.contains({folder.filePath(QStringLiteral("Later"))}));
    QCoreApplication::processEvents();
    QVERIFY(!completer->popup()->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

QTEST_MAIN(tst_FileDialogs)
#include "tst_filedialogs.moc"
