#pragma once

#include "ports/owedvolumes.h"
#include "ports/volume.h"
#include "volumestate.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

// Each channel rises by 0x0202 a step; the halves never carry into each other.
inline constexpr quint32 fadeStep = 0x02020202;
inline constexpr quint32 fullVolume = 0xFFFFFFFF;

// Results are not examined: a device that cannot be set is passed over.
void setEveryDevice(DeviceVolume &volume, quint32 level);

// The volume fade-in of a ring, from silence to 0xFCFCFCFC over 127 of the sound's ticks.
struct Fade
{
    // The first countdown tick of an arming mutes every device and arms the fade.
    void arm(DeviceVolume &volume);

    // One fade tick: applies the next level while the fade is both armed and triggered, and
    // returns to idle after the 127th level, 0xFCFCFCFC.
    void step(DeviceVolume &volume);

    // The user has stopped the song: the fade rises no further.
    void end();

    // The fade is in progress: the alarm fired.
    bool FadeActive = false;
    // The devices were muted for the current arming, so a fade may run.
    bool FadeArmed = false;
    // The next level the fade applies.
    quint32 FadeLevel = 0;
    // The devices as the fade's last step left them, and those found otherwise since: a device
    // turned or muted by hand while the fade rises is the user's, and the fade leaves it alone.
    // Both last until the next arming, so that the end of the alarm knows the fade's levels.
    QList<DeviceSettings> FadeLeft;
    QStringList FadeByHand;

private:
    bool takenByHand(const DeviceSettings &device);
};

// The devices' settings from just before Korvel muted them for an arming, so that the user's
// sound comes back once that silence is no longer needed. While it holds any, they are also in
// the state file, for a Korvel that is killed before it can give them back, and with the
// keeper, which gives them back however Korvel ends. They stay owed through the fade, until it
// has reached the user's own level on a device.
class UserVolumes
{
public:
    // Keeps what is owed in `stateFile` from now on; `owed` is what an earlier run left there.
    // `cannotKeep` says, once, that no place can keep it.
    void keepIn(VolumeStateFile stateFile, const QList<DeviceSettings> &owed,
                std::function<void(const QString &)> cannotKeep = {});

    // Tells `keeper` what is owed from now on, and each time that changes.
    void guardWith(OwedVolumesKeeper *keeper);

    // At the first countdown tick of an arming, before the devices are muted. A device already
    // at Korvel's silence (another Korvel's arming) owes the level that Korvel kept, if any:
    // its silence is never taken for the user's level.
    void save(DeviceVolume &volume);

    // The devices are silent for an arming and no fade has started since.
    bool muteInForce(const Fade &fade) const;

    // While Korvel's mute is in force, gives the saved settings back to the devices still at
    // Korvel's silence. Entries whose device is away stay owed. At the ring the entries stay
    // owed through the fade (see followFade); once it runs, gives them back to the devices
    // still at the fade's level. Outside an arming, as giveBackOwed().
    void restoreIfMuted(const Fade &fade, DeviceVolume &volume);

    // After each fade step: an entry is settled once the fade has reached the user's own level
    // on its device (a muted device's never), or the user has turned the device by hand; every
    // entry once the fade is over. The rest owe the fade's level of this moment.
    void followFade(const Fade &fade);

    // The fade was ended before its last level: what is owed stays owed, at the levels the fade
    // left, until the alarm is over.
    void fadeEnded();

    // From the ring until the alarm is over, the user's settings from before the arming are
    // kept, for every device the user has not turned by hand since; in memory only, since a
    // Korvel that ends meanwhile leaves a device the fade has passed at the fade's level.
    bool keepsRing() const { return m_ring; }

    // The alarm is over: every device still at a level Korvel left on it gets the user's
    // settings back; one that is away gets them once it returns.
    void alarmOver(DeviceVolume &volume);

    // The Quit button: every device whose settings Korvel keeps gets them back, every other
    // full volume.
    void giveBackOrFull(DeviceVolume &volume);

    bool fading() const { return m_fading; }

    // Outside an arming: gives back the entries of devices that have returned.
    void giveBackOwed(DeviceVolume &volume);

    // Korvel has set levels of its own, which the saved settings must not undo.
    void forget();

    // Korvel has asked for levels of its own: entries stay owed, and in the file, while their
    // device is away or still at Korvel's silence (a sound server that did not answer).
    void forgetOnceSet(DeviceVolume &volume);

    const QList<DeviceSettings> &owed() const { return m_saved; }

private:
    void giveBackNow(DeviceVolume &volume);
    void followUserLevels(const Fade &fade);
    void store();

    QList<DeviceSettings> m_saved;
    // The fade's levels on the devices of the entries; silence for a device not named.
    KorvelLevelsByName m_korvel;
    bool m_held = false;
    bool m_fading = false;
    // The user's settings to give back once the alarm is over, and the levels Korvel left on
    // their devices since.
    bool m_ring = false;
    QList<DeviceSettings> m_user;
    KorvelLevelsByName m_userKorvel;
    OwedVolumesKeeper *m_keeper = nullptr;
    // Set by the Quit button when some of its levels are not known to have arrived.
    bool m_leftForNextStart = false;
    VolumeStateFile m_stateFile;
    std::function<void(const QString &)> m_cannotKeep;
    bool m_toldCannotKeep = false;
};
