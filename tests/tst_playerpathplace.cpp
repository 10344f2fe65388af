#include "fakes/fakes.h"

#include "app/Unit1.h"
#include "app/Unit2.h"
#include "fakes/filefaults.h"
#include "fakes/testfiles.h"
#include "platform/process/executablefolder.h"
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
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <memory>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
    void sharedSettingsFoldersFollowTheBaseDirectoryRules_data();
    void sharedSettingsFoldersFollowTheBaseDirectoryRules();
    void refusalsMakeTheFolderShared_data();
    void refusalsMakeTheFolderShared();
    void realFolders_data();
    void realFolders();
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
    QTest::addColumn<QString>("administrators");
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("save");
    QTest::addColumn<bool>("makeSaveFolder");

    const QString beside = QStringLiteral("/opt/korvel/PlayerPath.cfg");
    const QString users = QStringLiteral("/home/ann/.config/korvel/PlayerPath.cfg");
    const QString etc = QStringLiteral("/etc/xdg/korvel/PlayerPath.cfg");
    QTest::newRow("writable folder") << true << false << "" << beside << beside << false;
    QTest::newRow("writable folder, a user's file too")
        << true << true << "" << beside << beside << false;
    QTest::newRow("writable folder, an administrator's file too")
        << true << false << etc << beside << beside << false;
    QTest::newRow("shared folder, the user's file")
        << false << true << "" << users << users << true;
    QTest::newRow("shared folder, the user's file and the administrator's")
        << false << true << etc << users << users << true;
    QTest::newRow("shared folder, no user's file: the administrator's")
        << false << false << etc << etc << users << true;
    QTest::newRow("shared folder, no user's file: the administrator's beside the program")
        << false << false << "" << beside << users << true;
}

void tst_PlayerPathPlace::filesForTheFolder()
{
    QFETCH(bool, writable);
    QFETCH(bool, userFileExists);
    QFETCH(QString, administrators);
    QFETCH(QString, load);
    QFETCH(QString, save);
    QFETCH(bool, makeSaveFolder);

    const PlayerPathFiles files = playerPathFiles(QStringLiteral("/opt/korvel/"), writable,
                                                  QStringLiteral("/home/ann/.config/korvel/"),
                                                  userFileExists, administrators);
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

void tst_PlayerPathPlace::sharedSettingsFoldersFollowTheBaseDirectoryRules_data()
{
    QTest::addColumn<QString>("xdgConfigDirs");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("unset") << QString() << QStringList{"/etc/xdg/korvel/"};
    QTest::newRow("empty") << "" << QStringList{"/etc/xdg/korvel/"};
    QTest::newRow("one") << "/etc/site" << QStringList{"/etc/site/korvel/"};
    QTest::newRow("two, in order, one with a slash")
        << "/etc/site/:/etc/xdg" << QStringList{"/etc/site/korvel/", "/etc/xdg/korvel/"};
    QTest::newRow("relative and empty entries ignored")
        << "site::/etc/xdg" << QStringList{"/etc/xdg/korvel/"};
    QTest::newRow("only relative ones") << "site:xdg" << QStringList{"/etc/xdg/korvel/"};
}

void tst_PlayerPathPlace::sharedSettingsFoldersFollowTheBaseDirectoryRules()
{
    QFETCH(QString, xdgConfigDirs);
    QFETCH(QStringList, expected);

    QCOMPARE(sharedSettingsFolders(xdgConfigDirs), expected);
}

void tst_PlayerPathPlace::refusalsMakeTheFolderShared_data()
{
    QTest::addColumn<int>("error"); // what access(2) answered
    QTest::addColumn<bool>("writable");

    QTest::newRow("allowed") << 0 << true;
    QTest::newRow("no permission") << EACCES << false;
    QTest::newRow("a read-only file system") << EROFS << false;
    QTest::newRow("refused otherwise, as an immutable folder is") << EPERM << false;
    QTest::newRow("gone: the save says so") << ENOENT << true;
    QTest::newRow("a file on the way: the save says so") << ENOTDIR << true;
}

void tst_PlayerPathPlace::refusalsMakeTheFolderShared()
{
    QFETCH(int, error);
    QFETCH(bool, writable);

    QCOMPARE(countsAsWritable(error), writable);
}

namespace {

// What folderWritable says of a folder made as `kind` asks, in a child with a mount namespace
// of its own, so that no mount outlives it: 1 or 0, or -1 when the folder could not be made.
// A user other than root enters a user namespace of its own first.
int writableInPrivateMounts(const QByteArray &kind, const QByteArray &base)
{
    const QByteArray folder = base + (kind == "gone" ? "/gone" : "/folder");
    const bool root = ::geteuid() == 0;
    char uidMap[64];
    char gidMap[64];
    std::snprintf(uidMap, sizeof uidMap, "0 %u 1", unsigned(::geteuid()));
    std::snprintf(gidMap, sizeof gidMap, "0 %u 1", unsigned(::getegid()));
    const auto write = [](const char *file, const char *text) {
        const int fd = ::open(file, O_WRONLY);
        const bool written = fd >= 0 && ::write(fd, text, std::strlen(text)) > 0;
        if (fd >= 0) {
            ::close(fd);
        }
        return written;
    };
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (root
                ? ::unshare(CLONE_NEWNS) != 0
                : (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0
                   || !write("/proc/self/setgroups", "deny") || !write("/proc/self/uid_map", uidMap)
                   || !write("/proc/self/gid_map", gidMap))) {
            ::_exit(2);
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("tmpfs", base.constData(), "tmpfs", 0, "mode=0755") != 0
            || ::mkdir(folder.constData(), 0755) != 0) {
            ::_exit(3);
        }
        if (kind == "read-only"
            && ::mount("tmpfs", folder.constData(), "tmpfs", MS_RDONLY, nullptr) != 0) {
            ::_exit(4);
        }
        if (kind == "immutable") {
            const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
            int flags = 0;
            if (fd < 0 || ::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
                ::_exit(5);
            }
            flags |= FS_IMMUTABLE_FL;
            if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0) {
                ::_exit(5);
            }
            ::close(fd);
        }
        ::_exit(folderWritable(folder.constData()) ? 10 : 11);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status) == 10 ? 1 : WEXITSTATUS(status) == 11 ? 0 : -WEXITSTATUS(status);
}

} // namespace

