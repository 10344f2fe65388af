#include "fakes/fakes.h"

#include "alarm/waketimer.h"
#include "app/Unit1.h"
#include "platform/process/helperwakealarm.h"
#include "wakehelper/protocol.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString helper = QStringLiteral(KORVEL_WAKE_HELPER);

qint64 nowSecs()
{
    return QDateTime::currentSecsSinceEpoch();
}

bool alive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return !fields.isEmpty() && fields.constFirst() != "Z";
}

QByteArray linkTarget(const QString &link)
{
    char target[256] = {};
    const ssize_t length = readlink(QFile::encodeName(link).constData(), target, sizeof target);
    return length < 0 ? QByteArray() : QByteArray(target, length);
}

struct HeldTimer
{
    int clockId = -1;
    qint64 secondsLeft = -1;
};

// The timerfd a process holds, as the kernel shows it.
std::optional<HeldTimer> heldTimer(qint64 pid)
{
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString &fd : QDir(fds).entryList(QDir::System | QDir::NoDotAndDotDot)) {
        if (linkTarget(fds + QLatin1Char('/') + fd) != "anon_inode:[timerfd]") {
            continue;
        }
        QFile info(QStringLiteral("/proc/%1/fdinfo/%2").arg(pid).arg(fd));
        if (!info.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        const QString text = QString::fromLatin1(info.readAll());
        const auto clock = QRegularExpression(QStringLiteral("clockid:\\s*(\\d+)")).match(text);
        const auto value =
            QRegularExpression(QStringLiteral("it_value:\\s*\\((\\d+),\\s*(\\d+)\\)")).match(text);
        if (!clock.hasMatch() || !value.hasMatch()) {
            return std::nullopt;
        }
        return HeldTimer{clock.captured(1).toInt(), value.captured(1).toLongLong()};
    }
    return std::nullopt;
}

// The capabilities a process holds: permitted and effective, as hexadecimal masks.
QString capabilities(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return QStringLiteral("unreadable");
    }
    QStringList held;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("CapPrm:") || line.startsWith("CapEff:")) {
            held << QString::fromLatin1(line.simplified());
        }
    }
    return held.join(QLatin1Char(' '));
}

// A descriptor closed when it goes out of scope.
struct Descriptor
{
    int fd = -1;
    Descriptor() = default;
    explicit Descriptor(int fd) : fd(fd) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor() { reset(); }
    void reset()
    {
        if (fd >= 0) {
            ::close(fd);
        }
        fd = -1;
    }
};

// What the helper did, seen at its very end, while its descriptors are still open.
struct Ending
{
    int status = -1; // its exit status; -1 when it was still running after ten seconds
    bool heldTimer = false;
    QByteArray output;
};

