#pragma once

#include "ports/volume.h"

#include <QList>
#include <QMap>
#include <QPair>

#include <algorithm>
#include <utility>

// Devices whose levels and mute flags can be read back; the count can change between calls.
// Device n is named "device n", and its one channel holds its level.
class FakeVolume : public DeviceVolume
{
public:
    int deviceCount() override { return count; }
    void setVolume(int device, quint32 level) override
    {
        // Sent after a give-back still on its way, so applied after it.
        onTheWay.removeIf([&](const DeviceSettings &sent) { return sent.name == nameOf(device); });
        levels[device] = level;
        if (level != 0) {
            muted[device] = false;
        }
        history << qMakePair(device, level);
    }
    QList<DeviceSettings> settings() override
    {
        QList<DeviceSettings> all;
        for (int device = 0; device < count; ++device) {
            all << DeviceSettings{nameOf(device), {levels.value(device)}, muted.value(device)};
        }
        return all;
    }
    QList<DeviceSettings> restore(const QList<DeviceSettings> &saved) override
    {
        restores << saved;
        QList<DeviceSettings> owed;
        for (const DeviceSettings &device : saved) {
            bool found = false;
            for (int present = 0; present < count; ++present) {
                if (nameOf(present) != device.name || device.channels.size() != 1) {
                    continue;
                }
                found = true;
                if (!lagging) {
                    levels[present] = device.channels.value(0);
                    muted[present] = device.muted;
                    continue;
                }
                // Owed until answered, as a sound server's give-back is; sent once.
                if (settings().at(present) != device) {
                    owed << device;
                    if (std::none_of(
                            onTheWay.cbegin(), onTheWay.cend(),
                            [&](const DeviceSettings &sent) { return sent.name == device.name; })) {
                        onTheWay << device;
                    }
                }
            }
            if (!found) {
                owed << device;
            }
        }
        return owed;
    }

    QStringList unanswered() override { return waiting; }

    // The server answers for the give-backs on their way: the reads show them from now on.
    void answer()
    {
        for (const DeviceSettings &sent : std::exchange(onTheWay, {})) {
            for (int present = 0; present < count; ++present) {
                if (nameOf(present) == sent.name) {
                    levels[present] = sent.channels.value(0);
                    muted[present] = sent.muted;
                }
            }
        }
    }

    static QString nameOf(int device) { return QStringLiteral("device %1").arg(device); }

    int count = 2;
    QMap<int, quint32> levels;
    QMap<int, bool> muted;
    QList<QPair<int, quint32>> history;
    QList<QList<DeviceSettings>> restores;
    // Devices whose levels the server has not yet shown applied.
    QStringList waiting;
    // With `lagging`, a give-back reaches the reads only once answer() is called.
    bool lagging = false;
    QList<DeviceSettings> onTheWay;
};
