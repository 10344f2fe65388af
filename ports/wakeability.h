#pragma once

#include <optional>

// Whether this computer has a real-time clock whose alarm can wake it from sleep.
enum class WakeClock {
    Absent,     // no real-time clock with a wake alarm
    MayNotWake, // a clock with a wake alarm, but no such clock may wake the system
    CanWake,
};

// What this computer and Korvel's wake helper can do to wake it for an alarm, as the system
// says it at the moment of asking.
class WakeAbility
{
public:
    virtual ~WakeAbility() = default;

    virtual WakeClock clock() const = 0;

    // Whether the helper program's file grants it the capability cap_wake_alarm; none where
    // that cannot be read (the helper missing, a file system without capabilities).
    virtual std::optional<bool> helperMayWake() const = 0;
};
