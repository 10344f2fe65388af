#include "waketimer.h"

#include "repeat.h"

#include <QTimeZone>

#include <algorithm>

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
            const qint64 at = firstShownAt(now.date().addDays(day), minute, now);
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

qint64 wakeTimerDueFor(const QDateTime &ringAt, const QDateTime &now)
{
    return std::max(ringAt.toSecsSinceEpoch() - wakeTimerLeadSecs, now.toSecsSinceEpoch() + 1);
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