// Runs the helper with `input` as its standard input, traced so that the kernel stops it at its
// exit before closing its descriptors: a timer it set and then let go of at exit is seen too.
// `release`, when open, is closed once the helper has said that its timer is set.
Ending runToItsEnd(qint64 due, int input, Descriptor &release)
{
    Ending ending;
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        return ending;
    }
    Descriptor output(out[0]);
    const QByteArray program = QFile::encodeName(helper);
    const QByteArray argument = QByteArray::number(due);
    char *const argv[] = {const_cast<char *>(program.constData()),
                          const_cast<char *>(argument.constData()), nullptr};
    // LeakSanitizer refuses to run in a traced process, and would fail a sanitized helper.
    QList<QByteArray> environment;
    for (char **variable = environ; *variable; ++variable) {
        if (!QByteArray(*variable).startsWith("ASAN_OPTIONS=")) {
            environment << *variable;
        }
    }
    environment << "ASAN_OPTIONS=detect_leaks=0";
    std::vector<char *> envp;
    for (QByteArray &variable : environment) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && dup2(input, 0) == 0
            && dup2(out[1], 1) == 1) {
            execve(argv[0], argv, envp.data());
        }
        _exit(127);
    }
    ::close(out[1]);
    if (pid < 0) {
        return ending;
    }
    const QDeadlineTimer deadline(10000);
    bool stoppedAtExec = false;
    for (;;) {
        if (release.fd >= 0 && ending.output.contains('\n')) {
            release.reset();
        }
        pollfd readable{output.fd, POLLIN, 0};
        if (poll(&readable, 1, 10) > 0) {
            char buffer[256];
            const ssize_t length = read(output.fd, buffer, sizeof buffer);
            if (length > 0) {
                ending.output.append(buffer, length);
            }
        }
        int status = 0;
        const pid_t seen = waitpid(pid, &status, WNOHANG);
        if (seen == 0) {
            if (deadline.hasExpired()) {
                ::kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                ending.status = -1;
                return ending;
            }
            continue;
        }
        if (seen < 0 || WIFEXITED(status) || WIFSIGNALED(status)) {
            return ending;
        }
        int signal = 0;
        if (!stoppedAtExec && WSTOPSIG(status) == SIGTRAP) {
            stoppedAtExec = true;
            ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
        } else if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
            unsigned long exitStatus = 0;
            ptrace(PTRACE_GETEVENTMSG, pid, nullptr, &exitStatus);
            ending.heldTimer = heldTimer(pid).has_value();
            ending.status = WIFEXITED(exitStatus) ? WEXITSTATUS(exitStatus) : -1;
        } else {
            signal = WSTOPSIG(status);
        }
        ptrace(PTRACE_CONT, pid, nullptr, signal);
    }
}

// Process ids of the running helpers whose parent is this process.
QList<qint64> runningHelpers()
{
    QList<qint64> found;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (entry.toLongLong() <= 0 || !stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (text.contains("(korvel-wake)") && fields.size() > 1 && fields[0] != "Z"
            && fields[1].toLongLong() == getpid()) {
            found << entry.toLongLong();
        }
    }
    return found;
}

} // namespace

Q_DECLARE_METATYPE(WakeAlarm::Answer)

class tst_WakeAlarm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void helperArguments_data();
    void helperArguments();
    void helperNeedsItsCallersPipe_data();
    void helperNeedsItsCallersPipe();
    void helperEndsWithCallersThatDieAtOnce();

    void holdsTheTimerUntilReleased();
    void armingAgainReplacesTheTimer();
    void expiredTimerEndsTheHelper();
    void answers_data();
    void answers();
    void helperThatCannotStartArmedAgain_data();
    void helperThatCannotStartArmedAgain();

    void noTimerInTheWakeMinute();
    void indicatorTellsWhetherItWakes_data();
    void indicatorTellsWhetherItWakes();
    void aboutTellsHowToLetIt_data();
    void aboutTellsHowToLetIt();

private:
    std::unique_ptr<TKorvel> armedWindow(FakeServices &fakes, AlarmSession &session,
                                         const QTemporaryDir &folder, const QString &wakeTime);
};

void tst_WakeAlarm::initTestCase()
{
    // Without the capability every timer test below would only see the refusal.
    QProcess probe;
    probe.start(helper, {QString::number(nowSecs() + 60)});
    QVERIFY(probe.waitForReadyRead(10000));
    QVERIFY2(probe.readAll().startsWith("set "),
             "korvel-wake needs CAP_WAKE_ALARM here: run the tests as root, or give it with "
             "setcap cap_wake_alarm+ep");
    probe.kill();
    probe.waitForFinished();
}

