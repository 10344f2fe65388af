#include "fade.h"

#include "volumestate.h"

#include "ports/volume.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>
#include <utility>

void setEveryDevice(DeviceVolume &volume, quint32 level)
{
    const int count = volume.deviceCount();
    for (int device = 0; device < count; ++device) {
        volume.setVolume(device, level);
    }
}

void Fade::arm(DeviceVolume &volume)
{
    setEveryDevice(volume, 0);
    FadeArmed = true;
    FadeLevel = 0;
    FadeLeft.clear();
    FadeByHand.clear();
}

// Compared with what the fade's own last step left, not with the level it asked for. Quieter or
// muted since is the user's hand; louder is not, since a sound server that restarts brings its
// devices back at their defaults, and the fade must go on over them.
bool Fade::takenByHand(const DeviceSettings &device)
{
    if (FadeByHand.contains(device.name)) {
        return true;
    }
    const auto left = findDevice(FadeLeft, device.name);
    if (left == FadeLeft.cend() || left->channels.size() != device.channels.size()) {
        return false;
    }
    bool quieter = device.muted && !left->muted;
    for (qsizetype channel = 0; channel < device.channels.size(); ++channel) {
        quieter = quieter || device.channels.at(channel) < left->channels.at(channel);
    }
    if (quieter) {
        FadeByHand << device.name;
    }
    return quieter;
}

void Fade::step(DeviceVolume &volume)
{
    if (!FadeActive || !FadeArmed) {
        return;
    }
    const int count = volume.deviceCount();
    const QList<DeviceSettings> found = volume.settings();
    for (int device = 0; device < count; ++device) {
        if (device < found.size() && takenByHand(found.at(device))) {
            continue;
        }
        volume.setVolume(device, FadeLevel);
    }
    FadeLevel += fadeStep;
    if (FadeLevel > 0xFCFCFCFDu) {
        end();
    }
    // Read back rather than worked out, since how a level maps onto a device's channels is
    // the sound server's business. A hand that lands between the step and this reading is
    // taken for the step; the user's next turn is seen.
    FadeLeft = volume.settings();
}

void Fade::end()
{
    FadeArmed = false;
    FadeActive = false;
    FadeLevel = 0;
}

void UserVolumes::keepIn(VolumeStateFile stateFile, const QList<DeviceSettings> &owed,
                         std::function<void(const QString &)> cannotKeep)
{
    m_stateFile = std::move(stateFile);
    m_saved = owed;
    m_held = false;
    m_cannotKeep = std::move(cannotKeep);
    m_toldCannotKeep = false;
    if (m_keeper) {
        m_keeper->keep(m_saved, m_korvel);
    }
}

void UserVolumes::guardWith(OwedVolumesKeeper *keeper)
{
    m_keeper = keeper;
    if (m_keeper) {
        m_keeper->keep(m_saved, m_korvel);
    }
}

void UserVolumes::save(DeviceVolume &volume)
{
    // Entries owed from before are settled first, so the sinks are read as the user has them.
    giveBackOwed(volume);
    const QList<DeviceSettings> kept = m_stateFile.keptInAnyPlace();
    QList<DeviceSettings> saved;
    for (const DeviceSettings &device : volume.settings()) {
        // A fade still owing its device is Korvel's level too, never the user's.
        if (const auto earlier = findDevice(m_saved, device.name);
            earlier != m_saved.cend() && atKorvelLevel(device, m_korvel.value(device.name))) {
            saved << *earlier;
        } else if (const auto user = findDevice(m_user, device.name);
                   m_ring && user != m_user.cend()
                   && atKorvelLevel(device, m_userKorvel.value(device.name))) {
            saved << *user;
        } else if (!atKorvelSilence(device)) {
            saved << device;
        } else if (const auto other = findDevice(kept, device.name); other != kept.cend()) {
            saved << *other;
        }
    }
    for (const DeviceSettings &away : std::as_const(m_saved)) {
        if (findDevice(saved, away.name) == saved.cend()) {
            saved << away;
        }
    }
    m_saved = saved;
    m_korvel.clear();
    m_fading = false;
    m_held = true;
    m_ring = false;
    m_user = saved;
    m_userKorvel.clear();
    store();
}

