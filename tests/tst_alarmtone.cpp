#include "platform/sound/pulseconnection.h"
#include "platform/sound/pulsetone.h"
#include "platform/sound/tonepattern.h"
#include "pulse/soundserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>

namespace {

const QString toneName = QStringLiteral("Korvel alarm tone");

// A call that takes longer than this has surely waited for the server; the real figure is
// printed, never asserted.
constexpr qint64 callLimitMsecs = 500;

// The server's 100 %, written out so that a wrong constant in the code cannot hide here.
constexpr qint64 serverFull = 65536;

constexpr int recordRate = 48000;

// The tone's own longest silence is its pause of 450 ms.
constexpr int longestPauseMsecs = 450;

struct ToneInput
{
    qint64 sink = -1;
    QString application;
    QString role;
    bool muted = true;
    QList<qint64> volumes;
};

// The server's streams named as the tone, read through pactl, a client of its own, so the code
// under test cannot vouch for itself. Empty with a warning when pactl fails.
QList<ToneInput> toneInputs()
{
    QByteArray json;
    if (!run(QStringLiteral("pactl"),
             {QStringLiteral("--format=json"), QStringLiteral("list"),
              QStringLiteral("sink-inputs")},
             &json)) {
        return {};
    }
    QList<ToneInput> found;
    for (const QJsonValue input : QJsonDocument::fromJson(json).array()) {
        const QJsonObject properties = input[QStringLiteral("properties")].toObject();
        if (properties[QStringLiteral("media.name")].toString() != toneName) {
            continue;
        }
        ToneInput tone;
        tone.sink = input[QStringLiteral("sink")].toInteger(-1);
        tone.application = properties[QStringLiteral("application.name")].toString();
        tone.role = properties[QStringLiteral("media.role")].toString();
        tone.muted = input[QStringLiteral("mute")].toBool(true);
        const QJsonObject volume = input[QStringLiteral("volume")].toObject();
        for (const QJsonValue channel : volume) {
            tone.volumes << channel[QStringLiteral("value")].toInteger(-1);
        }
        found << tone;
    }
    return found;
}

int toneCount()
{
    return int(toneInputs().size());
}

QString defaultSink()
{
    QByteArray name;
    run(QStringLiteral("pactl"), {QStringLiteral("get-default-sink")}, &name);
    return QString::fromUtf8(name.trimmed());
}

// The default sink's index and its channels' volumes; -1 and none when it cannot be read.
std::pair<qint64, QList<qint64>> defaultSinkState()
{
    QByteArray json;
    const QString name = defaultSink();
    if (name.isEmpty()
        || !run(QStringLiteral("pactl"),
                {QStringLiteral("--format=json"), QStringLiteral("list"), QStringLiteral("sinks")},
                &json)) {
        return {-1, {}};
    }
    for (const QJsonValue sink : QJsonDocument::fromJson(json).array()) {
        if (sink[QStringLiteral("name")].toString() == name) {
            QList<qint64> volumes;
            for (const QJsonValue channel : sink[QStringLiteral("volume")].toObject()) {
                volumes << channel[QStringLiteral("value")].toInteger(-1);
            }
            return {sink[QStringLiteral("index")].toInteger(-1), volumes};
        }
    }
    return {-1, {}};
}

bool setDefaultSinkVolume(qint64 volume)
{
    return run(QStringLiteral("pactl"),
               {QStringLiteral("set-sink-volume"), QStringLiteral("@DEFAULT_SINK@"),
                QString::number(volume)});
}

// What the default output played, as its monitor gives it: stereo frames, left first.
class MonitorRecording
{
public:
    bool start()
    {
        if (!m_folder.isValid()) {
            return false;
        }
        m_process.setStandardOutputFile(m_folder.filePath(QStringLiteral("monitor.raw")));
        m_process.start(QStringLiteral("parec"),
                        {QStringLiteral("--device=") + defaultSink() + QStringLiteral(".monitor"),
                         QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                         QStringLiteral("--channels=2"),
                         QStringLiteral("--rate=%1").arg(recordRate),
                         QStringLiteral("--latency-msec=20")});
        return m_process.waitForStarted(5000);
    }

