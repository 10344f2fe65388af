#pragma once

#include "countdown.h"

#include <QDateTime>
#include <QString>

#include <optional>

// What a clock shows besides the hours, minutes and seconds: its dial, and on 12 hours the
// designators its time text writes after the time.
struct ClockFace
{
    Dial dial = Dial::TwentyFourHour;
    QString amText;
    QString pmText;

    bool operator==(const ClockFace &) const = default;
};

// The text a time text writes after the hours, minutes and seconds, without the blank.
QString designatorOf(const QString &timeText);

// The face of the clock whose time texts of a morning and of an evening these are.
ClockFace clockFaceOf(const QString &morningText, const QString &eveningText);

// Where the alarm rings: a minute on a dial. A time typed with its AM or PM rings once a day,
// so it counts on the 24-hour dial even where the clock shows 12 hours.
struct WakeMinute
{
    int minute = 0;
    Dial dial = Dial::TwentyFourHour;

    bool operator==(const WakeMinute &) const = default;
};

// The wake-up time as arming leaves it, when the clock shows it: hours and minutes, the
// seconds if typed, and on 12 hours the designator if typed, written as the clock writes
// them ("7:30pm" becomes "07:30 PM"). Blanks around the entry do not count; any other text
// after the time means the clock never shows it.
std::optional<QString> armedWakeTime(const QString &entry, const ClockFace &face);

// The minute of a wake-up time in the armed form, whose first five characters are the clock
// text it rings at: hours 01 to 12 on a 12-hour dial, 00 to 23 on 24 hours, minutes 00 to 59.
std::optional<WakeMinute> wakeMinute(const QString &wakeTime, const ClockFace &face);

// The minute of the day, from 0 to 1439, that a time text shows.
std::optional<int> shownMinute(const QString &timeText, const ClockFace &face);

// Whether the clock, showing this time text, is in the wake-up minute: its clock text, and for
// a time typed with its AM or PM, that half of the day.
bool showsWakeMinute(const QString &timeText, const QString &wakeTime, const ClockFace &face);

// The countdown as the clock's dial reads the fields, or, for a time typed with its AM or PM,
// the time left to that minute of the day.
Countdown wakeCountdown(const QString &timeText, const QString &wakeTime, const ClockFace &face);

// The local clock's reading as it is shown, in milliseconds from a fixed day: an hour that
// daylight saving skips or repeats is a step forward or back here, not a second.
qint64 wallClock(const QDateTime &local);

// Whether the wall clock went through the wake-up minute from one reading to the next, the
// minutes of both readings included, however far it moved forward. A clock that stands still
// or goes back passes over nothing.
bool wakeMinutePassed(qint64 previous, qint64 current, const WakeMinute &wake);
