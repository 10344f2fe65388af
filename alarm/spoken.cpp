#include "spoken.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

struct Spoken
{
    Q_DECLARE_TR_FUNCTIONS(Spoken)
};

} // namespace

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

QString timeLeftInWords(int hours, int minutes, int seconds)
{
    // The panel's seconds run from 60 down to 1, so 00:04:60 is five whole minutes.
    const int wholeMinutes = std::max(0, ((hours * 60 + minutes) * 60 + seconds) / 60);
    if (wholeMinutes == 0) {
        return Spoken::tr("less than a minute left");
    }
    // English is the source language, with no catalogue of its own: its singular and its plural
    // are two source texts, each with every plural form of the other languages.
    const int wholeHours = wholeMinutes / 60;
    const int minutesLeft = wholeMinutes % 60;
    if (minutesLeft == 0) {
        return wholeHours == 1 ? Spoken::tr("%n hour left", nullptr, wholeHours)
                               : Spoken::tr("%n hours left", nullptr, wholeHours);
    }
    if (wholeHours == 0) {
        return minutesLeft == 1 ? Spoken::tr("%n minute left", nullptr, minutesLeft)
                                : Spoken::tr("%n minutes left", nullptr, minutesLeft);
    }
    //: The countdown in words: %1 is "%n hour(s)", %2 is "%n minute(s)".
    return Spoken::tr("%1 %2 left")
        .arg(wholeHours == 1 ? Spoken::tr("%n hour", nullptr, wholeHours)
                             : Spoken::tr("%n hours", nullptr, wholeHours),
             minutesLeft == 1 ? Spoken::tr("%n minute", nullptr, minutesLeft)
                              : Spoken::tr("%n minutes", nullptr, minutesLeft));
}

QString alarmSetName(const QString &wakeTime)
{
    //: The armed indicator, said by a screen reader; %1 is the wake-up time.
    return Spoken::tr("Alarm set for %1").arg(spokenWakeTime(wakeTime));
}

QString alarmRangName(const QString &wakeTime)
{
    return Spoken::tr("Alarm rang at %1").arg(spokenWakeTime(wakeTime));
}

QString alarmMissedName(const QString &wakeTime)
{
    return Spoken::tr("Alarm missed at %1").arg(spokenWakeTime(wakeTime));
}

QString alarmOffName()
{
    //: The indicator, said by a screen reader, while no alarm is set.
    return Spoken::tr("Alarm off");
}