    // Until the recording holds `msecs` of sound, or for a few seconds more at most: a
    // server may take a while to send the first of it.
    void waitFor(int msecs)
    {
        const qint64 bytes = qint64(msecs) * recordRate / 1000 * 2 * qint64(sizeof(qint16));
        QFile file(m_folder.filePath(QStringLiteral("monitor.raw")));
        QElapsedTimer waited;
        waited.start();
        while (file.size() < bytes && waited.elapsed() < msecs + 5000) {
            QTest::qWait(20);
        }
    }

    // The frames recorded, without the first tenth of a second, in which the recording may
    // still be starting.
    std::vector<qint16> stop()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
        QFile file(m_folder.filePath(QStringLiteral("monitor.raw")));
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        const QByteArray bytes = file.readAll();
        const size_t skipped = 2 * recordRate / 10;
        const size_t count = size_t(bytes.size()) / sizeof(qint16);
        std::vector<qint16> samples;
        if (count > skipped) {
            const auto *data = reinterpret_cast<const qint16 *>(bytes.constData());
            samples.assign(data + skipped, data + count);
        }
        return samples;
    }

private:
    QTemporaryDir m_folder;
    QProcess m_process;
};

struct Loudness
{
    int peakLeft = 0;
    int peakRight = 0;
    // The longest run of 5 ms stretches quieter than a thirtieth of the tone's peak.
    int longestQuietMsecs = 0;
    int msecs = 0;

    QString describe() const
    {
        return QStringLiteral("%1 ms recorded, peaks %2 and %3, longest quiet %4 ms")
            .arg(msecs)
            .arg(peakLeft)
            .arg(peakRight)
            .arg(longestQuietMsecs);
    }
};

Loudness measure(const std::vector<qint16> &frames)
{
    Loudness loudness;
    constexpr size_t window = recordRate / 200;
    loudness.msecs = int(frames.size() / 2 * 1000 / recordRate);
    int quiet = 0;
    for (size_t start = 0; start + 2 * window <= frames.size(); start += 2 * window) {
        int peak = 0;
        for (size_t i = start; i < start + 2 * window; i += 2) {
            loudness.peakLeft = std::max(loudness.peakLeft, std::abs(int(frames[i])));
            loudness.peakRight = std::max(loudness.peakRight, std::abs(int(frames[i + 1])));
            peak = std::max({peak, std::abs(int(frames[i])), std::abs(int(frames[i + 1]))});
        }
        quiet = peak < 700 ? quiet + 5 : 0;
        loudness.longestQuietMsecs = std::max(loudness.longestQuietMsecs, quiet);
    }
    return loudness;
}

// The sound of `msecs`, or of the time that `meanwhile` takes.
Loudness recordFor(int msecs, const std::function<void()> &meanwhile = {})
{
    MonitorRecording recording;
    if (!recording.start()) {
        return {};
    }
    if (meanwhile) {
        recording.waitFor(100);
        meanwhile();
    } else {
        recording.waitFor(100 + msecs);
    }
    return measure(recording.stop());
}

bool onPipeWire()
{
    QByteArray info;
    return run(QStringLiteral("pactl"), {QStringLiteral("info")}, &info)
           && info.contains("PipeWire");
}

} // namespace

class tst_AlarmTone : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void playsOnTheDefaultOutput();
    void followsTheOutputVolume_data();
    void followsTheOutputVolume();
    void startAgainWhilePlaying();
    void endsByItself();
    void playsThroughNestedLoops();
    void rememberedMuteIsIgnored();

    void flatVolumes();

    void frozenServer();
    void serverComesBack_data();
    void serverComesBack();
    void neverLinked();

    void withoutServer();
    void withoutGlib();

private:
    QStringList m_modules;
};

