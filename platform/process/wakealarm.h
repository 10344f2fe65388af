#pragma once

#include <QtGlobal>

// Wakes a suspended computer at a given time, so that an armed alarm can ring. Both calls
// return at once; whether this computer will wake is known once the system has answered.
class WakeAlarm
{
public:
    enum class Answer {
        Unknown,      // not armed yet, or no answer yet
        Yes,          // the timer is set
        NoPermission, // the wake helper lacks the capability cap_wake_alarm
        Failed,       // the timer could not be set for another reason
    };

    virtual ~WakeAlarm() = default;

    // Wakes the computer at this time, in whole seconds since the epoch, in place of any
    // earlier time.
    virtual void arm(qint64 dueSecsSinceEpoch) = 0;

    // Lets go of the time; nothing happens when none is held.
    virtual void release() = 0;

    // The last answer, kept after release: the permission does not change between alarms.
    virtual Answer answer() const = 0;
};
