#pragma once

#include <QDateTime>
#include <QString>

// The local clock and the user's regional time text.
class Clock
{
public:
    virtual ~Clock() = default;

    // Time of day as a fraction of a day since midnight, to the millisecond.
    virtual double timeOfDay() const = 0;

    // The local date and time, to the millisecond, for telling a clock that moved from one
    // that ran.
    virtual QDateTime now() const = 0;

    // The regional time text of a time of day; values of 1 or more wrap to the next day.
    virtual QString timeText(double timeOfDay) const = 0;

    // The hours and minutes of a time of day as the window shows them, in the region's short
    // form: with its AM or PM on a 12-hour clock, "hh:mm" on 24 hours.
    virtual QString shortTimeText(double timeOfDay) const = 0;
};

inline double timeOfDayOf(const QDateTime &local)
{
    return local.time().msecsSinceStartOfDay() / 86400000.0;
}
