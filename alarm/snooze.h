#pragma once

struct ProgramState;

inline constexpr int snoozeInterval = 300;

// Counts one tick toward the next snooze playback. Returns true when the song is due
// again; the caller plays it and then calls snoozePlayed().
bool snoozeStage(ProgramState &state, bool snoozeMode);

void snoozePlayed(ProgramState &state);
