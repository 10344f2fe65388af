#include "fakes/fakes.h"

#include "app/Unit1.h"
#include "app/Unit2.h"
#include "app/firstrun.h"
#include "fakes/filefaults.h"
#include "fakes/testfiles.h"
#include "settings/playercommand.h"
#include "settings/playerpathfile.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>

class tst_PlayerDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void okWithNothingKeepsTheEarlierPath_data();
    void okWithNothingKeepsTheEarlierPath();
    void typedCommandFoundThroughPath_data();
    void typedCommandFoundThroughPath();
    void offersThePlayersPathHolds();
    void commandFoundThroughPath_data();
    void commandFoundThroughPath();
    void firstStartOpensTheDialog_data();
    void firstStartOpensTheDialog();
    void firstStartOpensItOnce();
    void browseThenCancelKeepsOnlyTheBox_data();
    void browseThenCancelKeepsOnlyTheBox();
    void cancelledBrowseKeepsTheEarlierPick();
    void browseStartsBesideTheStoredPlayer_data();
    void browseStartsBesideTheStoredPlayer();
    void okThenRestartLoadsThePath_data();
    void okThenRestartLoadsThePath();
    void bothWindowsShowTheOneReading_data();
    void bothWindowsShowTheOneReading();
    void failedSaveKeepsTheDialogOpen_data();
    void failedSaveKeepsTheDialogOpen();
    void folderInTheFilesPlaceAtStartUp();

private:
    QString fileName() const { return m_dir->filePath(playerPathFileName); }
    // The player path dialog as start-up makes it, after the player path file was read.
    std::unique_ptr<TForm2> createForm()
    {
        readPlayerPathAtStart(*m_session, *m_fakes);
        return std::make_unique<TForm2>(m_fakes->services(), *m_session);
    }

    // A folder of stand-in programs that is the whole PATH while the test runs.
    QString standInFolder(const QStringList &executables, const QStringList &plainFiles = {});

    std::unique_ptr<QTemporaryDir> m_dir;
    QByteArray m_path;
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<AlarmSession> m_session;
};

namespace {

const QString expectedFilter =
    QStringLiteral("MP3 Player execute file|<executable>|All files (*)|*");

} // namespace

void tst_PlayerDialog::init()
{
    m_path = qgetenv("PATH");
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_fakes = std::make_unique<FakeServices>();
    m_fakes->folder.folder = m_dir->path() + QLatin1Char('/');
    m_session = std::make_unique<AlarmSession>(m_fakes->alarmServices());
}

void tst_PlayerDialog::cleanup()
{
    m_session.reset();
    m_fakes.reset();
    m_dir.reset();
    qputenv("PATH", m_path);
}

QString tst_PlayerDialog::standInFolder(const QStringList &executables,
                                        const QStringList &plainFiles)
{
    const QString folder = m_dir->filePath(QStringLiteral("bin"));
    for (const QString &name : executables + plainFiles) {
        writeFile(folder + QLatin1Char('/') + name, "#!/bin/sh\n");
        if (executables.contains(name)) {
            QFile(folder + QLatin1Char('/') + name)
                .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }
    QDir().mkpath(folder); // for no files; a folder that failed finds no player
    qputenv("PATH", QFile::encodeName(folder));
    return folder;
}

void tst_PlayerDialog::okWithNothingKeepsTheEarlierPath_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");

    QTest::newRow("no file yet") << QByteArray() << ""
                                 << "";
    QTest::newRow("a path stored, box emptied")
        << QByteArrayLiteral("/usr/bin/old-player\r\n") << "/usr/bin/old-player"
        << "";
    QTest::newRow("a path stored, only blanks typed")
        << QByteArrayLiteral("/usr/bin/old-player\r\n") << "/usr/bin/old-player"
        << "   ";
    // An earlier Korvel stored its placeholder as the player.
    QTest::newRow("the placeholder stored")
        << QByteArrayLiteral("Enter your MP3 Player path\r\n") << ""
        << "";
}

