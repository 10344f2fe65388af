// bench_wake HELPER [ROUNDS]: the wake timer through HelperWakeAlarm and the real helper: the
// arm() call itself (it runs on the UI thread), arming until the helper reports its timer set,
// release until the helper has ended, and the helper's memory while it holds its timer.
#include "platform/process/helperwakealarm.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

void report(const char *what, const char *unit, std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double fraction) {
        return samples[static_cast<size_t>(std::lround(fraction * (samples.size() - 1)))];
    };
    std::printf("%-40s %4zu runs: median %8.1f %s   p90 %8.1f   min %8.1f   max %8.1f\n", what,
                samples.size(), at(0.5), unit, at(0.9), samples.front(), samples.back());
}

// Fields of /proc/PID/smaps_rollup and status, in kB.
std::map<std::string, double> memoryOf(qint64 pid)
{
    std::map<std::string, double> found;
    for (const char *file : {"smaps_rollup", "status"}) {
        QFile text(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
        if (!text.open(QIODevice::ReadOnly)) {
            continue;
        }
        for (const QByteArray &line : text.readAll().split('\n')) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            if (parts.size() >= 2 && parts.at(0).endsWith(':')) {
                found[parts.at(0).chopped(1).toStdString()] = parts.at(1).toDouble();
            }
        }
    }
    return found;
}

// Whether the process holds a timerfd yet, as the kernel shows it.
bool holdsTimer(qint64 pid)
{
    const QString fds = QStringLiteral("/proc/%1/fd/").arg(pid);
    for (int fd = 0; fd < 16; ++fd) {
        if (QFile::symLinkTarget(fds + QString::number(fd)).endsWith(QLatin1String("[timerfd]"))) {
            return true;
        }
    }
    return false;
}

bool alive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2, 1) != "Z";
}

template<typename Probe>
bool spinUntil(Probe probe)
{
    QElapsedTimer waited;
    waited.start();
    while (!probe()) {
        if (waited.elapsed() > 10000) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_wake HELPER [ROUNDS]\n");
        return 2;
    }
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;
    HelperWakeAlarm alarm(QString::fromLocal8Bit(argv[1]));
    std::vector<double> call, answered, ended, rss, pss, dirty;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        alarm.arm(QDateTime::currentSecsSinceEpoch() + 3600);
        call.push_back(clock.nsecsElapsed() / 1000.0);
        const qint64 pid = alarm.helperId();
        // The answer is kept from the round before: the kernel tells when this timer is set.
        if (!spinUntil([&] { return holdsTimer(pid); })) {
            std::fprintf(stderr, "the helper never set its timer\n");
            return 1;
        }
        answered.push_back(clock.nsecsElapsed() / 1e6);
        if (!spinUntil([&] { return alarm.answer() == WakeAlarm::Answer::Yes; })) {
            std::fprintf(stderr, "the helper never reported its timer\n");
            return 1;
        }
        const auto memory = memoryOf(pid);
        rss.push_back(memory.count("VmRSS") ? memory.at("VmRSS") : 0);
        pss.push_back(memory.count("Pss") ? memory.at("Pss") : 0);
        dirty.push_back(memory.count("Private_Dirty") ? memory.at("Private_Dirty") : 0);
        clock.restart();
        alarm.release();
        if (!spinUntil([&] { return !alive(pid); })) {
            std::fprintf(stderr, "the helper did not end\n");
            return 1;
        }
        ended.push_back(clock.nsecsElapsed() / 1e6);
    }
    report("arm() call on the UI thread", "us", call);
    report("arm() until the timer is set", "ms", answered);
    report("release() until the helper has ended", "ms", ended);
    report("helper RSS while armed", "kB", rss);
    report("helper PSS while armed", "kB", pss);
    report("helper private dirty while armed", "kB", dirty);
    return 0;
}
