#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// One device's settings as they stand: every channel's volume in the device's own units and
// its mute flag, under a name that stays the same while devices come and go.
struct DeviceSettings
{
    QString name;
    QList<quint32> channels;
    bool muted = false;

    friend bool operator==(const DeviceSettings &, const DeviceSettings &) = default;
};

// The computer's audio output devices. A level is 32 bits: the low half is the left
// channel's volume and the high half the right's, from 0 (silent) to 0xFFFF (full). No call
// waits for the devices: a level set is on its way when the call returns.
class DeviceVolume
{
public:
    virtual ~DeviceVolume() = default;

    // The number of devices at this moment.
    virtual int deviceCount() = 0;

    // Device numbers count from 0 in the order of the last deviceCount(). A level above 0
    // also clears the device's mute flag, so that it is heard; 0 leaves the flag alone.
    virtual void setVolume(int device, quint32 level) = 0;

    // Every device's settings as last known, with the levels set since.
    virtual QList<DeviceSettings> settings() = 0;

    // Gives each device named in `saved` those settings back; other devices are left alone.
    // Returns the entries still owed: those that found no device of their name and number of
    // channels, and those not yet known to be applied. A device that already has its entry's
    // settings owes nothing.
    virtual QList<DeviceSettings> restore(const QList<DeviceSettings> &saved) = 0;

    // The devices whose last level set is not yet known to be applied, by name.
    virtual QStringList unanswered() { return {}; }

    // Whether the devices are known yet; asking starts finding them if need be. Until they are,
    // deviceCount() and settings() tell of none, though there may be some.
    virtual bool known() { return true; }

    // Waits at most msecs for the devices to be known: for the end of the program, where no
    // later tick would find them.
    virtual void waitForDevices(int msecs) { Q_UNUSED(msecs); }
};
