// Starts a player that ends at once, ROUNDS times (default 200): how long launch() holds the
// event loop, and how long after the player's exit its end reaches the window. For reference,
// the same launches through QProcess::startDetached, which Korvel used before and which cannot
// tell of the end.
#include "platform/process/processlauncher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void report(const char *what, std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const auto at = [&](double share) {
        return values.at(std::min(values.size() - 1, size_t(share * double(values.size()))));
    };
    std::printf("%-44s median %7.3f ms  p90 %7.3f  max %7.3f\n", what, at(0.5), at(0.9),
                values.back());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int rounds = std::max(5, qEnvironmentVariableIntValue("ROUNDS") ?: 200);
    QTemporaryDir folder;
    const QString player = folder.filePath(QStringLiteral("player"));
    QFile script(player);
    if (!folder.isValid() || !script.open(QIODevice::WriteOnly)) {
        return 1;
    }
    script.write("#!/bin/sh\nexit 1\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    std::vector<double> launches;
    std::vector<double> endsKnown;
    ProcessLauncher launcher;
    QElapsedTimer sinceLaunch;
    bool ended = false;
    qint64 endedAfterNs = 0;
    launcher.setEndHandler([&](const ProgramEnd &) {
        ended = true;
        endedAfterNs = sinceLaunch.nsecsElapsed();
    });
    for (int round = 0; round < rounds; ++round) {
        ended = false;
        sinceLaunch.start();
        if (launcher.launch(player, QStringLiteral("/music/song.mp3"))) {
            return 1;
        }
        launches.push_back(double(sinceLaunch.nsecsElapsed()) / 1e6);
        while (!ended) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        endsKnown.push_back(double(endedAfterNs) / 1e6);
    }

    std::vector<double> detached;
    for (int round = 0; round < rounds; ++round) {
        QProcess process;
        process.setProgram(player);
        process.setArguments({QStringLiteral("/music/song.mp3")});
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        if (!process.startDetached()) {
            return 1;
        }
        detached.push_back(double(timer.nsecsElapsed()) / 1e6);
    }

    std::printf("%d launches of a player that ends at once (/bin/sh, exit 1)\n", rounds);
    report("launch() returns", launches);
    report("end reported, from the launch", endsKnown);
    report("QProcess::startDetached returns (before)", detached);
    return 0;
}
