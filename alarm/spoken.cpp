#include "spoken.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

QString count(int value, const char *one, const char *many)
{
    return QString::number(value) + QLatin1Char(' ') + QLatin1String(value == 1 ? one : many);
}

// The time it rings at, without the seconds a user may have typed, and its AM or PM if typed.
QString spokenWakeTime(const QString &wakeTime)
{
    static const QRegularExpression clock(QStringLiteral("(\\d\\d:\\d\\d)(:\\d\\d)?"));
    const QRegularExpressionMatch match = clock.match(wakeTime);
    if (!match.hasMatch()) {
        return wakeTime.trimmed();
    }
    QString designator = wakeTime;
    designator.remove(match.capturedStart(), match.capturedLength());
    designator = designator.trimmed();
    return designator.isEmpty() ? match.captured(1)
                                : match.captured(1) + QLatin1Char(' ') + designator;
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

QString alarmSetName(const QString &wakeTime)
{
    return QStringLiteral("Alarm set for ") + spokenWakeTime(wakeTime);
}

QString alarmRangName(const QString &wakeTime)
{
    return QStringLiteral("Alarm rang at ") + spokenWakeTime(wakeTime);
}

QString alarmMissedName(const QString &wakeTime)
{
    return QStringLiteral("Alarm missed at ") + spokenWakeTime(wakeTime);
}
