#include "systemclock.h"

#include <QLocale>
#include <QTime>

// QLocale::system() takes its language from LC_NUMERIC, so with LANG=C and LC_TIME set it
// would report the C locale while the time format is another's.
SystemClock::SystemClock()
    : m_format(timeFormatFromLocale(
        QLocale(timeLocaleName(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_TIME"),
                               qEnvironmentVariable("LANG")))))
{}

double SystemClock::timeOfDay() const
{
    return QTime::currentTime().msecsSinceStartOfDay() / 86400000.0;
}

QString SystemClock::timeText(double timeOfDay) const
{
    return formatTimeText(timeOfDay, m_format);
}