void tst_WakeAlarm::helperArguments_data()
{
    QTest::addColumn<QStringList>("arguments"); // "@N": N seconds from now
    QTest::addColumn<int>("status");            // -1: holds its timer and keeps running

    const int refused = 2;
    QTest::newRow("no argument") << QStringList{} << refused;
    QTest::newRow("two arguments") << QStringList{"@60", "@120"} << refused;
    QTest::newRow("a word") << QStringList{"tomorrow"} << refused;
    QTest::newRow("empty") << QStringList{""} << refused;
    QTest::newRow("blank before the number") << QStringList{" @60"} << refused;
    QTest::newRow("sign before the number") << QStringList{"+@60"} << refused;
    QTest::newRow("fraction") << QStringList{"@60.5"} << refused;
    QTest::newRow("hexadecimal") << QStringList{"0x7fffffff"} << refused;
    QTest::newRow("negative") << QStringList{"-5"} << refused;
    QTest::newRow("too large for 64 bits") << QStringList{"99999999999999999999999"} << refused;
    QTest::newRow("the epoch") << QStringList{"0"} << refused;
    QTest::newRow("a minute ago") << QStringList{"@-60"} << refused;
    QTest::newRow("more than 8 days ahead") << QStringList{"@691260"} << refused;
    QTest::newRow("a minute ahead") << QStringList{"@60"} << -1;
    QTest::newRow("a Saturday alarm set on Sunday: 6 days ahead") << QStringList{"@518400"} << -1;
    QTest::newRow("7 days, 23 hours and 59 minutes ahead") << QStringList{"@691140"} << -1;
    QTest::newRow("now: expires at once") << QStringList{"@0"} << 0;
}

void tst_WakeAlarm::helperArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);

    const qint64 now = nowSecs();
    qint64 due = 0;
    const QRegularExpression relative(QStringLiteral("@(-?\\d+)"));
    for (QString &argument : arguments) {
        const QRegularExpressionMatch match = relative.match(argument);
        if (match.hasMatch()) {
            due = now + match.captured(1).toLongLong();
            argument.replace(match.capturedStart(), match.capturedLength(), QString::number(due));
        }
    }
    QProcess process;
    process.start(helper, arguments);
    QVERIFY(process.waitForStarted());
    if (status < 0) {
        QVERIFY(process.waitForReadyRead(10000));
        QCOMPARE(process.readAllStandardOutput(), "set " + QByteArray::number(due) + '\n');
        const auto timer = heldTimer(process.processId());
        QVERIFY(timer);
        QCOMPARE(timer->clockId, 8);
        QVERIFY2(qAbs(timer->secondsLeft - (due - nowSecs())) <= 1,
                 qPrintable(QString::number(timer->secondsLeft)));
        // Once its timer is set it holds no capability at all.
        QCOMPARE(capabilities(process.processId()),
                 QStringLiteral("CapPrm: 0000000000000000 CapEff: 0000000000000000"));
        process.terminate();
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        return;
    }
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    const QByteArray errors = process.readAllStandardError();
    if (status == 0) {
        QCOMPARE(process.readAllStandardOutput(), "set " + QByteArray::number(due) + '\n');
        QCOMPARE(errors, QByteArray());
    } else {
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        QVERIFY2(errors.startsWith("korvel-wake: ") && errors.count('\n') == 1
                     && errors.endsWith('\n'),
                 errors.constData());
    }
}

void tst_WakeAlarm::helperNeedsItsCallersPipe_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("heldTimer"); // at its exit

    QTest::newRow("the caller's pipe, closed after the timer is set")
        << "pipe" << wakeprotocol::released << true;
    QTest::newRow("a pipe its caller closed before it started")
        << "closed pipe" << wakeprotocol::released << false;
    QTest::newRow("/dev/null") << "null" << wakeprotocol::refused << false;
    QTest::newRow("a terminal") << "terminal" << wakeprotocol::refused << false;
    QTest::newRow("a socket") << "socket" << wakeprotocol::refused << false;
    QTest::newRow("a named pipe it could hold open itself")
        << "fifo read-write" << wakeprotocol::refused << false;
}

