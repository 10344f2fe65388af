#include "fakes/fakes.h"

#include "alarm/fade.h"
#include "alarm/volumestate.h"
#include "app/Unit1.h"
#include "platform/sound/pulseconnection.h"
#include "platform/sound/pulsevolume.h"
#include "pulse/soundserver.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <csignal>
#include <functional>

namespace {

// The server's 100 %, written out so that a wrong constant in the code cannot hide here.
constexpr double serverFull = 65536;

// A call that waits longer than this has surely not kept to its deadline; the real figure
// is printed, never asserted.
constexpr qint64 callLimitMsecs = 2000;

enum class Side { Left, Right, Middle };

Side sideOf(const QString &channel)
{
    if (channel.contains(QStringLiteral("left"))) {
        return Side::Left;
    }
    if (channel.contains(QStringLiteral("right"))) {
        return Side::Right;
    }
    return Side::Middle;
}

// Every channel that does not read what `expected` says, or why the sinks could not be read.
QString mismatchesNow(const std::function<qint64(Side)> &expected)
{
    QList<SinkReading> sinks;
    if (!readSinks(sinks)) {
        return QStringLiteral("the sinks cannot be read");
    }
    QStringList wrong;
    for (const SinkReading &sink : sinks) {
        for (qsizetype i = 0; i < sink.channels.size(); ++i) {
            const qint64 want = expected(sideOf(sink.channels.at(i)));
            if (sink.volumes.at(i) != want) {
                wrong << QStringLiteral("%1 %2 reads %3, expected %4")
                             .arg(sink.name, sink.channels.at(i))
                             .arg(sink.volumes.at(i))
                             .arg(want);
            }
        }
    }
    return wrong.join(QStringLiteral("; "));
}

// PipeWire answers a level before other clients read it: a level that is on its way is given
// a moment to arrive.
QString mismatches(const std::function<qint64(Side)> &expected)
{
    QString wrong = mismatchesNow(expected);
    QElapsedTimer waited;
    waited.start();
    while (!wrong.isEmpty() && waited.elapsed() < 2000) {
        QThread::msleep(20);
        wrong = mismatchesNow(expected);
    }
    return wrong;
}

// The 16-bit halves scale linearly, 0xFFFF being 100 %; the middle takes their mean.
QString mismatchesForLevel(quint32 level)
{
    const double left = level & 0xFFFF;
    const double right = level >> 16;
    return mismatches([&](Side side) {
        const double half = side == Side::Left    ? left
                            : side == Side::Right ? right
                                                  : (left + right) / 2;
        return std::llround(half * serverFull / 0xFFFF);
    });
}

QStringList mutedSinks()
{
    QList<SinkReading> sinks;
    QStringList muted;
    if (!readSinks(sinks)) {
        return {QStringLiteral("the sinks cannot be read")};
    }
    for (const SinkReading &sink : sinks) {
        if (sink.muted) {
            muted << sink.name;
        }
    }
    return muted;
}

bool pactl(const QStringList &arguments)
{
    return run(QStringLiteral("pactl"), arguments);
}

bool setSink(const QString &name, const QStringList &volumes, bool muted)
{
    return pactl(QStringList{QStringLiteral("set-sink-volume"), name} + volumes)
           && pactl({QStringLiteral("set-sink-mute"), name,
                     muted ? QStringLiteral("1") : QStringLiteral("0")});
}

bool muteEverySink()
{
    QList<SinkReading> sinks;
    if (!readSinks(sinks)) {
        return false;
    }
    for (const SinkReading &sink : sinks) {
        if (!pactl({QStringLiteral("set-sink-mute"), sink.name, QStringLiteral("1")})) {
            return false;
        }
    }
    return true;
}

// Each sink as "name: volume volume ... muted|heard", for comparisons that print well.
QMap<QString, QString> describeSinks()
{
    QList<SinkReading> sinks;
    QMap<QString, QString> described;
    if (!readSinks(sinks)) {
        return {{QStringLiteral("error"), QStringLiteral("the sinks cannot be read")}};
    }
    for (const SinkReading &sink : sinks) {
        QStringList values;
        for (const qint64 volume : sink.volumes) {
            values << QString::number(volume);
        }
        described.insert(sink.name,
                         values.join(QLatin1Char(' '))
                             + (sink.muted ? QStringLiteral(" muted") : QStringLiteral(" heard")));
    }
    return described;
}

Services withVolume(FakeServices &fakes, DeviceVolume &volume)
{
    return Services{
        fakes.clock,     fakes.messages, fakes.fileDialogs,    fakes.modal,       fakes.launcher,
        volume,          fakes.folder,   fakes.sleepInhibitor, fakes.wakeAlarm,   fakes.wakeAbility,
        fakes.alarmTone, fakes.streams,  fakes.notifier,       fakes.clockTicker, fakes.fadeTicker};
}

// Whether Korvel's view of the sinks is what pactl reads: the server's events have come in.
bool caughtUp(PulseVolume &volume)
{
    QList<SinkReading> sinks;
    if (!readSinks(sinks)) {
        return false;
    }
    QList<DeviceSettings> read;
    for (const SinkReading &sink : sinks) {
        DeviceSettings device{sink.name, {}, sink.muted};
        for (const qint64 value : sink.volumes) {
            device.channels << quint32(value);
        }
        read << device;
    }
    const auto byName = [](const DeviceSettings &a, const DeviceSettings &b) {
        return a.name < b.name;
    };
    QList<DeviceSettings> known = volume.settings();
    std::sort(read.begin(), read.end(), byName);
    std::sort(known.begin(), known.end(), byName);
    return known == read;
}

// The calls return before the server has the levels; the cases read them once it has
// answered for every one.
bool answered(PulseConnection &connection)
{
    return connection.flush(5000);
}

// Korvel's main window on the test's server, its ticks driven by the test alone.
struct WindowOnServer
{
    WindowOnServer()
        : pulse(connection), session(alarmServices(withVolume(fakes, pulse))),
          korvel(withVolume(fakes, pulse), session)
    {}

