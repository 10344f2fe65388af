#pragma once

#include "repeat.h"
#include "wakeup.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One of the user's alarms, as the list shows it and the kept file holds it.
struct Alarm
{
    // How the list and the command line name it; from 1, never reused while the alarm exists.
    int number = 0;
    // In the armed form, as the clock writes it ("07:30", "07:30 PM").
    QString wakeTime;
    RepeatDays days;
    QString song;
    // The user's own name for it; empty by default.
    QString label;
    // Minutes between snooze rounds; 0 is no snooze.
    int snoozeMinutes = 0;
    bool on = false;
    // When an alarm that is on rings next; invalid when it is off or the clock never shows it.
    QDateTime ring;

    bool operator==(const Alarm &) const = default;
};

constexpr int maxSnoozeMinutes = 60;
// The snooze of an alarm that rings again every few minutes when nothing else is said.
constexpr int defaultSnoozeMinutes = 5;

// Whether two alarms that are on would ring in the same minute of a common day. A repeated
// alarm rings on its days at every minute its dial shows the wake-up time; a one-shot alarm
// only at its next ring.
bool ringTogether(const Alarm &first, const Alarm &second, const ClockFace &face);

// The alarm among `alarms` that `candidate` would ring together with, other than itself (the
// same number); none when it may be on beside them.
std::optional<Alarm> clashingAlarm(const Alarm &candidate, const QList<Alarm> &alarms,
                                   const ClockFace &face);

// The alarm that is on and rings first; of two in the same moment, the lower number. None when
// no alarm that is on has a ring.
std::optional<Alarm> nextToRing(const QList<Alarm> &alarms);

// The number a new alarm gets: one more than the highest in use.
int nextAlarmNumber(const QList<Alarm> &alarms);
