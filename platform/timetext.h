#pragma once

#include <QString>

class QLocale;

// What Korvel takes from a regional long time format: only what keeps the text in the
// "h:mm:ss" shape with ASCII digits and colons, so a typed wake-up time can equal it.
struct TimeFormat
{
    bool twelveHour = false;
    bool leadingZero = true;
    bool designatorFirst = false;
    QString amText;
    QString pmText;

    bool operator==(const TimeFormat &) const = default;
};

TimeFormat timeFormatFromLocale(const QLocale &locale);

QString formatTimeText(double timeOfDay, const TimeFormat &format);
