#include "timetext.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

constexpr qint64 msecsPerDay = 24 * 60 * 60 * 1000;

QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

// Values of 1 or more wrap to the next day.
qint64 msecsOfDay(double timeOfDay)
{
    const qint64 msecs = std::llround(timeOfDay * msecsPerDay) % msecsPerDay;
    return msecs < 0 ? msecs + msecsPerDay : msecs;
}

// The pattern's fields: quoted literals may hold letters such as 'h' that are not fields.
QString fieldsOf(const QString &pattern)
{
    QString fields;
    bool quoted = false;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (!quoted) {
            fields += c;
        }
    }
    return fields;
}

const QRegularExpression hourField(QStringLiteral("[hH]"));
const QRegularExpression designatorField(QStringLiteral("[aAB]"));

} // namespace

TimeFormat timeFormatFromLocale(const QLocale &locale)
{
    TimeFormat format;
    if (locale.language() == QLocale::C) {
        return format;
    }

    const QString fields = fieldsOf(locale.timeFormat(QLocale::LongFormat));
    const qsizetype hourAt = fields.indexOf(hourField);
    if (hourAt < 0) {
        return format;
    }

    // Qt writes the day period "B" of zh_TW's format as a letter B and its hours on 24 hours;
    // the region's clock counts 12 hours with its AM and PM texts.
    const bool hasDesignator = fields.contains(designatorField);
    const QChar hourLetter = fields.at(hourAt);
    format.twelveHour = hasDesignator && hourLetter == QLatin1Char('h');
    format.leadingZero = fields.mid(hourAt, 2) == QString(2, hourLetter);
    if (format.twelveHour) {
        format.amText = locale.amText();
        format.pmText = locale.pmText();
        const QString shortFields = fieldsOf(locale.timeFormat(QLocale::ShortFormat));
        const qsizetype shortHourAt = shortFields.indexOf(hourField);
        const qsizetype designatorAt = shortFields.indexOf(designatorField);
        format.designatorFirst = designatorAt >= 0 && designatorAt < shortHourAt;
        format.shortLeadingZero =
            shortHourAt >= 0 && shortFields.mid(shortHourAt, 2) == QStringLiteral("hh");
    }
    return format;
}

QString formatTimeText(double timeOfDay, const TimeFormat &format)
{
    const qint64 msecs = msecsOfDay(timeOfDay);
    const int seconds = int(msecs / 1000);
    const int hour = seconds / 3600;
    const int minute = seconds / 60 % 60;
    const int second = seconds % 60;

    int shownHour = hour;
    if (format.twelveHour) {
        shownHour = hour % 12 == 0 ? 12 : hour % 12;
    }
    const QString hourText = format.leadingZero ? twoDigits(shownHour) : QString::number(shownHour);
    const QString time =
        hourText + QLatin1Char(':') + twoDigits(minute) + QLatin1Char(':') + twoDigits(second);
    if (!format.twelveHour) {
        return time;
    }
    const QString &designator = hour < 12 ? format.amText : format.pmText;
    if (designator.isEmpty()) {
        return time;
    }
    return time + QLatin1Char(' ') + designator;
}

QString formatShortTimeText(double timeOfDay, const TimeFormat &format)
{
    const qint64 msecs = msecsOfDay(timeOfDay);
    const int minutes = int(msecs / 60000);
    const int hour = minutes / 60;
    const QString minuteText = twoDigits(minutes % 60);
    if (!format.twelveHour) {
        return twoDigits(hour) + QLatin1Char(':') + minuteText;
    }
    const int shownHour = hour % 12 == 0 ? 12 : hour % 12;
    const QString time =
        (format.shortLeadingZero ? twoDigits(shownHour) : QString::number(shownHour))
        + QLatin1Char(':') + minuteText;
    const QString &designator = hour < 12 ? format.amText : format.pmText;
    if (designator.isEmpty()) {
        return time;
    }
    return format.designatorFirst ? designator + QLatin1Char(' ') + time
                                  : time + QLatin1Char(' ') + designator;
}

QString timeLocaleName(const QString &lcAll, const QString &lcTime, const QString &lang)
{
    for (const QString *name : {&lcAll, &lcTime, &lang}) {
        if (!name->isEmpty()) {
            return *name;
        }
    }
    return QStringLiteral("C");
}
