#pragma once

#include "ports/volume.h"

#include <QList>
#include <QMap>
#include <QPair>

// Devices whose levels and mute flags can be read back; the count can change between calls.
// Device n is named "device n", and its one channel holds its level.
class FakeVolume : public DeviceVolume
{
public:
    int deviceCount() override { return count; }
    void setVolume(int device, quint32 level) override
    {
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
        QList<DeviceSettings> notFound;
        for (const DeviceSettings &device : saved) {
            bool found = false;
            for (int present = 0; present < count; ++present) {
                if (nameOf(present) == device.name && device.channels.size() == 1) {
                    levels[present] = device.channels.value(0);
                    muted[present] = device.muted;
                    found = true;
                }
            }
            if (!found) {
                notFound << device;
            }
        }
        return notFound;
    }

    QStringList unanswered() override { return waiting; }

    static QString nameOf(int device) { return QStringLiteral("device %1").arg(device); }

    int count = 2;
    QMap<int, quint32> levels;
    QMap<int, bool> muted;
    QList<QPair<int, quint32>> history;
    QList<QList<DeviceSettings>> restores;
    // Devices whose levels the server has not yet shown applied.
    QStringList waiting;
};
