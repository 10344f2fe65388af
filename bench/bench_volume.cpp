// bench_volume volume [ROUNDS]: setEveryDevice on the sinks of the server PULSE_SERVER names,
//                                on a kept connection and, for comparison, a fresh one each time,
//                                and the fade's tick there.
//                                Also the start-up's give-back from the state file, and a
//                                retry for a sink that is away.
// bench_volume ticks [ROUNDS]:  one Timer1 tick of an armed alarm and one Timer2 tick of a fade,
//                                with fake devices.
// bench_volume fade [ROUNDS]:   a fade tick's volume work on the sinks of PULSE_SERVER, on the
//                                user-interface thread: the call itself, and the thread's CPU
//                                over the tick's 100 ms, event loop included; with the server
//                                running and with it stopped (SIGSTOP to the pid in
//                                KORVEL_PULSE_DIR/pid). Builds against the tree before the one
//                                connection as well, for the comparison.
#include "fakes/fakes.h"

#include "alarm/fade.h"
#include "alarm/volumestate.h"
#include "app/Unit1.h"
#if __has_include("platform/sound/pulseconnection.h")
#include "platform/sound/pulseconnection.h"
#define KORVEL_ONE_CONNECTION 1
#endif
#include "platform/sound/pulsevolume.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

using SteadyClock = std::chrono::steady_clock;

template<typename Call>
double microsecondsFor(Call call)
{
    const SteadyClock::time_point start = SteadyClock::now();
    call();
    return std::chrono::duration<double, std::micro>(SteadyClock::now() - start).count();
}

void report(const char *what, std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double fraction) {
        return samples[static_cast<size_t>(std::lround(fraction * (samples.size() - 1)))];
    };
    std::printf(
        "%-52s %5zu runs: median %8.1f us   p10 %8.1f   p90 %8.1f   min %8.1f   max %8.1f\n", what,
        samples.size(), at(0.5), at(0.1), at(0.9), samples.front(), samples.back());
}

#ifdef KORVEL_ONE_CONNECTION
#define KORVEL_VOLUME(name)                                                                        \
    PulseConnection name##Connection;                                                              \
    PulseVolume name(name##Connection)
#else
#define KORVEL_VOLUME(name) PulseVolume name
#endif

void runEventLoop(int msecs)
{
    QEventLoop loop;
    QTimer::singleShot(msecs, &loop, &QEventLoop::quit);
    loop.exec();
}

// The connection is made in the event loop; the blocking one made it on the first call.
int sinksOnceKnown(DeviceVolume &volume)
{
    for (int round = 0; round < 100 && volume.deviceCount() == 0; ++round) {
        runEventLoop(20);
    }
    return volume.deviceCount();
}

double threadCpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

// Rounds of one fade tick's setEveryDevice, then the rest of the tick's 100 ms in the event
// loop, where the answers are read.
void fadeRounds(DeviceVolume &volume, int rounds, const char *server)
{
    std::vector<double> calls;
    std::vector<double> cpu;
    for (int round = 0; round < rounds; ++round) {
        const double cpuBefore = threadCpuMicroseconds();
        const SteadyClock::time_point start = SteadyClock::now();
        calls.push_back(microsecondsFor(
            [&] { setEveryDevice(volume, fadeStep * static_cast<quint32>(round % 127)); }));
        const int left = 100
                         - static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                SteadyClock::now() - start)
                                                .count());
        runEventLoop(std::max(left, 0));
        cpu.push_back(threadCpuMicroseconds() - cpuBefore);
    }
    char what[80];
    std::snprintf(what, sizeof what, "fade tick's call, server %s", server);
    report(what, calls);
    std::snprintf(what, sizeof what, "fade tick's thread CPU in 100 ms, server %s", server);
    report(what, cpu);
}

int benchFade(int rounds)
{
    QFile pidFile(qEnvironmentVariable("KORVEL_PULSE_DIR") + QStringLiteral("/pid"));
    const pid_t server =
        pidFile.open(QIODevice::ReadOnly) ? pidFile.readAll().trimmed().toInt() : 0;
    if (server <= 0) {
        std::fprintf(stderr, "bench_volume: KORVEL_PULSE_DIR names no server's pid file\n");
        return 1;
    }
    KORVEL_VOLUME(pulse);
    const int sinks = sinksOnceKnown(pulse);
    if (sinks == 0) {
        std::fprintf(stderr, "bench_volume: no sinks; is PULSE_SERVER set to a running server?\n");
        return 1;
    }
#ifdef KORVEL_ONE_CONNECTION
    std::printf("one connection in the event loop, %d sinks\n", sinks);
#else
    std::printf("a blocking connection, %d sinks\n", sinks);
#endif
    fadeRounds(pulse, rounds, "running");
    ::kill(server, SIGSTOP);
    fadeRounds(pulse, std::max(rounds / 5, 1), "stopped");
    ::kill(server, SIGCONT);
    return 0;
}