void tst_WakeAlarm::helperNeedsItsCallersPipe()
{
    QFETCH(QString, input);
    QFETCH(int, status);
    QFETCH(bool, heldTimer);

    Descriptor in;
    Descriptor other; // the caller's end, where there is one
    int ends[2];
    if (input == QLatin1String("pipe") || input == QLatin1String("closed pipe")) {
        QCOMPARE(pipe2(ends, O_CLOEXEC), 0);
        in.fd = ends[0];
        other.fd = ends[1];
        if (input == QLatin1String("closed pipe")) {
            other.reset();
        }
    } else if (input == QLatin1String("null")) {
        in.fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
    } else if (input == QLatin1String("terminal")) {
        QCOMPARE(openpty(&ends[0], &ends[1], nullptr, nullptr, nullptr), 0);
        other.fd = ends[0];
        in.fd = ends[1];
        QVERIFY(isatty(in.fd));
    } else if (input == QLatin1String("socket")) {
        QCOMPARE(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        in.fd = ends[0];
        other.fd = ends[1];
    } else {
        QTemporaryDir folder;
        const QByteArray fifo = QFile::encodeName(folder.filePath(QStringLiteral("fifo")));
        QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
        in.fd = open(fifo.constData(), O_RDWR | O_CLOEXEC);
    }
    QVERIFY(in.fd >= 0);

    const qint64 due = nowSecs() + 600;
    const Ending ending = runToItsEnd(due, in.fd, other);
    QCOMPARE(ending.status, status);
    QCOMPARE(ending.heldTimer, heldTimer);
    QCOMPARE(ending.output,
             heldTimer ? wakeprotocol::setPrefix + QByteArray::number(due) + '\n' : QByteArray());
}

void tst_WakeAlarm::helperEndsWithCallersThatDieAtOnce()
{
    // Orphaned helpers come to this process, which can then see and reap them.
    QCOMPARE(prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0), 0);
    const auto notSubreaper = qScopeGuard([] { prctl(PR_SET_CHILD_SUBREAPER, 0, 0, 0, 0); });
    Descriptor null(open("/dev/null", O_WRONLY | O_CLOEXEC));
    QVERIFY(null.fd >= 0);
    int ids[2];
    QCOMPARE(pipe2(ids, O_CLOEXEC), 0);
    Descriptor idsRead(ids[0]);
    Descriptor idsWrite(ids[1]);
    const QByteArray program = QFile::encodeName(helper);
    const QByteArray argument = QByteArray::number(nowSecs() + 600);
    char *const argv[] = {const_cast<char *>(program.constData()),
                          const_cast<char *>(argument.constData()), nullptr};

    const int callers = 200;
    std::vector<pid_t> helpers;
    for (int i = 0; i < callers; ++i) {
        const pid_t caller = fork();
        if (caller == 0) {
            // The caller: starts the helper on a pipe and ends at once, before the helper runs.
            int bond[2];
            if (pipe2(bond, O_CLOEXEC) != 0) {
                _exit(1);
            }
            const pid_t started = fork();
            if (started == 0) {
                if (dup2(bond[0], 0) == 0 && dup2(null.fd, 1) == 1) {
                    execv(argv[0], argv);
                }
                _exit(127);
            }
            _exit(started > 0 && write(idsWrite.fd, &started, sizeof started) == sizeof started
                      ? 0
                      : 1);
        }
        QVERIFY(caller > 0);
        int status = 0;
        QCOMPARE(waitpid(caller, &status, 0), caller);
        QCOMPARE(status, 0);
        pid_t started = 0;
        QCOMPARE(read(idsRead.fd, &started, sizeof started), ssize_t(sizeof started));
        helpers.push_back(started);
    }

    QTest::qWait(1000);
    int stillRunning = 0;
    QStringList statuses;
    for (const pid_t started : helpers) {
        int status = 0;
        const pid_t seen = waitpid(started, &status, WNOHANG);
        if (seen == 0) {
            ++stillRunning;
            ::kill(started, SIGKILL);
            waitpid(started, &status, 0);
        } else if (!WIFEXITED(status) || WEXITSTATUS(status) != wakeprotocol::released) {
            statuses << (WIFEXITED(status) ? QStringLiteral("status %1").arg(WEXITSTATUS(status))
                                           : QStringLiteral("signal %1").arg(WTERMSIG(status)));
        }
    }
    QVERIFY2(stillRunning == 0, qPrintable(QStringLiteral("%1 of %2 helpers still run one second "
                                                          "after their callers ended")
                                               .arg(stillRunning)
                                               .arg(callers)));
    QVERIFY2(statuses.isEmpty(),
             qPrintable(QStringLiteral("helpers that ended otherwise than released: %1")
                            .arg(statuses.join(QStringLiteral(", ")))));
    QVERIFY(runningHelpers().isEmpty());
}