void tst_PlayerDialog::okWithNothingKeepsTheEarlierPath()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, box);
    QFETCH(QString, typed);

    if (!stored.isEmpty()) {
        writeFile(fileName(), stored);
    }
    const auto form = createForm();
    const QString before = m_session->playerPath();
    QCOMPARE(form->Edit1->text(), box);
    QCOMPARE(form->Edit1->placeholderText(), QStringLiteral("Enter your MP3 Player path"));

    form->Edit1->setText(typed);
    form->Button2->click();
    QCOMPARE(m_fakes->messages.errors, QStringList());
    QCOMPARE(form->result(), int(QDialog::Accepted));
    QCOMPARE(m_session->playerPath(), before);
    QCOMPARE(fileBytes(fileName()), stored.isEmpty() ? QByteArrayLiteral("(no file)") : stored);
}

void tst_PlayerDialog::typedCommandFoundThroughPath_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // {bin} the stand-in folder; empty when refused

    QTest::newRow("a command on PATH") << "stand-in"
                                       << "{bin}/stand-in";
    QTest::newRow("blanks around it") << "  stand-in "
                                      << "{bin}/stand-in";
    QTest::newRow("a full path, as it stands") << "/opt/players/play"
                                               << "/opt/players/play";
    QTest::newRow("a path beside PATH's folder") << "{bin}/stand-in"
                                                 << "{bin}/stand-in";
    QTest::newRow("no such program") << "no-such-player"
                                     << "";
    QTest::newRow("a file on PATH that does not run") << "not-a-program"
                                                      << "";
    QTest::newRow("a Windows name") << "C:\\Program Files\\Player\\player.exe"
                                    << "";
}

void tst_PlayerDialog::typedCommandFoundThroughPath()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    const QString bin =
        standInFolder({QStringLiteral("stand-in")}, {QStringLiteral("not-a-program")});
    typed.replace(QStringLiteral("{bin}"), bin);
    stored.replace(QStringLiteral("{bin}"), bin);

    writeFile(fileName(), "/usr/bin/old-player\r\n");
    const auto form = createForm();
    form->show();
    form->Edit1->setText(typed);
    form->Button2->click();

    if (stored.isEmpty()) {
        QCOMPARE(
            m_fakes->messages.errors,
            QStringList{QStringLiteral("No program named \"%1\" is found in the folders of PATH.")
                            .arg(typed.trimmed())});
        QVERIFY(form->isVisible());
        QVERIFY(form->result() != QDialog::Accepted);
        QCOMPARE(m_session->playerPath(), QStringLiteral("/usr/bin/old-player"));
        QCOMPARE(fileBytes(fileName()), QByteArrayLiteral("/usr/bin/old-player\r\n"));
        QCOMPARE(form->Edit1->text(), typed);
        return;
    }
    QCOMPARE(m_fakes->messages.errors, QStringList());
    QCOMPARE(form->result(), int(QDialog::Accepted));
    QCOMPARE(m_session->playerPath(), stored);
    QCOMPARE(fileBytes(fileName()), stored.toUtf8() + "\r\n");
    // Shown again, the box shows the player as it was stored.
    QCOMPARE(form->Edit1->text(), stored);
}

void tst_PlayerDialog::offersThePlayersPathHolds()
{
    const QString bin = standInFolder(
        {QStringLiteral("mpv"), QStringLiteral("audacious"), QStringLiteral("xdg-open")},
        {QStringLiteral("vlc")});
    const auto form = createForm();
    QComboBox &offered = *form->Players1;
    QStringList names;
    QStringList files;
    for (int item = 0; item < offered.count(); ++item) {
        names << offered.itemText(item);
        files << offered.itemData(item).toString();
    }
    QCOMPARE(names, (QStringList{"mpv", "Audacious", "the desktop's default player"}));
    QCOMPARE(files, (QStringList{bin + "/mpv", bin + "/audacious", bin + "/xdg-open"}));
    // None is chosen for the user.
    QCOMPARE(offered.currentIndex(), -1);
    QCOMPARE(form->Edit1->text(), QString());

    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    offered.setFocus();
    QTest::keyClick(&offered, Qt::Key_Down);
    QTest::keyClick(&offered, Qt::Key_Down);
    QCOMPARE(form->Edit1->text(), bin + "/audacious");
    form->Button2->click();
    QCOMPARE(m_session->playerPath(), bin + "/audacious");
    QCOMPARE(fileBytes(fileName()), (bin + "/audacious\r\n").toUtf8());
}

