// bench_tone latency [ROUNDS]: from start() to the first sound of the tone on the default
//                              output's monitor of the server PULSE_SERVER names, as parec
//                              receives it (so parec's own 5 ms of latency are included), and
//                              to the stream listed by the server, as pactl polled in a loop
//                              sees it.
// bench_tone cpu [SECONDS]:    the CPU time and the context switches of this process while the
//                              tone plays, and of the server's processes (listed in
//                              KORVEL_PULSE_DIR/pids or /pid), against as long without it.
#include "platform/sound/pulseconnection.h"
#include "platform/sound/pulsetone.h"
#include "serverusage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

void wait(int msecs)
{
    QEventLoop loop;
    QTimer::singleShot(msecs, &loop, &QEventLoop::quit);
    loop.exec();
}

void report(const char *what, std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double fraction) {
        return samples[static_cast<size_t>(std::lround(fraction * (samples.size() - 1)))];
    };
    std::printf("%-44s %4zu runs: median %7.1f ms   p90 %7.1f   min %7.1f   max %7.1f\n", what,
                samples.size(), at(0.5), at(0.9), samples.front(), samples.back());
}

QString defaultSink()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("get-default-sink")});
    pactl.waitForFinished(10000);
    return QString::fromUtf8(pactl.readAllStandardOutput().trimmed());
}

// Runs pactl while the event loop, and so the tone, goes on.
QByteArray pactl(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("pactl"), arguments);
    while (process.state() != QProcess::NotRunning) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        process.waitForFinished(1);
    }
    return process.readAllStandardOutput();
}

// Milliseconds from start() until the server lists the tone's stream; -1 if not in 5 s.
double listedMsecs(PulseTone &tone)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    tone.start();
    double listed = -1;
    while (listed < 0 && sinceStart.elapsed() < 5000) {
        if (pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")})
                .contains("Korvel alarm tone")) {
            listed = double(sinceStart.nsecsElapsed()) / 1e6;
        }
    }
    tone.stop();
    wait(300);
    return listed;
}

// Milliseconds from start() until parec hands over a loud sample; -1 if none came in 5 s.
double firstSoundMsecs(PulseTone &tone, const QString &sink)
{
    QProcess parec;
    parec.start(QStringLiteral("parec"),
                {QStringLiteral("--device=") + sink + QStringLiteral(".monitor"),
                 QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                 QStringLiteral("--channels=1"), QStringLiteral("--rate=48000"),
                 QStringLiteral("--latency-msec=5")});
    parec.waitForStarted(5000);
    // Long enough for parec to connect and its stream to run.
    wait(300);
    parec.readAll();

    QElapsedTimer sinceStart;
    sinceStart.start();
    tone.start();
    double heard = -1;
    QByteArray pending;
    while (heard < 0 && sinceStart.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        pending += parec.readAll();
        const auto *samples = reinterpret_cast<const qint16 *>(pending.constData());
        for (qsizetype i = 0; i < pending.size() / 2; ++i) {
            if (std::abs(int(samples[i])) > 1000) {
                heard = double(sinceStart.nsecsElapsed()) / 1e6;
                break;
            }
        }
        pending = pending.right(pending.size() % 2);
    }
    tone.stop();
    parec.terminate();
    parec.waitForFinished(5000);
    wait(200);
    return heard;
}

int benchLatency(int rounds)
{
    const QString sink = defaultSink();
    if (sink.isEmpty()) {
        std::fprintf(stderr, "bench_tone: no default sink; is PULSE_SERVER set?\n");
        return 1;
    }
    std::vector<double> first;
    std::vector<double> later;
    std::vector<double> listed;
    PulseConnection connection;
    PulseTone tone(connection);
    for (int round = 0; round <= rounds; ++round) {
        const double msecs = firstSoundMsecs(tone, sink);
        if (msecs < 0) {
            std::fprintf(stderr, "bench_tone: the tone was not heard in round %d\n", round);
            return 1;
        }
        (round == 0 ? first : later).push_back(msecs);
        listed.push_back(listedMsecs(tone));
        if (listed.back() < 0) {
            std::fprintf(stderr, "bench_tone: the tone was not listed in round %d\n", round);
            return 1;
        }
    }
    report("start() to the stream listed (pactl polled)", listed);
    report("start() to first sound, first in the process", first);
    report("start() to first sound, later starts", later);
    return 0;
}

struct Usage
{
    double cpuMsecs = 0;
    long switches = 0;
    double serverCpuMsecs = 0;
};

Usage usageNow()
{
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    rusage own{};
    getrusage(RUSAGE_SELF, &own);
    return Usage{double(cpu.tv_sec) * 1000 + double(cpu.tv_nsec) / 1e6,
                 own.ru_nvcsw + own.ru_nivcsw, serverCpuMsecs()};
}

Usage usageOver(int seconds)
{
    const Usage before = usageNow();
    wait(seconds * 1000);
    const Usage after = usageNow();
    return Usage{after.cpuMsecs - before.cpuMsecs, after.switches - before.switches,
                 after.serverCpuMsecs - before.serverCpuMsecs};
}

int benchCpu(int seconds)
{
    PulseConnection connection;
    PulseTone tone(connection);
    tone.start();
    wait(2000);
    const Usage playing = usageOver(seconds);
    tone.stop();
    wait(2000);
    const Usage quiet = usageOver(seconds);
    const double perMinute = 60.0 / seconds;
    std::printf("per minute, over %d s:          Korvel CPU   switches   server CPU\n", seconds);
    std::printf("  tone playing                  %7.1f ms   %8.0f   %7.0f ms\n",
                playing.cpuMsecs * perMinute, double(playing.switches) * perMinute,
                playing.serverCpuMsecs * perMinute);
    std::printf("  no tone                       %7.1f ms   %8.0f   %7.0f ms\n",
                quiet.cpuMsecs * perMinute, double(quiet.switches) * perMinute,
                quiet.serverCpuMsecs * perMinute);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const QString what = arguments.value(1);
    if (what == QLatin1String("latency")) {
        return benchLatency(arguments.value(2, QStringLiteral("20")).toInt());
    }
    if (what == QLatin1String("cpu")) {
        return benchCpu(arguments.value(2, QStringLiteral("60")).toInt());
    }
    std::fprintf(stderr, "usage: bench_tone latency [ROUNDS] | cpu [SECONDS]\n");
    return 2;
}
