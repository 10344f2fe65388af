#include "fakes/fakes.h"

#include "app/Unit1.h"
#include "fakes/filefaults.h"
#include "fakes/testfiles.h"
#include "platform/process/programfolder.h"
#include "settings/Unit2.h"
#include "settings/playerpathfile.h"
#include "settings/playerpathplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>

// Which player path file is read and written, beside the program or in the user's own folder.
class tst_PlayerPathPlace : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void filesForTheFolder_data();
    void filesForTheFolder();
    void userSettingsFolderFollowsTheBaseDirectoryRules_data();
    void userSettingsFolderFollowsTheBaseDirectoryRules();
    void makeFolderOfCreatesWhatIsMissing_data();
    void makeFolderOfCreatesWhatIsMissing();
    void sharedFolderStartUpReads_data();
    void sharedFolderStartUpReads();
    void sharedFolderSaveGoesToTheUsersFile_data();
    void sharedFolderSaveGoesToTheUsersFile();
    void sharedFolderFailedSaveKeepsTheDialogOpen();
    void writableFolderIgnoresTheUsersFile();

private:
    QString programFile() const { return m_program->filePath(playerPathFileName); }
    QString userFile() const { return m_fakes->folder.user + playerPathFileName; }

    std::unique_ptr<QTemporaryDir> m_program;
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<AlarmSession> m_session;
};

void tst_PlayerPathPlace::init()
{
    m_program = std::make_unique<QTemporaryDir>();
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_program->isValid() && m_home->isValid());
    m_fakes = std::make_unique<FakeServices>();
    m_fakes->folder.folder = m_program->path() + QLatin1Char('/');
    // Two levels that do not exist yet, as ~/.config/korvel/ on a new account.
    m_fakes->folder.user = m_home->filePath(QStringLiteral(".config/korvel/"));
    m_fakes->folder.canWrite = false;
    m_session = std::make_unique<AlarmSession>(m_fakes->alarmServices());
}

void tst_PlayerPathPlace::cleanup()
{
    m_session.reset();
    m_fakes.reset();
    m_home.reset();
    m_program.reset();
}

void tst_PlayerPathPlace::filesForTheFolder_data()
{
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("userFileExists");
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("save");
    QTest::addColumn<bool>("makeSaveFolder");

    const QString beside = QStringLiteral("/opt/korvel/PlayerPath.cfg");
    const QString users = QStringLiteral("/home/ann/.config/korvel/PlayerPath.cfg");
    QTest::newRow("writable folder") << true << false << beside << beside << false;
    QTest::newRow("writable folder, a user's file too")
        << true << true << beside << beside << false;
    QTest::newRow("shared folder, the user's file") << false << true << users << users << true;
    QTest::newRow("shared folder, no user's file: the administrator's")
        << false << false << beside << users << true;
}

void tst_PlayerPathPlace::filesForTheFolder()
{
    QFETCH(bool, writable);
    QFETCH(bool, userFileExists);
    QFETCH(QString, load);
    QFETCH(QString, save);
    QFETCH(bool, makeSaveFolder);

    const PlayerPathFiles files =
        playerPathFiles(QStringLiteral("/opt/korvel/"), writable,
                        QStringLiteral("/home/ann/.config/korvel/"), userFileExists);
    QCOMPARE(files.load, load);
    QCOMPARE(files.save, save);
    QCOMPARE(files.makeSaveFolder, makeSaveFolder);
}

void tst_PlayerPathPlace::userSettingsFolderFollowsTheBaseDirectoryRules_data()
{
    QTest::addColumn<QString>("xdgConfigHome");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("expected");

    QTest::newRow("set") << "/srv/ann/settings"
                         << "/home/ann"
                         << "/srv/ann/settings/korvel/";
    QTest::newRow("set, with a slash") << "/srv/ann/settings/"
                                       << "/home/ann"
                                       << "/srv/ann/settings/korvel/";
    QTest::newRow("unset") << QString() << "/home/ann"
                           << "/home/ann/.config/korvel/";
    QTest::newRow("relative, so invalid") << "settings"
                                          << "/home/ann"
                                          << "/home/ann/.config/korvel/";
    QTest::newRow("unset, home is the root folder") << QString() << "/"
                                                    << "/.config/korvel/";
    QTest::newRow("blanks in the name") << "/home/ann/my settings"
                                        << "/home/ann"
                                        << "/home/ann/my settings/korvel/";
}

