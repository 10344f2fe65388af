#pragma once

#include "repeat.h"

#include <QByteArray>
#include <QString>

#include <functional>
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

class KeptAlarmWatch;

inline const QString keptAlarmFileName = QStringLiteral("alarm.conf");

// Far more than any song path and time need, so a larger file is not Korvel's.
constexpr qint64 maxKeptAlarmBytes = 64 * 1024;

// What start-up found: the alarm, or nothing on a first run, after a file was set aside, or
// beside a later Korvel's file, with the one line for standard error that says so.
struct KeptAlarmLoad
{
    std::optional<KeptAlarm> alarm;
    QString setAside;
    // A later Korvel wrote the file, which stays as it is until this one has an alarm to keep.
    bool later = false;
};

// What stands at a kept file's name: the content of a plain, readable file of at most
// maxKeptAlarmBytes, or why it holds none.
struct KeptFileRead
{
    QByteArray content;
    std::optional<QString> failure;
    bool absent = false;
};
KeptFileRead readKeptFile(const QString &fileName);

// A free name beside the file to set it aside as, so that an earlier damaged file is not lost
// either.
QString asideName(const QString &fileName);

// Whether a file's version value is a later Korvel's than `known`.
bool isLaterVersionText(const std::optional<QString> &version, int known);

// "true" or "false", as the kept files write a flag.
std::optional<bool> keptFlag(const std::optional<QString> &value);

// Reads the kept alarm without blocking on whatever stands at the name, and through no other
// file. A file that is not a readable regular file of at most maxKeptAlarmBytes, or not what
// saveKeptAlarm or a later Korvel writes, is renamed beside itself.
KeptAlarmLoad loadKeptAlarm(const QString &fileName);

// The alarm a file's content keeps, if it is one this Korvel wrote.
std::optional<KeptAlarm> keptAlarmOf(const QByteArray &content);

// The file's whole text, in QSettings' INI format.
QByteArray keptAlarmContent(const KeptAlarm &alarm);

// Replaces the file whole or not at all, making its private folder if needed; throws FileError
// and leaves the old file as it was.
void saveKeptAlarm(const QString &fileName, const KeptAlarm &alarm);

// Keeps the alarm and the autostart entry as the alarm changes in a way that matters: the file
// when it is armed or stopped, or its song, days, snooze mode or ring change, and when the user
// leaves the wake-up box; not at each key typed there. The entry while the kept alarm is armed.
class AlarmKeeper
{
public:
    // Writes a file whole or not at all, making its private folder; throws FileError.
    using Write = std::function<void(const QString &fileName, const QByteArray &content)>;

    AlarmKeeper(const QString &keptFile, const QString &autostartFile, const QString &program,
                Write write = {});

    // What start-up read, or the alarm it starts with when it read none: kept already. Beside
    // a later Korvel's file, that file and the autostart entry stay until a change that
    // matters.
    void found(const KeptAlarm &alarm, bool laterFile = false);

    // Throws FileError; what failed is tried again at the next change. `settled` once the user
    // has left the wake-up box: the time typed is kept too.
    void keep(const KeptAlarm &alarm, bool settled = false);

    // Other alarms than the kept one are on: the autostart entry stays while any is.
    void setOthersOn(bool on);

    // Tells `watch` of each write, so that it is no news to this Korvel.
    void watchedBy(KeptAlarmWatch *watch) { m_watch = watch; }

    // Takes up what another Korvel wrote: `show` shows it and returns the alarm this one then
    // keeps, written already, so nothing is written meanwhile nor written back.
    void follow(const std::function<KeptAlarm()> &show);
    // Within follow(): what changes now is the other Korvel's, which it has kept itself.
    bool following() const { return m_following; }

private:
    void followAutostart(bool armed);

    QString m_keptFile;
    QString m_autostartFile;
    QString m_program;
    Write m_write;
    std::optional<KeptAlarm> m_kept;
    std::optional<bool> m_autostart;
    bool m_laterFile = false;
    bool m_following = false;
    bool m_othersOn = false;
    KeptAlarmWatch *m_watch = nullptr;
};
