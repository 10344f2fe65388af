#include "snooze.h"

#include "programstate.h"

bool snoozeStage(ProgramState &state, bool snoozeMode)
{
    if (snoozeMode && state.SnoozeRunning) {
        ++state.SnoozeTicks;
    } else if (state.SnoozeRunning) {
        state.SnoozeRunning = false;
    }
    return state.SnoozeTicks == snoozeInterval;
}

void snoozePlayed(ProgramState &state)
{
    state.SnoozeTicks = 0;
}
