#include "fakes/alarmfakes.h"
#include "fakes/mprisstatus.h"
#include "fakes/playerscript.h"
#include "fakes/privatebus.h"
#include "fakes/running.h"
#include "pulse/soundserver.h"

#include "alarm/alarmnotices.h"
#include "alarm/alarmsession.h"
#include "platform/process/processlauncher.h"
#include "platform/session/mprisplayers.h"
#include "platform/sound/pulseconnection.h"
#include "platform/sound/pulsestreams.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <unistd.h>

namespace {

constexpr int waitMsecs = 30000;

// Each player as a user would set it, through a script that becomes it; without a display, the
// players' own interfaces without a window.
const QString vlc = QStringLiteral("exec vlc -I dummy --extraintf dbus --no-video -A pulse ");
const QString audacious = QStringLiteral("exec audacious -H ");
const QString mpv = QStringLiteral("exec mpv --no-config --script=/usr/lib/mpv-mpris/mpris.so "
                                   "--ao=pulse --vo=null --no-terminal ");
const QString mpg123 = QStringLiteral("exec mpg123 -q -o pulse ");

} // namespace

// The players a user meets, as they are, on a private sound server and bus: one that hands the
// song to a copy of itself already open and ends at once, ones that stay open once their song
// is over, and one the user closes while its song plays during the fade. VLC refuses to run as
// root; the test runs as a user of its own where it is started as root.
class tst_Players : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void handsOver_data();
    void handsOver();
    void staysOpen_data();
    void staysOpen();
    void fadeReplay_data();
    void fadeReplay();

private:
    AlarmServices services(Launcher &launcher);
    QString writeScript(const QString &line);
    std::optional<PlaybackStream> songStream() const;
    // Rings with the player script, until the alarm follows a song.
    void ring(AlarmSession &session, const QString &player, const QString &song);

    QTemporaryDir m_folder;
    PrivateBus m_bus;
    QString m_short;
    QString m_long;
    AlarmFakes m_fakes;
    std::unique_ptr<PulseConnection> m_connection;
    std::unique_ptr<PulseStreams> m_streams;
    QProcess m_user;
};

void tst_Players::initTestCase()
{
    QVERIFY2(::getuid() != 0,
             "VLC refuses root: run this test through tests/scripts/unprivileged.sh");
    QVERIFY2(serverAlive(serverPid()), "the test fixture's sound server is not running");
    QVERIFY(m_folder.isValid());
    // The players keep their settings and runtime files here, not in the fixture's folders.
    for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME",
                                 "XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH"}) {
        const QString folder = m_folder.filePath(QString::fromLatin1(variable));
        QVERIFY(QDir().mkpath(folder));
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(folder));
    }
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    QCOMPARE(m_bus.start(), QString());
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
    m_short = m_folder.filePath(QStringLiteral("short song.mp3"));
    m_long = m_folder.filePath(QStringLiteral("long song.mp3"));
    for (const auto &[file, seconds] : {std::pair(m_short, "3"), std::pair(m_long, "40")}) {
        QVERIFY(run(QStringLiteral("sox"),
                    {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                     QStringLiteral("-c"), QStringLiteral("2"), file, QStringLiteral("synth"),
                     QString::fromLatin1(seconds), QStringLiteral("sine"), QStringLiteral("440"),
                     QStringLiteral("vol"), QStringLiteral("0.5")}));
    }
}

void tst_Players::init()
{
    m_connection = std::make_unique<PulseConnection>();
    m_streams = std::make_unique<PulseStreams>(*m_connection);
    m_streams->want();
    QTRY_VERIFY(m_streams->visible());
}

void tst_Players::cleanup()
{
    endProcess(m_user);
    for (const QString &name : {QStringLiteral("vlc"), QStringLiteral("audacious"),
                                QStringLiteral("mpv"), QStringLiteral("mpg123")}) {
        for (const qint64 pid : copiesOf(name, m_bus.environmentEntry())) {
            ::kill(pid_t(pid), SIGKILL);
        }
    }
    QTRY_VERIFY_WITH_TIMEOUT(!songStream(), waitMsecs);
    m_streams.reset();
    m_connection.reset();
}

