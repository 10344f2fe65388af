#include "arming.h"

#include "wakeup.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Arming
{
    Q_DECLARE_TR_FUNCTIONS(Arming)
};

// The heading of every box that stops the arming.
QString warning()
{
    //: The heading of a box that stops the arming; keep the blanks before it and the line ends.
    return Arming::tr("       WARNING!!!\r\r");
}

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
    //: %1 is the player's path, %2 the system's reason.
    return warning()
           + Arming::tr("THE MP3 PLAYER CANNOT BE STARTED\r%1: %2").arg(playerPath, reason);
}

QString songWarning(const QString &songPath, const QString &reason)
{
    //: %1 is the song's path, %2 the system's reason.
    return warning() + Arming::tr("THE MP3 FILE CANNOT BE READ\r%1: %2").arg(songPath, reason);
}

QString clockWarning(const QString &wakeTime, const ClockFace &face)
{
    const QString example = face.dial == Dial::TwelveHour
                                ? (QStringLiteral("7:30 ") + face.amText).trimmed()
                                : QStringLiteral("07:30");
    //: %1 is the time as typed, %2 an example of a time the clock shows.
    return warning()
           + Arming::tr("THE CLOCK NEVER SHOWS %1\rType the time as the clock shows it, for "
                        "example %2.")
                 .arg(wakeTime, example);
}

QString launchError(const QString &playerPath, const QString &reason)
{
    //: %1 is the player's path, %2 the system's reason.
    return Arming::tr("Cannot start %1: %2.").arg(playerPath, reason);
}

QString songError(const QString &songPath, const QString &reason)
{
    //: %1 is the song's path, %2 the system's reason.
    return Arming::tr("Cannot read %1: %2.").arg(songPath, reason);
}

QString endedError(const ProgramEnd &end)
{
    if (end.signal != 0) {
        //: %1 is the player's path, %2 the signal's number, %3 the system's name for it.
        return Arming::tr("%1 ended at once on signal %2: %3.")
            .arg(end.program, QString::number(end.signal),
                 QString::fromLocal8Bit(::strsignal(end.signal)));
    }
    //: %1 is the player's path, %2 its exit status.
    return Arming::tr("%1 ended at once with status %2.")
        .arg(end.program, QString::number(end.status));
}

bool endedAtOnce(const ProgramEnd &end)
{
    return !end.stopped && end.runningMs < endedAtOnceMs && (end.signal != 0 || end.status != 0);
}
