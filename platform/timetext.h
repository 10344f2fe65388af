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
    // How the region writes a time in short, as the window shows it: its designator before the
    // time ("오후 8:13") or after it ("8:13 PM"), and the hour with or without its zero.
    bool designatorFirst = false;
    bool shortLeadingZero = false;

    bool operator==(const TimeFormat &) const = default;
};

TimeFormat timeFormatFromLocale(const QLocale &locale);

// The locale that sets the time format, from the variables of those names: LC_ALL before
// LC_TIME before LANG, an empty one counting as unset, and "C" when none is set.
QString timeLocaleName(const QString &lcAll, const QString &lcTime, const QString &lang);

QString formatTimeText(double timeOfDay, const TimeFormat &format);

// The hours and minutes as the window shows them: "hh:mm" on 24 hours, and on 12 hours the
// region's own short form with its AM or PM ("8:13 PM"), so a morning is told from an evening.
QString formatShortTimeText(double timeOfDay, const TimeFormat &format);