AlarmServices tst_Players::services(Launcher &launcher)
{
    return AlarmServices{m_fakes.clock,          launcher,          m_fakes.volume,
                         m_fakes.sleepInhibitor, m_fakes.wakeAlarm, m_fakes.wakeAbility,
                         m_fakes.alarmTone,      *m_streams,        m_fakes.clockTicker,
                         m_fakes.fadeTicker};
}

QString tst_Players::writeScript(const QString &line)
{
    return writePlayerScript(m_folder.filePath(QStringLiteral("player")), line);
}

std::optional<PlaybackStream> tst_Players::songStream() const
{
    return playingPlayerStream(m_streams->streams());
}

void tst_Players::ring(AlarmSession &session, const QString &player, const QString &song)
{
    QSignalSpy songLines(&session, &AlarmSession::songChanged);
    session.setPlayerPath(player);
    session.setSong(song);
    session.setWakeTime(QStringLiteral("7:30"));
    m_fakes.clock.set(7, 10, 15);
    session.arm();
    m_fakes.clock.set(7, 30, 0);
    session.tick(m_fakes.clock.now());
    QVERIFY(!session.isArmed());
    const QString title = QFileInfo(song).completeBaseName();
    QTRY_VERIFY_WITH_TIMEOUT(songLines.contains({QStringLiteral("Playing: ") + title}), waitMsecs);
}

void tst_Players::handsOver_data()
{
    QTest::addColumn<QString>("open");    // the user's copy, open before the ring
    QTest::addColumn<QString>("player");  // Korvel's player, which hands the song to it
    QTest::addColumn<QString>("name");    // of the program
    QTest::addColumn<QString>("busName"); // through which the open copy takes the song

    QTest::newRow("Audacious") << QStringLiteral("audacious -H") << audacious
                               << QStringLiteral("audacious")
                               << QStringLiteral("org.atheme.audacious");
    QTest::newRow("VLC set to one instance")
        << QStringLiteral("vlc -I dummy --extraintf dbus --no-video -A pulse")
        << QStringLiteral("exec vlc --one-instance -I dummy --extraintf dbus ")
        << QStringLiteral("vlc") << QStringLiteral("org.mpris.MediaPlayer2.vlc");
}

// The program Korvel started ends at once, and the song plays in the copy that was open: the
// song goes on being Korvel's song, and Stop stops it there by MPRIS, leaving that copy open.
void tst_Players::handsOver()
{
    QFETCH(QString, open);
    QFETCH(QString, player);
    QFETCH(QString, name);
    QFETCH(QString, busName);

    QStringList words = open.split(QLatin1Char(' '));
    m_user.setProgram(words.takeFirst());
    m_user.setArguments(words);
    m_user.start();
    QTRY_VERIFY_WITH_TIMEOUT(!playbackStatus(m_bus.address(), m_user.processId()).isEmpty(),
                             waitMsecs);
    QDBusConnection bus = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("status"));
    QTRY_VERIFY_WITH_TIMEOUT(bus.interface()->isServiceRegistered(busName).value(), waitMsecs);
    MprisPlayers players(m_bus.address());
    ProcessLauncher launcher({}, &players, 500);
    AlarmSession session(services(launcher));
    FakeNotifier notifier;
    AlarmNotices notices(session, notifier);
    QSignalSpy ended(&session, &AlarmSession::songEnded);
    QSignalSpy cannotStop(&session, &AlarmSession::songCannotStop);
    ring(session, writeScript(player), m_long);
    if (QTest::currentTestFailed()) {
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!launcher.lastIsRunning(), waitMsecs);
    const std::optional<PlaybackStream> song = songStream();
    QVERIFY(song);
    QCOMPARE(song->processes.constFirst(), m_user.processId());
    QVERIFY(session.songPlaying());
    QVERIFY(ended.isEmpty());
    QVERIFY(notifier.current);
    QVERIFY(notifier.actionKeys().contains(QStringLiteral("stop-song")));

    notifier.choose(QStringLiteral("stop-song"));
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, waitMsecs);
    QVERIFY(!notifier.current);
    QCOMPARE(ended.constFirst().constFirst().toBool(), true);
    QVERIFY(!songStream());
    QVERIFY(cannotStop.isEmpty());
    QCOMPARE(m_user.state(), QProcess::Running);
    QCOMPARE(copiesOf(name, m_bus.environmentEntry()), QList<qint64>{m_user.processId()});
}

