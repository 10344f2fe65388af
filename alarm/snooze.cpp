#include "snooze.h"

#include "programstate.h"

bool snoozeStage(ProgramState &state, bool snoozeMode, int interval)
{
    if (snoozeMode && state.SnoozeRunning) {
        ++state.SnoozeTicks;
    } else if (state.SnoozeRunning) {
        state.SnoozeRunning = false;
    }
    return state.SnoozeTicks >= interval;
}

void snoozePlayed(ProgramState &state)
{
    state.SnoozeTicks = 0;
}
