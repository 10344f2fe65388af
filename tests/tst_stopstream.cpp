#include "fakes/alarmfakes.h"
#include "fakes/mprisstatus.h"
#include "fakes/privatebus.h"
#include "fakes/running.h"
#include "pulse/soundserver.h"

#include "alarm/alarmsession.h"
#include "platform/process/processlauncher.h"
#include "platform/session/mprisplayers.h"
#include "platform/sound/pulseconnection.h"
#include "platform/sound/pulsestreams.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

namespace {

constexpr int graceMsecs = 500;
constexpr int waitMsecs = 20000;
// A stopped song ends well within this.
constexpr int stopMsecs = 10000;

const QString mpg123 = QStringLiteral("mpg123 -q -o pulse --loop -1");

} // namespace

// "Stop the Song" after a ring, by the stream the alarm follows, with real players on a private
// sound server: a player that is the program Korvel started, one a script started and left
// behind, one in a session of its own, and a player Korvel did not start whose stream was
// taken for the song.
class tst_StopStream : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stopsTheSong_data();
    void stopsTheSong();
    void leavesAStrangersPlayer_data();
    void leavesAStrangersPlayer();

private:
    QString writeScript(const QString &body);
    std::optional<PlaybackStream> songStream() const;
    // Rings with the player script, until the alarm follows a song.
    void ring(AlarmFakes &fakes, AlarmSession &session, const QString &player);

    QTemporaryDir m_folder;
    PrivateBus m_bus;
    QString m_song;
    std::unique_ptr<PulseConnection> m_connection;
    std::unique_ptr<PulseStreams> m_streams;
    QProcess m_stranger;
};

void tst_StopStream::initTestCase()
{
    QVERIFY2(serverAlive(serverPid()), "the test fixture's sound server is not running");
    QVERIFY(m_folder.isValid());
    QCOMPARE(m_bus.start(), QString());
    // Korvel's media players and every player here meet on it, as on the session's bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
    m_song = m_folder.filePath(QStringLiteral("a song.mp3"));
    QVERIFY(run(QStringLiteral("sox"),
                {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                 QStringLiteral("-c"), QStringLiteral("2"), m_song, QStringLiteral("synth"),
                 QStringLiteral("5"), QStringLiteral("sine"), QStringLiteral("440"),
                 QStringLiteral("vol"), QStringLiteral("0.5")}));
}

void tst_StopStream::init()
{
    m_connection = std::make_unique<PulseConnection>();
    m_streams = std::make_unique<PulseStreams>(*m_connection);
    m_streams->want();
    QTRY_VERIFY(m_streams->visible());
}

void tst_StopStream::cleanup()
{
    // What a failed case left playing ends with it: every stream here is one of the case's.
    endProcess(m_stranger);
    m_stranger.setProgram(QString());
    QTRY_VERIFY_WITH_TIMEOUT(
        [this] {
            bool none = true;
            for (const PlaybackStream &stream : m_streams->streams()) {
                if (!stream.own && !stream.processes.isEmpty()) {
                    ::kill(pid_t(stream.processes.constFirst()), SIGKILL);
                    none = false;
                }
            }
            return none;
        }(),
        waitMsecs);
    m_streams.reset();
    m_connection.reset();
}

QString tst_StopStream::writeScript(const QString &body)
{
    QFile script(m_folder.filePath(QStringLiteral("player")));
    if (!script.open(QIODevice::WriteOnly)) {
        return QString();
    }
    script.write("#!/bin/sh\n" + body.toUtf8() + '\n');
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    return script.fileName();
}

std::optional<PlaybackStream> tst_StopStream::songStream() const
{
    for (const PlaybackStream &stream : m_streams->streams()) {
        if (!stream.own && !stream.processes.isEmpty()) {
            return stream;
        }
    }
    return std::nullopt;
}

void tst_StopStream::ring(AlarmFakes &fakes, AlarmSession &session, const QString &player)
{
    QSignalSpy songLines(&session, &AlarmSession::songChanged);
    session.setPlayerPath(player);
    session.setSong(m_song);
    session.setWakeTime(QStringLiteral("7:30"));
    fakes.clock.set(7, 10, 15);
    session.arm();
    fakes.clock.set(7, 30, 0);
    session.tick(fakes.clock.now());
    QVERIFY(!session.isArmed());
    // The stranger's stream comes as a handed-over song would, soon after the launch.
    if (!m_stranger.program().isEmpty()) {
        m_stranger.start();
    }
    QTRY_VERIFY_WITH_TIMEOUT(songLines.contains({QStringLiteral("Playing: a song")}), waitMsecs);
}

void tst_StopStream::stopsTheSong_data()
{
    QTest::addColumn<QString>("body");     // of the player script
    QTest::addColumn<bool>("playerEnds");  // before the stop, once the song plays
    QTest::addColumn<int>("playerInLine"); // where the stream's processes name the player

    QTest::newRow("the player itself")
        << QStringLiteral("exec ") + mpg123 + QStringLiteral(" \"$1\"") << false << 0;
    // The stream may come before or after the script's end: the line is not asked for.
    QTest::newRow("mpg123 backgrounded by a script that exits")
        << mpg123 + QStringLiteral(" \"$1\" & exit 0") << true << -1;
    QTest::newRow("mpg123 in a session of its own, its script still there")
        << QStringLiteral("setsid ") + mpg123 + QStringLiteral(" \"$1\" &\nwait") << false << 1;
    QTest::newRow("mpg123 in a session of its own, its script ended since the song began")
        << QStringLiteral("setsid ") + mpg123
               + QStringLiteral(" \"$1\" &\nwhile [ ! -e \"$0.go\" ]; do sleep 0.1; done")
        << true << 1;
}