void tst_AlarmTone::init()
{
    const QByteArray function = QTest::currentTestFunction();
    if (function == "withoutServer" || function == "withoutGlib") {
        return;
    }
    QVERIFY2(!serverDir().isEmpty(),
             "KORVEL_PULSE_DIR is not set: run these cases through ctest, whose fixture starts "
             "their sound server");
    QVERIFY2(serverAlive(serverPid()), "the test fixture's sound server is not running");
    // Without a session manager no sink is chosen as the default.
    if (QTest::currentTestFunction() != QByteArrayLiteral("neverLinked")) {
        QVERIFY(setDefaultSinkVolume(serverFull));
    }
    // The server may take a moment to drop the stream of the last case's tone.
    QTRY_COMPARE_WITH_TIMEOUT(toneCount(), 0, 3000);
}

void tst_AlarmTone::cleanup()
{
    if (serverDir().isEmpty()) {
        return;
    }
    const qint64 pid = serverPid();
    if (serverAlive(pid)) {
        ::kill(static_cast<pid_t>(pid), SIGCONT);
    } else {
        QVERIFY2(startServer(), "the sound server cannot be started again");
    }
    for (const QString &module : std::as_const(m_modules)) {
        run(QStringLiteral("pactl"), {QStringLiteral("unload-module"), module});
    }
    m_modules.clear();
}

void tst_AlarmTone::playsOnTheDefaultOutput()
{
    PulseConnection pulse;
    PulseTone tone(pulse);
    const qint64 starting = msecsFor([&] { tone.start(); });
    QTRY_COMPARE_WITH_TIMEOUT(toneCount(), 1, 5000);
    const QList<ToneInput> inputs = toneInputs();
    QCOMPARE(inputs.size(), 1);
    const ToneInput &input = inputs.first();
    QCOMPARE(input.application, toneName);
    QCOMPARE(input.role, QStringLiteral("alarm"));
    QCOMPARE(input.sink, defaultSinkState().first);
    QVERIFY(!input.muted);

    const Loudness heard = recordFor(1200);
    qInfo("start() took %lld ms; %s", starting, qPrintable(heard.describe()));
    QVERIFY(starting < callLimitMsecs);
    QVERIFY2(heard.msecs >= 1000, qPrintable(heard.describe()));
    QVERIFY2(heard.peakLeft > 10000 && heard.peakRight > 10000, qPrintable(heard.describe()));
    QVERIFY2(heard.longestQuietMsecs <= longestPauseMsecs + 50, qPrintable(heard.describe()));

    const qint64 stopping = msecsFor([&] { tone.stop(); });
    QTRY_COMPARE_WITH_TIMEOUT(toneCount(), 0, 3000);
    const Loudness after = recordFor(500);
    qInfo("stop() took %lld ms; afterwards %s", stopping, qPrintable(after.describe()));
    QVERIFY(stopping < callLimitMsecs);
    QVERIFY2(after.peakLeft == 0 && after.peakRight == 0, qPrintable(after.describe()));

    // Stopped is stopped: nothing comes back by itself, and a new start plays again.
    QTest::qWait(1500);
    QCOMPARE(toneCount(), 0);
    tone.start();
    QTRY_COMPARE_WITH_TIMEOUT(toneCount(), 1, 5000);
}

void tst_AlarmTone::followsTheOutputVolume_data()
{
    QTest::addColumn<qint64>("sinkVolume");
    QTest::newRow("silence, where the fade begins") << 0ll;
    QTest::newRow("a quarter") << serverFull / 4;
    QTest::newRow("half") << serverFull / 2;
    QTest::newRow("the fade's end") << 64765ll;
}

