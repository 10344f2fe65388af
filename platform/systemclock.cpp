#include "systemclock.h"

#include <QLocale>

// QLocale::system() reports the language of LC_NUMERIC, or of LANG when that is unset, so with
// LANG=C and LC_TIME=en_US.UTF-8 it reads as the C locale, whose clock has 24 hours.
SystemClock::SystemClock()
    : m_format(timeFormatFromLocale(
        QLocale(timeLocaleName(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_TIME"),
                               qEnvironmentVariable("LANG")))))
{}

double SystemClock::timeOfDay() const
{
    return timeOfDayOf(now());
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

QString SystemClock::timeText(double timeOfDay) const
{
    return formatTimeText(timeOfDay, m_format);
}

QString SystemClock::shortTimeText(double timeOfDay) const
{
    return formatShortTimeText(timeOfDay, m_format);
}
