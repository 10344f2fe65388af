#pragma once

#include "platform/volume.h"

#include <QList>
#include <QtGlobal>

struct ProgramState;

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

// The devices' settings from just before Korvel muted them for an arming, so that the user's
// sound comes back once that silence is no longer needed.
class UserVolumes
{
public:
    // At the first countdown tick of an arming, before the devices are muted.
    void save(DeviceVolume &volume);

    // The devices are silent for an arming and no fade has started since.
    bool muteInForce(const ProgramState &state) const;

    // While Korvel's mute is in force, gives the saved settings back. Either way they are
    // dropped: once the alarm is stopped or has fired, no later moment needs them.
    void restoreIfMuted(const ProgramState &state, DeviceVolume &volume);

    // Korvel has set levels of its own, which the saved settings must not undo.
    void forget();

private:
    QList<DeviceSettings> m_saved;
    bool m_held = false;
};
