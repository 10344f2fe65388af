#include "arming.h"

#include "wakeup.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString warning = QStringLiteral("       WARNING!!!\r\r");

} // namespace

std::optional<QString> cannotRead(const QString &fileName)
{
    // Not blocking, so a named pipe with no writer does not hang the start.
    const int fd =
        ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int error = fd < 0 ? errno : 0;
    if (fd >= 0) {
        struct stat info;
        if (::fstat(fd, &info) != 0) {
            error = errno;
        } else if (S_ISDIR(info.st_mode)) {
            error = EISDIR;
        }
        ::close(fd);
    }
    if (error == 0) {
        return std::nullopt;
    }
    return QString::fromLocal8Bit(std::strerror(error));
}

QString playerWarning(const QString &playerPath, const QString &reason)
{
    return warning + QStringLiteral("THE MP3 PLAYER CANNOT BE STARTED\r") + playerPath
           + QStringLiteral(": ") + reason;
}

QString songWarning(const QString &songPath, const QString &reason)
{
    return warning + QStringLiteral("THE MP3 FILE CANNOT BE READ\r") + songPath
           + QStringLiteral(": ") + reason;
}

QString clockWarning(const QString &wakeTime, const ClockFace &face)
{
    const QString example = face.dial == Dial::TwelveHour
                                ? (QStringLiteral("7:30 ") + face.amText).trimmed()
                                : QStringLiteral("07:30");
    return warning + QStringLiteral("THE CLOCK NEVER SHOWS ") + wakeTime
           + QStringLiteral("\rType the time as the clock shows it, for example ") + example
           + QLatin1Char('.');
}

QString launchError(const QString &playerPath, const QString &reason)
{
    return QStringLiteral("Cannot start ") + playerPath + QStringLiteral(": ") + reason
           + QLatin1Char('.');
}

QString songError(const QString &songPath, const QString &reason)
{
    return QStringLiteral("Cannot read ") + songPath + QStringLiteral(": ") + reason
           + QLatin1Char('.');
}

QString endedError(const ProgramEnd &end)
{
    if (end.signal != 0) {
        return end.program + QStringLiteral(" ended at once on signal %1: ").arg(end.signal)
               + QString::fromLocal8Bit(::strsignal(end.signal)) + QLatin1Char('.');
    }
    return end.program + QStringLiteral(" ended at once with status %1.").arg(end.status);
}

bool endedAtOnce(const ProgramEnd &end)
{
    return !end.stopped && end.runningMs < endedAtOnceMs && (end.signal != 0 || end.status != 0);
}
