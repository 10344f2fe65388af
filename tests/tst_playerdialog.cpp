#include "fakes/fakes.h"

#include "app/Unit1.h"
#include "app/Unit2.h"
#include "fakes/filefaults.h"
#include "fakes/testfiles.h"
#include "settings/playerpathfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

    void placeholderIsStoredOnOk();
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

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<AlarmSession> m_session;
};

namespace {

const QString expectedFilter =
    QStringLiteral("MP3 Player execute file|<executable>|All files (*)|*");

} // namespace

void tst_PlayerDialog::init()
{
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
}

void tst_PlayerDialog::placeholderIsStoredOnOk()
{
    const auto form = createForm();
    QCOMPARE(form->Edit1->text(), QStringLiteral("Enter your MP3 Player path"));

    form->Button2->click();
    QCOMPARE(m_fakes->messages.errors, QStringList());
    QCOMPARE(m_session->playerPath(), QStringLiteral("Enter your MP3 Player path"));
    QCOMPARE(fileBytes(fileName()), QByteArrayLiteral("Enter your MP3 Player path\r\n"));
    QCOMPARE(form->result(), int(QDialog::Accepted));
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
    QTest::newRow("Windows name") << "C:\\Program Files\\Player\\player.exe"
                                  << QByteArrayLiteral("C:\\Program Files\\Player\\player.exe\r\n");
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
    QTest::newRow("no file") << QByteArray() << QString() << "Enter your MP3 Player path";
    QTest::newRow("a first line no path reaches")
        << QByteArray(maxPlayerPathBytes + 1, 'a') + "\r\n"
        << QString() << "Enter your MP3 Player path";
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
