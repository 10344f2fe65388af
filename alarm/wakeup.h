#pragma once

#include "countdown.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The wake-up time as arming leaves it: blanks around it dropped, a four-character entry
// such as 7:30 given its leading zero.
QString armedWakeTime(const QString &entry);

// The minute on the dial of a wake-up time whose first five characters are a clock text the
// clock shows: hours 01 to 12 on a 12-hour dial, 00 to 23 on 24 hours, minutes 00 to 59.
std::optional<int> wakeMinute(const QString &wakeTime, Dial dial);

// The local clock's reading as it is shown, in milliseconds from a fixed day: an hour that
// daylight saving skips or repeats is a step forward or back here, not a second.
qint64 wallClock(const QDateTime &local);

// Whether the wall clock went through the wake-up minute from one reading to the next, the
// minutes of both readings included, moving forward by less than the dial's length. A clock
// that stands still or goes back passes over nothing.
bool wakeMinutePassed(qint64 previous, qint64 current, int wakeMinute, Dial dial);