void tst_Players::staysOpen_data()
{
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("reused"); // plays the next song itself, by MPRIS

    QTest::newRow("VLC, which opens the next song by MPRIS")
        << vlc << QStringLiteral("vlc") << true;
    QTest::newRow("Audacious, whose MPRIS cannot open a song: ended first")
        << audacious << QStringLiteral("audacious") << false;
}

// A player that stays open once its song is over: the notification follows the song, and the
// fade's replay of the short song never leaves two copies of the player running.
void tst_Players::staysOpen()
{
    QFETCH(QString, player);
    QFETCH(QString, name);
    QFETCH(bool, reused);

    MprisPlayers players(m_bus.address());
    ProcessLauncher launcher({}, &players, 500);
    AlarmSession session(services(launcher));
    FakeNotifier notifier;
    AlarmNotices notices(session, notifier);
    QSignalSpy ended(&session, &AlarmSession::songEnded);
    QSignalSpy started(&session, &AlarmSession::playerStarted);
    ring(session, writeScript(player), m_short);
    if (QTest::currentTestFailed()) {
        return;
    }
    const qint64 first = launcher.lastProcessId();
    QVERIFY(notifier.current);
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, waitMsecs);
    QCOMPARE(ended.constFirst().constFirst().toBool(), false);
    QVERIFY(launcher.lastIsRunning());
    QVERIFY(!session.songPlaying());
    QVERIFY(!notifier.current);

    // The short song started during the fade, which plays it again.
    session.fadeTick();
    QCOMPARE(started.size(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(songStream(), waitMsecs);
    const qint64 playing = songStream()->processes.constFirst();
    QCOMPARE(copiesOf(name, m_bus.environmentEntry()), QList<qint64>{playing});
    QCOMPARE(playing == first, reused);
    QCOMPARE(launcher.lastProcessId(), playing);
    QVERIFY(session.songPlaying());
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 2, waitMsecs);
}

void tst_Players::fadeReplay_data()
{
    QTest::addColumn<QString>("player");
    QTest::addColumn<bool>("userCloses"); // while the long song plays; else the short one ends
    QTest::addColumn<bool>("replays");

    QTest::newRow("VLC closed by the user: the user's stop") << vlc << true << false;
    QTest::newRow("mpv with MPRIS, its short song over") << mpv << false << true;
    QTest::newRow("mpg123, its short song over") << mpg123 << false << true;
}

// The fade plays a short song again; a player the user closed while its song played is the
// user's stop, and is not started again.
void tst_Players::fadeReplay()
{
    QFETCH(QString, player);
    QFETCH(bool, userCloses);
    QFETCH(bool, replays);

    MprisPlayers players(m_bus.address());
    ProcessLauncher launcher({}, &players, 500);
    AlarmSession session(services(launcher));
    QSignalSpy ended(&session, &AlarmSession::songEnded);
    QSignalSpy started(&session, &AlarmSession::playerStarted);
    ring(session, writeScript(player), userCloses ? m_long : m_short);
    if (QTest::currentTestFailed()) {
        return;
    }
    const qint64 pid = launcher.lastProcessId();
    if (userCloses) {
        // As its window's close box would: the player ends while the song plays, once it has
        // told Korvel how long the song is.
        QTRY_COMPARE_WITH_TIMEOUT(playbackStatus(m_bus.address(), pid), QStringLiteral("Playing"),
                                  waitMsecs);
        QTRY_VERIFY_WITH_TIMEOUT(launcher.songLength(), waitMsecs);
        QCOMPARE_GT(*launcher.songLength(), 30000);
        QVERIFY(run(QStringLiteral("dbus-send"),
                    {QStringLiteral("--bus=") + m_bus.address(), QStringLiteral("--print-reply"),
                     QStringLiteral("--dest=org.mpris.MediaPlayer2.vlc"),
                     QStringLiteral("/org/mpris/MediaPlayer2"),
                     QStringLiteral("org.mpris.MediaPlayer2.Quit")}));
    }
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 1, waitMsecs);
    QTRY_VERIFY_WITH_TIMEOUT(!launcher.lastIsRunning(), waitMsecs);

    session.fadeTick();
    QCOMPARE(started.size(), replays ? 2 : 1);
    if (replays) {
        QTRY_VERIFY_WITH_TIMEOUT(songStream(), waitMsecs);
        QVERIFY(launcher.lastProcessId() != pid);
    }
}

QTEST_GUILESS_MAIN(tst_Players)
#include "tst_players.moc"
