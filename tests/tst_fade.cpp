#include "fakes/fakevolume.h"

#include "alarm/fade.h"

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
    void deviceTurnedByHandIsTheUsers_data();
    void deviceTurnedByHandIsTheUsers();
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
void armAndTrigger(Fade &state, FakeVolume &volume)
{
    state.arm(volume);
    state.FadeActive = true;
    volume.history.clear();
}

// One fade tick; returns what it wrote to the devices.
Writes fadeTick(Fade &state, FakeVolume &volume)
{
    volume.history.clear();
    state.step(volume);
    return volume.history;
}

} // namespace

void tst_Fade::armingMutesEveryDevice()
{
    Fade state;
    state.FadeLevel = 0x12345678;
    FakeVolume volume;
    volume.count = 3;
    volume.levels = {{0, fullVolume}, {1, 0x80808080}, {2, fullVolume}};

    state.arm(volume);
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

    Fade state;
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
    Fade state;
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

    Fade state;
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
    Fade state;
    FakeVolume volume;
    armAndTrigger(state, volume);
    for (int k = 0; k < 50; ++k) {
        fadeTick(state, volume);
    }
    QCOMPARE(volume.levels.value(0), fadeStep * 49);

    // A new arming's first countdown tick; the trigger's FadeActive is still set.
    volume.history.clear();
    state.arm(volume);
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
    Fade state;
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

void tst_Fade::deviceTurnedByHandIsTheUsers_data()
{
    QTest::addColumn<quint32>("level");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<bool>("byHand");

    QTest::newRow("turned down") << quint32(0x01000100) << false << true;
    QTest::newRow("turned down to silence") << quint32(0) << false << true;
    QTest::newRow("muted where the fade left it") << fadeStep * 9 << true << true;
    // As a sound server that restarted brings its devices back.
    QTest::newRow("louder, not muted: the fade goes on") << quint32(0xFFFFFFFF) << false << false;
}

void tst_Fade::deviceTurnedByHandIsTheUsers()
{
    QFETCH(quint32, level);
    QFETCH(bool, muted);
    QFETCH(bool, byHand);

    Fade state;
    FakeVolume volume;
    volume.count = 3;
    armAndTrigger(state, volume);
    for (int k = 1; k <= 10; ++k) {
        fadeTick(state, volume);
    }
    // Between two ticks the user reaches for device 1.
    volume.levels[1] = level;
    volume.muted[1] = muted;

    for (int k = 11; k <= 127; ++k) {
        const quint32 step = fadeStep * quint32(k - 1);
        const Writes expected =
            byHand ? Writes{qMakePair(0, step), qMakePair(2, step)} : everyDevice(3, step);
        QCOMPARE(fadeTick(state, volume), expected);
    }
    QVERIFY(!state.FadeActive);
    QCOMPARE(volume.levels.value(1), byHand ? level : 0xFCFCFCFC);
    QCOMPARE(volume.muted.value(1), byHand && muted);
    QCOMPARE(volume.levels.value(0), quint32(0xFCFCFCFC));
    QCOMPARE(volume.levels.value(2), quint32(0xFCFCFCFC));

    // The next alarm's fade takes every device again.
    armAndTrigger(state, volume);
    QCOMPARE(fadeTick(state, volume), everyDevice(3, 0));
    QCOMPARE(fadeTick(state, volume), everyDevice(3, fadeStep));
}

QTEST_GUILESS_MAIN(tst_Fade)
#include "tst_fade.moc"