void tst_WakeAlarm::holdsTheTimerUntilReleased()
{
    HelperWakeAlarm alarm(helper);
    QSignalSpy answers(&alarm, &WakeAlarm::answerChanged);
    QCOMPARE(alarm.answer(), WakeAlarm::Answer::Unknown);
    const qint64 due = nowSecs() + 3600;
    alarm.arm(due);
    // Told once the helper has answered, not asked for.
    QVERIFY(answers.wait(10000));
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers.constFirst().constFirst().value<WakeAlarm::Answer>(), WakeAlarm::Answer::Yes);
    QCOMPARE(alarm.answer(), WakeAlarm::Answer::Yes);
    const qint64 pid = alarm.helperId();
    const auto timer = heldTimer(pid);
    QVERIFY(timer);
    QCOMPARE(timer->clockId, 8);
    QVERIFY(qAbs(timer->secondsLeft - (due - nowSecs())) <= 1);
    // Its standard input is a pipe whose other end this process alone holds, closed on exec so
    // that no player started later holds it too.
    const QByteArray input = linkTarget(QStringLiteral("/proc/%1/fd/0").arg(pid));
    QVERIFY2(input.startsWith("pipe:"), input.constData());
    QStringList callerEnds;
    const QString fds = QStringLiteral("/proc/self/fd/");
    for (const QString &fd : QDir(fds).entryList(QDir::System | QDir::NoDotAndDotDot)) {
        if (linkTarget(fds + fd) == input) {
            callerEnds << fd;
        }
    }
    QCOMPARE(callerEnds.size(), 1);
    QVERIFY(fcntl(callerEnds.constFirst().toInt(), F_GETFD) & FD_CLOEXEC);

    alarm.release();
    QCOMPARE(alarm.helperId(), 0);
    QTRY_VERIFY(!alive(pid));
    QCOMPARE(alarm.answer(), WakeAlarm::Answer::Yes);
    alarm.release();
    QCOMPARE(answers.size(), 1);
}

void tst_WakeAlarm::armingAgainReplacesTheTimer()
{
    HelperWakeAlarm alarm(helper);
    alarm.arm(nowSecs() + 600);
    QTRY_COMPARE(alarm.answer(), WakeAlarm::Answer::Yes);
    const qint64 first = alarm.helperId();
    const qint64 due = nowSecs() + 7200;
    alarm.arm(due);
    QTRY_VERIFY(!alive(first));
    QTRY_VERIFY(heldTimer(alarm.helperId()));
    QVERIFY(qAbs(heldTimer(alarm.helperId())->secondsLeft - (due - nowSecs())) <= 1);
}

void tst_WakeAlarm::expiredTimerEndsTheHelper()
{
    HelperWakeAlarm alarm(helper);
    alarm.arm(nowSecs() + 1);
    QTRY_COMPARE(alarm.answer(), WakeAlarm::Answer::Yes);
    QTRY_COMPARE_WITH_TIMEOUT(alarm.helperId(), 0, 10000);
    QCOMPARE(alarm.answer(), WakeAlarm::Answer::Yes);
}

void tst_WakeAlarm::answers_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<WakeAlarm::Answer>("answer");

    QTest::newRow("capability dropped from the bounding set")
        << "no capability" << WakeAlarm::Answer::NoPermission;
    QTest::newRow("helper missing") << "missing" << WakeAlarm::Answer::Failed;
    QTest::newRow("a folder where the helper should be") << "folder" << WakeAlarm::Answer::Failed;
    QTest::newRow("a time already past") << "past" << WakeAlarm::Answer::Failed;
}