void tst_PlayerDialog::commandFoundThroughPath_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("path");  // {a} and {b} are two folders of stand-ins
    QTest::addColumn<QString>("found"); // empty: nothing found

    const QString cwd = QDir::currentPath();
    QTest::newRow("in the one folder") << "play"
                                       << "{a}"
                                       << "{a}/play";
    QTest::newRow("the first folder that holds it") << "play"
                                                    << "{b}:{a}"
                                                    << "{b}/play";
    QTest::newRow("only in the second folder") << "only-a"
                                               << "{b}:{a}"
                                               << "{a}/only-a";
    QTest::newRow("a file that may not run is passed by") << "plain"
                                                          << "{a}:{b}"
                                                          << "{b}/plain";
    QTest::newRow("a folder of that name is passed by") << "sub"
                                                        << "{a}:{b}"
                                                        << "{b}/sub";
    QTest::newRow("empty folders in PATH") << "play"
                                           << "::{a}:"
                                           << "{a}/play";
    QTest::newRow("no folder holds it") << "no-such-player"
                                        << "{a}:{b}"
                                        << "";
    QTest::newRow("PATH empty") << "play"
                                << ""
                                << "";
    // A relative folder would be the working folder of the day; nothing a stored path keeps.
    QTest::newRow("a relative folder is passed by") << "play"
                                                    << "."
                                                    << "";
    QTest::newRow("a full path, as it stands") << "/opt/players/play"
                                               << "{a}"
                                               << "/opt/players/play";
    QTest::newRow("a full path PATH does not hold") << "{b}/only-b"
                                                    << "{a}"
                                                    << "{b}/only-b";
    QTest::newRow("a relative path, made absolute") << "players/play"
                                                    << "{a}" << cwd + "/players/play";
    // No shell: a tilde is a name like any other, and so are a blank and a quote.
    QTest::newRow("a tilde is not the home folder") << "~/play"
                                                    << "{a}" << cwd + "/~/play";
    QTest::newRow("a command with an argument") << "play --loop"
                                                << "{a}"
                                                << "";
    QTest::newRow("a quoted command") << "\"play\""
                                      << "{a}"
                                      << "";
    QTest::newRow("nothing") << ""
                             << "{a}"
                             << "";
}