// The folders themselves, as the system refuses them. An immutable folder takes root; any
// other user meets a folder closed to them instead, which refuses root nothing.
void tst_PlayerPathPlace::realFolders_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<bool>("writable");

    QTest::newRow("a folder Korvel may write") << QByteArray("writable") << true;
    QTest::newRow("a folder that is gone") << QByteArray("gone") << true;
    QTest::newRow("a read-only file system (EROFS)") << QByteArray("read-only") << false;
    QTest::newRow(::geteuid() == 0 ? "an immutable folder (EPERM)"
                                   : "a folder closed to its user (EACCES)")
        << QByteArray(::geteuid() == 0 ? "immutable" : "closed") << false;
}

void tst_PlayerPathPlace::realFolders()
{
    QFETCH(QByteArray, kind);
    QFETCH(bool, writable);

    if (kind == "closed") {
        const QString folder = m_program->filePath(QStringLiteral("closed"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        QCOMPARE(folderWritable(QFile::encodeName(folder).constData()), writable);
        QVERIFY(
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        return;
    }
    const int answer = writableInPrivateMounts(kind, QFile::encodeName(m_program->path()));
    QVERIFY2(answer >= 0, qPrintable(QStringLiteral("the folder could not be made (step %1): "
                                                    "a mount namespace needs root or user "
                                                    "namespaces")
                                         .arg(-answer)));
    QCOMPARE(answer == 1, writable);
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
    QTest::addColumn<QByteArray>("beside"); // the administrator's, where it was kept before
    QTest::addColumn<QByteArray>("etc");    // in the first shared settings folder
    QTest::addColumn<QByteArray>("site");   // in the second
    QTest::addColumn<QByteArray>("users");
    QTest::addColumn<QString>("expected");

    const QByteArray none;
    QTest::newRow("the user's own")
        << QByteArray("/usr/bin/vlc\r\n") << QByteArray("/usr/bin/mpg123\r\n") << none
        << QByteArray("/usr/bin/mpv\r\n") << "/usr/bin/mpv";
    QTest::newRow("the user's own, empty")
        << QByteArray("/usr/bin/vlc\r\n") << QByteArray("/usr/bin/mpg123\r\n") << none
        << QByteArray("\r\n") << "";
    QTest::newRow("none of the user's: the administrator's in /etc")
        << QByteArray("/usr/bin/vlc\r\n") << QByteArray("/usr/bin/mpg123\r\n") << none << none
        << "/usr/bin/mpg123";
    QTest::newRow("none of the user's: the first shared folder's")
        << none << QByteArray("/usr/bin/mpg123\r\n") << QByteArray("/usr/bin/ogg123\r\n") << none
        << "/usr/bin/mpg123";
    QTest::newRow("none of the user's: the second shared folder's")
        << QByteArray("/usr/bin/vlc\r\n") << none << QByteArray("/usr/bin/ogg123\r\n") << none
        << "/usr/bin/ogg123";
    QTest::newRow("none of the user's: the administrator's beside the program")
        << QByteArray("/usr/bin/vlc\r\n") << none << none << none << "/usr/bin/vlc";
    QTest::newRow("none at all") << none << none << none << none << QString();
}

void tst_PlayerPathPlace::sharedFolderStartUpReads()
{
    QFETCH(QByteArray, beside);
    QFETCH(QByteArray, etc);
    QFETCH(QByteArray, site);
    QFETCH(QByteArray, users);
    QFETCH(QString, expected);

    m_fakes->folder.shared = {m_home->filePath(QStringLiteral("etc/xdg/korvel/")),
                              m_home->filePath(QStringLiteral("site/korvel/"))};
    if (!beside.isEmpty()) {
        writeFile(programFile(), beside);
    }
    if (!etc.isEmpty()) {
        writeFile(m_fakes->folder.shared.at(0) + playerPathFileName, etc);
    }
    if (!site.isEmpty()) {
        writeFile(m_fakes->folder.shared.at(1) + playerPathFileName, site);
    }
    if (!users.isEmpty()) {
        writeFile(userFile(), users);
    }
    readPlayerPathAtStart(*m_session, *m_fakes);
    TKorvel korvel(m_fakes->services(), *m_session);
    TForm2 form(m_fakes->services(), *m_session);
    QCOMPARE(m_fakes->messages.errors, QStringList());
    QCOMPARE(m_session->playerPath(), expected);
    const bool noFile = beside.isEmpty() && etc.isEmpty() && site.isEmpty() && users.isEmpty();
    QCOMPARE(form.Edit1->text(), noFile ? QString() : expected);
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
        readPlayerPathAtStart(*m_session, *m_fakes);
        TKorvel korvel(m_fakes->services(), *m_session);
        TForm2 form(m_fakes->services(), *m_session);
        m_fakes->fileDialogs.answers << QStringLiteral("/opt/my player/play");
        form.Button3->click();
        form.Button2->click();
        QCOMPARE(m_fakes->messages.errors, QStringList());
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(m_session->playerPath(), QStringLiteral("/opt/my player/play"));
    }
    QCOMPARE(fileBytes(userFile()), QByteArrayLiteral("/opt/my player/play\r\n"));
    QCOMPARE(folderEntries(m_program->path()), programEntries);
    QCOMPARE(fileBytes(programFile()), administrators ? QByteArrayLiteral("/usr/bin/vlc\r\n")
                                                      : QByteArrayLiteral("(no file)"));

    // The next start reads the user's file, not the administrator's.
    AlarmSession session(alarmServices(m_fakes->services()));
    const ProgramState &state = session.state();
    readPlayerPathAtStart(session, *m_fakes);
    TKorvel korvel(m_fakes->services(), session);
    TForm2 form(m_fakes->services(), session);
    QCOMPARE(state.PlayerPath, QStringLiteral("/opt/my player/play"));
    QCOMPARE(form.Edit1->text(), QStringLiteral("/opt/my player/play"));
}

void tst_PlayerPathPlace::sharedFolderFailedSaveKeepsTheDialogOpen()
{
    writeFile(m_home->filePath(QStringLiteral(".config")), "a file where a folder belongs");
    m_session->setPlayerPath(QStringLiteral("/usr/bin/old-player"));
    TForm2 form(m_fakes->services(), *m_session);
    form.show();
    form.Edit1->setText(QStringLiteral("/usr/bin/new-player"));
    form.Button2->click();

    QCOMPARE(m_fakes->messages.errors, QStringList{errorBoxText(ENOTDIR)});
    QCOMPARE(m_session->playerPath(), QStringLiteral("/usr/bin/old-player"));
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
        readPlayerPathAtStart(*m_session, *m_fakes);
        TKorvel korvel(m_fakes->services(), *m_session);
        TForm2 form(m_fakes->services(), *m_session);
        QCOMPARE(m_session->playerPath(), QStringLiteral("/usr/bin/vlc"));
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
