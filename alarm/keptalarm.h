#pragma once

#include "repeat.h"

#include <QString>

#include <optional>

// The alarm as Korvel keeps it between runs.
struct KeptAlarm
{
    QString song;
    QString wakeTime;
    bool snooze = false;
    RepeatDays days;
    bool armed = false;
    // When an armed alarm rings next, so that a start after it can tell a late ring from a
    // missed one; none when it is not armed.
    QDateTime ring;

    bool operator==(const KeptAlarm &) const = default;
};

inline const QString keptAlarmFileName = QStringLiteral("alarm.conf");

// Far more than any song path and time need, so a larger file is not Korvel's.
constexpr qint64 maxKeptAlarmBytes = 64 * 1024;

// What start-up found: the alarm, or nothing on a first run or after a file was set aside, with
// the one line for standard error that says so.
struct KeptAlarmLoad
{
    std::optional<KeptAlarm> alarm;
    QString setAside;
};

// Reads the kept alarm without blocking on whatever stands at the name. A file that is not
// a readable regular file of at most maxKeptAlarmBytes, or not what saveKeptAlarm writes, is
// renamed beside itself.
KeptAlarmLoad loadKeptAlarm(const QString &fileName);

// The file's whole text, in QSettings' INI format.
QByteArray keptAlarmContent(const KeptAlarm &alarm);

// Replaces the file whole or not at all, making its private folder if needed; throws FileError
// and leaves the old file as it was.
void saveKeptAlarm(const QString &fileName, const KeptAlarm &alarm);

// Keeps the alarm and the autostart entry as the alarm changes: the file when anything in it
// changed, the entry while the kept alarm is armed.
class AlarmKeeper
{
public:
    AlarmKeeper(const QString &keptFile, const QString &autostartFile, const QString &program);

    // What start-up read, already kept.
    void found(const KeptAlarm &alarm) { m_kept = alarm; }

    // Throws FileError; what failed is tried again at the next change.
    void keep(const KeptAlarm &alarm);

private:
    QString m_keptFile;
    QString m_autostartFile;
    QString m_program;
    std::optional<KeptAlarm> m_kept;
    std::optional<bool> m_autostart;
};