// What start-up pays for the state file: a stat when it is absent, and when a killed Korvel
// left it, a first connection, a listing and the settings of every sink (all at silence).
int benchGiveBack(PulseVolume &pulse, int rounds)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("korvel/volumes"));
    const QList<DeviceSettings> users = pulse.settings();
    const int sinks = static_cast<int>(users.size());
    char what[80];

    std::vector<double> absent;
    absent.reserve(static_cast<size_t>(rounds));
    for (int round = 0; round < rounds; ++round) {
        absent.push_back(microsecondsFor([&] { giveBackStored(pulse, path); }));
    }
    report("start-up give-back, no state file", absent);

    std::vector<double> present;
    for (int round = 0; round < std::max(rounds / 5, 1); ++round) {
        setEveryDevice(pulse, 0);
        if (storeVolumeState(path, users)) {
            std::fprintf(stderr, "bench_volume: cannot write %s\n", qPrintable(path));
            return 1;
        }
        present.push_back(microsecondsFor([&] {
            KORVEL_VOLUME(once);
            giveBackStored(once, path);
        }));
    }
    std::snprintf(what, sizeof what, "start-up give-back, %d sinks, fresh connection", sinks);
    report(what, present);

    const QList<DeviceSettings> away{DeviceSettings{QStringLiteral("away"), {0x8000, 0x8000}}};
    std::vector<double> retry;
    retry.reserve(static_cast<size_t>(rounds));
    for (int round = 0; round < rounds; ++round) {
        retry.push_back(microsecondsFor([&] { giveBack(pulse, away); }));
    }
    std::snprintf(what, sizeof what, "retry for a sink that is away, %d sinks", sinks);
    report(what, retry);
    return 0;
}

int benchVolume(int rounds)
{
    KORVEL_VOLUME(pulse);
    const int sinks = sinksOnceKnown(pulse);
    if (sinks == 0) {
        std::fprintf(stderr, "bench_volume: no sinks; is PULSE_SERVER set to a running server?\n");
        return 1;
    }
    // Levels that change every round, so the server really has work to do.
    const auto level = [](int round) { return fadeStep * static_cast<quint32>(round % 127); };
    for (int round = 0; round < 20; ++round) {
        setEveryDevice(pulse, level(round));
    }

    std::vector<double> kept;
    kept.reserve(static_cast<size_t>(rounds));
    for (int round = 0; round < rounds; ++round) {
        kept.push_back(microsecondsFor([&] { setEveryDevice(pulse, level(round)); }));
    }
    char what[80];
    std::snprintf(what, sizeof what, "setEveryDevice, %d sinks, kept connection", sinks);
    report(what, kept);

    // The fade's tick reads the sinks before and after its levels, to leave the user's alone.
    std::vector<double> fading;
    Fade state;
    for (int round = 0; round < rounds; ++round) {
        state.FadeActive = true;
        state.FadeArmed = true;
        state.FadeLevel = level(round % 126);
        fading.push_back(microsecondsFor([&] { state.step(pulse); }));
    }
    std::snprintf(what, sizeof what, "fade tick, %d sinks, kept connection", sinks);
    report(what, fading);

    std::vector<double> counting;
    counting.reserve(static_cast<size_t>(rounds));
    for (int round = 0; round < rounds; ++round) {
        counting.push_back(microsecondsFor([&] { pulse.deviceCount(); }));
    }
    std::snprintf(what, sizeof what, "deviceCount alone, %d sinks, kept connection", sinks);
    report(what, counting);

    std::vector<double> fresh;
    for (int round = 0; round < std::max(rounds / 5, 1); ++round) {
        fresh.push_back(microsecondsFor([&] {
            KORVEL_VOLUME(once);
            sinksOnceKnown(once);
            setEveryDevice(once, level(round));
        }));
    }
    std::snprintf(what, sizeof what, "setEveryDevice, %d sinks, fresh connection", sinks);
    report(what, fresh);
    return benchGiveBack(pulse, rounds);
}

int benchTicks(int rounds)
{
    FakeServices fakes;
    fakes.volume.count = 3;
    AlarmSession session(alarmServices(fakes.services()));
    const ProgramState &state = session.state();
    TKorvel korvel(fakes.services(), session);

    // Arming wants a song that can be read; any readable file will do, nothing plays it.
    session.setSong(QCoreApplication::applicationFilePath());
    session.setPlayerPath(QStringLiteral("/usr/bin/player"));
    fakes.clock.set(7, 10, 15);
    korvel.Edit2->setText(QStringLiteral("07:30"));
    korvel.Button2->click();
    fakes.clockTicker.tick();
    if (!state.CountdownReady || korvel.Button2->text() != QStringLiteral("Stop Alarm")) {
        std::fprintf(stderr, "bench_volume: the alarm did not arm\n");
        return 1;
    }

    std::vector<double> countdown;
    for (int round = 0; round < rounds; ++round) {
        // Never reaches the wake-up minute, so every tick counts down.
        fakes.clock.set(7, 10 + (round / 60) % 15, round % 60);
        countdown.push_back(microsecondsFor([&] { fakes.clockTicker.tick(); }));
    }
    report("Timer1 tick, alarm armed, countdown running", countdown);

    std::vector<double> fade;
    for (int round = 0; round < rounds; ++round) {
        // Rung again, outside the measured tick, whenever the last fade has ended.
        if (!session.fade().FadeActive) {
            if (!session.isArmed()) {
                korvel.Button2->click();
            }
            fakes.clock.set(7, 29, 0);
            fakes.clockTicker.tick();
            fakes.clock.set(7, 30, 0);
            fakes.clockTicker.tick();
        }
        fakes.volume.history.clear();
        fade.push_back(microsecondsFor([&] { fakes.fadeTicker.tick(); }));
        if (fakes.volume.history.isEmpty()) {
            std::fprintf(stderr, "bench_volume: the fade did not run\n");
            return 1;
        }
    }
    report("Timer2 tick, fading, 3 fake devices", fade);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString mode = arguments.value(1);
    const int rounds = std::max(arguments.value(2, QStringLiteral("500")).toInt(), 1);
    if (mode == QLatin1String("volume")) {
        return benchVolume(rounds);
    }
    if (mode == QLatin1String("ticks")) {
        return benchTicks(rounds);
    }
    if (mode == QLatin1String("fade")) {
        return benchFade(rounds);
    }
    std::fprintf(stderr, "usage: bench_volume volume|ticks|fade [ROUNDS]\n");
    return 2;
}
