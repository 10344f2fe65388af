#include "alarm/programstate.h"
#include "alarm/snooze.h"

#include <QTest>

class tst_Snooze : public QObject
{
    Q_OBJECT

private slots:
    void snoozeCounting_data();
    void snoozeCounting();
    void replayEvery300Ticks();
    void stoppedCycleKeepsItsCount();
};

void tst_Snooze::snoozeCounting_data()
{
    QTest::addColumn<bool>("snoozeMode");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("ticksBefore");
    QTest::addColumn<int>("ticksAfter");
    QTest::addColumn<bool>("runningAfter");
    QTest::addColumn<bool>("due");

    QTest::newRow("mode on, running: counts") << true << true << 0 << 1 << true << false;
    QTest::newRow("mode on, running: 300th tick is due")
        << true << true << 299 << 300 << true << true;
    QTest::newRow("mode on, not running: no count")
        << true << false << 120 << 120 << false << false;
    QTest::newRow("mode off, running: cleared, count kept")
        << false << true << 120 << 120 << false << false;
    QTest::newRow("mode off, not running") << false << false << 120 << 120 << false << false;
}

void tst_Snooze::snoozeCounting()
{
    QFETCH(bool, snoozeMode);
    QFETCH(bool, running);
    QFETCH(int, ticksBefore);
    QFETCH(int, ticksAfter);
    QFETCH(bool, runningAfter);
    QFETCH(bool, due);

    ProgramState state;
    state.SnoozeRunning = running;
    state.SnoozeTicks = ticksBefore;
    QCOMPARE(snoozeStage(state, snoozeMode), due);
    QCOMPARE(state.SnoozeTicks, ticksAfter);
    QCOMPARE(state.SnoozeRunning, runningAfter);
}

namespace {

// Ticks in snooze mode until the song is due; returns how many it took, or -1 after 1000.
int ticksUntilDue(ProgramState &state, bool snoozeMode = true)
{
    for (int tick = 1; tick <= 1000; ++tick) {
        if (snoozeStage(state, snoozeMode)) {
            return tick;
        }
    }
    return -1;
}

// What the test command does to the state when it plays the song.
void playback(ProgramState &state)
{
    state.SnoozeRunning = true;
}

} // namespace

void tst_Snooze::replayEvery300Ticks()
{
    ProgramState state;
    playback(state);
    for (int cycle = 0; cycle < 3; ++cycle) {
        QCOMPARE(ticksUntilDue(state), snoozeInterval);
        playback(state);
        snoozePlayed(state);
        QCOMPARE(state.SnoozeTicks, 0);
        QVERIFY(state.SnoozeRunning);
    }
}

void tst_Snooze::stoppedCycleKeepsItsCount()
{
    ProgramState state;
    playback(state);
    for (int tick = 0; tick < 120; ++tick) {
        QVERIFY(!snoozeStage(state, true));
    }
    // Snooze mode switched off: the cycle ends at the next tick, its count stays.
    for (int tick = 0; tick < 50; ++tick) {
        QVERIFY(!snoozeStage(state, false));
    }
    QVERIFY(!state.SnoozeRunning);
    QCOMPARE(state.SnoozeTicks, 120);

    playback(state);
    QCOMPARE(ticksUntilDue(state), 180);
}

QTEST_GUILESS_MAIN(tst_Snooze)
#include "tst_snooze.moc"
