/*
 * Checks which music players are paused when the alarm rings and which play again after it. The
 * first test steps OtherPlayers directly through rings, answers and user actions, written as a
 * string of letters. The second reaches the same behaviour through AlarmSession with a fake clock
 * and launcher. Both share a fake list of players, whose status changes as soon as it is asked
 * for, while the answer waits for answerAll().
 */
#include "alarm/otherplayers.h"
#include "fakes/alarmfakes.h"
#include "fakes/fakemediaplayers.h"
#include "fakes/testfiles.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const QString player = QStringLiteral("org.mpris.MediaPlayer2.podcast");
// Must differ from 7, the process of the other player in the rows, because the test tells Korvel's
// player apart by process alone.
constexpr qint64 korvelsPid = 100;

} // namespace

// Which players the ring pauses and the end of the alarm plays again, one player at a time
// beside Korvel's own, which plays all along.
class tst_OtherPlayers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot ending in _data first, then runs the slot of the bare name once for
    // each row it added.
    void pausedAndPlayedAgain_data();
    void pausedAndPlayedAgain();
    void pausedUntilTheAlarmIsOver_data();
    void pausedUntilTheAlarmIsOver();
};

void tst_OtherPlayers::pausedAndPlayedAgain_data()
{
    QTest::addColumn<QString>("before");    // its status at the ring
    QTest::addColumn<qint64>("pid");        // its process
    QTest::addColumn<QString>("steps");     // after the ring: r a round rings, a the answers
                                            // come, u the user plays it, p the user pauses it,
                                            // s Korvel's song is found to play in it
    QTest::addColumn<QString>("atRing");    // its status once the ring has asked
    QTest::addColumn<QString>("afterward"); // once the alarm is over

    const QString playing = QStringLiteral("Playing");
    const QString paused = QStringLiteral("Paused");
    const QString stopped = QStringLiteral("Stopped");
    QTest::newRow("playing at the ring: paused, then played again")
        << playing << qint64(7) << "a" << paused << playing;
    QTest::newRow("paused before: stays paused") << paused << qint64(7) << "a" << paused << paused;
    QTest::newRow("stopped before: stays stopped")
        << stopped << qint64(7) << "a" << stopped << stopped;
    QTest::newRow("Korvel's own: never paused")
        << playing << korvelsPid << "ara" << playing << playing;
    // The second ring finds the player already paused, yet the pause made by the first ring must
    // still count, or the end of the alarm would leave it silent.
    QTest::newRow("paused at the ring and the rounds: played again once")
        << playing << qint64(7) << "arara" << paused << playing;
    QTest::newRow("started again by the user: not paused at the next round")
        << playing << qint64(7) << "auara" << paused << playing;
    // The last p is what shows that the second ring kept its hands off: had that ring paused the
    // player, p would change nothing and the end of the alarm would play it again.
    QTest::newRow("started again, then paused by the user: the user's pause stays")
        << playing << qint64(7) << "auarap" << paused << paused;
    // Step s itself checks for Playing. The p after it then shows that the earlier pause is
    // forgotten, since over() must leave the player paused.
    QTest::newRow("handed Korvel's song after the ring paused it: plays again at once")
        << playing << qint64(7) << "asp" << paused << paused;
    // With no steps, over() runs while the answer to the pause is still outstanding, so the player
    // can be played again only once that answer arrives.
    QTest::newRow("the alarm over before the pause answered: played again then")
        << playing << qint64(7) << "" << paused << playing;
}

