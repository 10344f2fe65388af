#include "fakes/fakevolume.h"

#include "alarm/fade.h"
#include "alarm/programstate.h"
#include "alarm/snooze.h"

#include <QTest>

class tst_Fade : public QObject
{
    Q_OBJECT

private slots:
    void armingMutesEveryDevice();
    void levelOfTick_data();
    void levelOfTick();
    void fadeEndsAfterThe127thLevel();
    void nothingUnlessArmedAndActive_data();
    void nothingUnlessArmedAndActive();
    void armingAgainMidFadeRestartsFromSilence();
    void deviceCountIsFollowed();

    void snoozeCounting_data();
    void snoozeCounting();
    void replayEvery300Ticks();
    void stoppedCycleKeepsItsCount();
};

namespace {

using Writes = QList<QPair<int, quint32>>;

Writes everyDevice(int count, quint32 level)
{
    Writes writes;
    for (int device = 0; device < count; ++device) {
        writes << qMakePair(device, level);
    }
    return writes;
}

// Armed by the first countdown tick, then triggered.
void armAndTrigger(ProgramState &state, FakeVolume &volume)
{
    armFade(state, volume);
    state.FadeActive = true;
    volume.history.clear();
}

// One fade tick; returns what it wrote to the devices.
Writes fadeTick(ProgramState &state, FakeVolume &volume)
{
    volume.history.clear();
    fadeStage(state, volume);
    return volume.history;
}

} // namespace

void tst_Fade::armingMutesEveryDevice()
{
    ProgramState state;
    state.FadeLevel = 0x12345678;
    FakeVolume volume;
    volume.count = 3;
    volume.levels = {{0, fullVolume}, {1, 0x80808080}, {2, fullVolume}};

    armFade(state, volume);
    QCOMPARE(volume.history, everyDevice(3, 0));
    QCOMPARE(volume.levels.values(), QList<quint32>({0, 0, 0}));
    QVERIFY(state.FadeArmed);
    QCOMPARE(state.FadeLevel, quint32(0));
    // Only the trigger starts the fade.
    QVERIFY(!state.FadeActive);
}

void tst_Fade::levelOfTick_data()
{
    QTest::addColumn<int>("tick");
    QTest::addColumn<quint32>("level");

    QTest::newRow("first tick: silence") << 1 << quint32(0);
    QTest::newRow("second tick: one step") << 2 << quint32(0x02020202);
    QTest::newRow("third tick") << 3 << quint32(0x04040404);
    QTest::newRow("halfway") << 64 << quint32(0x7E7E7E7E);
    QTest::newRow("last but one") << 126 << quint32(0xFAFAFAFA);
    QTest::newRow("127th tick: the top level") << 127 << quint32(0xFCFCFCFC);
}

void tst_Fade::levelOfTick()
{
    QFETCH(int, tick);
    QFETCH(quint32, level);

    ProgramState state;
    FakeVolume volume;
    volume.count = 3;
    armAndTrigger(state, volume);
    Writes last;
    for (int k = 1; k <= tick; ++k) {
        last = fadeTick(state, volume);
    }
    QCOMPARE(last, everyDevice(3, level));
}

void tst_Fade::fadeEndsAfterThe127thLevel()
{
    ProgramState state;
    FakeVolume volume;
    armAndTrigger(state, volume);

    for (int k = 1; k <= 127; ++k) {
        QVERIFY2(state.FadeActive && state.FadeArmed, qPrintable(QString::number(k)));
        QCOMPARE(fadeTick(state, volume), everyDevice(2, fadeStep * quint32(k - 1)));
    }
    QVERIFY(!state.FadeActive);
    QVERIFY(!state.FadeArmed);
    QCOMPARE(state.FadeLevel, quint32(0));
    QCOMPARE(volume.levels.values(), QList<quint32>({0xFCFCFCFC, 0xFCFCFCFC}));

    for (int k = 0; k < 10; ++k) {
        QCOMPARE(fadeTick(state, volume), Writes());
    }
    QCOMPARE(state.FadeLevel, quint32(0));
}

void tst_Fade::nothingUnlessArmedAndActive_data()
{
    QTest::addColumn<bool>("armed");
    QTest::addColumn<bool>("active");

    QTest::newRow("idle") << false << false;
    QTest::newRow("armed, not yet triggered") << true << false;
    QTest::newRow("triggered, never armed") << false << true;
}

void tst_Fade::nothingUnlessArmedAndActive()
{
    QFETCH(bool, armed);
    QFETCH(bool, active);

    ProgramState state;
    state.FadeArmed = armed;
    state.FadeActive = active;
    state.FadeLevel = 0x10101010;
    FakeVolume volume;
    for (int k = 0; k < 5; ++k) {
        QCOMPARE(fadeTick(state, volume), Writes());
    }
    QCOMPARE(state.FadeArmed, armed);
    QCOMPARE(state.FadeActive, active);
    QCOMPARE(state.FadeLevel, quint32(0x10101010));
}

void tst_Fade::armingAgainMidFadeRestartsFromSilence()
{
    ProgramState state;
    FakeVolume volume;
    armAndTrigger(state, volume);
    for (int k = 0; k < 50; ++k) {
        fadeTick(state, volume);
    }
    QCOMPARE(volume.levels.value(0), fadeStep * 49);

    // A new arming's first countdown tick; the trigger's FadeActive is still set.
    volume.history.clear();
    armFade(state, volume);
    QCOMPARE(volume.history, everyDevice(2, 0));
    QVERIFY(state.FadeActive);

    for (int k = 1; k <= 127; ++k) {
        QCOMPARE(fadeTick(state, volume), everyDevice(2, fadeStep * quint32(k - 1)));
    }
    QVERIFY(!state.FadeActive);
    QVERIFY(!state.FadeArmed);
    QCOMPARE(fadeTick(state, volume), Writes());
}

void tst_Fade::deviceCountIsFollowed()
{
    ProgramState state;
    FakeVolume volume;
    armAndTrigger(state, volume);

    volume.count = 2;
    QCOMPARE(fadeTick(state, volume), everyDevice(2, 0));
    volume.count = 4; // a headset plugged in
    QCOMPARE(fadeTick(state, volume), everyDevice(4, fadeStep));
    volume.count = 0; // every device gone: the fade goes on regardless
    QCOMPARE(fadeTick(state, volume), Writes());
    volume.count = 1;
    QCOMPARE(fadeTick(state, volume), everyDevice(1, fadeStep * 3));
}

void tst_Fade::snoozeCounting_data()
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

void tst_Fade::snoozeCounting()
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

void tst_Fade::replayEvery300Ticks()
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

void tst_Fade::stoppedCycleKeepsItsCount()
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

QTEST_GUILESS_MAIN(tst_Fade)
#include "tst_fade.moc"