    FakeServices fakes;
    PulseConnection connection;
    PulseVolume pulse;
    AlarmSession session;
    const ProgramState &state = session.state();
    TKorvel korvel;
};

// After an outage the connection is made again within a retry or two; the time is printed.
int countOnceBack(PulseVolume &volume, int expected)
{
    QElapsedTimer waited;
    waited.start();
    if (QTest::qWaitFor([&] { return volume.deviceCount() == expected; }, 10000)) {
        qInfo("devices found again after %lld ms", waited.elapsed());
    }
    return volume.deviceCount();
}

} // namespace

class tst_PulseVolume : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void fadeOnEveryChannel();
    void levelsByChannel_data();
    void levelsByChannel();
    void sinksComeAndGo();
    void sinkVanishesMidRound();
    void mutedSinkIsHeard();
    void userSettingsComeBack_data();
    void userSettingsComeBack();
    void awaySinkComesBack();
    void userSettingsBackAfterStopTheSong_data();
    void userSettingsBackAfterStopTheSong();
    void retryFollowsNeeds_data();
    void retryFollowsNeeds();
    void letGoBeforeLibpulsesTurn();
    void reachedOnlyWhenNeeded_data();
    void reachedOnlyWhenNeeded();

    void killedServer();
    void stoppedServer();
    void ticksWhileServerStopped();
    void restartedWhileIdle();
    void stoppedServerAtStop();

private:
    bool loadSink(const QString &name, const QStringList &options = {});
    bool unloadSink(const QString &name);
    void arm(WindowOnServer &window);
    void trigger(TKorvel &korvel, FakeServices &fakes);
    void armAndTrigger(WindowOnServer &window);

    QMap<QString, QString> m_loadedModules;
};

void tst_PulseVolume::initTestCase()
{
    QVERIFY2(!serverDir().isEmpty(),
             "KORVEL_PULSE_DIR is not set: run these cases through ctest, whose fixture starts "
             "their sound server");
    QVERIFY2(serverAlive(serverPid()), "the test fixture's sound server is not running");
    QVERIFY(PulseVolume::libpulseUsable());
}

void tst_PulseVolume::cleanup()
{
    const qint64 pid = serverPid();
    if (serverAlive(pid)) {
        ::kill(static_cast<pid_t>(pid), SIGCONT);
    } else {
        QVERIFY2(startServer(), "the sound server cannot be started again");
    }
    for (const QString &name : m_loadedModules.keys()) {
        unloadSink(name);
    }
    QVERIFY(run(
        QStringLiteral("bash"),
        {QStringLiteral("-c"), QStringLiteral("for s in $(pactl list short sinks | cut -f2); do "
                                              "pactl set-sink-volume \"$s\" 65536 && "
                                              "pactl set-sink-mute \"$s\" 0 || exit 1; done")}));
}

bool tst_PulseVolume::loadSink(const QString &name, const QStringList &options)
{
    QByteArray module;
    if (!run(QStringLiteral("pactl"),
             QStringList{QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                         QStringLiteral("sink_name=") + name}
                 + options,
             &module)) {
        return false;
    }
    m_loadedModules.insert(name, QString::fromLatin1(module.trimmed()));
    return true;
}

// PipeWire answers the unload before the sink has left its list; the cases need it gone.
bool tst_PulseVolume::unloadSink(const QString &name)
{
    const QString module = m_loadedModules.take(name);
    if (!run(QStringLiteral("pactl"), {QStringLiteral("unload-module"), module})) {
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        QList<SinkReading> sinks;
        if (readSinks(sinks) && std::none_of(sinks.begin(), sinks.end(), [&](const SinkReading &s) {
                return s.name == name;
            })) {
            return true;
        }
        QThread::msleep(20);
    }
    qWarning().noquote() << name << "is still listed 10 s after its module was unloaded";
    return false;
}

