/*
 * Drives MprisPlayers against two looping mpv processes on a bus of their own, telling them apart
 * by process id. initTestCase starts the bus, makes the song, then starts both players and waits
 * until they report Playing. The tests share these processes, so each has to leave both playing
 * for the next. Results come through callbacks, so each test waits on a std::optional that stays
 * empty until its callback has run.
 */
#include "fakes/mprisstatus.h"
#include "fakes/privatebus.h"
#include "platform/session/mprisplayers.h"

#include <QDBusConnection>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <optional>

namespace {

// An upper limit, not a delay: the waits go on as soon as their condition holds.
constexpr int waitMsecs = 20000;

} // namespace

// Real mpv players with their MPRIS plug-in on a private session bus: one paused and played
// again, one beside it that is not wanted and plays on.
class tst_MprisPlayers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pausesAndPlaysAgain();
    void tellsTheLengthAndOpensASong();

private:
    void startMpv(QProcess &mpv);

    // Declared first, so destroyed last: the songs are removed after the QProcess members are
    // gone.
    QTemporaryDir m_folder;
    PrivateBus m_bus;
    QString m_song;
    QProcess m_other;
    QProcess m_korvels;
};

void tst_MprisPlayers::startMpv(QProcess &mpv)
{
    // A process environment that is set replaces the inherited one, so it starts as a full copy
    // and changes the bus address alone.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    mpv.setProcessEnvironment(environment);
    // The null outputs need no sound device or display. The endless loop keeps the two-second song
    // from running out, so Playing stays true while the tests work. m_song has to exist by now.
    mpv.start(QStringLiteral("mpv"),
              {QStringLiteral("--no-config"),
               QStringLiteral("--script=/usr/lib/mpv-mpris/mpris.so"), QStringLiteral("--ao=null"),
               QStringLiteral("--vo=null"), QStringLiteral("--idle=yes"),
               QStringLiteral("--loop-file=inf"), QStringLiteral("--no-terminal"), m_song});
}

void tst_MprisPlayers::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QCOMPARE(m_bus.start(), QString());
    m_song = m_folder.filePath(QStringLiteral("a song.ogg"));
    // A two-second mono sine, made without an input file. execute() gives a negative number when
    // sox cannot start or crashes, so comparing with 0 catches that too.
    QCOMPARE(QProcess::execute(QStringLiteral("sox"),
                               {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("8000"),
                                QStringLiteral("-c"), QStringLiteral("1"), m_song,
                                QStringLiteral("synth"), QStringLiteral("2"),
                                QStringLiteral("sine"), QStringLiteral("440")}),
             0);
    startMpv(m_other);
    startMpv(m_korvels);
    QVERIFY(m_other.waitForStarted() && m_korvels.waitForStarted());
    // A started process is not yet a player on the bus, so its status is polled.
    QTRY_COMPARE_WITH_TIMEOUT(playbackStatus(m_bus.address(), m_other.processId()),
                              QStringLiteral("Playing"), waitMsecs);
    QTRY_COMPARE_WITH_TIMEOUT(playbackStatus(m_bus.address(), m_korvels.processId()),
                              QStringLiteral("Playing"), waitMsecs);
}

void tst_MprisPlayers::cleanupTestCase()
{
    endProcess(m_other);
    endProcess(m_korvels);
    QDBusConnection::disconnectFromBus(QStringLiteral("status"));
}

