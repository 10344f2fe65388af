#include "waketimer.h"

#include <QTimeZone>

#include <algorithm>

namespace {

constexpr qint64 secsPerDay = 24 * 60 * 60;

// A moment as the clock of `now` shows it. Local time goes through the C library, which reads a
// replaced zone file again: QTimeZone keeps the zone it read first, and cannot read TZ=:FILE.
QDateTime shownBy(const QDateTime &now, qint64 secs)
{
    return now.timeSpec() == Qt::LocalTime ? QDateTime::fromSecsSinceEpoch(secs, Qt::LocalTime)
                                           : QDateTime::fromSecsSinceEpoch(secs, now.timeZone());
}

// The first moment on `date` at which the clock of `now` shows `minuteOfDay`, or where
// daylight saving skips it, the moment the clock jumps past it.
qint64 shownAt(const QDate &date, int minuteOfDay, const QDateTime &now)
{
    const QTime time(minuteOfDay / 60, minuteOfDay % 60);
    const qint64 wallAsUtc = QDateTime(date, time, QTimeZone::utc()).toSecsSinceEpoch();
    // The offsets a day before and after cover both sides of any change on that day.
    const auto offsetNear = [&](qint64 secs) { return shownBy(now, secs).offsetFromUtc(); };
    const qint64 before = wallAsUtc - offsetNear(wallAsUtc - secsPerDay);
    const qint64 after = wallAsUtc - offsetNear(wallAsUtc + secsPerDay);
    const qint64 early = std::min(before, after);
    const qint64 late = std::max(before, after);
    for (const qint64 candidate : {early, late}) {
        const QDateTime shown = shownBy(now, candidate);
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

} // namespace

std::optional<qint64> wakeTimerDue(const QDateTime &now, int wakeMinute, Dial dial)
{
    const int length = dialMinutes(dial);
    const QTime shown = now.time();
    if ((shown.hour() * 60 + shown.minute()) % length == wakeMinute) {
        return std::nullopt;
    }
    const qint64 nowSecs = now.toSecsSinceEpoch();
    std::optional<qint64> next;
    // Today's and tomorrow's showings always hold the next one; a day more covers a skipped one.
    for (int day = 0; day <= 2; ++day) {
        for (int minute = wakeMinute; minute < 24 * 60; minute += length) {
            const qint64 at = shownAt(now.date().addDays(day), minute, now);
            if (at > nowSecs && (!next || at < *next)) {
                next = at;
            }
        }
    }
    if (!next) {
        return std::nullopt;
    }
    return std::max(*next - wakeTimerLeadSecs, nowSecs + 1);
}

QString wakeNotice(WakeAlarm::Answer answer)
{
    switch (answer) {
    case WakeAlarm::Answer::Yes:
        return QStringLiteral("This computer will wake from sleep for the alarm.");
    case WakeAlarm::Answer::NoPermission:
        return QStringLiteral("This computer will not wake from sleep for the alarm: "
                              "Korvel may not wake it (see About).");
    case WakeAlarm::Answer::Failed:
        return QStringLiteral("This computer will not wake from sleep for the alarm: "
                              "its wake timer could not be set.");
    case WakeAlarm::Answer::Unknown:
        break;
    }
    return QStringLiteral("Start the alarm to learn whether this computer wakes from sleep "
                          "for it.");
}
