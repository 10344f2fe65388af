/*
 * Runs the real guardian program and checks through pactl what it does to two sinks, stereo and
 * mono. One test writes a list of owed settings into the pipe by hand, hands the write end to a
 * spawned holder and kills that; another lets GuardianClient pass the lists on and then destroys
 * it. Both wait for the guardian to end before they read the sinks. The sinks belong to the server
 * and outlast a test, so both tests set them first. A third test starts the guardian on unfit
 * input and expects a refusal.
 */
#include "guardian/protocol.h"
#include "platform/process/guardianclient.h"
#include "pulse/soundserver.h"

#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

// The real guardian against a private sound server: a stand-in for Korvel holds the only
// write end of the guardian's pipe and is killed with SIGKILL, as Korvel may be.

namespace {

struct Sink
{
    QString name;
    quint32 volume = 0;
    bool muted = false;
};

// PipeWire keeps volumes as floats, and may give one back a step off.
constexpr qint64 rounding = 8;

bool pactl(const QStringList &arguments)
{
    return run(QStringLiteral("pactl"), arguments);
}

bool setSink(const Sink &sink)
{
    return pactl({QStringLiteral("set-sink-volume"), sink.name, QString::number(sink.volume)})
           && pactl({QStringLiteral("set-sink-mute"), sink.name,
                     sink.muted ? QStringLiteral("1") : QStringLiteral("0")});
}

// Every sink named in `expected` that reads otherwise, or why the sinks could not be read.
QString mismatches(const QList<Sink> &expected)
{
    QList<SinkReading> sinks;
    // The result is text rather than a bool so that a QCOMPARE against an empty string prints what
    // differs. A failed reading must therefore give text too, or it would pass as a match.
    if (!readSinks(sinks)) {
        return QStringLiteral("pactl cannot read the sinks");
    }
    QStringList wrong;
    for (const Sink &sink : expected) {
        const auto found = std::find_if(sinks.begin(), sinks.end(),
                                        [&](const SinkReading &s) { return s.name == sink.name; });
        if (found == sinks.end()) {
            wrong << sink.name + QStringLiteral(" is missing");
            continue;
        }
        // Every channel has to be near the wanted volume: for 22938, readings from 22930 to 22946
        // pass.
        const bool level = std::all_of(found->volumes.begin(), found->volumes.end(), [&](qint64 v) {
            return std::abs(v - qint64(sink.volume)) <= rounding;
        });
        if (!level || found->muted != sink.muted) {
            QStringList volumes;
            for (const qint64 v : std::as_const(found->volumes)) {
                volumes << QString::number(v);
            }
            // Reads for example "stereo at 0/0 muted, not 22938 muted". All texts go into one
            // arg() call, so a percent sign in a sink name is not taken for a place marker.
            wrong << QStringLiteral("%1 at %2%3, not %4%5")
                         .arg(sink.name, volumes.join(QLatin1Char('/')),
                              found->muted ? QStringLiteral(" muted") : QString(),
                              QString::number(sink.volume),
                              sink.muted ? QStringLiteral(" muted") : QString());
        }
    }
    return wrong.join(QStringLiteral("; "));
}

// Starts `command` with `fd` as its descriptor `at` and returns the process id, or -1 if it could
// not start. The copy made by dup2 is not close-on-exec, so of a pipe opened with O_CLOEXEC the
// child keeps just this one end.
pid_t spawn(const std::vector<std::string> &command, int fd, int at)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fd, at);
    std::vector<char *> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string &word : command) {
        arguments.push_back(const_cast<char *>(word.c_str()));
    }
    arguments.push_back(nullptr);
    pid_t pid = 0;
    const int failed =
        posix_spawnp(&pid, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

// Kept apart from the -1 of a running process and from real statuses, which are 0 or more.
constexpr int reapedByClient = -2;

// Waits up to `msecs` for the process to end; its status, -1 while it runs on, or
// reapedByClient.
int ended(pid_t pid, int msecs)
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        int status = 0;
        // Asked before the clock is looked at, so a process that has already ended is reported
        // even with no time left. A successful wait also reaps the process, so a second call for
        // the same pid would give reapedByClient.
        const pid_t waited = waitpid(pid, &status, WNOHANG);
        if (waited == pid) {
            // An exit gives its code, a signal 128 plus its number: 137 for SIGKILL, whose number
            // is 9.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        if (waited < 0 && errno == ECHILD) {
            return reapedByClient;
        }
        if (timer.elapsed() > msecs) {
            return -1;
        }
        QTest::qWait(20);
    }
}

} // namespace

Q_DECLARE_METATYPE(QList<Sink>)

