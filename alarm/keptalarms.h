#pragma once

#include "alarmset.h"
#include "keptalarm.h"

#include <QByteArray>
#include <QList>
#include <QString>

inline const QString keptAlarmsFileName = QStringLiteral("alarms.conf");

// What the kept alarms file held, in the order of their numbers, with the one line for standard
// error when something in it was set aside or it is a later Korvel's.
struct KeptAlarmsLoad
{
    QList<Alarm> alarms;
    QString note;
    // A later Korvel wrote the file, which stays as it is: nothing is written over it.
    bool later = false;
};

// The alarms of a file's content, and the names of its groups that are no alarm this Korvel
// wrote. None for a content that is no INI text at all or of another version.
struct KeptAlarmsRead
{
    QList<Alarm> alarms;
    QStringList damaged;
};
std::optional<KeptAlarmsRead> keptAlarmsOf(const QByteArray &content);

// The file's whole text: a group for each alarm, readable and editable by a person.
QByteArray keptAlarmsContent(const QList<Alarm> &alarms);

// Today's one kept alarm as the first of several.
Alarm alarmOfKept(const KeptAlarm &kept);

// Reads alarms.conf in `folder` (ending with "/"), or when there is none, the one alarm of
// alarm.conf there as alarm 1. A damaged file is renamed beside itself; damaged entries among
// good ones go to a file beside it and the good ones stay.
KeptAlarmsLoad loadKeptAlarms(const QString &folder);

// Replaces alarms.conf in `folder` whole or not at all, making the folder if needed; throws
// FileError and leaves the old file as it was.
void saveKeptAlarms(const QString &folder, const QList<Alarm> &alarms);