void tst_PlayerDialog::commandFoundThroughPath()
{
    QFETCH(QString, command);
    QFETCH(QString, path);
    QFETCH(QString, found);
    const QString a = m_dir->filePath(QStringLiteral("a"));
    const QString b = m_dir->filePath(QStringLiteral("b"));
    const auto program = [](const QString &file) {
        writeFile(file, "#!/bin/sh\n");
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    program(a + "/play");
    program(a + "/only-a");
    program(b + "/play");
    program(b + "/only-b");
    writeFile(a + "/plain", "#!/bin/sh\n");
    program(b + "/plain");
    QVERIFY(QDir(a).mkdir(QStringLiteral("sub")));
    program(b + "/sub");
    for (QString *text : {&command, &path, &found}) {
        text->replace(QStringLiteral("{a}"), a).replace(QStringLiteral("{b}"), b);
    }

    QCOMPARE(playerCommandPath(command, path).value_or(QString()), found);
}

void tst_PlayerDialog::firstStartOpensTheDialog_data()
{
    QTest::addColumn<QString>("found");
    QTest::addColumn<bool>("autostarted");
    QTest::addColumn<int>("opened");

    QTest::newRow("a first start") << "nothing" << false << 1;
    QTest::newRow("a first start at login") << "nothing" << true << 0;
    QTest::newRow("a player path stored") << "a file" << false << 0;
    QTest::newRow("the placeholder stored by an earlier Korvel") << "the placeholder" << false << 1;
    QTest::newRow("the dialog opened at an earlier start") << "the marker" << false << 0;
}

void tst_PlayerDialog::firstStartOpensTheDialog()
{
    QFETCH(QString, found);
    QFETCH(bool, autostarted);
    QFETCH(int, opened);

    const QString marker = m_dir->filePath(QStringLiteral("config/korvel/")) + firstPlayerOfferName;
    if (found == QLatin1String("a file")) {
        writeFile(fileName(), "/usr/bin/mpv\r\n");
    } else if (found == QLatin1String("the placeholder")) {
        writeFile(fileName(), "Enter your MP3 Player path\r\n");
    } else if (found == QLatin1String("the marker")) {
        writeFile(marker, "");
    }
    readPlayerPathAtStart(*m_session, *m_fakes);
    TKorvel korvel(m_fakes->services(), *m_session);
    const auto form = std::make_unique<TForm2>(m_fakes->services(), *m_session);
    korvel.setPlayerPathDialog(form.get());
    QString introduction;
    m_fakes->modal.script = [&introduction](QDialog &dialog) {
        introduction = static_cast<TForm2 &>(dialog).Label2->text();
    };
    korvel.show();
    offerPlayerAtFirstStart(korvel, marker, autostarted);
    // Not before the window's first frame: from the event loop.
    QCOMPARE(m_fakes->modal.shown, 0);
    QCoreApplication::processEvents();
    QCOMPARE(m_fakes->modal.shown, opened);
    QCOMPARE(m_fakes->messages.errors, QStringList());
    if (opened != 0) {
        QCOMPARE(
            introduction,
            QStringLiteral("Korvel plays the song with a music player program of your choice."));
        QVERIFY(QFileInfo::exists(marker));
    }
}

// Cancelled at the first start, the dialog stays shut at the second: the user has met it.
void tst_PlayerDialog::firstStartOpensItOnce()
{
    const QString marker = m_dir->filePath(QStringLiteral("config/korvel/")) + firstPlayerOfferName;
    readPlayerPathAtStart(*m_session, *m_fakes);
    for (const int opened : {1, 0}) {
        TKorvel korvel(m_fakes->services(), *m_session);
        TForm2 form(m_fakes->services(), *m_session);
        korvel.setPlayerPathDialog(&form);
        m_fakes->modal.shown = 0;
        m_fakes->modal.script = [](QDialog &dialog) {
            static_cast<TForm2 &>(dialog).Button1Click();
        };
        korvel.show();
        offerPlayerAtFirstStart(korvel, marker, false);
        QCoreApplication::processEvents();
        QCOMPARE(m_fakes->modal.shown, opened);
        QCOMPARE(m_session->playerPath(), QString());
    }
    QVERIFY(!QFileInfo::exists(fileName()));
}

void tst_PlayerDialog::browseThenCancelKeepsOnlyTheBox_data()
{
    QTest::addColumn<QByteArray>("oldFile");
    QTest::addColumn<QString>("oldPath");

    QTest::newRow("no file yet") << QByteArray() << QString();
    QTest::newRow("a path stored before")
        << QByteArrayLiteral("/usr/bin/old-player\r\n") << "/usr/bin/old-player";
}

void tst_PlayerDialog::browseThenCancelKeepsOnlyTheBox()
{
    QFETCH(QByteArray, oldFile);
    QFETCH(QString, oldPath);

    if (!oldFile.isEmpty()) {
        writeFile(fileName(), oldFile);
    }
    const QByteArray before = fileBytes(fileName());
    m_session->setPlayerPath(oldPath);
    const auto form = createForm();

    form->show();
    m_fakes->fileDialogs.answers << QStringLiteral("/opt/tools/play.exe");
    form->Button3->click();
    QCOMPARE(form->Edit1->text(), QStringLiteral("/opt/tools/play.exe"));
    form->Button1->click();

    QVERIFY(!form->isVisible());
    QCOMPARE(form->result(), int(QDialog::Rejected));
    QCOMPARE(m_session->playerPath(), oldPath);
    QCOMPARE(fileBytes(fileName()), before);

    // Shown again, the box reads what it read when the dialog closed.
    form->show();
    QCOMPARE(form->Edit1->text(), QStringLiteral("/opt/tools/play.exe"));
    QCOMPARE(m_fakes->messages.errors, QStringList());
}

void tst_PlayerDialog::cancelledBrowseKeepsTheEarlierPick()
{
    writeFile(fileName(), "/usr/bin/old-player\r\n");
    const auto form = createForm();
    FakeFileDialogs &dialogs = m_fakes->fileDialogs;
    dialogs.answers = QStringList{QString(), "/opt/a/play.exe", QString(), "/opt/b/play.exe"};

    const QStringList boxAfterEach{"/usr/bin/old-player", "/opt/a/play.exe", "/opt/a/play.exe",
                                   "/opt/b/play.exe"};
    const QStringList openedWith{"", "", "/opt/a/play.exe", "/opt/a/play.exe"};
    for (int browse = 0; browse < boxAfterEach.size(); ++browse) {
        form->Button3->click();
        QCOMPARE(dialogs.calls.size(), browse + 1);
        QCOMPARE(dialogs.calls.at(browse).filter, expectedFilter);
        QCOMPARE(dialogs.calls.at(browse).fileName, openedWith.at(browse));
        QCOMPARE(form->Edit1->text(), boxAfterEach.at(browse));
    }
    // Browsing stores nothing.
    QCOMPARE(m_session->playerPath(), QStringLiteral("/usr/bin/old-player"));
    QCOMPARE(fileBytes(fileName()), QByteArrayLiteral("/usr/bin/old-player\r\n"));
}

void tst_PlayerDialog::browseStartsBesideTheStoredPlayer_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("folder");

    QTest::newRow("no player ever chosen") << QString() << "/usr/bin";
    QTest::newRow("a player in a folder that exists") << "{dir}/tools/player"
                                                      << "{dir}/tools";
    QTest::newRow("its folder is gone") << "{dir}/gone/player"
                                        << "/usr/bin";
    QTest::newRow("the placeholder stored") << "Enter your MP3 Player path"
                                            << "/usr/bin";
}

