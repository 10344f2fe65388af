#pragma once

#include "ports/volume.h"
#include "settings/playerpathfile.h"

#include <QList>
#include <QString>
#include <QStringList>

// The state the alarm's handlers share, one instance for the whole run.
struct ProgramState : PlayerSetting
{
    QString SongPath;
    bool CountdownReady = false;
    bool SnoozeRunning = false;
    qint32 SnoozeTicks = 0;
    bool FadeActive = false;
    bool FadeArmed = false;
    quint32 FadeLevel = 0;
    // The devices as the fade's last step left them, and those found otherwise since: a device
    // turned or muted by hand while the fade rises is the user's, and the fade leaves it alone.
    QList<DeviceSettings> FadeLeft;
    QStringList FadeByHand;
};
