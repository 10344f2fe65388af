#pragma once

#include <QString>

class QLocale;

// What Korvel takes from a regional long time format: only what keeps the text in the
// "h:mm:ss" shape with ASCII digits and colons, so a typed wake-up time can equal it. The
// designator always follows the time, even where the region puts it first, so that the text
// begins with the hour.
struct TimeFormat
{
    bool twelveHour = false;
    bool leadingZero = true;
    QString amText;
    QString pmText;

    bool operator==(const TimeFormat &) const = default;
};

TimeFormat timeFormatFromLocale(const QLocale &locale);

// The locale that sets the time format, from the variables of those names: LC_ALL before
// LC_TIME before LANG, an empty one counting as unset, and "C" when none is set.
QString timeLocaleName(const QString &lcAll, const QString &lcTime, const QString &lang);

QString formatTimeText(double timeOfDay, const TimeFormat &format);