bool UserVolumes::muteInForce(const Fade &fade) const
{
    return m_held && fade.FadeArmed && !fade.FadeActive;
}

void UserVolumes::restoreIfMuted(const Fade &fade, DeviceVolume &volume)
{
    if (m_fading) {
        giveBackNow(volume);
        return;
    }
    if (!m_held) {
        giveBackOwed(volume);
        return;
    }
    if (muteInForce(fade)) {
        giveBackNow(volume);
    } else if (fade.FadeArmed && fade.FadeActive) {
        // The ring: the fade starts from Korvel's silence, and the user's levels wait for it.
        m_held = false;
        m_fading = true;
        m_ring = true;
    } else {
        forget();
    }
}

void UserVolumes::followFade(const Fade &fade)
{
    if (!m_fading) {
        return;
    }
    followUserLevels(fade);
    if (!fade.FadeActive) {
        forget();
        return;
    }
    QList<DeviceSettings> owing;
    KorvelLevelsByName korvel;
    for (const DeviceSettings &entry : std::as_const(m_saved)) {
        if (fade.FadeByHand.contains(entry.name)) {
            continue;
        }
        const auto left = findDevice(fade.FadeLeft, entry.name);
        KorvelLevels levels = m_korvel.value(entry.name);
        if (left != fade.FadeLeft.cend() && !left->channels.isEmpty()) {
            const quint32 fadeLevel =
                *std::max_element(left->channels.begin(), left->channels.end());
            const bool reached = !entry.muted && !entry.channels.isEmpty()
                                 && std::all_of(entry.channels.begin(), entry.channels.end(),
                                                [&](quint32 user) { return user <= fadeLevel; });
            if (reached) {
                continue;
            }
            // Between the step before, which may not have reached the server yet, and this one.
            levels = {levels.high, fadeLevel};
        }
        owing << entry;
        if (levels.high > 0) {
            korvel.insert(entry.name, levels);
        }
    }
    if (owing != m_saved || korvel != m_korvel) {
        m_saved = owing;
        m_korvel = korvel;
        store();
    }
}

// A level the fade has not moved from is left as it was: the step before may still be on its
// way to the server.
void UserVolumes::followUserLevels(const Fade &fade)
{
    QList<DeviceSettings> kept;
    for (const DeviceSettings &entry : std::as_const(m_user)) {
        if (fade.FadeByHand.contains(entry.name)) {
            m_userKorvel.remove(entry.name);
            continue;
        }
        kept << entry;
        const auto left = findDevice(fade.FadeLeft, entry.name);
        if (left == fade.FadeLeft.cend() || left->channels.isEmpty()) {
            continue;
        }
        const quint32 fadeLevel = *std::max_element(left->channels.begin(), left->channels.end());
        const KorvelLevels levels = m_userKorvel.value(entry.name);
        if (fadeLevel != levels.high) {
            m_userKorvel.insert(entry.name, {levels.high, fadeLevel});
        }
    }
    m_user = kept;
}

void UserVolumes::fadeEnded()
{
    m_fading = false;
}

void UserVolumes::alarmOver(DeviceVolume &volume)
{
    if (!m_ring) {
        return;
    }
    m_ring = false;
    m_fading = false;
    m_held = false;
    const GiveBack back = giveBack(volume, m_user, m_userKorvel);
    // A device that is away returns at the level it had, which may be the fade's.
    m_saved = back.owed;
    m_korvel.clear();
    for (const DeviceSettings &entry : std::as_const(m_saved)) {
        if (m_userKorvel.contains(entry.name)) {
            m_korvel.insert(entry.name, m_userKorvel.value(entry.name));
        }
    }
    m_user.clear();
    m_userKorvel.clear();
    store();
}