// The stream plays at its full volume and leaves the output's volume as the fade set it, so
// the output's volume alone decides what is heard: its cube, as for any other sound.
void tst_AlarmTone::followsTheOutputVolume()
{
    QFETCH(qint64, sinkVolume);

    QVERIFY(setDefaultSinkVolume(sinkVolume));
    const auto [sink, before] = defaultSinkState();
    QVERIFY(!before.isEmpty());
    PulseConnection pulse;
    PulseTone tone(pulse);
    tone.start();
    QTRY_COMPARE_WITH_TIMEOUT(toneCount(), 1, 5000);
    const ToneInput input = toneInputs().value(0);
    QVERIFY(!input.volumes.isEmpty());
    for (const qint64 volume : input.volumes) {
        QCOMPARE(volume, serverFull);
    }
    QVERIFY(!input.muted);

    const Loudness heard = recordFor(1200);
    const double factor = double(sinkVolume) / serverFull;
    const double expected = tonePattern::peak * factor * factor * factor;
    qInfo("expected peaks of %.0f: %s", expected, qPrintable(heard.describe()));
    QVERIFY2(heard.msecs >= 1000, qPrintable(heard.describe()));
    for (const int peak : {heard.peakLeft, heard.peakRight}) {
        QVERIFY2(std::abs(peak - expected) <= expected * 0.03 + 2, qPrintable(heard.describe()));
    }
    QCOMPARE(defaultSinkState().second, before);
}

