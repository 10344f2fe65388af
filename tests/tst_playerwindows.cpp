#include "fakes/alarmfakes.h"
#include "fakes/playerscript.h"
#include "fakes/privatebus.h"
#include "fakes/running.h"
#include "pulse/soundserver.h"

#include "alarm/alarmsession.h"
#include "alarm/songstream.h"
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

// The processes that own a window now shown on the display whose title ends with `title`, one
// entry a window.
QList<qint64> windowOwners(const QString &title)
{
    // xdotool fails where it finds none.
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--name"), title + QLatin1Char('$')});
    search.waitForFinished();
    QList<qint64> owners;
    for (const QByteArray &window : search.readAllStandardOutput().split('\n')) {
        QByteArray pid;
        if (!window.trimmed().isEmpty()
            && run(QStringLiteral("xdotool"),
                   {QStringLiteral("getwindowpid"), QString::fromLatin1(window.trimmed())}, &pid)) {
            owners << pid.trimmed().toLongLong();
        }
    }
    return owners;
}

} // namespace

// The players that stay open, as a user meets them: with their windows, on an X server of the
// test's own, started as Korvel starts them. After the ring and each TEST the song plays again,
// and one copy of the player with one window is all there is. VLC refuses root; the test runs
// as a user of its own where it is started as root.
class tst_PlayerWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void oneWindow_data();
    void oneWindow();

private:
    QString writeScript(const QString &line);
    std::optional<PlaybackStream> songStream() const;
    // The song plays, in one copy of the player with one window: that copy.
    void playsInOneWindow(const QString &name, const QString &title, qint64 &copy);

    QTemporaryDir m_folder;
    QProcess m_display;
    PrivateBus m_bus;
    QString m_song;
    AlarmFakes m_fakes;
    std::unique_ptr<PulseConnection> m_connection;
    std::unique_ptr<PulseStreams> m_streams;
};

