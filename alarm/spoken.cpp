#include "spoken.h"

#include <QStringList>

#include <algorithm>

namespace {

QString count(int value, const char *one, const char *many)
{
    return QString::number(value) + QLatin1Char(' ') + QLatin1String(value == 1 ? one : many);
}

} // namespace

QString timeLeftInWords(int hours, int minutes, int seconds)
{
    // The panel's seconds run from 60 down to 1, so 00:04:60 is five whole minutes.
    const int wholeMinutes = std::max(0, ((hours * 60 + minutes) * 60 + seconds) / 60);
    if (wholeMinutes == 0) {
        return QStringLiteral("less than a minute left");
    }
    QStringList parts;
    if (wholeMinutes >= 60) {
        parts << count(wholeMinutes / 60, "hour", "hours");
    }
    if (wholeMinutes % 60 != 0) {
        parts << count(wholeMinutes % 60, "minute", "minutes");
    }
    return parts.join(QLatin1Char(' ')) + QStringLiteral(" left");
}

// The trigger compares the first five characters only, so those are the time it rings at.
QString alarmSetName(const QString &wakeTime)
{
    return QStringLiteral("Alarm set for ") + wakeTime.left(5);
}

QString alarmRangName(const QString &wakeTime)
{
    return QStringLiteral("Alarm rang at ") + wakeTime.left(5);
}
