#include "systemwakeability.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <sys/capability.h>

WakeClock wakeClockIn(const QString &sysfsRoot)
{
    const QDir clocks(sysfsRoot + QStringLiteral("/class/rtc"));
    WakeClock found = WakeClock::Absent;
    for (const QString &clock :
         clocks.entryList({QStringLiteral("rtc*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString folder = clocks.filePath(clock);
        if (!QFile::exists(folder + QStringLiteral("/wakealarm"))) {
            continue;
        }
        found = WakeClock::MayNotWake;
        QFile wakeup(folder + QStringLiteral("/device/power/wakeup"));
        if (wakeup.open(QIODevice::ReadOnly) && wakeup.read(64).trimmed() == "enabled") {
            return WakeClock::CanWake;
        }
    }
    return found;
}

SystemWakeAbility::SystemWakeAbility(const QString &sysfsRoot, const QString &helperPath)
    : m_sysfsRoot(sysfsRoot), m_helperPath(helperPath)
{}

WakeClock SystemWakeAbility::clock() const
{
    return wakeClockIn(m_sysfsRoot);
}

std::optional<bool> SystemWakeAbility::helperMayWake() const
{
    const QByteArray path = QFile::encodeName(m_helperPath);
    errno = 0;
    cap_t capabilities = cap_get_file(path.constData());
    if (!capabilities) {
        // A file without the attribute holds no capability; anything else says nothing.
        return errno == ENODATA ? std::optional(false) : std::nullopt;
    }
    // The helper raises its permitted capability into its effective set itself, so the
    // effective flag does not count.
    cap_flag_value_t permitted = CAP_CLEAR;
    const bool read = cap_get_flag(capabilities, CAP_WAKE_ALARM, CAP_PERMITTED, &permitted) == 0;
    cap_free(capabilities);
    return read ? std::optional(permitted == CAP_SET) : std::nullopt;
}
