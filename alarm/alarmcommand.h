#pragma once

#include "repeat.h"
#include "wakeup.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// What the alarm options of Korvel's command line ask for. They act on the running Korvel
// when there is one, and otherwise on the kept alarms, and never open a window.
struct AddAlarm
{
    QString wakeTime; // in the armed form, as the clock writes it
    RepeatDays days;
    QString song;
    QString label;
    int snoozeMinutes = 0;

    bool operator==(const AddAlarm &) const = default;
};

struct ListAlarms
{
    bool operator==(const ListAlarms &) const = default;
};

struct ChangeAlarm
{
    enum class Change { Remove, Enable, Disable };
    Change change = Change::Remove;
    int number = 0;

    bool operator==(const ChangeAlarm &) const = default;
};

using AlarmCommand = std::variant<AddAlarm, ListAlarms, ChangeAlarm>;

// The parse of the command line: no alarm option (a plain start of Korvel), one command, or
// the one line that says why it was refused.
struct AlarmCommandParse
{
    std::optional<AlarmCommand> command;
    QString refusal;
};

// Reads the arguments after the program's name. Any alarm option makes the whole line a command,
// in which an option Korvel does not know, a second action, a time the clock never shows, a day
// it does not know or a snooze outside 0 to 60 minutes is refused. HH:MM is read on 24 hours,
// and the region's own form ("7:30 PM") is also taken.
AlarmCommandParse parseAlarmCommand(const QStringList &arguments, const QLocale &locale,
                                    const ClockFace &face);

// The days as the command line writes and reads them: "once", "daily", "weekdays" (the
// region's working days), or a comma list of "mon" to "sun".
QString daysWord(const RepeatDays &days, const QLocale &locale);
std::optional<RepeatDays> daysOfWord(const QString &word, const QLocale &locale);

// The wake-up time on 24 hours ("19:30"), as --list-alarms prints it; a time without AM or PM
// on a 12-hour dial rings twice a day and prints as its morning.
QString twentyFourHourText(const WakeMinute &wake);

struct Alarm;

// One line of --list-alarms: number, time on 24 hours, days, "on" or "off", name and song path,
// separated by tabs; a tab or line break in the name or path is printed as a blank, so that
// each alarm stays one line of six fields.
QString alarmListLine(const Alarm &alarm, const QLocale &locale, const ClockFace &face);