void tst_StopStream::stopsTheSong()
{
    QFETCH(QString, body);
    QFETCH(bool, playerEnds);
    QFETCH(int, playerInLine);

    const QString script = writeScript(body);
    QFile::remove(script + QStringLiteral(".go"));
    AlarmFakes fakes;
    MprisPlayers players;
    ProcessLauncher launcher({}, &players, graceMsecs);
    AlarmSession session(AlarmServices{fakes.clock, launcher, fakes.volume, fakes.sleepInhibitor,
                                       fakes.wakeAlarm, fakes.wakeAbility, fakes.alarmTone,
                                       *m_streams, fakes.clockTicker, fakes.fadeTicker});
    ring(fakes, session, script);
    if (QTest::currentTestFailed()) {
        return;
    }
    const std::optional<PlaybackStream> song = songStream();
    QVERIFY(song);
    const qint64 playing = song->processes.constFirst();
    // The server names the process, then its parents; the player leads a session of its own.
    if (playerInLine >= 0) {
        QCOMPARE(song->processes.value(playerInLine), launcher.lastProcessId());
        QCOMPARE(song->processes.value(playerInLine + 1), QCoreApplication::applicationPid());
    }
    if (playerEnds) {
        QFile(script + QStringLiteral(".go")).open(QIODevice::WriteOnly);
        // The song plays on after the program Korvel started has ended, and goes on being
        // the song: the notification stays, and Stop stops it.
        QTRY_VERIFY_WITH_TIMEOUT(!launcher.lastIsRunning(), waitMsecs);
        QVERIFY(running(playing));
        QVERIFY(session.songPlaying());
    }

    session.stopSong();
    QTRY_VERIFY_WITH_TIMEOUT(!running(playing), stopMsecs);
    QTRY_VERIFY_WITH_TIMEOUT(!songStream(), stopMsecs);
    QTRY_VERIFY_WITH_TIMEOUT(!session.songPlaying(), stopMsecs);
}

void tst_StopStream::leavesAStrangersPlayer_data()
{
    QTest::addColumn<QString>("player"); // what the user started, with the song after it
    QTest::addColumn<bool>("mpris");

    QTest::newRow("mpg123, which offers no MPRIS") << mpg123 << false;
    QTest::newRow("mpv with MPRIS, which stays open once stopped")
        << QStringLiteral("mpv --no-config --script=/usr/lib/mpv-mpris/mpris.so --ao=pulse "
                          "--vo=null --no-terminal --idle=yes --loop-file=inf")
        << true;
}

// A player of the user's own starts just after the ring and is taken for the song, as a song
// handed over to another program is: it is no process Korvel started, so it is never
// signalled; one with MPRIS is asked to stop, as the song's own player, and of one without,
// the user is told that it plays on.
void tst_StopStream::leavesAStrangersPlayer()
{
    QFETCH(QString, player);
    QFETCH(bool, mpris);

    const QString script = writeScript(QStringLiteral("exec sleep 600"));
    AlarmFakes fakes;
    MprisPlayers players;
    ProcessLauncher launcher({}, &players, graceMsecs);
    AlarmSession session(AlarmServices{fakes.clock, launcher, fakes.volume, fakes.sleepInhibitor,
                                       fakes.wakeAlarm, fakes.wakeAbility, fakes.alarmTone,
                                       *m_streams, fakes.clockTicker, fakes.fadeTicker});
    QSignalSpy ended(&session, &AlarmSession::songEnded);
    QSignalSpy cannotStop(&session, &AlarmSession::songCannotStop);
    QStringList words = player.split(QLatin1Char(' '));
    m_stranger.setProgram(words.takeFirst());
    m_stranger.setArguments(words << m_song);
    ring(fakes, session, script);
    if (QTest::currentTestFailed()) {
        return;
    }
    const std::optional<PlaybackStream> song = songStream();
    QVERIFY(song);
    const qint64 stranger = m_stranger.processId();
    QCOMPARE(song->processes.constFirst(), stranger);
    if (mpris) {
        QTRY_COMPARE_WITH_TIMEOUT(playbackStatus(m_bus.address(), stranger),
                                  QStringLiteral("Playing"), waitMsecs);
    }

    session.stopSong();
    if (mpris) {
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, stopMsecs);
        QCOMPARE(ended.constFirst().constFirst().toBool(), true);
        QTRY_COMPARE_WITH_TIMEOUT(playbackStatus(m_bus.address(), stranger),
                                  QStringLiteral("Stopped"), stopMsecs);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(cannotStop.size(), 1, stopMsecs);
    }
    // Past the grace time, where a signal would have ended it.
    QTest::qWait(graceMsecs + 500);
    QCOMPARE(m_stranger.state(), QProcess::Running);
    QCOMPARE(bool(songStream()), !mpris);
    QCOMPARE(session.songPlaying(), !mpris);
    QCOMPARE(cannotStop.size(), mpris ? 0 : 1);
}

QTEST_GUILESS_MAIN(tst_StopStream)
#include "tst_stopstream.moc"
