#include "platform/session/singleinstance.h"

#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

#include <functional>
#include <future>
#include <optional>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

Q_DECLARE_METATYPE(SingleInstance::Claim)

namespace {

sockaddr_un addressOf(const QString &name)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(name);
    std::copy(path.cbegin(), path.cend(), address.sun_path);
    return address;
}

// A socket that listens at the name and never takes a connection, as a hung Korvel's.
int silentListener(const QString &name)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = addressOf(name);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || ::listen(fd, 1) != 0) {
        return -1;
    }
    return fd;
}

// A later start in a thread of its own, while this one's event loop lets the first answer.
SingleInstance::Claim laterStart(const QString &name, const QString &token = {})
{
    std::future<SingleInstance::Claim> claim = std::async(std::launch::async, [&] {
        SingleInstance later(name);
        return later.claim(1000, token);
    });
    // Past the wait, get() waits on: the claim ends by its own deadline.
    static_cast<void>(QTest::qWaitFor(
        [&] { return claim.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        10000));
    return claim.get();
}

// Runs `body` in a child process of the user nobody, with only system calls: another local
// user, which only root can make here.
pid_t startAsNobody(const std::function<int()> &body)
{
    const passwd *nobody = ::getpwnam("nobody");
    if (!nobody) {
        return -1;
    }
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) {
            ::_exit(99);
        }
        ::_exit(body());
    }
    return pid;
}

// The child's exit status once it has ended, with this event loop running meanwhile.
int endOf(pid_t pid)
{
    int status = 0;
    if (!QTest::qWaitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, 10000)) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct stat statusOf(const QString &path)
{
    struct stat status
    {
    };
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status;
}

} // namespace

class tst_SingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void names_data();
    void names();
    void secondStartRaisesTheFirst();
    void anotherDisplayIsAnotherKorvel();
    void leftOverNameIsTaken();
    void strangerIsNotObeyed_data();
    void strangerIsNotObeyed();
    void tokenGoesWithTheRaise_data();
    void tokenGoesWithTheRaise();
    void noFolderGoesOnAlone();
    void anotherProcessHandsOver();
    void nobodyElseDecides_data();
    void nobodyElseDecides();
    void squattedFolderIsRefused_data();
    void squattedFolderIsRefused();
    void ownFolderIsMade();
    void strangerIsCutOff_data();
    void strangerIsCutOff();

private:
    std::optional<QTemporaryDir> m_folder;
    QString m_name;
};

void tst_SingleInstance::init()
{
    m_folder.emplace();
    QVERIFY(m_folder->isValid());
    m_name = m_folder->filePath(QStringLiteral("korvel-:0"));
}

void tst_SingleInstance::names_data()
{
    QTest::addColumn<QString>("runtime");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("x11");
    QTest::addColumn<QString>("name");

    const QString temporary = QDir::tempPath() + QStringLiteral("/korvel-1000");
    QTest::newRow("X11") << "/run/user/1000"
                         << ""
                         << ":0"
                         << "/run/user/1000/korvel-:0";
    QTest::newRow("Wayland, with Xwayland too") << "/run/user/1000"
                                                << "wayland-0"
                                                << ":1"
                                                << "/run/user/1000/korvel-wayland-0";
    QTest::newRow("a display that is a path")
        << "/run/user/1000"
        << ""
        << "/tmp/launch-x/org.xquartz:0"
        << "/run/user/1000/korvel-_tmp_launch-x_org.xquartz:0";
    QTest::newRow("no display") << "/run/user/1000"
                                << ""
                                << ""
                                << "/run/user/1000/korvel-none";
    QTest::newRow("no runtime folder: the user's own name")
        << ""
        << ""
        << ":0" << temporary + QStringLiteral("/korvel-:0");
    QTest::newRow("a relative runtime folder counts as none")
        << "run"
        << ""
        << ":0" << temporary + QStringLiteral("/korvel-:0");
}

void tst_SingleInstance::names()
{
    QFETCH(QString, runtime);
    QFETCH(QString, wayland);
    QFETCH(QString, x11);
    QFETCH(QString, name);

    QCOMPARE(singleInstanceName(runtime, wayland, x11, 1000), name);
}

