#include "fakes/mprisstatus.h"
#include "fakes/privatebus.h"
#include "fakes/running.h"
#include "platform/process/processlauncher.h"
#include "platform/session/mprisplayers.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <optional>

namespace {

constexpr int graceMsecs = 500;
constexpr int waitMsecs = 20000;

const QString mpv = QStringLiteral("mpv --no-config --script=/usr/lib/mpv-mpris/mpris.so "
                                   "--ao=null --vo=null --no-terminal --idle=no");
// mpg123 decodes to nowhere as fast as it can: looped, it plays until it is stopped.
const QString mpg123 = QStringLiteral("mpg123 -q -o test --loop -1");

// The id its player script wrote, once it has.
qint64 writtenId(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

// Tells when the players' answer has reached the launcher, which decides on it at once.
class AnsweringPlayers : public MediaPlayers
{
public:
    void stopPlayers(std::function<bool(qint64 pid)> wanted,
                     std::function<void(const QList<qint64> &stopped)> answered,
                     QObject *context) override
    {
        m_players.stopPlayers(
            std::move(wanted),
            [this, answered](const QList<qint64> &stopped) {
                answered(stopped);
                this->stopped = stopped;
            },
            context);
    }

    void pausePlaying(std::function<bool(const QString &name, qint64 pid)> wanted,
                      std::function<void(const QStringList &paused)> answered,
                      QObject *context) override
    {
        m_players.pausePlaying(std::move(wanted), std::move(answered), context);
    }

    void playUri(std::function<bool(qint64 pid)> wanted, const QString &uri,
                 std::function<void(const QList<qint64> &played)> answered,
                 QObject *context) override
    {
        m_players.playUri(std::move(wanted), uri, std::move(answered), context);
    }

    void songLength(std::function<bool(qint64 pid)> wanted,
                    std::function<void(std::optional<qint64> msecs)> answered,
                    QObject *context) override
    {
        m_players.songLength(std::move(wanted), std::move(answered), context);
    }

    void playPaused(const QStringList &names,
                    std::function<void(const QStringList &played)> answered,
                    QObject *context) override
    {
        m_players.playPaused(names, std::move(answered), context);
    }

    std::optional<QList<qint64>> stopped;

private:
    MprisPlayers m_players;
};

} // namespace

// Stop meets real players: mpv, which offers MPRIS through its plug-in on a private session
// bus, and mpg123, which does not; each from a player script, so that both the script and the
// program it started must end. Beside them run the same players that Korvel did not start.
class tst_StopSong : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void stopsWhatItStarted_data();
    void stopsWhatItStarted();
    void nothingToStop();
    void playerWithWindowStays();

private:
    QString writeScript(const QString &name, const QString &body);
    int mprisNames();

    QTemporaryDir m_folder;
    PrivateBus m_bus;
    QString m_song;
    QProcess m_otherMpv;
    QProcess m_otherMpg123;
};

void tst_StopSong::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QCOMPARE(m_bus.start(), QString());
    // The players Korvel starts inherit it, as they would the session's.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
    m_song = m_folder.filePath(QStringLiteral("a song.mp3"));
    QCOMPARE(QProcess::execute(QStringLiteral("sox"),
                               {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("8000"),
                                QStringLiteral("-c"), QStringLiteral("1"), m_song,
                                QStringLiteral("synth"), QStringLiteral("60"),
                                QStringLiteral("sine"), QStringLiteral("440")}),
             0);
    // Korvel did not start these; the mpv one has an MPRIS name of its own on the same bus.
    m_otherMpv.start(QStringLiteral("sh"),
                     {QStringLiteral("-c"), mpv + QStringLiteral(" \"$0\""), m_song});
    m_otherMpg123.start(QStringLiteral("setsid"), {QStringLiteral("sh"), QStringLiteral("-c"),
                                                   mpg123 + QStringLiteral(" \"$0\""), m_song});
    QVERIFY(m_otherMpv.waitForStarted() && m_otherMpg123.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(mprisNames(), 1, waitMsecs);
}

void tst_StopSong::cleanupTestCase()
{
    endProcess(m_otherMpv);
    endProcess(m_otherMpg123);
    QDBusConnection::disconnectFromBus(QStringLiteral("watcher"));
}

QString tst_StopSong::writeScript(const QString &name, const QString &body)
{
    QFile script(m_folder.filePath(name));
    if (!script.open(QIODevice::WriteOnly)) {
        return QString();
    }
    script.write(QStringLiteral("#!/bin/sh\n").toUtf8() + body.toUtf8());
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    return script.fileName();
}

int tst_StopSong::mprisNames()
{
    QDBusConnection bus = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("watcher"));
    const QStringList names = bus.interface()->registeredServiceNames().value();
    return int(names.filter(QStringLiteral("org.mpris.MediaPlayer2.")).size());
}

void tst_StopSong::stopsWhatItStarted_data()
{
    QTest::addColumn<QString>("body");     // of the player script; it writes its player's id
    QTest::addColumn<bool>("mpris");       // the player has an MPRIS name
    QTest::addColumn<int>("scriptSignal"); // what the script ended on; 0: it exited with 0
    QTest::addColumn<bool>("afterGrace");
    QTest::addColumn<bool>("frozen"); // the player is stopped by SIGSTOP, and cannot answer

    QTest::newRow("mpv through MPRIS, its script ends as it does")
        << mpv + QStringLiteral(" \"$1\" &\necho $! > \"$0.player\"\nwait\n") << true << 0 << false
        << false;
    // The bus's deadline is past the grace time.
    QTest::newRow("mpv that never answers Stop: its group ends after the bus's deadline")
        << mpv + QStringLiteral(" \"$1\" &\necho $! > \"$0.player\"\nwait\n") << true << SIGTERM
        << true << true;
    QTest::newRow("mpg123 without MPRIS: its group ends")
        << mpg123 + QStringLiteral(" \"$1\" &\necho $! > \"$0.player\"\nwait\n") << false << SIGTERM
        << false << false;
    // mpg123 ends on SIGTERM even where it was ignored; sleep keeps it ignored.
    QTest::newRow("a group that ignores SIGTERM is killed after the grace time")
        << QStringLiteral("trap '' TERM\nsleep 600 &\necho $! > \"$0.player\"\nwait\n") << false
        << SIGKILL << true << false;
}

