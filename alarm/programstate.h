#pragma once

#include "settings/playerpathfile.h"

#include <QString>

// The state the alarm's stages share, one instance for the whole run; the fade keeps its own.
struct ProgramState : PlayerSetting
{
    QString SongPath;
    bool CountdownReady = false;
    bool SnoozeRunning = false;
    qint32 SnoozeTicks = 0;
};