void tst_MprisPlayers::pausesAndPlaysAgain()
{
    MprisPlayers players(m_bus.address(), waitMsecs);
    const qint64 korvels = m_korvels.processId();

    // Tells no answer yet (empty optional) from an answer that nothing was paused (empty list).
    std::optional<QStringList> paused;
    players.pausePlaying([korvels](const QString &, qint64 pid) { return pid != korvels; },
                         [&paused](const QStringList &names) { paused = names; }, this);
    QTRY_VERIFY_WITH_TIMEOUT(paused, waitMsecs);
    QCOMPARE(paused->size(), 1);
    QCOMPARE(playbackStatus(m_bus.address(), m_other.processId()), QStringLiteral("Paused"));
    QCOMPARE(playbackStatus(m_bus.address(), korvels), QStringLiteral("Playing"));

    // Played again only where it is paused: Korvel's own, named too, plays as it did.
    std::optional<QStringList> played;
    QStringList names = *paused;
    // Pauses nothing, as the predicate refuses everyone. It is called for its side effect:
    // learning the bus name that belongs to Korvel's process id.
    players.pausePlaying(
        [korvels, &names](const QString &name, qint64 pid) {
            if (pid == korvels) {
                names << name;
            }
            return false;
        },
        [](const QStringList &) {}, this);
    QTRY_COMPARE_WITH_TIMEOUT(names.size(), 2, waitMsecs);
    players.playPaused(
        names, [&played](const QStringList &names) { played = names; }, this);
    QTRY_VERIFY_WITH_TIMEOUT(played, waitMsecs);
    // names held two players, but the one already playing must not be reported as played again.
    QCOMPARE(*played, *paused);
    QCOMPARE(playbackStatus(m_bus.address(), m_other.processId()), QStringLiteral("Playing"));
    QCOMPARE(playbackStatus(m_bus.address(), korvels), QStringLiteral("Playing"));
}

// The song's length, as the player that plays it gives it, and a song opened in Korvel's own
// player alone, as a snooze round plays it through a player still open.
void tst_MprisPlayers::tellsTheLengthAndOpensASong()
{
    MprisPlayers players(m_bus.address(), waitMsecs);
    const qint64 korvels = m_korvels.processId();
    // The outer optional says whether the callback ran, the inner one whether the player gave a
    // length; an answer without a length reads as 0.
    const auto lengthOf = [&players, this, korvels] {
        std::optional<std::optional<qint64>> length;
        players.songLength([korvels](qint64 pid) { return pid == korvels; },
                           [&length](std::optional<qint64> msecs) { length = msecs; }, this);
        // No answer in time reads as -1, which the comparisons below refuse.
        if (!QTest::qWaitFor([&length] { return length.has_value(); }, waitMsecs)) {
            return qint64(-1);
        }
        return length->value_or(0);
    };
    // sox writes whole blocks: a little more than the seconds asked for.
    QCOMPARE_GE(lengthOf(), 2000);
    // The upper bound also keeps this song well apart from the five-second one below.
    QCOMPARE_LT(lengthOf(), 2500);

    const QString longer = m_folder.filePath(QStringLiteral("a longer song.ogg"));
    QCOMPARE(QProcess::execute(QStringLiteral("sox"),
                               {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("8000"),
                                QStringLiteral("-c"), QStringLiteral("1"), longer,
                                QStringLiteral("synth"), QStringLiteral("5"),
                                QStringLiteral("sine"), QStringLiteral("440")}),
             0);
    std::optional<QList<qint64>> played;
    // FullyEncoded writes the blanks in the file name as %20, as a URI needs.
    players.playUri([korvels](qint64 pid) { return pid == korvels; },
                    QUrl::fromLocalFile(longer).toString(QUrl::FullyEncoded),
                    [&played](const QList<qint64> &pids) { played = pids; }, this);
    QTRY_VERIFY_WITH_TIMEOUT(played, waitMsecs);
    QCOMPARE(*played, QList<qint64>{korvels});
    // Polled, as the player may still be loading the new file when the callback comes.
    QTRY_VERIFY_WITH_TIMEOUT(lengthOf() >= 5000, waitMsecs);
    QCOMPARE(playbackStatus(m_bus.address(), korvels), QStringLiteral("Playing"));
}

QTEST_GUILESS_MAIN(tst_MprisPlayers)
#include "tst_mprisplayers.moc"