class tst_Guardian : public QObject
{
    Q_OBJECT

private slots:
    void givesBackAtKorvelsEnd_data();
    void givesBackAtKorvelsEnd();
    void startedAlone();
    void clientsListComesBack_data();
    void clientsListComesBack();
};

void tst_Guardian::givesBackAtKorvelsEnd_data()
{
    QTest::addColumn<QList<Sink>>("users");
    // The sinks as Korvel left them when it was killed.
    QTest::addColumn<QList<Sink>>("korvels");
    QTest::addColumn<QByteArray>("told");
    // What the user does after Korvel's last word.
    QTest::addColumn<QList<Sink>>("byHand");
    QTest::addColumn<QList<Sink>>("expected");

    const QList<Sink> users{{"stereo", 22938, true}, {"mono", 36045, false}};
    const QList<Sink> silent{{"stereo", 0, true}, {"mono", 0, false}};
    const QList<Sink> fading{{"stereo", 13107, false}, {"mono", 13107, false}};
    // Each line names the sink, the user's mute as 0 or 1, the lowest and highest level Korvel may
    // have left it at, and the user's volume for each channel: two for stereo, one for mono.
    const QByteArray owedSilent = "owe stereo 1 0 0 22938 22938\nowe mono 0 0 0 36045\nend\n";
    const QByteArray owedFading =
        "owe stereo 1 12336 13107 22938 22938\nowe mono 0 12336 13107 36045\nend\n";
    QTest::newRow("killed while armed") << users << silent << owedSilent << QList<Sink>{} << users;
    QTest::newRow("killed during the fade")
        << users << fading << owedFading << QList<Sink>{} << users;
    QTest::newRow("nothing owed") << users << silent << QByteArray("end\n") << QList<Sink>{}
                                  << silent;
    QTest::newRow("nothing owed since the arming") << users << silent << owedSilent + "end\n"
                                                   << QList<Sink>{} << silent;
    // No "end" follows the last line, so the earlier list still counts. Had the line been taken,
    // mono would go to 65536 rather than 36045.
    QTest::newRow("a list cut short by the kill")
        << users << silent << owedSilent + "owe mono 0 0 0 65536\n"
        << QList<Sink>{} << users;
    // 45875 lies outside the range 0 to 0, so stereo is left to the user, while mono still stands
    // at Korvel's level and is given back. Each sink is judged alone.
    QTest::newRow("a sink turned by hand while armed")
        << users << silent << owedSilent << QList<Sink>{{"stereo", 45875, false}}
        << QList<Sink>{{"stereo", 45875, false}, users.at(1)};
    // 13107 is still within 12336 to 13107, so here only the mute shows the user's hand.
    QTest::newRow("a sink muted by hand during the fade")
        << users << fading << owedFading << QList<Sink>{{"mono", 13107, true}}
        << QList<Sink>{users.at(0), {"mono", 13107, true}};
    QTest::newRow("a sink turned up by hand during the fade")
        << users << fading << owedFading << QList<Sink>{{"mono", 52428, false}}
        << QList<Sink>{users.at(0), {"mono", 52428, false}};
}

void tst_Guardian::givesBackAtKorvelsEnd()
{
    QFETCH(QList<Sink>, korvels);
    QFETCH(QByteArray, told);
    QFETCH(QList<Sink>, byHand);
    QFETCH(QList<Sink>, expected);
    for (const Sink &sink : std::as_const(korvels)) {
        QVERIFY(setSink(sink));
    }
    int ends[2];
    // Close-on-exec keeps the write end out of the guardian. With a copy of its own it would never
    // see the end of the pipe.
    QVERIFY(pipe2(ends, O_CLOEXEC) == 0);
    const pid_t guardian = spawn({KORVEL_GUARDIAN}, ends[0], STDIN_FILENO);
    ::close(ends[0]);
    QVERIFY(guardian > 0);
    QCOMPARE(::write(ends[1], told.constData(), std::size_t(told.size())), told.size());
    // The stand-in for Korvel: the one process that holds the write end from now on.
    const pid_t korvel = spawn({"sleep", "600"}, ends[1], 3);
    ::close(ends[1]);
    QVERIFY(korvel > 0);
    for (const Sink &sink : std::as_const(byHand)) {
        QVERIFY(setSink(sink));
    }
    // Nothing changes while Korvel runs.
    QCOMPARE(ended(guardian, 300), -1);
    QCOMPARE(mismatches(byHand.isEmpty() ? korvels : byHand), QString());

    QElapsedTimer sinceKill;
    sinceKill.start();
    QCOMPARE(::kill(korvel, SIGKILL), 0);
    // By the time the holder can be reaped the kernel has closed its descriptors, so the
    // guardian's pipe has ended here.
    QCOMPARE(ended(korvel, 5000), 128 + SIGKILL);
    const int status = ended(guardian, 5000);
    qInfo("the guardian ended %lld ms after the kill", sinceKill.elapsed());
    QCOMPARE(status, guardianprotocol::gaveBack);
    // Read only now: the guardian ends once the server has answered for every sink.
    QCOMPARE(mismatches(expected), QString());
}