void tst_PlayerPathPlace::userSettingsFolderFollowsTheBaseDirectoryRules()
{
    QFETCH(QString, xdgConfigHome);
    QFETCH(QString, home);
    QFETCH(QString, expected);

    QCOMPARE(userSettingsFolder(xdgConfigHome, home), expected);
}

void tst_PlayerPathPlace::makeFolderOfCreatesWhatIsMissing_data()
{
    QTest::addColumn<QString>("inTheWay");
    QTest::addColumn<int>("error");

    QTest::newRow("nothing there yet") << QString() << 0;
    QTest::newRow("the folders there already") << "a/b/" << 0;
    QTest::newRow("a file in the folder's place") << "a/b" << ENOTDIR;
    QTest::newRow("a file in a parent's place") << "a" << ENOTDIR;
}

void tst_PlayerPathPlace::makeFolderOfCreatesWhatIsMissing()
{
    QFETCH(QString, inTheWay);
    QFETCH(int, error);

    const QDir home(m_home->path());
    if (inTheWay.endsWith(QLatin1Char('/'))) {
        QVERIFY(home.mkpath(inTheWay));
    } else if (!inTheWay.isEmpty()) {
        writeFile(home.filePath(inTheWay), "in the way");
    }
    const QString file = home.filePath(QStringLiteral("a/b/") + playerPathFileName);
    QString thrown;
    try {
        makeFolderOf(file);
    } catch (const FileError &e) {
        thrown = QString::fromLocal8Bit(e.what());
    }
    if (error == 0) {
        QCOMPARE(thrown, QString());
        QVERIFY(QFileInfo(QFileInfo(file).path()).isDir());
        QVERIFY(!QFileInfo::exists(file));
    } else {
        QCOMPARE(thrown, QString::fromLocal8Bit(std::strerror(error)));
        QVERIFY(QFileInfo(home.filePath(inTheWay)).isFile());
    }
}

void tst_PlayerPathPlace::sharedFolderStartUpReads_data()
{
    QTest::addColumn<QByteArray>("administrators");
    QTest::addColumn<QByteArray>("users");
    QTest::addColumn<QString>("expected");

    QTest::newRow("the user's own")
        << QByteArray("/usr/bin/vlc\r\n") << QByteArray("/usr/bin/mpv\r\n") << "/usr/bin/mpv";
    QTest::newRow("the user's own, empty")
        << QByteArray("/usr/bin/vlc\r\n") << QByteArray("\r\n") << "";
    QTest::newRow("none of the user's: the administrator's")
        << QByteArray("/usr/bin/vlc\r\n") << QByteArray() << "/usr/bin/vlc";
    QTest::newRow("neither") << QByteArray() << QByteArray() << QString();
}

void tst_PlayerPathPlace::sharedFolderStartUpReads()
{
    QFETCH(QByteArray, administrators);
    QFETCH(QByteArray, users);
    QFETCH(QString, expected);

    if (!administrators.isEmpty()) {
        writeFile(programFile(), administrators);
    }
    if (!users.isEmpty()) {
        writeFile(userFile(), users);
    }
    TKorvel korvel(m_fakes->services(), *m_session);
    TForm2 form(m_fakes->services(), m_session->state());
    QCOMPARE(m_fakes->messages.errors, QStringList());
    QCOMPARE(m_session->state().PlayerPath, expected);
    QCOMPARE(form.Edit1->text(),
             administrators.isEmpty() && users.isEmpty() ? playerPathPlaceholder : expected);
}

