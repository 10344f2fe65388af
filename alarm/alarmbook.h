#pragma once

#include "alarmset.h"
#include "repeat.h"
#include "volumestate.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class AlarmKeeper;
class AlarmNotices;
class AlarmSession;
class AlarmTone;
class KeptAlarmsWatch;
class Clock;
class DeviceVolume;
class Launcher;
class MediaPlayers;
class Notifier;
class OtherPlayers;
class OwedVolumesKeeper;
class SleepInhibitor;
class SoundStreams;
class Ticker;
class WakeAbility;
class WakeAlarm;
struct AlarmOutputs;
class WakeShares;

// What each alarm has of its own from the system: the player it starts, its two beats, and the
// notifier its notifications go through. Without a notifier the book makes no notifications for
// the alarm: someone else (the window) tells of it.
struct OwnAlarmServices
{
    std::unique_ptr<Launcher> launcher;
    std::unique_ptr<Ticker> clockTicker;
    std::unique_ptr<Ticker> fadeTicker;
    std::unique_ptr<Notifier> notifier;
};

// Shared by all alarms; the wake timer and the sleep hold through the book, which follows the
// earliest ring of all.
struct SharedAlarmServices
{
    Clock &clock;
    DeviceVolume &volume;
    SleepInhibitor &sleepInhibitor;
    WakeAlarm &wakeAlarm;
    WakeAbility &wakeAbility;
    AlarmTone &alarmTone;
    SoundStreams &streams;
    // The window's, for the alarm it tells of itself.
    Notifier &notifier;
};

// A new alarm as the list or the command line asks for it.
struct AlarmDraft
{
    // As typed, in the region's form or 24-hour.
    QString wakeTime;
    RepeatDays days;
    QString song;
    QString label;
    // 0 is no snooze.
    int snoozeMinutes = 0;
    bool on = true;
};

// The window's blank alarm: no wake-up time, no song, and off. It is not kept, and the list
// and the command line count it as no alarm.
bool isBlankAlarm(const Alarm &alarm);

// What a change did: the alarm's number, or why it was refused (empty when it was done).
struct AlarmBookChange
{
    int number = 0;
    QString refusal;
};

// The user's alarms, each an AlarmSession of its own with its own player, beats, song, days,
// snooze and notifications, all on one player path. They share the outputs (one fade, one
// record of the volumes owed), the wake timer and the sleep hold, which follow the earliest
// ring of all, and the kept file.
class AlarmBook : public QObject
{
    Q_OBJECT

public:
    // `makeOwn` is asked once for each alarm the book makes.
    AlarmBook(const SharedAlarmServices &shared, std::function<OwnAlarmServices()> makeOwn,
              QObject *parent = nullptr);
    ~AlarmBook() override;
    AlarmBook(const AlarmBook &) = delete;
    AlarmBook &operator=(const AlarmBook &) = delete;

    // Reads alarms.conf in `folder` (ending with "/"), or alarm.conf there as alarm 1, and
    // keeps the alarms there at each change from then on. With none, alarm 1 is made, off and
    // empty, so that a window has an alarm to show. Returns the one line for standard error,
    // or nothing.
    QString load(const QString &folder);
    // alarm.conf and the autostart entry (while any alarm is on) through `keeper`, which keeps
    // the first alarm as a Korvel of one alarm does.
    void keepFirstWith(AlarmKeeper *keeper);
    // After the window is up: the alarms kept as on arm again, through Start Alarm's checks.
    void armKept();
    // Tells `watch` of each write of alarms.conf, so that it is no news to this book.
    void watchedBy(KeptAlarmsWatch *watch) { m_watch = watch; }
    // Takes up the alarms another wrote into alarms.conf, writing nothing back: what changed
    // there since this book last kept or followed it is added, removed (a ringing or snoozing
    // one stops, as a remove in the list does) or changed here; one switched on there arms
    // through the checks of a start. Returns a line for standard error for each alarm that
    // stays off as it was refused.
    QStringList follow(const QList<Alarm> &kept);

