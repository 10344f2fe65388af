#pragma once

#include "ports/wakeability.h"

#include <QString>

// Reads the kernel's own word: the real-time clocks under SYSFS/class/rtc, and the file
// capability of the helper, as libcap reads it.
class SystemWakeAbility final : public WakeAbility
{
public:
    SystemWakeAbility(const QString &sysfsRoot, const QString &helperPath);

    WakeClock clock() const override;
    std::optional<bool> helperMayWake() const override;

private:
    QString m_sysfsRoot;
    QString m_helperPath;
};

// The real-time clocks under SYSFS/class/rtc: a clock counts when it has a wakealarm
// attribute, and it may wake the system when its device's power/wakeup says "enabled".
WakeClock wakeClockIn(const QString &sysfsRoot);