void UserVolumes::giveBackOrFull(DeviceVolume &volume)
{
    // An idle Korvel may not have looked for the devices yet, and the program ends next.
    volume.waitForDevices(1000);
    const int count = volume.deviceCount();
    const QList<DeviceSettings> current = volume.settings();
    // From the ring on, the user's settings; before it, while the silence holds, what is owed.
    const GiveBack plan = m_ring ? planGiveBack(m_user, current, m_userKorvel)
                                 : planGiveBack(m_saved, current, m_korvel);
    for (int device = 0; device < count; ++device) {
        if (device >= current.size()
            || findDevice(plan.apply, current.at(device).name) == plan.apply.cend()) {
            volume.setVolume(device, fullVolume);
        }
    }
    if (!plan.apply.isEmpty()) {
        volume.restore(plan.apply);
    }
    m_ring = false;
    m_user.clear();
    m_userKorvel.clear();
    forgetOnceSet(volume);
}

void UserVolumes::giveBackOwed(DeviceVolume &volume)
{
    if (!m_held && !m_fading && !m_ring && !m_saved.isEmpty() && !m_leftForNextStart) {
        giveBackNow(volume);
    }
}

void UserVolumes::giveBackNow(DeviceVolume &volume)
{
    m_held = false;
    m_fading = false;
    const QList<DeviceSettings> before = m_saved;
    const KorvelLevelsByName levels = std::exchange(m_korvel, {});
    m_saved = giveBack(volume, m_saved, levels).owed;
    // A device that is away comes back at any level but Korvel's. One that is there still
    // reads Korvel's level until the server has answered for the give-back: that level is not
    // the user's, should an arming read it meanwhile.
    const QList<DeviceSettings> current = volume.settings();
    for (const DeviceSettings &entry : std::as_const(m_saved)) {
        if (levels.contains(entry.name) && findDevice(current, entry.name) != current.cend()) {
            m_korvel.insert(entry.name, levels.value(entry.name));
        }
    }
    if (m_saved != before || m_korvel != levels) {
        store();
    }
}

void UserVolumes::forget()
{
    const bool had = !m_saved.isEmpty() || m_held;
    m_saved.clear();
    m_korvel.clear();
    m_held = false;
    m_fading = false;
    if (had) {
        store();
    }
}

void UserVolumes::forgetOnceSet(DeviceVolume &volume)
{
    const QList<DeviceSettings> current = volume.settings();
    // A level on its way to a server that does not answer may never arrive.
    const QStringList unanswered = volume.unanswered();
    QList<DeviceSettings> unset;
    for (const DeviceSettings &entry : std::as_const(m_saved)) {
        const auto device = findDevice(current, entry.name);
        if (device == current.cend() || atKorvelLevel(*device, m_korvel.value(entry.name))
            || unanswered.contains(entry.name)) {
            unset << entry;
        }
    }
    const bool changed = unset != m_saved;
    m_saved = unset;
    m_held = false;
    m_fading = false;
    // What the Quit button could not set is the next start's to give back, not this end's.
    m_leftForNextStart = !m_saved.isEmpty();
    if (changed) {
        store();
    }
}

void UserVolumes::store()
{
    // The alarm matters more than its safety net: a file that cannot be written is noted and
    // the night goes on.
    if (m_keeper) {
        m_keeper->keep(m_saved, m_korvel);
    }
    const auto problem = m_stateFile.store(m_saved, m_korvel);
    if (!problem) {
        return;
    }
    qWarning().noquote()
        << QStringLiteral("korvel: cannot write the owed volumes: %1").arg(*problem);
    if (m_cannotKeep && !m_saved.isEmpty() && !std::exchange(m_toldCannotKeep, true)) {
        m_cannotKeep(
            //: %1 is the system's reason.
            QCoreApplication::translate(
                "Fade", "Korvel cannot keep your volumes in a file (%1). Should Korvel be "
                        "killed while the alarm is set, your audio outputs stay silent until "
                        "you turn them up yourself.")
                .arg(*problem));
    }
}
