#include "countdown.h"

#include <QList>

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') {
        return u - '0';
    }
    if (u >= 'a' && u <= 'f') {
        return u - 'a' + 10;
    }
    if (u >= 'A' && u <= 'F') {
        return u - 'A' + 10;
    }
    return -1;
}

QString twoDigitsAtLeast(int value)
{
    const QString text = QString::number(value);
    return text.size() == 1 ? QLatin1Char('0') + text : text;
}

} // namespace

int fieldValue(const QString &field)
{
    qsizetype i = 0;
    while (i < field.size() && field.at(i) == QLatin1Char(' ')) {
        ++i;
    }
    bool negative = false;
    int base = 10;
    if (i < field.size() && field.at(i) == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i < field.size()
               && (field.at(i) == QLatin1Char('+') || field.at(i) == QLatin1Char('-'))) {
        negative = field.at(i) == QLatin1Char('-');
        ++i;
    }
    int value = 0;
    for (; i < field.size(); ++i) {
        const int digit = hexDigit(field.at(i));
        if (digit < 0 || digit >= base) {
            return value;
        }
        value = value * base + digit;
    }
    return negative ? -value : value;
}

Dial dialOf(const QString &timeText)
{
    // By code point: some designators, such as Adlam ones, lie outside the 16-bit range.
    for (const char32_t c : timeText.toUcs4()) {
        if (QChar::isLetter(c)) {
            return Dial::TwelveHour;
        }
    }
    return Dial::TwentyFourHour;
}

int dialMinutes(Dial dial)
{
    return dial == Dial::TwelveHour ? 12 * 60 : 24 * 60;
}

Countdown countdown(const QString &clockText, const QString &wakeTime, Dial dial)
{
    const int dialHours = dialMinutes(dial) / 60;
    const int ch = fieldValue(clockText.mid(0, 2));
    const int cm = fieldValue(clockText.mid(3, 2));
    int wh = fieldValue(wakeTime.mid(0, 2));
    const int wm = fieldValue(wakeTime.mid(3, 2));

    int m = 0;
    if (wm > cm) {
        m = wm - cm - 1;
    } else {
        m = wm - cm + 59;
        if (dial == Dial::TwelveHour) {
            wh = wh == 1 ? 12 : wh - 1;
        } else {
            wh = wh == 0 ? 23 : wh - 1;
        }
    }
    const int h = ch > wh ? dialHours - ch + wh : wh - ch;

    Countdown result{h, m, h * 60 + m};
    if (h < 0 || m < 0) {
        // Fields such as a wake-up hour of 00 on a 12-hour clock or a negative minute: show
        // the time left to the same point of the dial, which keeps the bar's range valid.
        const int length = dialMinutes(dial);
        result.total = (result.total % length + length) % length;
        result.hours = result.total / 60;
        result.minutes = result.total % 60;
    }
    return result;
}

int secondsLeft(const QString &timeText)
{
    const qsizetype colon = timeText.indexOf(QLatin1Char(':'), 4);
    if (colon < 0) {
        return 60;
    }
    return 60 - fieldValue(timeText.mid(colon + 1, 2));
}

QString countdownText(int hours, int minutes, int seconds)
{
    return twoDigitsAtLeast(hours) + QLatin1Char(':') + twoDigitsAtLeast(minutes) + QLatin1Char(':')
           + twoDigitsAtLeast(seconds);
}
