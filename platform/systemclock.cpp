#include "systemclock.h"

#include <QLocale>
#include <QTime>

SystemClock::SystemClock() : m_format(timeFormatFromLocale(QLocale::system())) {}

double SystemClock::timeOfDay() const
{
    return QTime::currentTime().msecsSinceStartOfDay() / 86400000.0;
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

QString SystemClock::timeText(double timeOfDay) const
{
    return formatTimeText(timeOfDay, m_format);
}