void tst_PlayerDialog::browseStartsBesideTheStoredPlayer()
{
    QFETCH(QString, stored);
    QFETCH(QString, folder);
    stored.replace(QStringLiteral("{dir}"), m_dir->path());
    folder.replace(QStringLiteral("{dir}"), m_dir->path());

    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("tools")));
    if (!stored.isNull()) {
        writeFile(fileName(), stored.toUtf8() + "\r\n");
    }
    const auto form = createForm();
    FakeFileDialogs &dialogs = m_fakes->fileDialogs;
    const QString picked = m_dir->path() + QStringLiteral("/tools/mpv");
    dialogs.answers = QStringList{picked};
    form->Button3->click();
    form->Button3->click();
    QCOMPARE(dialogs.calls.size(), 2);
    QCOMPARE(dialogs.calls.at(0).fileName, QString());
    QCOMPARE(dialogs.calls.at(0).folder, folder);
    // Once a player is picked the dialog opens at it.
    QCOMPARE(dialogs.calls.at(1).fileName, picked);
}

void tst_PlayerDialog::okThenRestartLoadsThePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("plain") << "/usr/bin/mpv" << QByteArrayLiteral("/usr/bin/mpv\r\n");
    QTest::newRow("blanks, quotes and non-ASCII letters")
        << "/opt/Mein \"Spieler\"/it's spieler ß.exe"
        << QByteArrayLiteral("/opt/Mein \"Spieler\"/it's spieler \xc3\x9f.exe\r\n");
}

void tst_PlayerDialog::okThenRestartLoadsThePath()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);

    {
        const auto form = createForm();
        m_fakes->fileDialogs.answers << path;
        form->Button3->click();
        form->Button2->click();
        QCOMPARE(form->result(), int(QDialog::Accepted));
        QCOMPARE(m_session->playerPath(), path);
        QCOMPARE(fileBytes(fileName()), bytes);
    }

    // A restart: new state and new windows, in start-up order, on the same folder.
    FakeServices fakes;
    fakes.folder.folder = m_fakes->folder.folder;
    AlarmSession session(alarmServices(fakes.services()));
    readPlayerPathAtStart(session, fakes);
    TKorvel korvel(fakes.services(), session);
    TForm2 form(fakes.services(), session);
    QCOMPARE(korvel.session().state().PlayerPath, path);
    QCOMPARE(form.Edit1->text(), path);
    QCOMPARE(fakes.messages.errors, QStringList());
}

void tst_PlayerDialog::bothWindowsShowTheOneReading_data()
{
    QTest::addColumn<QByteArray>("atStart");
    QTest::addColumn<QString>("playerPath");
    QTest::addColumn<QString>("box");

    QTest::newRow("a path") << QByteArrayLiteral("/usr/bin/mpv\r\n") << "/usr/bin/mpv"
                            << "/usr/bin/mpv";
    QTest::newRow("no file") << QByteArray() << QString() << "";
    QTest::newRow("a first line no path reaches")
        << QByteArray(maxPlayerPathBytes + 1, 'a') + "\r\n"
        << QString() << "";
}