void tst_PulseVolume::arm(WindowOnServer &window)
{
    auto &[fakes, connection, pulse, session, state, korvel] = window;
    QTRY_VERIFY_WITH_TIMEOUT(caughtUp(pulse), 5000);
    // Any file that can be read does as the song; the fake launcher plays nothing.
    korvel.session().setSong(QCoreApplication::applicationFilePath());
    korvel.session().setPlayerPath(QStringLiteral("/usr/bin/player"));
    fakes.clock.set(7, 10, 15);
    korvel.Edit2->setText(QStringLiteral("07:30"));
    korvel.Button2->click();
    QCOMPARE(korvel.Button2->text(), QStringLiteral("Stop Alarm"));
    fakes.clockTicker.tick();
    QVERIFY(korvel.session().fade().FadeArmed);
    QVERIFY(answered(connection));
}

void tst_PulseVolume::trigger(TKorvel &korvel, FakeServices &fakes)
{
    fakes.clock.set(7, 30, 0);
    fakes.clockTicker.tick();
    QVERIFY(korvel.session().fade().FadeActive);
    QCOMPARE(fakes.launcher.launches.size(), 1);
}

void tst_PulseVolume::armAndTrigger(WindowOnServer &window)
{
    arm(window);
    if (!QTest::currentTestFailed()) {
        trigger(window.korvel, window.fakes);
    }
}

void tst_PulseVolume::fadeOnEveryChannel()
{
    WindowOnServer window;
    auto &[fakes, connection, pulse, session, state, korvel] = window;

    QString wrong = mismatchesForLevel(fullVolume);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    // The song plays on after the fade: the alarm is not over, and the last level stays.
    fakes.launcher.playersKeepRunning = true;
    arm(window);
    if (QTest::currentTestFailed()) {
        return;
    }
    wrong = mismatchesForLevel(0);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("armed: ") + wrong));

    trigger(korvel, fakes);
    if (QTest::currentTestFailed()) {
        return;
    }
    for (quint32 tick = 1; tick <= 127; ++tick) {
        fakes.fadeTicker.tick();
        QVERIFY(answered(connection));
        wrong = mismatchesForLevel(fadeStep * (tick - 1));
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("tick %1: %2").arg(tick).arg(wrong)));
    }
    QVERIFY(!session.fade().FadeActive);
    fakes.fadeTicker.tick();
    QVERIFY(answered(connection));
    wrong = mismatchesForLevel(0xFCFCFCFC);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("after the fade: ") + wrong));

    korvel.Button4Click();
    QVERIFY(answered(connection));
    wrong = mismatchesForLevel(fullVolume);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("after Quit: ") + wrong));
}

void tst_PulseVolume::levelsByChannel_data()
{
    QTest::addColumn<quint32>("level");
    QTest::addColumn<qint64>("left");
    QTest::addColumn<qint64>("right");
    QTest::addColumn<qint64>("middle");

    QTest::newRow("silent") << 0u << 0ll << 0ll << 0ll;
    QTest::newRow("full") << 0xFFFFFFFFu << 65536ll << 65536ll << 65536ll;
    QTest::newRow("fade's last level 0xFCFC rounds up")
        << 0xFCFCFCFCu << 64765ll << 64765ll << 64765ll;
    QTest::newRow("left 0x8000, right 0x4000") << 0x40008000u << 32769ll << 16384ll << 24576ll;
    QTest::newRow("left only") << 0x0000FFFFu << 65536ll << 0ll << 32768ll;
    QTest::newRow("right only") << 0xFFFF0000u << 0ll << 65536ll << 32768ll;
    QTest::newRow("mean mapped as a whole, not the mean of rounded halves")
        << 0x00008000u << 32769ll << 0ll << 16384ll;
    QTest::newRow("one step on the left gives the middle a step too")
        << 0x00000001u << 1ll << 0ll << 1ll;
}