void tst_SingleInstance::secondStartRaisesTheFirst()
{
    SingleInstance first(m_name);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    QCOMPARE(first.claim(1000), SingleInstance::Claim::First);
    QCOMPARE(laterStart(m_name), SingleInstance::Claim::HandedOver);
    QCOMPARE(raised.count(), 1);
    QCOMPARE(laterStart(m_name), SingleInstance::Claim::HandedOver);
    QCOMPARE(raised.count(), 2);
}

void tst_SingleInstance::anotherDisplayIsAnotherKorvel()
{
    SingleInstance first(m_name);
    QCOMPARE(first.claim(1000), SingleInstance::Claim::First);
    SingleInstance other(m_folder->filePath(QStringLiteral("korvel-:1")));
    QCOMPARE(other.claim(1000), SingleInstance::Claim::First);
}

void tst_SingleInstance::leftOverNameIsTaken()
{
    // A socket that nobody listens on, as a killed Korvel leaves it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    const sockaddr_un address = addressOf(m_name);
    QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
    QVERIFY(QFileInfo::exists(m_name));

    SingleInstance first(m_name);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    QCOMPARE(first.claim(1000), SingleInstance::Claim::First);
    QCOMPARE(laterStart(m_name), SingleInstance::Claim::HandedOver);
    QCOMPARE(raised.count(), 1);
}

void tst_SingleInstance::strangerIsNotObeyed_data()
{
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("another word") << QByteArray("quit\n");
    QTest::newRow("an empty token") << QByteArray("raise \n");
    QTest::newRow("two words") << QByteArray("raise a b\n");
    QTest::newRow("a token past the bound") << "raise " + QByteArray(2000, 'a') + '\n';
    QTest::newRow("no line end") << QByteArray("raise");
}

void tst_SingleInstance::strangerIsNotObeyed()
{
    QFETCH(QByteArray, line);

    SingleInstance first(m_name);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    QCOMPARE(first.claim(1000), SingleInstance::Claim::First);
    QLocalSocket stranger;
    stranger.connectToServer(m_name);
    QVERIFY(stranger.waitForConnected(1000));
    stranger.write(line);
    QVERIFY(stranger.waitForBytesWritten(1000));
    QTest::qWait(200);
    QCOMPARE(raised.count(), 0);
}

void tst_SingleInstance::tokenGoesWithTheRaise_data()
{
    QTest::addColumn<QString>("token");    // the second start's XDG_ACTIVATION_TOKEN
    QTest::addColumn<QString>("received"); // what the first is told

    QTest::newRow("none") << QString() << QString();
    QTest::newRow("a token") << "kwin-4711_TIME123"
                             << "kwin-4711_TIME123";
    QTest::newRow("a blank in it") << "a b" << QString();
    QTest::newRow("a control character") << "a\tb" << QString();
    QTest::newRow("longer than any token") << QString(2000, QLatin1Char('a')) << QString();
}

// A raise the first cannot use is still a raise.
void tst_SingleInstance::tokenGoesWithTheRaise()
{
    QFETCH(QString, token);
    QFETCH(QString, received);

    SingleInstance first(m_name);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    QCOMPARE(first.claim(1000), SingleInstance::Claim::First);
    QCOMPARE(laterStart(m_name, token), SingleInstance::Claim::HandedOver);
    QCOMPARE(raised.count(), 1);
    QCOMPARE(raised.at(0).at(0).toString(), received);
}

void tst_SingleInstance::noFolderGoesOnAlone()
{
    SingleInstance lonely(m_folder->filePath(QStringLiteral("missing/runtime/korvel-:0")));
    QCOMPARE(lonely.claim(1000), SingleInstance::Claim::Alone);
    QVERIFY(!lonely.refusal().isEmpty());
}

void tst_SingleInstance::anotherProcessHandsOver()
{
    SingleInstance first(m_name);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    QCOMPARE(first.claim(1000), SingleInstance::Claim::First);
    // The same test in a second process, which claims and ends as a second Korvel does.
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KORVEL_SECOND_START"), m_name);
    second.setProcessEnvironment(environment);
    second.start(QCoreApplication::applicationFilePath());
    QVERIFY(second.waitForStarted());
    QTRY_COMPARE(raised.count(), 1);
    QTRY_COMPARE(second.state(), QProcess::NotRunning);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
}

