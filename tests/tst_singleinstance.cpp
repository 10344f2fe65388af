#include "platform/session/singleinstance.h"

#include "files/descriptor.h"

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
Q_DECLARE_METATYPE(InstanceAnswer::From)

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

// A later start's command in a thread of its own, while this one's event loop lets the first
// answer.
InstanceAnswer laterCommand(const QString &name, const QStringList &words, int deadline = 3000)
{
    std::future<InstanceAnswer> answer =
        std::async(std::launch::async, [&] { return SingleInstance::ask(name, words, deadline); });
    static_cast<void>(QTest::qWaitFor(
        [&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        deadline + 10000));
    return answer.get();
}

// Everything the first sends on a connection until it ends it, with this event loop running.
std::optional<QByteArray> readToEnd(int fd, int msecs)
{
    QByteArray got;
    const bool ended = QTest::qWaitFor(
        [&] {
            char bytes[4096];
            const ssize_t n = ::recv(fd, bytes, sizeof bytes, MSG_DONTWAIT);
            if (n > 0) {
                got.append(bytes, n);
            }
            return n == 0 || (n < 0 && errno != EAGAIN);
        },
        msecs);
    return ended ? std::optional(got) : std::nullopt;
}

int connectedTo(const QString &name)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = addressOf(name);
    if (fd >= 0
        && ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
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
    void commandIsAnswered_data();
    void commandIsAnswered();
    void answerComesBackWhole();
    void answerIsChecked_data();
    void answerIsChecked();
    void strangerIsNotAsked();
    void laterStartThatStopsIsCutOff_data();
    void laterStartThatStopsIsCutOff();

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
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<int>("outcome"); // the stranger's exit status

    // 10: refused at the door; 20: connected and cut off before any answer.
    QTest::newRow("the folder opened: the socket stays the user's")
        << "folder" << QByteArray("raise\n") << 10;
    QTest::newRow("the socket opened too: cut off at once")
        << "socket" << QByteArray("raise\n") << 20;
    QTest::newRow("a command, cut off at once")
        << "socket" << QByteArray("command --remove-alarm 1\n") << 20;
}

void tst_SingleInstance::strangerIsCutOff()
{
    QFETCH(QString, opened);
    QFETCH(QByteArray, message);
    QFETCH(int, outcome);

    SingleInstance first(m_name);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    bool commanded = false;
    first.answerCommandsWith([&](const QStringList &) {
        commanded = true;
        return InstanceReply{};
    });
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
        if (::write(fd, message.constData(), size_t(message.size())) != message.size()) {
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
    QVERIFY(!commanded);
    // The user's own later start is still served, once the folder is the user's alone again.
    QCOMPARE(::chmod(QFile::encodeName(m_folder->path()).constData(), 0700), 0);
    QCOMPARE(laterStart(m_name), SingleInstance::Claim::HandedOver);
    QCOMPARE(raised.count(), 1);
}

void tst_SingleInstance::commandIsAnswered_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QStringList>("words"); // what the first is given; none: cut off

    QTest::newRow("one word") << QByteArray("command --list-alarms\n")
                              << QStringList{"--list-alarms"};
    QTest::newRow("blanks, line ends and more, encoded")
        << QByteArray("command --label Wake%20up%0A%C3%A9t%C3%A9 --add-alarm 07%3A00\n")
        << QStringList{"--label", "Wake up\n\u00e9t\u00e9", "--add-alarm", "07:00"};
    QTest::newRow("an empty word") << QByteArray("command --label  --list-alarms\n")
                                   << QStringList{"--label", "", "--list-alarms"};
    QTest::newRow("the most words") << "command" + QByteArray(" w").repeated(maxCommandWords) + '\n'
                                    << QStringList(maxCommandWords, QStringLiteral("w"));
    const QStringList none;
    QTest::newRow("no word") << QByteArray("command\n") << none;
    QTest::newRow("no line end") << QByteArray("command --list-alarms") << none;
    QTest::newRow("another word") << QByteArray("COMMAND --list-alarms\n") << none;
    QTest::newRow("a tab") << QByteArray("command --label a\tb\n") << none;
    QTest::newRow("a byte past ASCII") << QByteArray("command caf\xc3\xa9\n") << none;
    QTest::newRow("a broken escape") << QByteArray("command 100%\n") << none;
    QTest::newRow("no UTF-8") << QByteArray("command %C3%28\n") << none;
    QTest::newRow("too many words")
        << "command" + QByteArray(" w").repeated(maxCommandWords + 1) + '\n'
        << none;
    QTest::newRow("past the size bound") << "command " + QByteArray(maxCommandBytes, 'a') + '\n'
                                         << none;
}

// A command is answered by the handler, and anything else it is not given at all.
void tst_SingleInstance::commandIsAnswered()
{
    QFETCH(QByteArray, message);
    QFETCH(QStringList, words);

    SingleInstance first(m_name);
    QList<QStringList> given;
    first.answerCommandsWith([&](const QStringList &command) {
        given.append(command);
        return InstanceReply{2, {QStringLiteral("out\tline")}, {QStringLiteral("why")}};
    });
    QCOMPARE(first.claim(1000), SingleInstance::Claim::First);
    const Descriptor later(connectedTo(m_name));
    QVERIFY(later.isOpen());
    for (qsizetype sent = 0; sent < message.size();) {
        const std::optional<QByteArray> none = readToEnd(later.fd(), 0);
        QVERIFY(!none);
        const ssize_t wrote = ::send(later.fd(), message.constData() + sent,
                                     size_t(message.size() - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (wrote < 0 && errno == EPIPE) {
            break; // cut off midway, as a message past the bound is
        }
        sent += std::max<ssize_t>(wrote, 0);
    }
    const std::optional<QByteArray> answer = readToEnd(later.fd(), 5000);
    QVERIFY(answer);
    if (words.isEmpty()) {
        QCOMPARE(*answer, QByteArray());
        QVERIFY(given.isEmpty());
    } else {
        QCOMPARE(*answer, QByteArray("status 2\nout out%09line\nerr why\nend\n"));
        QCOMPARE(given, QList<QStringList>{words});
    }
}

void tst_SingleInstance::answerComesBackWhole()
{
    SingleInstance first(m_name);
    // Far more than a socket holds at once, so the first writes as the later one reads.
    const QStringList many(2000, QStringLiteral("1\t06:30\tweekdays\ton\tWork\t/music/")
                                     + QString(20, QChar(0x00e9)));
    first.answerCommandsWith([&](const QStringList &words) {
        return words == QStringList{QStringLiteral("--list-alarms")}
                   ? InstanceReply{0, many, {}}
                   : InstanceReply{2, {}, {words.join(QLatin1Char('|'))}};
    });
    QCOMPARE(first.claim(1000), SingleInstance::Claim::First);

    InstanceAnswer answer = laterCommand(m_name, {QStringLiteral("--list-alarms")});
    QCOMPARE(answer.from, InstanceAnswer::From::Korvel);
    QCOMPARE(answer.reply, (InstanceReply{0, many, {}}));
    const QStringList words{"--add-alarm",          "7:30 PM", "--label", "", "--song",
                            "/m/a b\n%20\u0639.mp3"};
    answer = laterCommand(m_name, words);
    QCOMPARE(answer.from, InstanceAnswer::From::Korvel);
    QCOMPARE(answer.reply, (InstanceReply{2, {}, {words.join(QLatin1Char('|'))}}));
    // A raise is still a raise.
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    QCOMPARE(laterStart(m_name), SingleInstance::Claim::HandedOver);
    QCOMPARE(raised.count(), 1);
}

void tst_SingleInstance::answerIsChecked_data()
{
    QTest::addColumn<QByteArray>("sent"); // what a listener of the user's answers
    QTest::addColumn<InstanceAnswer::From>("from");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("out");
    QTest::addColumn<QStringList>("err");

    using From = InstanceAnswer::From;
    const QStringList none;
    QTest::newRow("done") << QByteArray("status 0\nout 1\nout 2%09x\nend\n") << From::Korvel << 0
                          << QStringList{"1", "2\tx"} << none;
    QTest::newRow("refused") << QByteArray("status 2\nerr No%20alarm\nend\n") << From::Korvel << 2
                             << none << QStringList{"No alarm"};
    QTest::newRow("done with no line")
        << QByteArray("status 0\nend\n") << From::Korvel << 0 << none << none;
    QTest::newRow("nothing") << QByteArray() << From::Silence << 0 << none << none;
    QTest::newRow("no end line") << QByteArray("status 0\nout 1\n") << From::Silence << 0 << none
                                 << none;
    QTest::newRow("another status")
        << QByteArray("status 7\nend\n") << From::Silence << 0 << none << none;
    QTest::newRow("no status") << QByteArray("out 1\nend\n") << From::Silence << 0 << none << none;
    QTest::newRow("another kind of line")
        << QByteArray("status 0\nraised\nend\n") << From::Silence << 0 << none << none;
    QTest::newRow("an unencoded blank")
        << QByteArray("status 0\nout a b\nend\n") << From::Silence << 0 << none << none;
    QTest::newRow("more after the end")
        << QByteArray("status 0\nend\nout 1\n") << From::Silence << 0 << none << none;
    QTest::newRow("past the size bound")
        << "status 0\n" + QByteArray("out 1\n").repeated(maxReplyBytes / 6 + 1) + "end\n"
        << From::Silence << 0 << none << none;
    QTest::newRow("never an answer") << QByteArray("silent") << From::Silence << 0 << none << none;
}

void tst_SingleInstance::answerIsChecked()
{
    QFETCH(QByteArray, sent);
    QFETCH(InstanceAnswer::From, from);
    QFETCH(int, status);
    QFETCH(QStringList, out);
    QFETCH(QStringList, err);

    const int listener = silentListener(m_name);
    QVERIFY(listener >= 0);
    const Descriptor closed(listener);
    std::future<InstanceAnswer> asked = std::async(std::launch::async, [&] {
        return SingleInstance::ask(m_name, {QStringLiteral("--list-alarms")}, 1500);
    });
    const Descriptor later(::accept(listener, nullptr, nullptr));
    QVERIFY(later.isOpen());
    QByteArray command;
    while (!command.endsWith('\n')) {
        char byte = 0;
        QCOMPARE(::read(later.fd(), &byte, 1), 1);
        command.append(byte);
    }
    QCOMPARE(command, QByteArray("command --list-alarms\n"));
    if (sent != "silent") {
        for (qsizetype written = 0; written < sent.size();) {
            const ssize_t n = ::send(later.fd(), sent.constData() + written,
                                     size_t(sent.size() - written), MSG_NOSIGNAL);
            if (n <= 0) {
                break; // the asker gave up on an answer past the bound
            }
            written += n;
        }
        ::shutdown(later.fd(), SHUT_WR);
    }
    const InstanceAnswer answer = asked.get();
    QCOMPARE(answer.from, from);
    if (from == InstanceAnswer::From::Korvel) {
        QCOMPARE(answer.reply, (InstanceReply{status, out, err}));
    }
}

// Nobody of another user is sent the command, and nothing else listens: none answered.
void tst_SingleInstance::strangerIsNotAsked()
{
    QCOMPARE(SingleInstance::ask(m_name, {QStringLiteral("--list-alarms")}, 1000).from,
             InstanceAnswer::From::Nobody);
    QTemporaryDir open;
    QVERIFY(open.isValid());
    QCOMPARE(::chmod(QFile::encodeName(open.path()).constData(), 0777), 0);
    const sockaddr_un address = addressOf(open.filePath(QStringLiteral("s")));
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t stranger = startAsNobody([&] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address)
            || ::listen(fd, 4) != 0 || ::write(ready[1], "r", 1) != 1) {
            return 98;
        }
        const int later = ::accept(fd, nullptr, nullptr);
        if (later < 0) {
            return 97;
        }
        ::send(later, "status 0\nend\n", 13, MSG_NOSIGNAL);
        pollfd wanted{later, POLLIN, 0};
        char bytes[64];
        if (::poll(&wanted, 1, 5000) != 1) {
            return 1;
        }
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
    QCOMPARE(SingleInstance::ask(m_name, {QStringLiteral("--list-alarms")}, 1000).from,
             InstanceAnswer::From::Nobody);
    QCOMPARE(endOf(stranger), 0);
}

void tst_SingleInstance::laterStartThatStopsIsCutOff_data()
{
    QTest::addColumn<bool>("whole"); // the command was sent whole, and its answer never read

    QTest::newRow("half a command") << false;
    QTest::newRow("an answer never read") << true;
}

// One that stops midway holds nothing up, and is cut off.
void tst_SingleInstance::laterStartThatStopsIsCutOff()
{
    QFETCH(bool, whole);

    SingleInstance first(m_name);
    int answered = 0;
    const QStringList many(4000, QString(200, QLatin1Char('x')));
    first.answerCommandsWith([&](const QStringList &) {
        ++answered;
        return InstanceReply{0, many, {}};
    });
    QCOMPARE(first.claim(1000), SingleInstance::Claim::First);
    const Descriptor stopped(connectedTo(m_name));
    QVERIFY(stopped.isOpen());
    const QByteArray message = whole ? "command --list-alarms\n" : "command --list-";
    QCOMPARE(::send(stopped.fd(), message.constData(), size_t(message.size()), MSG_NOSIGNAL),
             message.size());
    QTRY_COMPARE(answered, whole ? 1 : 0);
    // Meanwhile another is answered.
    QCOMPARE(laterCommand(m_name, {QStringLiteral("--list-alarms")}).reply.out, many);
    // Ended by the first while the answer is still unread.
    QVERIFY(QTest::qWaitFor(
        [&] {
            pollfd wanted{stopped.fd(), POLLRDHUP, 0};
            return ::poll(&wanted, 1, 0) == 1 && (wanted.revents & (POLLRDHUP | POLLHUP)) != 0;
        },
        10000));
    const std::optional<QByteArray> got = readToEnd(stopped.fd(), 1000);
    QVERIFY(got);
    QVERIFY(!got->endsWith("end\n"));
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
