#pragma once

struct ProgramState;

inline constexpr int snoozeInterval = 300;

// Counts one tick toward the next snooze playback, `interval` ticks after the last. Returns
// true when the song is due again; the caller plays it and then calls snoozePlayed().
bool snoozeStage(ProgramState &state, bool snoozeMode, int interval = snoozeInterval);

void snoozePlayed(ProgramState &state);