void tst_OtherPlayers::pausedAndPlayedAgain()
{
    QFETCH(QString, before);
    QFETCH(qint64, pid);
    QFETCH(QString, steps);
    QFETCH(QString, atRing);
    QFETCH(QString, afterward);

    FakeMediaPlayers players;
    players.players[player] = {pid, before};
    players.players[QStringLiteral("org.mpris.MediaPlayer2.korvel")] = {korvelsPid,
                                                                        QStringLiteral("Playing")};
    // The test for Korvel's own player looks at the process, not at the bus name.
    OtherPlayers other([](qint64 process) { return process == korvelsPid; });
    other.setPlayers(&players);

    other.ring();
    // Compared before any answerAll(), so this sees the request taking effect and not its answer.
    QCOMPARE(players.players[player].status, atRing);
    for (const QChar step : steps) {
        if (step == QLatin1Char('r')) {
            other.ring();
        } else if (step == QLatin1Char('a')) {
            players.answerAll();
        } else if (step == QLatin1Char('s')) {
            other.songFoundIn({pid, 1});
            players.answerAll();
            QCOMPARE(players.players[player].status, QStringLiteral("Playing"));
        } else {
            // Written straight into the fake list, so OtherPlayers is not told and has to find the
            // change by itself.
            players.players[player].status =
                step == QLatin1Char('u') ? QStringLiteral("Playing") : QStringLiteral("Paused");
        }
    }
    other.over();
    players.answerAll();
    // A request made while the first batch of answers is handled gets its own answer only in this
    // second call.
    players.answerAll();
    QCOMPARE(players.players[player].status, afterward);
    QCOMPARE(players.players[QStringLiteral("org.mpris.MediaPlayer2.korvel")].status,
             QStringLiteral("Playing"));
}

void tst_OtherPlayers::pausedUntilTheAlarmIsOver_data()
{
    QTest::addColumn<bool>("snoozeMode");
    QTest::addColumn<QString>("then"); // what follows the ring
    QTest::addColumn<bool>("over");

    QTest::newRow("the user stops the song") << false << "stop the song" << true;
    QTest::newRow("the user stops the snooze") << true << "stop the snooze" << true;
    QTest::newRow("the song ends with no round to come") << false << "the song ends" << true;
    // With snooze mode on, the end of one song is not the end of the alarm, so the other player
    // stays paused between rounds.
    QTest::newRow("the song ends with rounds to come") << true << "the song ends" << false;
    QTest::newRow("the song plays on") << false << "" << false;
}

// The alarm's ring and its end, as the session knows them, with its own player playing beside.
void tst_OtherPlayers::pausedUntilTheAlarmIsOver()
{
    QFETCH(bool, snoozeMode);
    QFETCH(QString, then);
    QFETCH(bool, over);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    AlarmFakes fakes;
    fakes.clock.set(7, 10, 15);
    fakes.launcher.playersKeepRunning = true;
    FakeMediaPlayers players;
    const QString korvels = QStringLiteral("org.mpris.MediaPlayer2.mpv");
    players.players[player] = {7, QStringLiteral("Playing")};
    // The fake launcher gives this process to the first player it starts, so the entry stands for
    // the session's own player before the alarm has even rung.
    players.players[korvels] = {fakes.launcher.firstPid, QStringLiteral("Playing")};
    AlarmSession session(fakes.services());
    session.pauseOtherPlayersWith(players);
    session.setSnoozeMode(snoozeMode);
    session.setSong(readableSong(folder, QStringLiteral("Morning Song.mp3")));
    session.setPlayerPath(QStringLiteral("/usr/bin/player"));
    session.setWakeTime(QStringLiteral("07:30"));
    session.arm();
    fakes.clock.set(7, 30, 0);
    // Moving the clock alone rings nothing; the tick makes the session look at the time, now equal
    // to the wake time of 07:30.
    fakes.clockTicker.tick();
    // Guards the setup: if the launched player had another process, the entry for Korvel's player
    // would be taken for a stranger's and the later checks would mean nothing.
    QCOMPARE(fakes.launcher.lastProcessId(), fakes.launcher.firstPid);
    players.answerAll();
    QCOMPARE(players.players[player].status, QStringLiteral("Paused"));
    QCOMPARE(players.players[korvels].status, QStringLiteral("Playing"));

    if (then == QLatin1String("stop the song")) {
        session.stopSong();
    } else if (then == QLatin1String("stop the snooze")) {
        session.stopSnooze();
    } else if (then == QLatin1String("the song ends")) {
        fakes.launcher.end(0, 0, 400000);
    }
    players.answerAll();
    QCOMPARE(players.players[player].status,
             over ? QStringLiteral("Playing") : QStringLiteral("Paused"));
    QCOMPARE(players.players[korvels].status, QStringLiteral("Playing"));
}

// No widgets are used here, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(tst_OtherPlayers)
#include "tst_otherplayers.moc"