void tst_WakeAlarm::answers()
{
    QFETCH(QString, how);
    QFETCH(WakeAlarm::Answer, answer);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString program = helper;
    qint64 due = nowSecs() + 600;
    if (how == QLatin1String("no capability")) {
        program = folder.filePath(QStringLiteral("korvel-wake"));
        QFile wrapper(program);
        QVERIFY(wrapper.open(QIODevice::WriteOnly));
        wrapper.write("#!/bin/sh\nexec setpriv --bounding-set=-wake_alarm '" + helper.toUtf8()
                      + "' \"$@\"\n");
        wrapper.close();
        QVERIFY(wrapper.setPermissions(wrapper.permissions() | QFile::ExeOwner));
    } else if (how == QLatin1String("missing")) {
        program = folder.filePath(QStringLiteral("korvel-wake"));
    } else if (how == QLatin1String("folder")) {
        program = folder.filePath(QStringLiteral("korvel-wake"));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("korvel-wake")));
    } else {
        due = nowSecs() - 60;
    }
    HelperWakeAlarm alarm(program);
    QSignalSpy answers(&alarm, &WakeAlarm::answerChanged);
    alarm.arm(due);
    QTRY_COMPARE(alarm.answer(), answer);
    QTRY_COMPARE(alarm.helperId(), 0);
    QVERIFY(!answers.isEmpty());
    QCOMPARE(answers.constLast().constFirst().value<WakeAlarm::Answer>(), answer);
}

void tst_WakeAlarm::helperThatCannotStartArmedAgain_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("missing, armed again at once, many times") << "missing";
    QTest::newRow("a folder in its place, armed again at once, many times") << "folder";
    QTest::newRow("missing, armed again when told of the failure") << "from the answer";
}

// Korvel arms at every clock change and snooze round, whatever the last arming answered: an
// arming whose helper could not start must cost nothing that stays, or Korvel runs out of
// descriptors and can start nothing, its sound server connection and its tone included.
void tst_WakeAlarm::helperThatCannotStartArmedAgain()
{
    QFETCH(QString, how);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("korvel-wake"));
    if (how == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(program));
    }
    const auto descriptors = [] { return QDir(QStringLiteral("/proc/self/fd")).count(); };
    const qsizetype before = descriptors();
    {
        HelperWakeAlarm alarm(program);
        const bool fromTheAnswer = how == QLatin1String("from the answer");
        int armedAgain = 0;
        if (fromTheAnswer) {
            connect(&alarm, &WakeAlarm::answerChanged, &alarm, [&] {
                ++armedAgain;
                alarm.arm(nowSecs() + 700);
            });
        }
        for (int arming = 0; arming < (fromTheAnswer ? 1 : 50); ++arming) {
            alarm.arm(nowSecs() + 600 + arming);
        }
        QTRY_COMPARE(alarm.answer(), WakeAlarm::Answer::Failed);
        QCOMPARE(armedAgain, fromTheAnswer ? 1 : 0);
        QTRY_COMPARE(alarm.helperId(), 0);
        QTRY_COMPARE(descriptors(), before);
        QVERIFY(alarm.findChildren<QProcess *>().isEmpty());
    }
    QCOMPARE(descriptors(), before);
}

std::unique_ptr<TKorvel> tst_WakeAlarm::armedWindow(FakeServices &fakes, AlarmSession &session,
                                                    const QTemporaryDir &folder,
                                                    const QString &wakeTime)
{
    fakes.folder.folder = folder.path() + QLatin1Char('/');
    auto window = std::make_unique<TKorvel>(fakes.services(), session);
    const QString song = folder.filePath(QStringLiteral("song.mp3"));
    QFile file(song);
    if (!file.open(QIODevice::WriteOnly) || file.write("ID3") != 3) {
        return nullptr;
    }
    file.close();
    fakes.fileDialogs.answers << song;
    window->Button1Click();
    session.setPlayerPath(QStringLiteral("/usr/bin/player"));
    window->Edit2->setText(wakeTime);
    window->Button2->click();
    return window;
}

