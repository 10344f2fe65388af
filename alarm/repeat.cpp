#include "repeat.h"

#include "spoken.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

constexpr qint64 secsPerDay = 24 * 60 * 60;

struct Spoken
{
    Q_DECLARE_TR_FUNCTIONS(Spoken)
};

bool ringsOn(const RepeatDays &days, const QDate &date)
{
    return days.empty() || days.contains(Qt::DayOfWeek(date.dayOfWeek()));
}

} // namespace

QDateTime shownBy(const QDateTime &clock, qint64 secs)
{
    return clock.timeSpec() == Qt::LocalTime
               ? QDateTime::fromSecsSinceEpoch(secs, Qt::LocalTime)
               : QDateTime::fromSecsSinceEpoch(secs, clock.timeZone());
}

qint64 firstShownAt(const QDate &date, int minuteOfDay, const QDateTime &clock)
{
    const QTime time(minuteOfDay / 60, minuteOfDay % 60);
    const qint64 wallAsUtc = QDateTime(date, time, QTimeZone::utc()).toSecsSinceEpoch();
    // The offsets a day before and after cover both sides of any change on that day.
    const auto offsetNear = [&](qint64 secs) { return shownBy(clock, secs).offsetFromUtc(); };
    const qint64 before = wallAsUtc - offsetNear(wallAsUtc - secsPerDay);
    const qint64 after = wallAsUtc - offsetNear(wallAsUtc + secsPerDay);
    const qint64 early = std::min(before, after);
    const qint64 late = std::max(before, after);
    for (const qint64 candidate : {early, late}) {
        const QDateTime shown = shownBy(clock, candidate);
        if (shown.date() == date && shown.time() == time) {
            return candidate;
        }
    }
    // Skipped: the jump is the first second that has the later offset.
    const int lateOffset = offsetNear(late);
    qint64 low = early;
    qint64 high = late;
    while (high - low > 1) {
        const qint64 middle = low + (high - low) / 2;
        (offsetNear(middle) == lateOffset ? high : low) = middle;
    }
    return high;
}

QDateTime nextRing(const QDateTime &from, const WakeMinute &wake, const RepeatDays &days)
{
    const qint64 fromSecs = from.toSecsSinceEpoch();
    const int length = dialMinutes(wake.dial);
    std::optional<qint64> next;
    // A week and a day hold the next chosen day; the day before holds a minute that a jump at
    // midnight moved into today.
    for (int day = -1; day <= 8 && !next; ++day) {
        const QDate date = from.date().addDays(day);
        if (!ringsOn(days, date)) {
            continue;
        }
        for (int minute = wake.minute % length; minute < 24 * 60; minute += length) {
            const qint64 at = firstShownAt(date, minute, from);
            if (at + 60 > fromSecs && (!next || at < *next)) {
                next = at;
            }
        }
    }
    return next ? shownBy(from, *next) : QDateTime();
}

RingDue ringDue(const QDateTime &ringAt, const QDateTime &now)
{
    const qint64 late = ringAt.msecsTo(now);
    if (late < 0) {
        return RingDue::NotYet;
    }
    return late <= latestRingSecs * 1000 ? RingDue::Ring : RingDue::Missed;
}

TimeLeft timeLeft(const QDateTime &now, const QDateTime &ringAt)
{
    // Whole seconds as the clock shows them: a ring 45.3 s ahead shows 45.
    const qint64 left = std::max<qint64>(0, ringAt.toSecsSinceEpoch() - now.toSecsSinceEpoch());
    TimeLeft result;
    result.seconds = int((left + 59) % 60) + 1;
    result.total = int(std::max<qint64>(0, (left - result.seconds) / 60));
    result.hours = result.total / 60;
    result.minutes = result.total % 60;
    return result;
}

QList<Qt::DayOfWeek> daysInOrder(const QLocale &locale)
{
    QList<Qt::DayOfWeek> order;
    for (int i = 0; i < 7; ++i) {
        order << Qt::DayOfWeek((locale.firstDayOfWeek() - 1 + i) % 7 + 1);
    }
    return order;
}

RepeatDays weekdaysOf(const QLocale &locale)
{
    const QList<Qt::DayOfWeek> working = locale.weekdays();
    return RepeatDays(working.cbegin(), working.cend());
}

namespace {

QString dayNames(const RepeatDays &days, const QLocale &locale, QLocale::FormatType format)
{
    QStringList names;
    for (const Qt::DayOfWeek day : daysInOrder(locale)) {
        if (days.contains(day)) {
            names << locale.dayName(day, format);
        }
    }
    //: Between the day names of the armed indicator.
    return names.join(Spoken::tr(", "));
}

} // namespace

QString alarmSetName(const QString &wakeTime, const RepeatDays &days, const QLocale &locale)
{
    if (days.empty()) {
        return alarmSetName(wakeTime);
    }
    if (days.size() == 7) {
        return Spoken::tr("Alarm set for %1 every day").arg(spokenWakeTime(wakeTime));
    }
    if (days == weekdaysOf(locale)) {
        return Spoken::tr("Alarm set for %1 on weekdays").arg(spokenWakeTime(wakeTime));
    }
    //: The armed indicator with the days it rings on: %1 is the time, %2 the day names.
    return Spoken::tr("Alarm set for %1, %2")
        .arg(spokenWakeTime(wakeTime), dayNames(days, locale, QLocale::LongFormat));
}

QString repeatDaysText(const RepeatDays &days, const QLocale &locale, QLocale::FormatType format)
{
    if (days.empty()) {
        return {};
    }
    if (days.size() == 7) {
        //: Beside the wake-up time: the alarm rings every day.
        return Spoken::tr("Every day");
    }
    if (days == weekdaysOf(locale)) {
        //: Beside the wake-up time: the alarm rings on the region's working days.
        return Spoken::tr("Weekdays");
    }
    return dayNames(days, locale, format);
}

QString nextRingText(const QDateTime &ringAt, const QLocale &locale)
{
    //: %1 is the region's long date, %2 its time.
    return Spoken::tr("Next ring: %1, %2")
        .arg(locale.toString(ringAt.date(), QLocale::LongFormat),
             locale.toString(ringAt.time(), QLocale::ShortFormat));
}

QString missedText(const QDateTime &ringAt, const QLocale &locale)
{
    //: %1 is the region's long date, %2 its time, %3 the minutes (more than one).
    return Spoken::tr("The alarm was missed on %1 at %2: the computer was asleep or off, or "
                      "Korvel was not running, and an alarm more than %3 minutes late does "
                      "not ring.")
        .arg(locale.toString(ringAt.date(), QLocale::LongFormat),
             locale.toString(ringAt.time(), QLocale::ShortFormat))
        .arg(latestRingSecs / 60);
}

QList<int> dayNumbers(const RepeatDays &days)
{
    return QList<int>(days.cbegin(), days.cend());
}

std::optional<RepeatDays> daysOfNumbers(const QList<int> &numbers)
{
    RepeatDays days;
    for (const int number : numbers) {
        if (number < Qt::Monday || number > Qt::Sunday) {
            return std::nullopt;
        }
        days.insert(Qt::DayOfWeek(number));
    }
    return days;
}
