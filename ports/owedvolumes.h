#pragma once

#include "volume.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>

// The volume Korvel may have left on a device it owes the user's settings: every channel
// between low and high, in the device's own units. Both 0 is Korvel's silence, whatever the
// mute flag; above it the fade, which clears the flag.
struct KorvelLevels
{
    quint32 low = 0;
    quint32 high = 0;

    friend bool operator==(const KorvelLevels &, const KorvelLevels &) = default;
};

// By device name; a device not named is at Korvel's silence.
using KorvelLevelsByName = QHash<QString, KorvelLevels>;

// Holds what Korvel owes outside Korvel's own process, so that it goes back to the devices
// however Korvel ends. Told the whole list each time it changes; an empty list: nothing owed.
// No call waits.
class OwedVolumesKeeper
{
public:
    virtual ~OwedVolumesKeeper() = default;

    virtual void keep(const QList<DeviceSettings> &owed, const KorvelLevelsByName &korvel) = 0;
};
