#pragma once

#include <QString>

// Texts a screen reader says for what the window shows only in colours and digits.

// The countdown panel's hours, minutes and seconds in words, to the whole minute:
// "4 hours 49 minutes left". They change once a minute, so a reader is not told every second.
QString timeLeftInWords(int hours, int minutes, int seconds);

// The armed indicator's name: the alarm's state and, once it is set or has rung, its time as
// armed, without seconds.
QString alarmSetName(const QString &wakeTime);
// The time it rings at, without the seconds a user may have typed, and its AM or PM if typed.
QString spokenWakeTime(const QString &wakeTime);
QString alarmRangName(const QString &wakeTime);
QString alarmMissedName(const QString &wakeTime);
QString alarmOffName();
