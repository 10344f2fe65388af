#include "volume.h"

void setEveryDevice(DeviceVolume &volume, quint32 level)
{
    const int count = volume.deviceCount();
    for (int device = 0; device < count; ++device) {
        volume.setVolume(device, level);
    }
}
