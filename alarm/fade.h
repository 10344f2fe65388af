#pragma once

#include <QtGlobal>

struct ProgramState;
class DeviceVolume;

// Each channel rises by 0x0202 a step; the halves never carry into each other.
inline constexpr quint32 fadeStep = 0x02020202;
inline constexpr quint32 fullVolume = 0xFFFFFFFF;

// Results are not examined: a device that cannot be set is passed over.
void setEveryDevice(DeviceVolume &volume, quint32 level);

// The first countdown tick of an arming mutes every device and arms the fade.
void armFade(ProgramState &state, DeviceVolume &volume);

// One fade tick: applies the next level while the fade is both armed and triggered, and
// returns to idle after the 127th level, 0xFCFCFCFC.
void fadeStage(ProgramState &state, DeviceVolume &volume);