// The file changes between the two windows' creation: the dialog shows what the main window read.
void tst_PlayerDialog::bothWindowsShowTheOneReading()
{
    QFETCH(QByteArray, atStart);
    QFETCH(QString, playerPath);
    QFETCH(QString, box);

    if (!atStart.isEmpty()) {
        writeFile(fileName(), atStart);
    }
    readPlayerPathAtStart(*m_session, *m_fakes);
    TKorvel korvel(m_fakes->services(), *m_session);
    writeFile(fileName(), "/usr/bin/changed-meanwhile\r\n");
    TForm2 form(m_fakes->services(), *m_session);
    QCOMPARE(korvel.session().state().PlayerPath, playerPath);
    QCOMPARE(form.Edit1->text(), box);
    QCOMPARE(m_fakes->messages.errors, QStringList());
}

void tst_PlayerDialog::failedSaveKeepsTheDialogOpen_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("error");

    QTest::newRow("folder in the file's place") << "folder" << EISDIR;
    QTest::newRow("program folder missing") << "missing folder" << ENOENT;
    QTest::newRow("disk full half-way") << "full" << EFBIG;
}

void tst_PlayerDialog::failedSaveKeepsTheDialogOpen()
{
    QFETCH(QString, failure);
    QFETCH(int, error);

    if (failure == QLatin1String("missing folder")) {
        m_fakes->folder.folder = m_dir->filePath(QStringLiteral("gone")) + QLatin1Char('/');
    } else if (failure == QLatin1String("full")) {
        writeFile(fileName(), "/usr/bin/old-player\r\n");
    }
    m_session->setPlayerPath(QStringLiteral("/usr/bin/old-player"));
    const auto form = createForm();
    if (failure == QLatin1String("folder")) {
        QVERIFY(QDir(m_dir->path()).mkdir(playerPathFileName));
    }
    const QByteArray before = fileBytes(fileName());
    const QStringList entriesBefore = folderEntries(m_dir->path());

    form->show();
    m_fakes->fileDialogs.answers << QStringLiteral("/opt/a new player with a long name/play.exe");
    form->Button3->click();
    {
        std::optional<FileSizeLimit> limit;
        if (failure == QLatin1String("full")) {
            limit.emplace(8);
            QVERIFY(limit->active());
        }
        form->Button2->click();
    }

    QCOMPARE(m_fakes->messages.errors, QStringList{errorBoxText(error)});
    QCOMPARE(m_session->playerPath(), QStringLiteral("/usr/bin/old-player"));
    QCOMPARE(fileBytes(fileName()), before);
    QCOMPARE(folderEntries(m_dir->path()), entriesBefore);
    QVERIFY(form->isVisible());
    QVERIFY(form->result() != QDialog::Accepted);
    QCOMPARE(form->Edit1->text(), QStringLiteral("/opt/a new player with a long name/play.exe"));
}

void tst_PlayerDialog::folderInTheFilesPlaceAtStartUp()
{
    QVERIFY(QDir(m_dir->path()).mkdir(playerPathFileName));

    readPlayerPathAtStart(*m_session, *m_fakes);
    TKorvel korvel(m_fakes->services(), *m_session);
    QCOMPARE(m_fakes->messages.errors, QStringList{errorBoxText(EISDIR)});
    QCOMPARE(korvel.session().state().PlayerPath, QString());

    // Read once: the dialog shows no second error, and its box stays empty.
    TForm2 form(m_fakes->services(), *m_session);
    QCOMPARE(m_fakes->messages.errors, QStringList{errorBoxText(EISDIR)});
    QCOMPARE(form.Edit1->text(), QString());

    // Start-up goes on: both windows work.
    korvel.show();
    QVERIFY(korvel.isVisible());
    m_fakes->fileDialogs.answers << QStringLiteral("/usr/bin/mpv");
    form.Button3->click();
    QCOMPARE(form.Edit1->text(), QStringLiteral("/usr/bin/mpv"));
}

QTEST_MAIN(tst_PlayerDialog)
#include "tst_playerdialog.moc"
