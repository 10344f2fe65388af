#pragma once

#include <QString>

// Reads a two-character field as the wake-up time's fields are read: leading blanks,
// then "$" and hexadecimal digits or a signed decimal number. A field read only in part
// keeps the digits read so far without their sign; no digits at all give 0.
int fieldValue(const QString &field);

struct Countdown
{
    int hours = 0;
    int minutes = 0;
    int total = 0; // minutes left after the current minute, never negative
};

enum class Dial { TwelveHour, TwentyFourHour };

// A time text with an AM/PM designator counts on a 12-hour dial, any other on 24 hours.
Dial dialOf(const QString &timeText);

// The minutes a dial counts before it shows the same clock text again.
int dialMinutes(Dial dial);

Countdown countdown(const QString &clockText, const QString &wakeTime, Dial dial);

// Seconds left in the current minute, from 60 at a full minute down to 1.
int secondsLeft(const QString &timeText);

QString countdownText(int hours, int minutes, int seconds);
