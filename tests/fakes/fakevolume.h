#pragma once

#include "platform/volume.h"

#include <QList>
#include <QMap>
#include <QPair>

// Devices whose levels can be read back; the count can change between calls.
class FakeVolume : public DeviceVolume
{
public:
    int deviceCount() override { return count; }
    void setVolume(int device, quint32 level) override
    {
        levels[device] = level;
        history << qMakePair(device, level);
    }

    int count = 2;
    QMap<int, quint32> levels;
    QList<QPair<int, quint32>> history;
};