void tst_Guardian::startedAlone()
{
    // Not from Korvel: standard input a file, or a pipe's write end. It does nothing and ends.
    for (const int flags : {O_RDONLY, O_WRONLY}) {
        int ends[2];
        QVERIFY(pipe2(ends, O_CLOEXEC) == 0);
        const int input = flags == O_RDONLY ? ::open("/dev/null", O_RDONLY | O_CLOEXEC) : ends[1];
        const pid_t guardian = spawn({KORVEL_GUARDIAN}, input, STDIN_FILENO);
        QVERIFY(guardian > 0);
        QCOMPARE(ended(guardian, 5000), guardianprotocol::refused);
        // In the other round `input` is ends[1] itself, which is closed below; closing it here as
        // well would close it twice.
        if (flags == O_RDONLY) {
            ::close(input);
        }
        ::close(ends[0]);
        ::close(ends[1]);
    }
}

// Korvel's side: the lists of the client reach the guardian, which gives the last back once the
// client lets go of it, as the kernel does when Korvel ends.
void tst_Guardian::clientsListComesBack_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("givenBack");
    QTest::newRow("at Korvel's silence") << "silence" << true;
    QTest::newRow("at the fade's level") << "fade" << true;
    QTest::newRow("a guardian killed, and another started") << "killed" << true;
    QTest::newRow("nothing owed since") << "settled" << false;
    QTest::newRow("no guardian program") << "missing" << false;
}

void tst_Guardian::clientsListComesBack()
{
    QFETCH(QString, how);
    QFETCH(bool, givenBack);
    const bool fade = how == QLatin1String("fade");
    // In the fade stereo stands at 13107, while mono has no entry in `levels` and stands at 0;
    // both are expected back. Both values are unsigned because a choice made at run time may not
    // narrow inside braces.
    const QList<Sink> korvels{{"stereo", fade ? 13107U : 0U, false}, {"mono", 0, false}};
    const QList<Sink> users{{"stereo", 22938, true}, {"mono", 36045, false}};
    for (const Sink &sink : korvels) {
        QVERIFY(setSink(sink));
    }
    const QList<DeviceSettings> owed{{"stereo", {22938, 22938}, true}, {"mono", {36045}, false}};
    const KorvelLevelsByName levels =
        fade ? KorvelLevelsByName{{"stereo", {12336, 13107}}} : KorvelLevelsByName{};
    // Kept outside the block because the guardian outlives the client: leaving the block destroys
    // the client, which sets off the giving back.
    pid_t guardian = 0;
    {
        GuardianClient client(how == QLatin1String("missing")
                                  ? QStringLiteral(KORVEL_GUARDIAN ".missing")
                                  : QStringLiteral(KORVEL_GUARDIAN));
        client.keep(owed, levels);
        guardian = client.guardianId();
        QCOMPARE(guardian > 0, how != QLatin1String("missing"));
        if (how == QLatin1String("killed")) {
            QCOMPARE(::kill(guardian, SIGKILL), 0);
            QCOMPARE(ended(guardian, 5000), 128 + SIGKILL);
            // The next list is what brings a new guardian, and its id must differ from the dead
            // one's.
            client.keep(owed, levels);
            QVERIFY(client.guardianId() > 0);
            QVERIFY(client.guardianId() != guardian);
            guardian = client.guardianId();
        }
        if (how == QLatin1String("settled")) {
            // An empty list takes back all that was owed but leaves the guardian running, as the
            // check below expects.
            client.keep({}, {});
        }
        if (guardian > 0) {
            QCOMPARE(ended(guardian, 300), -1);
        }
    }
    if (guardian > 0) {
        // The client reaps a guardian that has already ended as it lets go.
        const int status = ended(guardian, 5000);
        // If the client reaped it the status is lost, and the sinks alone show whether the
        // guardian did its work.
        QVERIFY2(status == guardianprotocol::gaveBack || status == reapedByClient,
                 qPrintable(QString::number(status)));
    }
    QCOMPARE(mismatches(givenBack ? users : korvels), QString());
}

QTEST_GUILESS_MAIN(tst_Guardian)
#include "tst_guardian.moc"