void tst_StopSong::stopsWhatItStarted()
{
    QFETCH(QString, body);
    QFETCH(bool, mpris);
    QFETCH(int, scriptSignal);
    QFETCH(bool, afterGrace);
    QFETCH(bool, frozen);

    const QString script = writeScript(QStringLiteral("player"), body);
    QFile::remove(script + QStringLiteral(".player"));
    MprisPlayers players;
    ProcessLauncher launcher({}, &players, graceMsecs);
    QList<ProgramEnd> ends;
    launcher.setEndHandler([&ends](const ProgramEnd &end) { ends << end; });
    QVERIFY(!launcher.launch(script, m_song));
    // A row that fails leaves no player of its own behind.
    const auto leftovers = qScopeGuard([&launcher, &ends] {
        launcher.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!ends.isEmpty(), waitMsecs);
    });
    QTRY_VERIFY_WITH_TIMEOUT(writtenId(script + QStringLiteral(".player")) > 0, waitMsecs);
    const qint64 player = writtenId(script + QStringLiteral(".player"));
    if (mpris) {
        QTRY_COMPARE_WITH_TIMEOUT(mprisNames(), 2, waitMsecs);
    }
    if (frozen) {
        QCOMPARE(::kill(pid_t(player), SIGSTOP), 0);
    }
    QVERIFY(launcher.lastIsRunning());

    QElapsedTimer stopping;
    stopping.start();
    launcher.stop();
    QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 1, waitMsecs);
    const qint64 tookMs = stopping.elapsed();
    const ProgramEnd end = ends.constFirst();
    QVERIFY(end.stopped);
    QCOMPARE(end.signal, scriptSignal);
    QCOMPARE(end.status, 0);
    QCOMPARE(tookMs >= graceMsecs, afterGrace);
    QTRY_VERIFY_WITH_TIMEOUT(!running(player), waitMsecs);
    QVERIFY(!launcher.lastIsRunning());
    if (mpris) {
        QTRY_COMPARE_WITH_TIMEOUT(mprisNames(), 1, waitMsecs);
    }
    // Nothing that Korvel did not start was touched.
    QVERIFY(m_otherMpv.state() == QProcess::Running);
    QVERIFY(m_otherMpg123.state() == QProcess::Running);
    QCOMPARE(mprisNames(), 1);
    // A second stop finds nothing to stop.
    launcher.stop();
    QTest::qWait(graceMsecs + 200);
    QCOMPARE(ends.size(), 1);
}

// With nothing of its own running, stop signals nobody, even where its last player's id has
// passed to another process.
void tst_StopSong::nothingToStop()
{
    const QString script = writeScript(QStringLiteral("brief"), QStringLiteral("exit 0\n"));
    MprisPlayers players;
    ProcessLauncher launcher({}, &players, graceMsecs);
    QList<ProgramEnd> ends;
    launcher.setEndHandler([&ends](const ProgramEnd &end) { ends << end; });
    QVERIFY(!launcher.launch(script, m_song));
    QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 1, waitMsecs);
    QVERIFY(!ends.constFirst().stopped);
    launcher.stop();
    QTest::qWait(graceMsecs + 200);
    QCOMPARE(ends.size(), 1);
    QVERIFY(m_otherMpv.state() == QProcess::Running);
    QVERIFY(m_otherMpg123.state() == QProcess::Running);
}

// A player that stays open once stopped, as one with a window does: asked over MPRIS, it stops
// its song and is sent no signal, so its window stays.
void tst_StopSong::playerWithWindowStays()
{
    const QString script = writeScript(
        QStringLiteral("window"),
        QStringLiteral("exec ")
            + QString(mpv).replace(QStringLiteral("--idle=no"), QStringLiteral("--idle=yes"))
            + QStringLiteral(" \"$1\"\n"));
    AnsweringPlayers players;
    ProcessLauncher launcher({}, &players, graceMsecs);
    QList<ProgramEnd> ends;
    launcher.setEndHandler([&ends](const ProgramEnd &end) { ends << end; });
    QVERIFY(!launcher.launch(script, m_song));
    const qint64 player = launcher.lastProcessId();
    const auto leftovers = qScopeGuard([player, &ends] {
        ::kill(-pid_t(player), SIGKILL);
        QTRY_VERIFY_WITH_TIMEOUT(!ends.isEmpty(), waitMsecs);
    });
    QTRY_COMPARE_WITH_TIMEOUT(playbackStatus(m_bus.address(), player), QStringLiteral("Playing"),
                              waitMsecs);

    launcher.stop();
    QTRY_VERIFY_WITH_TIMEOUT(players.stopped.has_value(), waitMsecs);
    QCOMPARE(*players.stopped, QList<qint64>{player});
    QCOMPARE(playbackStatus(m_bus.address(), player), QStringLiteral("Stopped"));
    // Past the grace time, where a signal would have ended it.
    QTest::qWait(graceMsecs + 500);
    QVERIFY(ends.isEmpty());
    QVERIFY(running(player));
    QVERIFY(launcher.lastIsRunning());
}

QTEST_GUILESS_MAIN(tst_StopSong)
#include "tst_stopsong.moc"