    // Every alarm in number order, `ring` filled for those that are on.
    QList<Alarm> alarms() const;
    std::optional<Alarm> alarm(int number) const;
    // The alarm's session; nullptr when there is no such alarm.
    AlarmSession *session(int number) const;
    // The lowest number's session, which a window shows by default; never nullptr after load.
    AlarmSession *firstSession() const;
    // 0 for a session that is none of the book's.
    int numberOf(const AlarmSession *session) const;
    // The alarm's own notifications; nullptr when the book makes none for it.
    AlarmNotices *notices(int number) const;
    // The alarm that rings or plays its snooze round first, with that time as its `ring`.
    std::optional<Alarm> nextToRing() const;

    // Adds an alarm; one that is on is refused when it would ring in the same minute as
    // another that is on (the refusal names it), or when it cannot ring (the first reason).
    AlarmBookChange add(const AlarmDraft &draft);
    // Switches an alarm on (through its session's checks, without a prompt) or off.
    AlarmBookChange setOn(int number, bool on);
    // The label and the snooze length of an alarm (1 to 60 minutes; 0 leaves snooze off).
    bool setLabel(int number, const QString &label);
    bool setSnoozeMinutes(int number, int minutes);
    // Refused (false) for an unknown number. The last alarm leaves a blank one in its place, as
    // at a first start, which a window shows; a blank alone is not removed.
    bool remove(int number);

    // Why `session`, armed now as it is, would ring in the same minute as another alarm that
    // is on; empty when it would not.
    QString clashOf(const AlarmSession *session) const;

    // The same for every alarm: the player program, the media players a ring pauses, where the
    // owed volumes are kept and who guards them.
    void setPlayerPath(const QString &path);
    void pauseOtherPlayersWith(MediaPlayers &players);
    void guardVolumesWith(OwedVolumesKeeper &keeper);
    void keepVolumesIn(VolumeStateFile stateFile, const QList<DeviceSettings> &owed,
                       std::function<void(const QString &)> cannotKeep);
    // Korvel ends: the user's volumes while Korvel's silence is in force.
    void giveVolumesBack();
    // The times as typed so far go into alarms.conf too (alarm.conf is the first session's).
    void keepSettled();
    // The clock was set or the time zone changed.
    void clockChanged();

signals:
    void added(int number);
    // Just before the alarm's session goes: a window that shows it turns to another.
    void removing(int number);
    void removed(int number);
    // Any of the alarm's fields, it went on or off, or it rang.
    void changed(int number);
    // The next ring of all moved, or another alarm rings next.
    void nextChanged();
    // An alarm's notification was clicked; with the desktop's token for raising the window.
    void windowWanted(const QString &activationToken);
    // The alarms could not be kept; text is the error box's. Once until keeping works again.
    void keepingFailed(const QString &text);

private:
    struct Entry;
    Entry &make(int number);
    const Entry *entryOf(const AlarmSession *session) const;
    void alarmChanged(int number);
    void keep(bool settled);
    void followOutputs();
    void followNext();
    QString switchOn(AlarmSession &session);
    QStringList takeUp(const QList<Alarm> &kept);
    Alarm alarmOf(const Entry &entry) const;

    SharedAlarmServices m_shared;
    std::function<OwnAlarmServices()> m_makeOwn;
    std::unique_ptr<AlarmOutputs> m_outputs;
    // Paused by the first of the rings, played again once the last is over; none is Korvel's.
    std::unique_ptr<OtherPlayers> m_otherPlayers;
    std::unique_ptr<WakeShares> m_wakeShares;
    std::map<int, std::unique_ptr<Entry>> m_entries;
    QString m_folder;
    QString m_playerPath;
    AlarmKeeper *m_firstKeeper = nullptr;
    bool m_loading = false;
    bool m_spreadingPath = false;
    // Alarms kept as on are not armed yet: until they are, the file stays as it is.
    bool m_armingKept = false;
    bool m_keepingFailed = false;
    // Within follow(): the file is another's, which this book does not write back.
    bool m_following = false;
    KeptAlarmsWatch *m_watch = nullptr;
    std::optional<QList<Alarm>> m_kept;
    // A later Korvel's alarms.conf stays as it is.
    bool m_laterFile = false;
    std::optional<Alarm> m_next;
};
