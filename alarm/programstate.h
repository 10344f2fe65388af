#pragma once

#include "settings/playerpathfile.h"

#include <QString>

// The state the alarm's handlers share, one instance for the whole run.
struct ProgramState
{
    QString SongPath;
    QString PlayerPath;
    QString ProgramFolder;
    bool CountdownReady = false;
    bool SnoozeRunning = false;
    qint32 SnoozeTicks = 0;
    bool FadeActive = false;
    bool FadeArmed = false;
    quint32 FadeLevel = 0;
    StartupPlayerPath StoredPlayerPath;
};