void tst_PlayerPathPlace::sharedFolderSaveGoesToTheUsersFile_data()
{
    QTest::addColumn<bool>("administrators");
    QTest::addColumn<bool>("usersFolder");

    QTest::newRow("a new account") << false << false;
    QTest::newRow("over the administrator's") << true << false;
    QTest::newRow("the user's folder there already") << true << true;
}

void tst_PlayerPathPlace::sharedFolderSaveGoesToTheUsersFile()
{
    QFETCH(bool, administrators);
    QFETCH(bool, usersFolder);

    if (administrators) {
        writeFile(programFile(), "/usr/bin/vlc\r\n");
    }
    if (usersFolder) {
        QVERIFY(QDir().mkpath(m_fakes->folder.user));
    }
    const QStringList programEntries = folderEntries(m_program->path());
    {
        TKorvel korvel(m_fakes->services(), *m_session);
        TForm2 form(m_fakes->services(), m_session->state());
        m_fakes->fileDialogs.answers << QStringLiteral("/opt/my player/play");
        form.Button3->click();
        form.Button2->click();
        QCOMPARE(m_fakes->messages.errors, QStringList());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(m_session->state().PlayerPath, QStringLiteral("/opt/my player/play"));
    }
    QCOMPARE(fileBytes(userFile()), QByteArrayLiteral("/opt/my player/play\r\n"));
    QCOMPARE(folderEntries(m_program->path()), programEntries);
    QCOMPARE(fileBytes(programFile()), administrators ? QByteArrayLiteral("/usr/bin/vlc\r\n")
                                                      : QByteArrayLiteral("(no file)"));

    // The next start reads the user's file, not the administrator's.
    AlarmSession session(alarmServices(m_fakes->services()));
    ProgramState &state = session.state();
    TKorvel korvel(m_fakes->services(), session);
    TForm2 form(m_fakes->services(), state);
    QCOMPARE(state.PlayerPath, QStringLiteral("/opt/my player/play"));
    QCOMPARE(form.Edit1->text(), QStringLiteral("/opt/my player/play"));
}

void tst_PlayerPathPlace::sharedFolderFailedSaveKeepsTheDialogOpen()
{
    writeFile(m_home->filePath(QStringLiteral(".config")), "a file where a folder belongs");
    m_session->state().PlayerPath = QStringLiteral("/usr/bin/old-player");
    TForm2 form(m_fakes->services(), m_session->state());
    form.show();
    form.Button2->click();

    QCOMPARE(m_fakes->messages.errors, QStringList{errorBoxText(ENOTDIR)});
    QCOMPARE(m_session->state().PlayerPath, QStringLiteral("/usr/bin/old-player"));
    QVERIFY(form.isVisible());
    QVERIFY(form.result() != QDialog::Accepted);
    QCOMPARE(folderEntries(m_program->path()), QStringList());
}

void tst_PlayerPathPlace::writableFolderIgnoresTheUsersFile()
{
    m_fakes->folder.canWrite = true;
    writeFile(programFile(), "/usr/bin/vlc\r\n");
    writeFile(userFile(), "/usr/bin/mpv\r\n");
    {
        TKorvel korvel(m_fakes->services(), *m_session);
        TForm2 form(m_fakes->services(), m_session->state());
        QCOMPARE(m_session->state().PlayerPath, QStringLiteral("/usr/bin/vlc"));
        QCOMPARE(form.Edit1->text(), QStringLiteral("/usr/bin/vlc"));
        m_fakes->fileDialogs.answers << QStringLiteral("/usr/bin/mplayer");
        form.Button3->click();
        form.Button2->click();
        QCOMPARE(m_fakes->messages.errors, QStringList());
    }
    QCOMPARE(fileBytes(programFile()), QByteArrayLiteral("/usr/bin/mplayer\r\n"));
    QCOMPARE(fileBytes(userFile()), QByteArrayLiteral("/usr/bin/mpv\r\n"));
}

QTEST_MAIN(tst_PlayerPathPlace)
#include "tst_playerpathplace.moc"
