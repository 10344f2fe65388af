#include "wakeup.h"

namespace {

constexpr qint64 msecsPerMinute = 60 * 1000;

int twoDigits(const QString &text, qsizetype at)
{
    const QChar tens = text.at(at);
    const QChar units = text.at(at + 1);
    if (tens < QLatin1Char('0') || tens > QLatin1Char('9') || units < QLatin1Char('0')
        || units > QLatin1Char('9')) {
        return -1;
    }
    return (tens.unicode() - '0') * 10 + (units.unicode() - '0');
}

} // namespace

QString armedWakeTime(const QString &entry)
{
    const QString trimmed = entry.trimmed();
    return trimmed.size() == 4 ? QLatin1Char('0') + trimmed : trimmed;
}

std::optional<int> wakeMinute(const QString &wakeTime, Dial dial)
{
    if (wakeTime.size() < 5 || wakeTime.at(2) != QLatin1Char(':')) {
        return std::nullopt;
    }
    const int hour = twoDigits(wakeTime, 0);
    const int minute = twoDigits(wakeTime, 3);
    const bool hourShown =
        dial == Dial::TwelveHour ? hour >= 1 && hour <= 12 : hour >= 0 && hour <= 23;
    if (!hourShown || minute < 0 || minute > 59) {
        return std::nullopt;
    }
    return (dial == Dial::TwelveHour ? hour % 12 : hour) * 60 + minute;
}

qint64 wallClock(const QDateTime &local)
{
    return local.date().toJulianDay() * 24 * 60 * msecsPerMinute
           + local.time().msecsSinceStartOfDay();
}

bool wakeMinutePassed(qint64 previous, qint64 current, int wakeMinute, Dial dial)
{
    const qint64 length = dialMinutes(dial);
    if (current <= previous || current - previous >= length * msecsPerMinute) {
        return false;
    }
    // Wall-clock readings are never negative, so division rounds down here.
    const qint64 first = previous / msecsPerMinute;
    const qint64 last = current / msecsPerMinute;
    const qint64 ahead = ((wakeMinute - first) % length + length) % length;
    return first + ahead <= last;
}
