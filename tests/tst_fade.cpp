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
    void levelsBackOnceTheAlarmIsOver_data();
    void levelsBackOnceTheAlarmIsOver();
    void armingBeforeTheGiveBackIsAnswered_data();
    void armingBeforeTheGiveBackIsAnswered();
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

void tst_Fade::levelsBackOnceTheAlarmIsOver_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("quitButton");
    QTest::addColumn<bool>("back");

    // The fade passes the first device's level (0x12345678) at its tenth step.
    QTest::newRow("passed by the fade") << 10 << "" << false << true;
    QTest::newRow("below the fade still") << 5 << "" << false << true;
    QTest::newRow("after the whole fade") << 130 << "" << false << true;
    QTest::newRow("turned down by hand while the fade rises") << 10 << "down" << false << false;
    QTest::newRow("turned up by hand after the fade") << 130 << "up" << false << false;
    QTest::newRow("muted by hand after the fade") << 130 << "mute" << false << false;
    QTest::newRow("away at the end: owed until it returns") << 130 << "away" << false << true;
    QTest::newRow("the server not answering at the end: owed until it does")
        << 130 << "unanswered" << false << true;
    QTest::newRow("Quit button mid-fade") << 10 << "" << true << true;
    QTest::newRow("Quit button after a hand") << 130 << "up" << true << false;
}

// Which devices get back the settings they had before the arming, the alarm over or the Quit
// button pressed; a device plugged in since is not Korvel's to give back.
void tst_Fade::levelsBackOnceTheAlarmIsOver()
{
    QFETCH(int, steps);
    QFETCH(QString, change);
    QFETCH(bool, quitButton);
    QFETCH(bool, back);

    FakeVolume volume;
    volume.levels = {{0, 0x12345678}, {1, 0x0000FFFF}};
    volume.muted = {{0, false}, {1, true}};
    Fade fade;
    UserVolumes user;
    user.save(volume);
    fade.arm(volume);
    fade.FadeActive = true;
    user.restoreIfMuted(fade, volume);
    volume.count = 3;
    volume.levels[2] = 0x00770077;
    for (int step = 0; step < steps; ++step) {
        fade.step(volume);
        user.followFade(fade);
    }
    QVERIFY(user.keepsRing());
    const quint32 hand = change == QLatin1String("down") ? 0x01010101u : 0xFFFFFFFFu;
    if (change == QLatin1String("down") || change == QLatin1String("up")) {
        volume.levels[0] = hand;
        fade.step(volume);
        user.followFade(fade);
    } else if (change == QLatin1String("mute")) {
        volume.muted[0] = true;
    } else if (change == QLatin1String("away")) {
        volume.count = 0;
    } else if (change == QLatin1String("unanswered")) {
        volume.lagging = true;
    }
    const QMap<int, quint32> left = volume.levels;
    if (quitButton) {
        user.giveBackOrFull(volume);
    } else {
        user.alarmOver(volume);
    }
    QVERIFY(!user.keepsRing());
    if (change == QLatin1String("away")) {
        QCOMPARE(volume.levels, left);
        QCOMPARE(user.owed().size(), 2);
        volume.count = 3;
        user.giveBackOwed(volume);
    } else if (change == QLatin1String("unanswered")) {
        QCOMPARE(volume.levels, left);
        user.giveBackOwed(volume);
        QCOMPARE(user.owed().size(), 2);
        volume.answer();
        user.giveBackOwed(volume);
    }
    const quint32 users = change == QLatin1String("mute") ? left.value(0) : hand;
    QCOMPARE(volume.levels.value(0), back ? 0x12345678u : users);
    QCOMPARE(volume.muted.value(0), change == QLatin1String("mute"));
    QCOMPARE(volume.levels.value(1), 0x0000FFFFu);
    QVERIFY(volume.muted.value(1));
    QCOMPARE(volume.levels.value(2), quitButton ? fullVolume : left.value(2));
    QVERIFY(user.owed().isEmpty());
}

void tst_Fade::armingBeforeTheGiveBackIsAnswered_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("answered");
    QTest::addColumn<bool>("quitButton");

    QTest::newRow("mid-fade, answered after the arming's reading, then Stop Alarm")
        << 10 << "after the reading" << false;
    QTest::newRow("after the fade, answered after the arming's reading, then Quit")
        << 130 << "after the reading" << true;
    QTest::newRow("after the fade, answered before the arming, then Stop Alarm")
        << 130 << "before the arming" << false;
    QTest::newRow("after the fade, never answered, then Quit") << 130 << "never" << true;
}

// The alarm's end gives the user's levels back, and an arming reads the devices before the
// server has shown that: the fade's level it then reads is not the user's.
void tst_Fade::armingBeforeTheGiveBackIsAnswered()
{
    QFETCH(int, steps);
    QFETCH(QString, answered);
    QFETCH(bool, quitButton);

    FakeVolume volume;
    const QMap<int, quint32> users{{0, 0x12345678}, {1, 0x0000FFFF}};
    const QMap<int, bool> usersMuted{{0, false}, {1, true}};
    volume.levels = users;
    volume.muted = usersMuted;
    Fade fade;
    UserVolumes user;
    user.save(volume);
    fade.arm(volume);
    fade.FadeActive = true;
    user.restoreIfMuted(fade, volume);
    for (int step = 0; step < steps; ++step) {
        fade.step(volume);
        user.followFade(fade);
    }
    volume.lagging = true;
    fade.end();
    user.alarmOver(volume);
    QVERIFY(volume.levels != users);
    if (answered == QLatin1String("before the arming")) {
        volume.answer();
        QCOMPARE(volume.levels, users);
    }
    // The next arming.
    user.save(volume);
    if (answered == QLatin1String("after the reading")) {
        volume.answer();
    }
    fade.arm(volume);
    if (quitButton) {
        user.giveBackOrFull(volume);
    } else {
        user.restoreIfMuted(fade, volume);
    }
    volume.answer();
    QCOMPARE(volume.levels, users);
    QCOMPARE(volume.muted, usersMuted);
}

QTEST_GUILESS_MAIN(tst_Fade)
#include "tst_fade.moc"
