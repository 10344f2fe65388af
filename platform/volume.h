#pragma once

#include <QtGlobal>

// The computer's audio output devices. A level is 32 bits: the low half is the left
// channel's volume and the high half the right's, from 0 (silent) to 0xFFFF (full).
class DeviceVolume
{
public:
    virtual ~DeviceVolume() = default;

    // The number of devices at this moment.
    virtual int deviceCount() = 0;

    // Device numbers count from 0 in the order of the last deviceCount().
    virtual void setVolume(int device, quint32 level) = 0;
};
