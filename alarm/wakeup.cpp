#include "wakeup.h"

#include "clocktext.h"

namespace {

constexpr qint64 msecsPerMinute = 60 * 1000;
constexpr int minutesPerHalfDay = 12 * 60;

int twoDigits(const QString &text, qsizetype at)
{
    if (at + 2 > text.size()) {
        return -1;
    }
    const QChar tens = text.at(at);
    const QChar units = text.at(at + 1);
    if (tens < QLatin1Char('0') || tens > QLatin1Char('9') || units < QLatin1Char('0')
        || units > QLatin1Char('9')) {
        return -1;
    }
    return (tens.unicode() - '0') * 10 + (units.unicode() - '0');
}

// Some regions write their designators with a no-break space, which nobody types.
bool sameDesignator(const QString &typed, const QString &designator)
{
    return !designator.isEmpty()
           && typed.simplified().compare(designator.simplified(), Qt::CaseInsensitive) == 0;
}

enum class Half { Either, Morning, Evening };

struct TypedTime
{
    int hour = 0;
    int minute = 0;
    QString seconds; // with their colon, or empty
    Half half = Half::Either;
};

std::optional<TypedTime> readTime(const QString &text, const ClockFace &face)
{
    if (text.size() < 5 || text.at(2) != QLatin1Char(':')) {
        return std::nullopt;
    }
    TypedTime typed;
    typed.hour = twoDigits(text, 0);
    typed.minute = twoDigits(text, 3);
    const bool hourShown = face.dial == Dial::TwelveHour ? typed.hour >= 1 && typed.hour <= 12
                                                         : typed.hour >= 0 && typed.hour <= 23;
    if (!hourShown || typed.minute < 0 || typed.minute > 59) {
        return std::nullopt;
    }
    qsizetype at = 5;
    if (at < text.size() && text.at(at) == QLatin1Char(':')) {
        const int second = twoDigits(text, at + 1);
        if (second < 0 || second > 59) {
            return std::nullopt;
        }
        typed.seconds = text.mid(at, 3);
        at += 3;
    }
    while (at < text.size() && text.at(at).isSpace()) {
        ++at;
    }
    const QString rest = text.mid(at);
    if (rest.isEmpty()) {
        return typed;
    }
    if (face.dial != Dial::TwelveHour) {
        return std::nullopt;
    }
    if (sameDesignator(rest, face.amText)) {
        typed.half = Half::Morning;
    } else if (sameDesignator(rest, face.pmText)) {
        typed.half = Half::Evening;
    } else {
        return std::nullopt;
    }
    return typed;
}

} // namespace

QString designatorOf(const QString &timeText)
{
    qsizetype at = 0;
    while (at < timeText.size()
           && ((timeText.at(at) >= QLatin1Char('0') && timeText.at(at) <= QLatin1Char('9'))
               || timeText.at(at) == QLatin1Char(':'))) {
        ++at;
    }
    return timeText.mid(at).trimmed();
}

ClockFace clockFaceOf(const QString &morningText, const QString &eveningText)
{
    ClockFace face;
    face.dial = dialOf(morningText);
    if (face.dial == Dial::TwelveHour) {
        face.amText = designatorOf(morningText);
        face.pmText = designatorOf(eveningText);
    }
    return face;
}

std::optional<QString> armedWakeTime(const QString &entry, const ClockFace &face)
{
    QString text = entry.trimmed();
    if (text.size() >= 2 && text.at(1) == QLatin1Char(':')) {
        text.prepend(QLatin1Char('0'));
    }
    const std::optional<TypedTime> typed = readTime(text, face);
    if (!typed) {
        return std::nullopt;
    }
    QString armed = text.left(5) + typed->seconds;
    if (typed->half != Half::Either) {
        armed += QLatin1Char(' ') + (typed->half == Half::Morning ? face.amText : face.pmText);
    }
    return armed;
}

std::optional<WakeMinute> wakeMinute(const QString &wakeTime, const ClockFace &face)
{
    const std::optional<TypedTime> typed = readTime(wakeTime, face);
    if (!typed) {
        return std::nullopt;
    }
    if (typed->half == Half::Either) {
        const int hour = face.dial == Dial::TwelveHour ? typed->hour % 12 : typed->hour;
        return WakeMinute{hour * 60 + typed->minute, face.dial};
    }
    const int evening = typed->half == Half::Evening ? minutesPerHalfDay : 0;
    return WakeMinute{typed->hour % 12 * 60 + typed->minute + evening, Dial::TwentyFourHour};
}

std::optional<int> shownMinute(const QString &timeText, const ClockFace &face)
{
    const QString designator = designatorOf(timeText);
    const QString clock = clockText(timeText);
    const std::optional<WakeMinute> shown =
        wakeMinute(designator.isEmpty() ? clock : clock + QLatin1Char(' ') + designator, face);
    if (!shown || shown->dial != Dial::TwentyFourHour) {
        return std::nullopt;
    }
    return shown->minute;
}

bool showsWakeMinute(const QString &timeText, const QString &wakeTime, const ClockFace &face)
{
    if (clockText(timeText).left(5) != wakeTime.left(5)) {
        return false;
    }
    const std::optional<WakeMinute> wake = wakeMinute(wakeTime, face);
    if (!wake || wake->dial == Dial::TwelveHour) {
        return true;
    }
    return shownMinute(timeText, face) == wake->minute;
}

Countdown wakeCountdown(const QString &timeText, const QString &wakeTime, const ClockFace &face)
{
    const Dial dial = dialOf(timeText);
    const std::optional<WakeMinute> wake = wakeMinute(wakeTime, face);
    const std::optional<int> shown = shownMinute(timeText, face);
    if (!wake || wake->dial == dial || !shown) {
        return countdown(clockText(timeText), wakeTime, dial);
    }
    const int length = dialMinutes(wake->dial);
    const int total = ((wake->minute - *shown - 1) % length + length) % length;
    return Countdown{total / 60, total % 60, total};
}

qint64 wallClock(const QDateTime &local)
{
    return local.date().toJulianDay() * 24 * 60 * msecsPerMinute
           + local.time().msecsSinceStartOfDay();
}

bool wakeMinutePassed(qint64 previous, qint64 current, const WakeMinute &wake)
{
    if (current <= previous) {
        return false;
    }
    const qint64 length = dialMinutes(wake.dial);
    // Wall-clock readings are never negative, so division rounds down here.
    const qint64 first = previous / msecsPerMinute;
    const qint64 last = current / msecsPerMinute;
    const qint64 ahead = ((wake.minute - first) % length + length) % length;
    return first + ahead <= last;
}