void tst_PlayerWindows::initTestCase()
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
    // The players' own toolkits reach this display, as on the user's desktop.
    qunsetenv("WAYLAND_DISPLAY");
    qunsetenv("QT_QPA_PLATFORM");
    m_display.start(QStringLiteral("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                     QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                     QStringLiteral("1024x768x24")});
    QVERIFY2(m_display.waitForStarted(), qPrintable(m_display.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(m_display.canReadLine(), waitMsecs);
    const QByteArray number = m_display.readLine().trimmed();
    QVERIFY(!number.isEmpty());
    qputenv("DISPLAY", ':' + number);
    QCOMPARE(m_bus.start(), QString());
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
    m_song = m_folder.filePath(QStringLiteral("morning song.mp3"));
    QVERIFY(run(QStringLiteral("sox"),
                {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                 QStringLiteral("-c"), QStringLiteral("2"), m_song, QStringLiteral("synth"),
                 QStringLiteral("4"), QStringLiteral("sine"), QStringLiteral("440"),
                 QStringLiteral("vol"), QStringLiteral("0.5")}));
}

void tst_PlayerWindows::cleanupTestCase()
{
    endProcess(m_display);
}

void tst_PlayerWindows::init()
{
    m_connection = std::make_unique<PulseConnection>();
    m_streams = std::make_unique<PulseStreams>(*m_connection);
    m_streams->want();
    QTRY_VERIFY(m_streams->visible());
}

void tst_PlayerWindows::cleanup()
{
    for (const QString &name : {QStringLiteral("vlc"), QStringLiteral("audacious")}) {
        for (const qint64 pid : copiesOf(name, m_bus.environmentEntry())) {
            ::kill(pid_t(pid), SIGKILL);
        }
    }
    QTRY_VERIFY_WITH_TIMEOUT(!songStream(), waitMsecs);
    m_streams.reset();
    m_connection.reset();
}

QString tst_PlayerWindows::writeScript(const QString &line)
{
    return writePlayerScript(m_folder.filePath(QStringLiteral("player")), line);
}

std::optional<PlaybackStream> tst_PlayerWindows::songStream() const
{
    return playingPlayerStream(m_streams->streams());
}

void tst_PlayerWindows::playsInOneWindow(const QString &name, const QString &title, qint64 &copy)
{
    QTRY_VERIFY_WITH_TIMEOUT(songStream(), waitMsecs);
    copy = songStream()->processes.constFirst();
    QTRY_COMPARE_WITH_TIMEOUT(windowOwners(title), QList<qint64>{copy}, waitMsecs);
    QCOMPARE(copiesOf(name, m_bus.environmentEntry()), QList<qint64>{copy});
}

void tst_PlayerWindows::oneWindow_data()
{
    QTest::addColumn<QString>("player"); // the line of the user's player script
    QTest::addColumn<QString>("name");   // of the program
    QTest::addColumn<QString>("title");  // how its window's title ends
    QTest::addColumn<bool>("reused");    // plays the next song itself, by MPRIS

    // VLC asks at its first start whether it may look for news on the network: a user answers
    // once, the script does.
    QTest::newRow("VLC") << QStringLiteral("exec vlc --no-qt-privacy-ask") << QStringLiteral("vlc")
                         << QStringLiteral("VLC media player") << true;
    QTest::newRow("Audacious") << QStringLiteral("exec audacious") << QStringLiteral("audacious")
                               << QStringLiteral("Audacious") << false;
}

void tst_PlayerWindows::oneWindow()
{
    QFETCH(QString, player);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(bool, reused);

    MprisPlayers players(m_bus.address());
    ProcessLauncher launcher(
        ProcessLauncher::ChildVariables{{"DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8()}},
        &players);
    AlarmSession session(AlarmServices{m_fakes.clock, launcher, m_fakes.volume,
                                       m_fakes.sleepInhibitor, m_fakes.wakeAlarm,
                                       m_fakes.wakeAbility, m_fakes.alarmTone, *m_streams,
                                       m_fakes.clockTicker, m_fakes.fadeTicker});
    QSignalSpy ended(&session, &AlarmSession::songEnded);
    QSignalSpy started(&session, &AlarmSession::playerStarted);
    session.setPlayerPath(writeScript(player));
    session.setSong(m_song);
    session.setWakeTime(QStringLiteral("7:30"));
    m_fakes.clock.set(7, 10, 15);
    session.arm();
    m_fakes.clock.set(7, 30, 0);
    session.tick(m_fakes.clock.now());
    QVERIFY(!session.isArmed());
    QCOMPARE(started.size(), 1);

    // The ring, then TEST twice, each once the song is over and the player idle in its window.
    qint64 first = 0;
    playsInOneWindow(name, title, first);
    for (int round = 1; round <= 2 && !QTest::currentTestFailed(); ++round) {
        QTRY_COMPARE_WITH_TIMEOUT(ended.size(), round, waitMsecs);
        QCOMPARE(ended.constLast().constFirst().toBool(), false);
        QTRY_VERIFY_WITH_TIMEOUT(!songStream(), waitMsecs);
        QCOMPARE(copiesOf(name, m_bus.environmentEntry()).size(), 1);
        session.playSong();
        QCOMPARE(started.size(), round + 1);
        qint64 copy = 0;
        playsInOneWindow(name, title, copy);
        if (!QTest::currentTestFailed()) {
            QCOMPARE(copy == first, reused);
        }
    }
    if (QTest::currentTestFailed()) {
        return;
    }

    // Stop the Song, while the last one plays: its stream ends, and no other copy is left.
    QVERIFY(session.songPlaying());
    session.stopSong();
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 3, waitMsecs);
    QCOMPARE(ended.constLast().constFirst().toBool(), true);
    QTRY_VERIFY_WITH_TIMEOUT(!songStream(), waitMsecs);
    QVERIFY(copiesOf(name, m_bus.environmentEntry()).size() <= 1);
    QVERIFY(windowOwners(title).size() <= 1);
}

QTEST_GUILESS_MAIN(tst_PlayerWindows)
#include "tst_playerwindows.moc"
