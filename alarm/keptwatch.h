#pragma once

#include "alarmset.h"
#include "keptalarm.h"

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QList>
#include <QObject>
#include <QString>

// Tells of the kept alarm as another Korvel of the same user (on another display) writes it:
// the file and its folder are watched, as a replaced file is a new one each time.
class KeptAlarmWatch : public QObject
{
    Q_OBJECT

public:
    explicit KeptAlarmWatch(const QString &keptFile, QObject *parent = nullptr);

    // What this Korvel wrote or already follows: no news when the file says it.
    void known(const QByteArray &content) { m_known = content; }

signals:
    // The file says another alarm, whole and readable; what cannot be read is left to the
    // next start, which sets it aside.
    void written(const KeptAlarm &alarm);

private:
    void look();

    QString m_file;
    QByteArray m_known;
    QFileSystemWatcher m_watcher;
};

// Tells of the kept alarms (alarms.conf) as another writes them: another Korvel of the same
// user, or an alarm option run where no Korvel of its display runs.
class KeptAlarmsWatch : public QObject
{
    Q_OBJECT

public:
    explicit KeptAlarmsWatch(const QString &keptFile, QObject *parent = nullptr);

    // What this Korvel wrote: no news when the file says it.
    void known(const QByteArray &content) { m_known = content; }

signals:
    // The file says other alarms, every entry readable and of this Korvel's version; a damaged
    // or later one is left to the next start, as it is at a start.
    void written(const QList<Alarm> &alarms);

private:
    void look();

    QString m_file;
    QByteArray m_known;
    QFileSystemWatcher m_watcher;
};

// Whether a Korvel that keeps `shown` takes up what another wrote: when the user changed what
// matters there, or armed or stopped it; not when that one only rang or moved its ring on, as
// this one's own ring is due then and comes too.
bool followsKept(const KeptAlarm &shown, const KeptAlarm &written, const QDateTime &now);

class Clock;

// From now on each alarm `watch` tells of is shown through `show` where followsKept says so,
// `shown` being what this Korvel keeps; `keeper` writes none of it back.
void followKeptAlarm(KeptAlarmWatch &watch, AlarmKeeper &keeper, const Clock &clock,
                     std::function<KeptAlarm()> shown,
                     std::function<KeptAlarm(const KeptAlarm &)> show);