void tst_WakeAlarm::noTimerInTheWakeMinute()
{
    QTemporaryDir folder;
    FakeServices fakes;
    AlarmSession session(fakes.alarmServices());
    fakes.clock.set(QDateTime(QDate(2026, 1, 15), QTime(7, 30, 10)));
    const auto window = armedWindow(fakes, session, folder, QStringLiteral("07:30"));
    QVERIFY(window);
    QCOMPARE(window->Button2->text(), QStringLiteral("Stop Alarm"));
    QVERIFY(fakes.wakeAlarm.arms.isEmpty());
    fakes.clockTicker.tick();
    QCOMPARE(fakes.launcher.launches.size(), 1);
}

void tst_WakeAlarm::indicatorTellsWhetherItWakes_data()
{
    QTest::addColumn<WakeAlarm::Answer>("atArming");
    QTest::addColumn<WakeAlarm::Answer>("later");

    using Answer = WakeAlarm::Answer;
    QTest::newRow("set at once") << Answer::Yes << Answer::Yes;
    QTest::newRow("set after a while") << Answer::Unknown << Answer::Yes;
    QTest::newRow("no permission, after a while") << Answer::Unknown << Answer::NoPermission;
    QTest::newRow("failed") << Answer::Failed << Answer::Failed;
}

void tst_WakeAlarm::indicatorTellsWhetherItWakes()
{
    QFETCH(WakeAlarm::Answer, atArming);
    QFETCH(WakeAlarm::Answer, later);

    QTemporaryDir folder;
    FakeServices fakes;
    AlarmSession session(fakes.alarmServices());
    fakes.wakeAlarm.answerAtArming = atArming;
    fakes.clock.set(QDateTime(QDate(2026, 1, 15), QTime(7, 10, 15)));
    const auto window = armedWindow(fakes, session, folder, QStringLiteral("7:30"));
    QVERIFY(window);
    TKorvel &w = *window;
    // Armed as ever, whatever the answer.
    QCOMPARE(w.Button2->text(), QStringLiteral("Stop Alarm"));
    QVERIFY(fakes.messages.messages.isEmpty());
    // Below the alarm's time and its next ring's date.
    const auto notice = [&w] { return w.OnOff->toolTip().split(QLatin1Char('\n')).constLast(); };
    QCOMPARE(w.OnOff->toolTip(),
             QStringLiteral("Alarm set for 07:30\nNext ring: Thursday, 15 January 2026, 07:30:00\n")
                 + wakeNotice(atArming));
    fakes.wakeAlarm.answerLater(later);
    fakes.clock.advanceSeconds(1);
    fakes.clockTicker.tick();
    QCOMPARE(notice(), wakeNotice(later));
    // Still known once the alarm is off: the user can look any time.
    w.Button2->click();
    fakes.clockTicker.tick();
    QCOMPARE(w.OnOff->toolTip(), wakeNotice(later));
    QVERIFY(fakes.messages.messages.isEmpty());
}

void tst_WakeAlarm::aboutTellsHowToLetIt_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("command");
    QTest::newRow("a user's own install")
        << "/home/ann/.local/lib/korvel/"
        << "sudo setcap cap_wake_alarm+ep /home/ann/.local/lib/korvel/korvel-wake";
    QTest::newRow("the package's folder")
        << "/usr/lib/korvel/"
        << "sudo setcap cap_wake_alarm+ep /usr/lib/korvel/korvel-wake";
    QTest::newRow("a blank in the folder is quoted")
        << "/opt/my korvel/"
        << "sudo setcap cap_wake_alarm+ep '/opt/my korvel/korvel-wake'";
    QTest::newRow("a quote in the folder stays one word")
        << "/opt/ann's/"
        << "sudo setcap cap_wake_alarm+ep '/opt/ann'\\''s/korvel-wake'";
}

void tst_WakeAlarm::aboutTellsHowToLetIt()
{
    QFETCH(QString, folder);
    QFETCH(QString, command);
    FakeServices fakes;
    fakes.wakeAbility.mayWake = false;
    AlarmSession session(fakes.alarmServices());
    const QString text = TKorvel::aboutText(session.wakeAbout(folder));
    QVERIFY2(text.endsWith(QLatin1Char('\r') + command), qPrintable(text));
}

QTEST_MAIN(tst_WakeAlarm)
#include "tst_wakealarm.moc"