void tst_PulseVolume::levelsByChannel()
{
    QFETCH(quint32, level);
    QFETCH(qint64, left);
    QFETCH(qint64, right);
    QFETCH(qint64, middle);

    QList<SinkReading> sinks;
    QVERIFY(readSinks(sinks));
    QStringList channels;
    for (const SinkReading &sink : sinks) {
        channels << sink.channels;
    }
    for (const char *needed : {"mono", "lfe", "front-center", "rear-left", "rear-right"}) {
        QVERIFY2(channels.contains(QLatin1String(needed)), needed);
    }

    PulseConnection connection;
    PulseVolume pulse(connection);
    QTRY_COMPARE(pulse.deviceCount(), sinks.size());
    setEveryDevice(pulse, level);
    QVERIFY(answered(connection));
    const QString wrong = mismatches([&](Side side) {
        return side == Side::Left ? left : side == Side::Right ? right : middle;
    });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void tst_PulseVolume::sinksComeAndGo()
{
    PulseConnection connection;
    PulseVolume pulse(connection);
    QTRY_VERIFY(pulse.deviceCount() > 0);
    const int before = pulse.deviceCount();

    QVERIFY(loadSink(QStringLiteral("korvel_headset")));
    QVERIFY(loadSink(QStringLiteral("korvel_dock")));
    QTRY_COMPARE(pulse.deviceCount(), before + 2);

    // The sinks after the one that goes move up a place in the list.
    QVERIFY(unloadSink(QStringLiteral("korvel_headset")));
    QTRY_COMPARE(pulse.deviceCount(), before + 1);
    setEveryDevice(pulse, 0x30003000);
    QVERIFY(answered(connection));
    const QString wrong = mismatchesForLevel(0x30003000);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void tst_PulseVolume::sinkVanishesMidRound()
{
    PulseConnection connection;
    PulseVolume pulse(connection);
    QVERIFY(loadSink(QStringLiteral("korvel_headset")));
    QVERIFY(loadSink(QStringLiteral("korvel_dock")));
    QTRY_VERIFY(caughtUp(pulse));
    const int count = pulse.deviceCount();
    // Gone before Korvel has heard of it: the round still counts it.
    QVERIFY(unloadSink(QStringLiteral("korvel_headset")));

    // The server refuses the sink that went; the others, the one after it too, are set.
    for (int device = 0; device < count; ++device) {
        pulse.setVolume(device, 0x11112222);
    }
    QVERIFY(answered(connection));
    const QString wrong = mismatchesForLevel(0x11112222);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QTRY_COMPARE(pulse.deviceCount(), count - 1);
}

void tst_PulseVolume::mutedSinkIsHeard()
{
    WindowOnServer window;
    auto &[fakes, connection, pulse, session, state, korvel] = window;
    QVERIFY(muteEverySink());
    QList<SinkReading> sinks;
    QVERIFY(readSinks(sinks));
    QStringList everySink;
    for (const SinkReading &sink : sinks) {
        everySink << sink.name;
    }

    arm(window);
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(mutedSinks(), everySink);
    trigger(korvel, fakes);
    if (QTest::currentTestFailed()) {
        return;
    }
    // The fade's first level is silence too.
    fakes.fadeTicker.tick();
    QVERIFY(answered(connection));
    QCOMPARE(mutedSinks(), everySink);
    fakes.fadeTicker.tick();
    QVERIFY(answered(connection));
    QTRY_COMPARE(mutedSinks(), QStringList());
    QString wrong = mismatchesForLevel(fadeStep);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    QVERIFY(muteEverySink());
    QTRY_VERIFY(caughtUp(pulse));
    korvel.Button4Click();
    QVERIFY(answered(connection));
    QTRY_COMPARE(mutedSinks(), QStringList());
    wrong = mismatchesForLevel(fullVolume);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void tst_PulseVolume::userSettingsComeBack_data()
{
    QTest::addColumn<bool>("quit");
    QTest::newRow("stopped before firing") << false;
    QTest::newRow("Quit menu item while armed") << true;
}

void tst_PulseVolume::userSettingsComeBack()
{
    QFETCH(bool, quit);

    const QString headset = QStringLiteral("korvel_headset");
    const QString usb = QStringLiteral("korvel_usb");
    const QString late = QStringLiteral("korvel_late");
    QVERIFY(loadSink(headset));
    QVERIFY(loadSink(usb));
    QVERIFY(setSink(QStringLiteral("stereo"), {QStringLiteral("30000"), QStringLiteral("50000")},
                    true));
    QVERIFY(setSink(QStringLiteral("surround"),
                    {QStringLiteral("1000"), QStringLiteral("2000"), QStringLiteral("3000"),
                     QStringLiteral("4000"), QStringLiteral("5000"), QStringLiteral("60000")},
                    false));
    QVERIFY(setSink(QStringLiteral("mono"), {QStringLiteral("12345")}, true));
    QVERIFY(setSink(headset, {QStringLiteral("40000"), QStringLiteral("20000")}, false));
    QVERIFY(setSink(usb, {QStringLiteral("20000"), QStringLiteral("40000")}, true));
    const QMap<QString, QString> before = describeSinks();
    QCOMPARE(before.size(), 5);

    WindowOnServer window;
    auto &[fakes, connection, pulse, session, state, korvel] = window;
    arm(window);
    if (QTest::currentTestFailed()) {
        return;
    }
    const QString wrong = mismatchesForLevel(0);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("armed: ") + wrong));
    // Silence by level: the mute flags stay the user's.
    QStringList mutedWhileArmed = mutedSinks();
    mutedWhileArmed.sort();
    QCOMPARE(mutedWhileArmed, (QStringList{"korvel_usb", "mono", "stereo"}));

    // While armed a sink comes that Korvel never knew, and the headset is plugged in again:
    // it comes back under its name with a new index and the list's order changes. The server
    // gives it the silence it remembers for that name, as desktop servers do.
    QVERIFY(unloadSink(headset));
    QVERIFY(loadSink(late));
    QVERIFY(setSink(late, {QStringLiteral("22222"), QStringLiteral("33333")}, true));
    QVERIFY(loadSink(headset));
    QVERIFY(setSink(headset, {QStringLiteral("0"), QStringLiteral("0")}, false));
    const QString lateSettings = describeSinks().value(late);
    QCOMPARE(lateSettings, QStringLiteral("22222 33333 muted"));
    // The USB sink returns with one channel: the old left and right values do not fit it.
    QVERIFY(unloadSink(usb));
    QVERIFY(loadSink(usb, {QStringLiteral("channels=1"), QStringLiteral("channel_map=mono")}));
    QVERIFY(setSink(usb, {QStringLiteral("0")}, false));
    // The user turns the surround sink up by hand: that level is theirs.
    QVERIFY(setSink(QStringLiteral("surround"), {QStringLiteral("44444")}, false));
    const QString byHand = describeSinks().value(QStringLiteral("surround"));
    QCOMPARE(byHand, QStringLiteral("44444 44444 44444 44444 44444 44444 heard"));
    QTRY_VERIFY(caughtUp(pulse));

    if (quit) {
        korvel.Quit1Click();
    } else {
        korvel.Button2->click();
        QCOMPARE(korvel.Button2->text(), QStringLiteral("Start Alarm"));
    }
    QVERIFY(answered(connection));
    QMap<QString, QString> expected = before;
    expected.insert(late, lateSettings);
    expected.insert(QStringLiteral("surround"), byHand);
    // The loudest of its old channels, and its mute flag.
    expected.insert(usb, QStringLiteral("40000 muted"));
    QTRY_COMPARE(describeSinks(), expected);
}

// The fade passes the mono sink's level and not the stereo one's, which is muted; Stop the Song
// gives both back, and the sink turned down by hand keeps the user's hand.
void tst_PulseVolume::userSettingsBackAfterStopTheSong_data()
{
    QTest::addColumn<bool>("armAgain");

    QTest::newRow("Stop the Song") << false;
    // The arming reads the sinks before the server has answered for the give-back, and Quit
    // comes once it has, before its events.
    QTest::newRow("Stop the Song, armed again at once, then Quit") << true;
}

void tst_PulseVolume::userSettingsBackAfterStopTheSong()
{
    QFETCH(bool, armAgain);

    QVERIFY(setSink(QStringLiteral("stereo"), {QStringLiteral("30000"), QStringLiteral("50000")},
                    true));
    QVERIFY(setSink(QStringLiteral("mono"), {QStringLiteral("12345")}, false));
    const QMap<QString, QString> before = describeSinks();

    WindowOnServer window;
    auto &[fakes, connection, pulse, session, state, korvel] = window;
    armAndTrigger(window);
    if (QTest::currentTestFailed()) {
        return;
    }
    for (int tick = 0; tick < 40; ++tick) {
        fakes.fadeTicker.tick();
    }
    QVERIFY(answered(connection));
    QVERIFY(korvel.session().fade().FadeActive);
    QVERIFY(describeSinks() != before);
    QVERIFY(setSink(QStringLiteral("surround"), {QStringLiteral("1111")}, false));
    const QString byHand = describeSinks().value(QStringLiteral("surround"));
    QTRY_VERIFY(caughtUp(pulse));
    fakes.fadeTicker.tick();

    korvel.StopSong1Click();
    QVERIFY(!korvel.session().fade().FadeActive);
    if (armAgain) {
        QCOMPARE(korvel.Button2->text(), QStringLiteral("Start Alarm"));
        korvel.Button2->click();
        fakes.clockTicker.tick();
        QVERIFY(korvel.session().fade().FadeArmed);
        QVERIFY(answered(connection));
        korvel.Button4Click();
    }
    QVERIFY(answered(connection));
    QMap<QString, QString> expected = before;
    expected.insert(QStringLiteral("surround"), byHand);
    QTRY_COMPARE(describeSinks(), expected);
}

// A headset that is away when the alarm is stopped gets its settings once it returns, and
// until then they are in the state file.
void tst_PulseVolume::awaySinkComesBack()
{
    const QString headset = QStringLiteral("korvel_headset");
    QVERIFY(loadSink(headset));
    QVERIFY(setSink(QStringLiteral("stereo"), {QStringLiteral("30000"), QStringLiteral("50000")},
                    false));
    QVERIFY(setSink(headset, {QStringLiteral("40000"), QStringLiteral("20000")}, true));
    const QMap<QString, QString> before = describeSinks();

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString stateFile = folder.filePath(QStringLiteral("korvel/volumes"));
    WindowOnServer window;
    auto &[fakes, connection, pulse, session, state, korvel] = window;
    session.keepVolumesIn(VolumeStateFile({stateFile}), {}, {});
    arm(window);
    if (QTest::currentTestFailed()) {
        return;
    }
    QCOMPARE(readVolumeState(stateFile).owed.size(), before.size());
    QVERIFY(unloadSink(headset));
    QTRY_VERIFY(caughtUp(pulse));
    korvel.Button2->click();
    QVERIFY(answered(connection));
    QMap<QString, QString> back = before;
    back.remove(headset);
    QTRY_COMPARE(describeSinks(), back);
    // What was sent stays owed until the server shows it applied, at the next tick.
    QCOMPARE(readVolumeState(stateFile).owed.size(), before.size());
    QTRY_VERIFY(caughtUp(pulse));
    fakes.fadeTicker.tick();
    const QList<DeviceSettings> owed = readVolumeState(stateFile).owed;
    QCOMPARE(owed.size(), 1);
    QCOMPARE(owed.first().name, headset);

    fakes.fadeTicker.tick();
    QCOMPARE(readVolumeState(stateFile).owed, owed);
    QVERIFY(loadSink(headset));
    QVERIFY(setSink(headset, {QStringLiteral("0"), QStringLiteral("0")}, false));
    QTRY_VERIFY(caughtUp(pulse));
    fakes.fadeTicker.tick();
    QVERIFY(answered(connection));
    QTRY_COMPARE(describeSinks(), before);
    QTRY_VERIFY(caughtUp(pulse));
    fakes.fadeTicker.tick();
    QVERIFY(!QFileInfo::exists(stateFile));
}

void tst_PulseVolume::killedServer()
{
    PulseConnection connection;
    // As while an alarm is armed, when the server is looked for twice a second; the idle
    // retry, every 30 s, is retryFollowsNeeds's.
    connection.setNeeded(PulseConnection::Armed, true);
    PulseVolume pulse(connection);
    QTRY_VERIFY(pulse.deviceCount() > 0);
    const int count = pulse.deviceCount();

    const qint64 pid = serverPid();
    QCOMPARE(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!serverAlive(pid), 10000);

    // As a fade tick does: count, then set what was counted.
    const qint64 onKeptConnection = msecsFor([&] { setEveryDevice(pulse, 0x40004000); });
    QElapsedTimer noticed;
    noticed.start();
    QTRY_COMPARE(pulse.deviceCount(), 0);
    const qint64 noticing = noticed.elapsed();
    PulseConnection freshConnection;
    PulseVolume fresh(freshConnection);
    int foundFresh = -1;
    const qint64 connecting = msecsFor([&] { foundFresh = fresh.deviceCount(); });
    QTest::qWait(PulseConnection::answerMsecs);
    qInfo("server killed: setting %lld ms, the loss noticed in %lld ms, a first connection %lld "
          "ms",
          onKeptConnection, noticing, connecting);
    QCOMPARE(foundFresh, 0);
    QCOMPARE(fresh.deviceCount(), 0);
    QVERIFY(onKeptConnection < callLimitMsecs);
    QVERIFY(connecting < callLimitMsecs);

    QVERIFY(startServer());
    QCOMPARE(countOnceBack(pulse, count), count);
    setEveryDevice(pulse, 0x20002000);
    QVERIFY(answered(connection));
    const QString wrong = mismatchesForLevel(0x20002000);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// A server that answers nothing is let go once its answers are overdue, and found again when
// it goes on; no call waits for it meanwhile.
void tst_PulseVolume::stoppedServer()
{
    PulseConnection connection;
    // As while an alarm is armed, when the server is looked for twice a second; the idle
    // retry, every 30 s, is retryFollowsNeeds's.
    connection.setNeeded(PulseConnection::Armed, true);
    PulseVolume pulse(connection);
    QTRY_VERIFY(pulse.deviceCount() > 0);
    const int count = pulse.deviceCount();

    const qint64 pid = serverPid();
    QCOMPARE(::kill(static_cast<pid_t>(pid), SIGSTOP), 0);

    const qint64 onKeptConnection = msecsFor([&] { setEveryDevice(pulse, 0x40004000); });
    const qint64 settingAgain = msecsFor([&] { setEveryDevice(pulse, 0x40004000); });
    QElapsedTimer letGo;
    letGo.start();
    const bool lost = QTest::qWaitFor([&] { return pulse.deviceCount() == 0; }, 5000);
    const qint64 lettingGo = letGo.elapsed();
    PulseConnection freshConnection;
    PulseVolume fresh(freshConnection);
    int foundFresh = -1;
    const qint64 connecting = msecsFor([&] { foundFresh = fresh.deviceCount(); });
    QTest::qWait(PulseConnection::answerMsecs);
    const int foundLater = fresh.deviceCount();
    qInfo("server stopped: setting %lld ms and %lld ms, let go after %lld ms, a first connection "
          "%lld ms",
          onKeptConnection, settingAgain, lettingGo, connecting);
    QCOMPARE(::kill(static_cast<pid_t>(pid), SIGCONT), 0);

    QVERIFY(lost);
    QCOMPARE(foundFresh, 0);
    QCOMPARE(foundLater, 0);
    QVERIFY(onKeptConnection < callLimitMsecs);
    QVERIFY(settingAgain < callLimitMsecs);
    QVERIFY(connecting < callLimitMsecs);

    QCOMPARE(countOnceBack(pulse, count), count);
    setEveryDevice(pulse, 0x20002000);
    QVERIFY(answered(connection));
    const QString wrong = mismatchesForLevel(0x20002000);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void tst_PulseVolume::ticksWhileServerStopped()
{
    WindowOnServer window;
    auto &[fakes, connection, pulse, session, state, korvel] = window;
    armAndTrigger(window);
    if (QTest::currentTestFailed()) {
        return;
    }
    fakes.clockTicker.ticks = 0;
    fakes.fadeTicker.ticks = 0;
    fakes.clockTicker.runEvery(1000);
    fakes.fadeTicker.runEvery(1000);

    // Every tick of the fade now meets the frozen server.
    const qint64 pid = serverPid();
    QCOMPARE(::kill(static_cast<pid_t>(pid), SIGSTOP), 0);
    QTest::qWait(3500);
    ::kill(static_cast<pid_t>(pid), SIGCONT);
    fakes.clockTicker.stop();
    fakes.fadeTicker.stop();

    qInfo("in 3.5 s with the server stopped: %d clock and %d fade ticks", fakes.clockTicker.ticks,
          fakes.fadeTicker.ticks);
    QVERIFY(fakes.clockTicker.ticks >= 3);
    QVERIFY(fakes.fadeTicker.ticks >= 3);
    QCOMPARE(session.fade().FadeLevel, fadeStep * static_cast<quint32>(fakes.fadeTicker.ticks));
}

// The server goes and comes back between two fade ticks, while Korvel makes no call: it is
// found again without a call, and the first tick after that sets its sinks.
void tst_PulseVolume::restartedWhileIdle()
{
    WindowOnServer window;
    auto &[fakes, connection, pulse, session, state, korvel] = window;
    armAndTrigger(window);
    if (QTest::currentTestFailed()) {
        return;
    }
    const int count = pulse.deviceCount();
    for (int tick = 0; tick < 3; ++tick) {
        fakes.fadeTicker.tick();
    }
    QVERIFY(answered(connection));
    QString wrong = mismatchesForLevel(2 * fadeStep);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    QSignalSpy reconnected(&connection, &PulseConnection::ready);
    const qint64 pid = serverPid();
    QCOMPARE(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!serverAlive(pid), 10000);
    QVERIFY(startServer());
    // The new server's sinks start at 100 %.
    wrong = mismatchesForLevel(fullVolume);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    QTRY_COMPARE_WITH_TIMEOUT(reconnected.count(), 1, 5000);
    QCOMPARE(countOnceBack(pulse, count), count);
    fakes.fadeTicker.tick();
    QVERIFY(answered(connection));
    wrong = mismatchesForLevel(3 * fadeStep);
    QVERIFY2(wrong.isEmpty(),
             qPrintable(QStringLiteral("the first tick after the restart: ") + wrong));
}

void tst_PulseVolume::retryFollowsNeeds_data()
{
    QTest::addColumn<bool>("armed");
    QTest::addColumn<bool>("snoozing");
    QTest::addColumn<bool>("tone");
    QTest::addColumn<bool>("volumesAsked");
    QTest::addColumn<int>("retry");

    const int soon = PulseConnection::retryMsecs;
    const int idle = PulseConnection::idleRetryMsecs;
    QTest::newRow("idle") << false << false << false << false << idle;
    QTest::newRow("armed") << true << false << false << false << soon;
    QTest::newRow("snooze rounds to come") << false << true << false << false << soon;
    QTest::newRow("tone") << false << false << true << false << soon;
    QTest::newRow("fade or owed volumes") << false << false << false << true << soon;
    QTest::newRow("armed, tone and volumes") << true << false << true << true << soon;
}

// What a lost or missing server is looked for again after, from what the connection is told.
void tst_PulseVolume::retryFollowsNeeds()
{
    QFETCH(bool, armed);
    QFETCH(bool, snoozing);
    QFETCH(bool, tone);
    QFETCH(bool, volumesAsked);
    QFETCH(int, retry);

    PulseConnection connection;
    QCOMPARE(connection.needs(), 0u);
    connection.setNeeded(PulseConnection::Armed, armed);
    connection.setNeeded(PulseConnection::Snoozing, snoozing);
    connection.setNeeded(PulseConnection::Tone, tone);
    if (volumesAsked) {
        PulseVolume volume(connection);
        volume.settings();
    }
    QCOMPARE(PulseConnection::retryMsecsFor(connection.needs()), retry);
    // A need that ends leaves the others.
    connection.setNeeded(PulseConnection::Armed, false);
    QCOMPARE(bool(connection.needs() & PulseConnection::Armed), false);
    QCOMPARE(bool(connection.needs() & PulseConnection::Tone), tone);
}

// A connection let go in the round of the event loop in which libpulse has work waiting (here
// the end of connect(), which libpulse defers) is made again: libpulse's loop, dispatched with
// nothing left to run, would end itself for good, and no connection on it would get further.
void tst_PulseVolume::letGoBeforeLibpulsesTurn()
{
    PulseConnection connection;
    connection.setNeeded(PulseConnection::Armed, true);
    // A request libpulse could not make lets the connection go, from the event loop.
    connection.send(nullptr, this);
    QTRY_VERIFY_WITH_TIMEOUT(connection.context(), 5000);
    PulseVolume pulse(connection);
    QTRY_VERIFY(pulse.deviceCount() > 0);
}

void tst_PulseVolume::reachedOnlyWhenNeeded_data()
{
    QTest::addColumn<bool>("quit");
    QTest::newRow("the Quit button: every output at full volume") << true;
    QTest::newRow("arming: every output silent") << false;
}

// An idle window with nothing owed leaves the server alone; what needs it reaches it then, and
// still gets the outputs where it wants them.
void tst_PulseVolume::reachedOnlyWhenNeeded()
{
    QFETCH(bool, quit);
    QVERIFY(
        run(QStringLiteral("bash"),
            {QStringLiteral("-c"), QStringLiteral("for s in $(pactl list short sinks | cut -f2); "
                                                  "do pactl set-sink-volume \"$s\" 50% "
                                                  "|| exit 1; done")}));
    WindowOnServer window;
    auto &[fakes, connection, pulse, session, state, korvel] = window;
    fakes.clock.set(7, 10, 15);
    for (int tick = 0; tick < 3; ++tick) {
        fakes.clockTicker.tick();
        QTest::qWait(50);
    }
    QVERIFY(!connection.context());

    if (quit) {
        korvel.Button4Click();
        QVERIFY(answered(connection));
        const QString wrong = mismatchesForLevel(fullVolume);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        return;
    }
    korvel.session().setSong(QCoreApplication::applicationFilePath());
    korvel.session().setPlayerPath(QStringLiteral("/usr/bin/player"));
    korvel.Edit2->setText(QStringLiteral("07:30"));
    korvel.Button2->click();
    QCOMPARE(korvel.Button2->text(), QStringLiteral("Stop Alarm"));
    // The first tick may come before the outputs are known; a later one silences them.
    QTRY_VERIFY_WITH_TIMEOUT((fakes.clockTicker.tick(), session.fade().FadeArmed), 5000);
    QVERIFY(answered(connection));
    const QString wrong = mismatchesForLevel(0);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

// A server frozen when the alarm is stopped, as one that is restarting, and long enough to be
// let go: every sink's settings stay owed, and go back within a few ticks of its return.
void tst_PulseVolume::stoppedServerAtStop()
{
    QVERIFY(setSink(QStringLiteral("stereo"), {QStringLiteral("30000"), QStringLiteral("50000")},
                    true));
    QVERIFY(setSink(QStringLiteral("mono"), {QStringLiteral("12345")}, false));
    const QMap<QString, QString> before = describeSinks();

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString stateFile = folder.filePath(QStringLiteral("korvel/volumes"));
    WindowOnServer window;
    auto &[fakes, connection, pulse, session, state, korvel] = window;
    session.keepVolumesIn(VolumeStateFile({stateFile}), {}, {});
    arm(window);
    if (QTest::currentTestFailed()) {
        return;
    }
    const qint64 pid = serverPid();
    QCOMPARE(::kill(static_cast<pid_t>(pid), SIGSTOP), 0);
    korvel.Button2->click();
    fakes.fadeTicker.tick();
    QTest::qWait(2 * PulseConnection::answerMsecs);
    fakes.fadeTicker.tick();
    const qsizetype owedWhileAway = readVolumeState(stateFile).owed.size();
    QCOMPARE(::kill(static_cast<pid_t>(pid), SIGCONT), 0);
    QCOMPARE(owedWhileAway, before.size());

    int ticks = 0;
    while ((describeSinks() != before || QFileInfo::exists(stateFile)) && ticks < 50) {
        QTest::qWait(100);
        fakes.fadeTicker.tick();
        ++ticks;
    }
    qInfo("settings back %d ticks after the server's return", ticks);
    QTRY_COMPARE(describeSinks(), before);
    QVERIFY(!QFileInfo::exists(stateFile));
}

QTEST_MAIN(tst_PulseVolume)
#include "tst_pulsevolume.moc"
