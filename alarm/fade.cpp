#include "fade.h"

#include "programstate.h"

#include "platform/volume.h"

void setEveryDevice(DeviceVolume &volume, quint32 level)
{
    const int count = volume.deviceCount();
    for (int device = 0; device < count; ++device) {
        volume.setVolume(device, level);
    }
}

void armFade(ProgramState &state, DeviceVolume &volume)
{
    setEveryDevice(volume, 0);
    state.FadeArmed = true;
    state.FadeLevel = 0;
}

void fadeStage(ProgramState &state, DeviceVolume &volume)
{
    if (!state.FadeActive || !state.FadeArmed) {
        return;
    }
    setEveryDevice(volume, state.FadeLevel);
    state.FadeLevel += fadeStep;
    if (state.FadeLevel > 0xFCFCFCFDu) {
        state.FadeArmed = false;
        state.FadeActive = false;
        state.FadeLevel = 0;
    }
}

void UserVolumes::save(DeviceVolume &volume)
{
    m_saved = volume.settings();
    m_held = true;
}

bool UserVolumes::muteInForce(const ProgramState &state) const
{
    return m_held && state.FadeArmed && !state.FadeActive;
}

void UserVolumes::restoreIfMuted(const ProgramState &state, DeviceVolume &volume)
{
    // Nothing was saved where no device could be reached; asking again would only wait.
    if (muteInForce(state) && !m_saved.isEmpty()) {
        volume.restore(m_saved);
    }
    forget();
}

void UserVolumes::forget()
{
    m_saved.clear();
    m_held = false;
}
