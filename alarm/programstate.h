#pragma once

#include "settings/playerpathfile.h"

#include <QString>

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
};
