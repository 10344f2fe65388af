#pragma once

#include "wakeup.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <set>

// The days a repeated alarm rings on; none means it rings once.
using RepeatDays = std::set<Qt::DayOfWeek>;

// A moment as `clock`'s clock shows it. Local time goes through the C library, which reads a
// replaced zone file again: QTimeZone keeps the zone it read first, and cannot read TZ=:FILE.
QDateTime shownBy(const QDateTime &clock, qint64 secs);

// The first moment on `date` at which `clock`'s clock shows `minuteOfDay`, in seconds since the
// epoch; where daylight saving skips that minute, the moment the clock jumps past it.
qint64 firstShownAt(const QDate &date, int minuteOfDay, const QDateTime &clock);

// When the alarm rings next, on from's clock: the first showing of the wake-up minute on one
// of `days` (on any day when there are none) whose minute has not ended at `from`. A repeated hour
// rings on its first pass only. After a ring, `from` is the end of the minute that rang.
QDateTime nextRing(const QDateTime &from, const WakeMinute &wake, const RepeatDays &days);

// The latest a ring may come: an alarm that could not ring for longer than this is missed.
constexpr qint64 latestRingSecs = 60 * 60;

enum class RingDue { NotYet, Ring, Missed };
RingDue ringDue(const QDateTime &ringAt, const QDateTime &now);

// The time left until the ring as the countdown panel shows it: seconds from 60 down to 1, the
// minutes after the current one, and every hour, however many.
struct TimeLeft
{
    int hours = 0;
    int minutes = 0;
    int seconds = 60;
    int total = 0; // whole minutes after the current one

    bool operator==(const TimeLeft &) const = default;
};
TimeLeft timeLeft(const QDateTime &now, const QDateTime &ringAt);

// The seven days from the region's first day of the week.
QList<Qt::DayOfWeek> daysInOrder(const QLocale &locale);

// The region's working days.
RepeatDays weekdaysOf(const QLocale &locale);

// The armed indicator's name with the days it rings on: "Alarm set for 07:30 on weekdays",
// "Alarm set for 07:30, Monday, Wednesday", days in the region's order and words.
QString alarmSetName(const QString &wakeTime, const RepeatDays &days, const QLocale &locale);

// The window's short line for the days a repeated alarm rings on: "Every day", "Weekdays",
// "Mon, Wed, Fri" in the region's order and day names of `format`; nothing for an alarm that
// rings once.
QString repeatDaysText(const RepeatDays &days, const QLocale &locale,
                       QLocale::FormatType format = QLocale::ShortFormat);

// The tooltip's line for the next ring, with its date.
QString nextRingText(const QDateTime &ringAt, const QLocale &locale);

// The message box's text for a ring that was missed, and why it could not ring.
QString missedText(const QDateTime &ringAt, const QLocale &locale);

// The repeat days as they are kept (1 for Monday to 7 for Sunday), and read back; anything but
// such numbers reads as nothing.
QList<int> dayNumbers(const RepeatDays &days);
std::optional<RepeatDays> daysOfNumbers(const QList<int> &numbers);