void tst_SingleInstance::nobodyElseDecides_data()
{
    QTest::addColumn<QString>("listener");
    QTest::addColumn<SingleInstance::Claim>("claim");

    QTest::newRow("a Korvel of the user's that never answers")
        << "silent" << SingleInstance::Claim::First;
    QTest::newRow("another user's socket that answers as Korvel does")
        << "stranger" << SingleInstance::Claim::Alone;
    QTest::newRow("a file of the user's at the name") << "file" << SingleInstance::Claim::Alone;
}

// Whoever holds the name, Korvel starts; it asks only the user's own, and takes the name only
// from a socket of the user's.
void tst_SingleInstance::nobodyElseDecides()
{
    QFETCH(QString, listener);
    QFETCH(SingleInstance::Claim, claim);

    int silent = -1;
    pid_t stranger = -1;
    QTemporaryDir open;
    if (listener == QLatin1String("silent")) {
        silent = silentListener(m_name);
        QVERIFY(silent >= 0);
    } else if (listener == QLatin1String("stranger")) {
        // Bound where nobody may write, then moved to the name: a socket keeps its owner.
        QVERIFY(open.isValid());
        QCOMPARE(::chmod(QFile::encodeName(open.path()).constData(), 0777), 0);
        const sockaddr_un address = addressOf(open.filePath(QStringLiteral("s")));
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        stranger = startAsNobody([&] {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address)
                || ::listen(fd, 4) != 0 || ::write(ready[1], "r", 1) != 1) {
                return 98;
            }
            // Answers as the first Korvel, and tells whether it was sent anything.
            const int later = ::accept(fd, nullptr, nullptr);
            if (later < 0) {
                return 97;
            }
            ::send(later, "raised\n", 7, MSG_NOSIGNAL);
            pollfd wanted{later, POLLIN, 0};
            char bytes[64];
            if (::poll(&wanted, 1, 5000) != 1) {
                return 1;
            }
            // An end with the answer still unread there comes as a reset: nothing was sent.
            const ssize_t got = ::read(later, bytes, sizeof bytes);
            return got == 0 || (got < 0 && errno == ECONNRESET) ? 0 : 1;
        });
        QVERIFY(stranger > 0);
        ::close(ready[1]);
        char byte = 0;
        QCOMPARE(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        QCOMPARE(::rename(QFile::encodeName(open.filePath(QStringLiteral("s"))).constData(),
                          QFile::encodeName(m_name).constData()),
                 0);
    } else {
        QFile file(m_name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    SingleInstance first(m_name);
    QCOMPARE(first.claim(1000, QStringLiteral("token-of-the-user")), claim);
    if (silent >= 0) {
        ::close(silent);
        // Korvel listens in its place and is found by the next start.
        QSignalSpy raised(&first, &SingleInstance::raiseRequested);
        QCOMPARE(laterStart(m_name), SingleInstance::Claim::HandedOver);
        QCOMPARE(raised.count(), 1);
    }
    if (stranger > 0) {
        QCOMPARE(endOf(stranger), 0);
        QCOMPARE(statusOf(m_name).st_uid, ::getpwnam("nobody")->pw_uid);
    }
    if (claim == SingleInstance::Claim::Alone) {
        QVERIFY(!first.refusal().isEmpty());
        QVERIFY(QFileInfo::exists(m_name));
    }
}

void tst_SingleInstance::squattedFolderIsRefused_data()
{
    QTest::addColumn<QString>("squat");

    QTest::newRow("owned by another user") << "owner";
    QTest::newRow("open to every user") << "mode";
    QTest::newRow("a link to a folder of the user's") << "link";
}

// Where the runtime folder is missing, the folder in the shared temporary folder can be made
// first by anyone.
void tst_SingleInstance::squattedFolderIsRefused()
{
    QFETCH(QString, squat);

    const QString folder = m_folder->filePath(QStringLiteral("korvel-0"));
    const QByteArray path = QFile::encodeName(folder);
    const QString target = m_folder->filePath(QStringLiteral("target"));
    if (squat == QLatin1String("link")) {
        QCOMPARE(::mkdir(QFile::encodeName(target).constData(), 0700), 0);
        QCOMPARE(::symlink(QFile::encodeName(target).constData(), path.constData()), 0);
    } else {
        QCOMPARE(::mkdir(path.constData(), 0700), 0);
        if (squat == QLatin1String("owner")) {
            QCOMPARE(::chown(path.constData(), ::getpwnam("nobody")->pw_uid, gid_t(-1)), 0);
        } else {
            QCOMPARE(::chmod(path.constData(), 0777), 0);
        }
    }
    const QString name = folder + QStringLiteral("/korvel-:0");
    SingleInstance first(name);
    QCOMPARE(first.claim(1000), SingleInstance::Claim::Alone);
    QVERIFY(first.refusal().contains(QDir::toNativeSeparators(folder)));
    QVERIFY(!QFileInfo::exists(name));
    QVERIFY(!QFileInfo::exists(target + QStringLiteral("/korvel-:0")));
    QVERIFY(!SingleInstance::handOver(name, 1000));
}

void tst_SingleInstance::ownFolderIsMade()
{
    const QString folder = m_folder->filePath(QStringLiteral("korvel-0"));
    const QString name = folder + QStringLiteral("/korvel-:0");
    SingleInstance first(name);
    QCOMPARE(first.claim(1000), SingleInstance::Claim::First);
    QVERIFY(S_ISDIR(statusOf(folder).st_mode));
    QCOMPARE(statusOf(folder).st_mode & 07777, mode_t(0700));
    QCOMPARE(statusOf(folder).st_uid, ::geteuid());
    QVERIFY(S_ISSOCK(statusOf(name).st_mode));
    QCOMPARE(statusOf(name).st_mode & 07777, mode_t(0600));
}

void tst_SingleInstance::strangerIsCutOff_data()
{
    QTest::addColumn<QString>("opened");
    QTest::addColumn<int>("outcome"); // the stranger's exit status

    // 10: refused at the door; 20: connected and cut off before any answer.
    QTest::newRow("the folder opened: the socket stays the user's") << "folder" << 10;
    QTest::newRow("the socket opened too: cut off at once") << "socket" << 20;
}

void tst_SingleInstance::strangerIsCutOff()
{
    QFETCH(QString, opened);
    QFETCH(int, outcome);

    SingleInstance first(m_name);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    QCOMPARE(first.claim(1000), SingleInstance::Claim::First);
    QCOMPARE(::chmod(QFile::encodeName(m_folder->path()).constData(), 0755), 0);
    if (opened == QLatin1String("socket")) {
        QCOMPARE(::chmod(QFile::encodeName(m_name).constData(), 0777), 0);
    }
    const sockaddr_un address = addressOf(m_name);
    const pid_t stranger = startAsNobody([&] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0) {
            return 98;
        }
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
            return errno == EACCES ? 10 : 11;
        }
        if (::write(fd, "raise\n", 6) != 6) {
            return 12;
        }
        // Far past any wait of Korvel's: a connection still open then was not cut off.
        pollfd wanted{fd, POLLIN, 0};
        char bytes[64];
        if (::poll(&wanted, 1, 8000) != 1) {
            return 30;
        }
        return ::read(fd, bytes, sizeof bytes) <= 0 ? 20 : 31;
    });
    QVERIFY(stranger > 0);
    QCOMPARE(endOf(stranger), outcome);
    QCOMPARE(raised.count(), 0);
    // The user's own later start is still served, once the folder is the user's alone again.
    QCOMPARE(::chmod(QFile::encodeName(m_folder->path()).constData(), 0700), 0);
    QCOMPARE(laterStart(m_name), SingleInstance::Claim::HandedOver);
    QCOMPARE(raised.count(), 1);
}

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QString name = qEnvironmentVariable("KORVEL_SECOND_START");
    if (!name.isEmpty()) {
        SingleInstance second(name);
        return second.claim(5000) == SingleInstance::Claim::HandedOver ? 0 : 1;
    }
    tst_SingleInstance test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_singleinstance.moc"
