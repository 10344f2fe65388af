#include "fade.h"

#include "programstate.h"

#include "volumestate.h"

#include "platform/sound/volume.h"

#include <QDebug>

#include <algorithm>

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
    state.FadeLeft.clear();
    state.FadeByHand.clear();
}

namespace {

// Compared with what the fade's own last step left, not with the level it asked for: a device
// found otherwise was changed by someone else since, and that someone is the user.
bool takenByHand(ProgramState &state, const DeviceSettings &device)
{
    if (state.FadeByHand.contains(device.name)) {
        return true;
    }
    const auto left = std::find_if(state.FadeLeft.cbegin(), state.FadeLeft.cend(),
                                   [&](const DeviceSettings &d) { return d.name == device.name; });
    if (left == state.FadeLeft.cend() || *left == device) {
        return false;
    }
    state.FadeByHand << device.name;
    return true;
}

} // namespace

void fadeStage(ProgramState &state, DeviceVolume &volume)
{
    if (!state.FadeActive || !state.FadeArmed) {
        return;
    }
    const int count = volume.deviceCount();
    const QList<DeviceSettings> found = volume.settings();
    for (int device = 0; device < count; ++device) {
        if (device < found.size() && takenByHand(state, found.at(device))) {
            continue;
        }
        volume.setVolume(device, state.FadeLevel);
    }
    state.FadeLevel += fadeStep;
    if (state.FadeLevel > 0xFCFCFCFDu) {
        state.FadeArmed = false;
        state.FadeActive = false;
        state.FadeLevel = 0;
        state.FadeLeft.clear();
        state.FadeByHand.clear();
        return;
    }
    // Read back rather than worked out, since how a level maps onto a device's channels is
    // the sound server's business.
    state.FadeLeft = volume.settings();
}

void UserVolumes::keepIn(const QString &stateFile, const QList<DeviceSettings> &owed)
{
    m_stateFile = stateFile;
    m_saved = owed;
    m_held = false;
}

void UserVolumes::save(DeviceVolume &volume)
{
    // Entries owed from before are settled first, so the sinks are read as the user has them.
    giveBackOwed(volume);
    QList<DeviceSettings> saved = volume.settings();
    for (const DeviceSettings &away : std::as_const(m_saved)) {
        if (std::none_of(saved.begin(), saved.end(),
                         [&](const DeviceSettings &d) { return d.name == away.name; })) {
            saved << away;
        }
    }
    m_saved = saved;
    m_held = true;
    store();
}

bool UserVolumes::muteInForce(const ProgramState &state) const
{
    return m_held && state.FadeArmed && !state.FadeActive;
}

void UserVolumes::restoreIfMuted(const ProgramState &state, DeviceVolume &volume)
{
    if (!m_held) {
        return;
    }
    if (muteInForce(state)) {
        giveBackNow(volume);
    } else {
        forget();
    }
}

void UserVolumes::giveBackOwed(DeviceVolume &volume)
{
    if (!m_held && !m_saved.isEmpty()) {
        giveBackNow(volume);
    }
}

void UserVolumes::giveBackNow(DeviceVolume &volume)
{
    m_held = false;
    const QList<DeviceSettings> before = m_saved;
    m_saved = giveBack(volume, m_saved).owed;
    if (m_saved != before) {
        store();
    }
}

void UserVolumes::forget()
{
    const bool had = !m_saved.isEmpty() || m_held;
    m_saved.clear();
    m_held = false;
    if (had) {
        store();
    }
}

void UserVolumes::store()
{
    if (m_stateFile.isEmpty()) {
        return;
    }
    // The alarm matters more than its safety net: a file that cannot be written is noted and
    // the night goes on.
    if (const auto problem = storeVolumeState(m_stateFile, m_saved)) {
        qWarning().noquote()
            << QStringLiteral("korvel: cannot write %1: %2").arg(m_stateFile, *problem);
    }
}
