// bench_streams cpu [SECONDS]: Korvel's CPU time, per minute, over SECONDS while mpg123 plays a
// song on the server PULSE_SERVER names: first while the song's stream is followed (the server's
// streams kept by its events, the player's matched and watched), then the same minute with the
// one connection open and nothing following. The server's own CPU is shown beside.
#include "alarm/songstream.h"
#include "platform/process/processlauncher.h"
#include "platform/sound/pulseconnection.h"
#include "platform/sound/pulsestreams.h"
#include "serverusage.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <memory>
#include <unistd.h>

namespace {

void wait(int msecs)
{
    QEventLoop loop;
    QTimer::singleShot(msecs, &loop, &QEventLoop::quit);
    loop.exec();
}

double ownCpuMsecs()
{
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return double(cpu.tv_sec) * 1000 + double(cpu.tv_nsec) / 1e6;
}

struct Minute
{
    double own = 0;
    double server = 0;
};

Minute measure(int seconds)
{
    const double own = ownCpuMsecs();
    const double server = serverCpuMsecs();
    wait(seconds * 1000);
    const double scale = 60.0 / seconds;
    return {(ownCpuMsecs() - own) * scale, (serverCpuMsecs() - server) * scale};
}

int benchCpu(int seconds)
{
    QTemporaryDir folder;
    const QString song = folder.filePath(QStringLiteral("song.mp3"));
    const QString player = folder.filePath(QStringLiteral("player"));
    if (QProcess::execute(QStringLiteral("sox"),
                          {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                           QStringLiteral("-c"), QStringLiteral("2"), song, QStringLiteral("synth"),
                           QString::number(2 * seconds + 30), QStringLiteral("sine"),
                           QStringLiteral("440")})
        != 0) {
        std::fprintf(stderr, "bench_streams: sox cannot make the song\n");
        return 1;
    }
    QFile script(player);
    script.open(QIODevice::WriteOnly);
    script.write("#!/bin/sh\nexec mpg123 -q -o pulse \"$1\"\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    PulseConnection connection;
    connection.open();
    ProcessLauncher launcher;
    std::printf("per minute, over %d s:                Korvel CPU   server CPU\n", seconds);
    for (const bool following : {true, false}) {
        std::unique_ptr<PulseStreams> streams;
        std::unique_ptr<SongFollower> follower;
        if (following) {
            streams = std::make_unique<PulseStreams>(connection);
            follower = std::make_unique<SongFollower>(*streams);
        }
        if (launcher.launch(player, song)) {
            std::fprintf(stderr, "bench_streams: mpg123 cannot start\n");
            return 1;
        }
        if (follower) {
            follower->follow(launcher.lastProcessId());
        }
        wait(3000);
        if (follower && follower->state() != StreamState::Playing) {
            std::fprintf(stderr, "bench_streams: the song's stream is not followed\n");
            return 1;
        }
        const Minute minute = measure(seconds);
        std::printf("%-36s %8.1f ms  %8.1f ms\n",
                    following ? "following the playing stream"
                              : "the connection alone, song playing",
                    minute.own, minute.server);
        ::kill(pid_t(launcher.lastProcessId()), SIGTERM);
        wait(1000);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.value(1) == QLatin1String("cpu")) {
        return benchCpu(std::max(arguments.value(2, QStringLiteral("60")).toInt(), 1));
    }
    std::fprintf(stderr, "usage: bench_streams cpu [SECONDS]\n");
    return 2;
}