// A second start while playing keeps the one stream, and counts the limit from then.
void tst_AlarmTone::startAgainWhilePlaying()
{
    PulseConnection pulse;
    PulseTone tone(pulse, 2000);
    tone.start();
    QTRY_COMPARE_WITH_TIMEOUT(toneCount(), 1, 5000);
    QTest::qWait(1200);
    tone.start();
    QTest::qWait(1300);
    QCOMPARE(toneCount(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(toneCount(), 0, 3000);
}

void tst_AlarmTone::endsByItself()
{
    PulseConnection pulse;
    PulseTone tone(pulse, 1500);
    QElapsedTimer sinceStart;
    sinceStart.start();
    tone.start();
    QTRY_COMPARE_WITH_TIMEOUT(toneCount(), 1, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(toneCount(), 0, 5000);
    const qint64 lasted = sinceStart.elapsed();
    qInfo("the tone ended %lld ms after its start", lasted);
    QVERIFY(lasted >= 1500);
}

// A modal message box runs a loop of its own, and the thread may be busy for a while in a
// handler: the tone goes on without a gap.
void tst_AlarmTone::playsThroughNestedLoops()
{
    PulseConnection pulse;
    PulseTone tone(pulse);
    tone.start();
    QTRY_COMPARE_WITH_TIMEOUT(toneCount(), 1, 5000);

    int stalls = 0;
    const Loudness heard = recordFor(0, [&] {
        QEventLoop box;
        QTimer busy;
        QObject::connect(&busy, &QTimer::timeout, [&] {
            ++stalls;
            QThread::msleep(600);
        });
        busy.start(900);
        QTimer::singleShot(4000, &box, &QEventLoop::quit);
        box.exec();
    });
    qInfo("%d stalls of 600 ms in a nested loop: %s", stalls, qPrintable(heard.describe()));
    QVERIFY(stalls >= 3);
    QVERIFY2(heard.msecs >= 3500, qPrintable(heard.describe()));
    QVERIFY2(heard.peakLeft > 10000 && heard.peakRight > 10000, qPrintable(heard.describe()));
    QVERIFY2(heard.longestQuietMsecs <= longestPauseMsecs + 50, qPrintable(heard.describe()));
}

// The server, or PipeWire's session manager, remembers the mute and the volume that the user
// last gave a stream of the alarm role, whatever program played it, and gives them to the
// next: the tone must wake the user all the same.
void tst_AlarmTone::rememberedMuteIsIgnored()
{
    if (!onPipeWire()) {
        QByteArray module;
        QVERIFY(run(QStringLiteral("pactl"),
                    {QStringLiteral("load-module"), QStringLiteral("module-stream-restore")},
                    &module));
        m_modules << QString::fromLatin1(module.trimmed());
    }
    QProcess other;
    other.setStandardInputFile(QStringLiteral("/dev/zero"));
    other.start(QStringLiteral("pacat"),
                {QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                 QStringLiteral("--channels=1"), QStringLiteral("--rate=48000"),
                 QStringLiteral("--property=media.role=alarm"),
                 QStringLiteral("--property=application.name=Another alarm")});
    QVERIFY(other.waitForStarted(5000));
    const QString muteIt =
        QStringLiteral("i=$(pactl list short sink-inputs | cut -f1) && [ -n \"$i\" ] && "
                       "pactl set-sink-input-mute $i 1 && pactl set-sink-input-volume $i 10000");
    QTRY_VERIFY_WITH_TIMEOUT(run(QStringLiteral("bash"), {QStringLiteral("-c"), muteIt}), 5000);
    // Time for the server to take note of it.
    QTest::qWait(500);
    other.kill();
    QVERIFY(other.waitForFinished(5000));

    PulseConnection pulse;
    PulseTone tone(pulse);
    tone.start();
    QTRY_COMPARE_WITH_TIMEOUT(toneCount(), 1, 5000);
    const auto audible = [] {
        const ToneInput input = toneInputs().value(0);
        return !input.muted && !input.volumes.isEmpty()
               && input.volumes == QList<qint64>(input.volumes.size(), serverFull);
    };
    QTRY_VERIFY_WITH_TIMEOUT(audible(), 3000);
    const Loudness heard = recordFor(1200);
    QVERIFY2(heard.peakLeft > 10000 && heard.peakRight > 10000, qPrintable(heard.describe()));
    QVERIFY(audible());
}

// PulseAudio may be set to flat volumes, where a stream's volume is its output's: a stream at
// 100 % would raise the output to full, whatever the fade has reached.
void tst_AlarmTone::flatVolumes()
{
    const QString config = serverDir() + QStringLiteral("/home/.config/pulse");
    QVERIFY(QDir().mkpath(config));
    QFile daemon(config + QStringLiteral("/daemon.conf"));
    QVERIFY(daemon.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(daemon.write("flat-volumes = yes\n") > 0);
    daemon.close();
    QVERIFY(startServer());

    const qint64 fifth = serverFull / 5;
    QVERIFY(setDefaultSinkVolume(fifth));
    const QList<qint64> before = defaultSinkState().second;
    QCOMPARE(before, QList<qint64>(before.size(), fifth));
    PulseConnection pulse;
    PulseTone tone(pulse);
    tone.start();
    QTRY_COMPARE_WITH_TIMEOUT(toneCount(), 1, 5000);
    // The stream reads as loud as its output: the server does run with flat volumes.
    QCOMPARE(toneInputs().value(0).volumes, QList<qint64>{fifth});
    QTest::qWait(300);
    QCOMPARE(defaultSinkState().second, before);

    // Lowered in a mixer, it is not raised back to a volume that would be the output's.
    QVERIFY(run(QStringLiteral("bash"),
                {QStringLiteral("-c"),
                 QStringLiteral("for i in $(pactl list short sink-inputs | cut -f1); do "
                                "pactl set-sink-input-volume $i 6554 || exit 1; done")}));
    QTest::qWait(500);
    QCOMPARE(defaultSinkState().second, before);
}

// A stopped server answers nothing: the calls still return at once, the thread's timers keep
// ticking, and the tone sounds as soon as the server goes on.
void tst_AlarmTone::frozenServer()
{
    const qint64 pid = serverPid();
    QCOMPARE(::kill(static_cast<pid_t>(pid), SIGSTOP), 0);

    PulseConnection pulse;
    PulseTone tone(pulse);
    const qint64 starting = msecsFor([&] { tone.start(); });
    QElapsedTimer sinceTick;
    qint64 longestGap = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
    sinceTick.start();
    ticker.start(20);
    QTest::qWait(3000);
    ticker.stop();
    QCOMPARE(::kill(static_cast<pid_t>(pid), SIGCONT), 0);
    qInfo("server stopped: start() took %lld ms, the longest gap between 20 ms ticks %lld ms",
          starting, longestGap);
    QVERIFY(starting < callLimitMsecs);
    QVERIFY(longestGap < callLimitMsecs);

    QTRY_COMPARE_WITH_TIMEOUT(toneCount(), 1, 8000);
    const Loudness heard = recordFor(1200);
    QVERIFY2(heard.peakLeft > 10000 && heard.peakRight > 10000, qPrintable(heard.describe()));

    const qint64 stopping = msecsFor([&] { tone.stop(); });
    QVERIFY(stopping < callLimitMsecs);
    QTRY_COMPARE_WITH_TIMEOUT(toneCount(), 0, 3000);
}

void tst_AlarmTone::serverComesBack_data()
{
    QTest::addColumn<bool>("playingFirst");
    QTest::newRow("killed while the tone plays") << true;
    QTest::newRow("absent when the tone starts") << false;
}

void tst_AlarmTone::serverComesBack()
{
    QFETCH(bool, playingFirst);

    PulseConnection pulse;
    PulseTone tone(pulse);
    if (playingFirst) {
        tone.start();
        QTRY_COMPARE_WITH_TIMEOUT(toneCount(), 1, 5000);
        const qint64 pid = serverPid();
        QCOMPARE(::kill(static_cast<pid_t>(pid), SIGKILL), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!serverAlive(pid), 10000);
    } else {
        QVERIFY(stopServer());
        tone.start();
    }
    QTest::qWait(1500);
    QVERIFY(startServer());
    QVERIFY(setDefaultSinkVolume(serverFull));
    QTRY_COMPARE_WITH_TIMEOUT(toneCount(), 1, 8000);
    const Loudness heard = recordFor(1200);
    QVERIFY2(heard.peakLeft > 10000 && heard.peakRight > 10000, qPrintable(heard.describe()));
}

// A server that takes the stream and never lets it play: the tone keeps to that one stream,
// through stops and starts, and leaves none behind.
void tst_AlarmTone::neverLinked()
{
    {
        PulseConnection pulse;
        PulseTone tone(pulse);
        const auto mostStreams = [](int msecs) {
            int most = 0;
            QElapsedTimer watched;
            watched.start();
            while (watched.elapsed() < msecs) {
                most = std::max(most, toneCount());
                QTest::qWait(250);
            }
            return most;
        };
        tone.start();
        QTRY_COMPARE_WITH_TIMEOUT(toneCount(), 1, 5000);
        // Three times as long as the tone waits for a stream to play before it looks why.
        QCOMPARE(mostStreams(6000), 1);
        tone.stop();
        tone.start();
        QCOMPARE(mostStreams(3000), 1);
        tone.stop();
    }
    QTRY_COMPARE_WITH_TIMEOUT(toneCount(), 0, 3000);
}

// No server at all: nothing is heard, nothing fails, and no call waits.
void tst_AlarmTone::withoutServer()
{
    const QString server = qEnvironmentVariable("PULSE_SERVER");
    QVERIFY2(server.startsWith(QLatin1String("unix:")) && !QFile::exists(server.mid(5)),
             "run through CTest, with PULSE_SERVER naming a socket that does not exist");

    PulseConnection pulse;
    PulseTone tone(pulse, 2500);
    qint64 longest = 0;
    for (int round = 0; round < 3; ++round) {
        longest = std::max(longest, msecsFor([&] { tone.start(); }));
        QTest::qWait(1200);
        longest = std::max(longest, msecsFor([&] { tone.stop(); }));
    }
    // Left to its limit, with the attempts going on meanwhile.
    longest = std::max(longest, msecsFor([&] { tone.start(); }));
    QTest::qWait(3000);
    qInfo("the longest call took %lld ms", longest);
    QVERIFY(longest < callLimitMsecs);
}

// Qt's event loop without GLib's cannot run libpulse's: the connection says so once, and
// the tone's calls still wait for nothing.
void tst_AlarmTone::withoutGlib()
{
    QVERIFY2(qEnvironmentVariableIsSet("QT_NO_GLIB"), "run through CTest, with QT_NO_GLIB set");
    QTest::ignoreMessage(QtWarningMsg, "Korvel cannot reach the sound server: Qt's event loop "
                                       "does not run GLib's (QT_NO_GLIB is set)");
    withoutServer();
}

QTEST_GUILESS_MAIN(tst_AlarmTone)
#include "tst_alarmtone.moc"
