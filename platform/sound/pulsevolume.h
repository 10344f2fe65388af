#pragma once

#include "volume.h"

#include <memory>

// The sound server's output devices (sinks), through libpulse, which is loaded only when first
// needed. One connection is kept for the whole run and made again when lost; the server is
// never spawned. Every wait has its own deadline, so an absent or frozen server costs a call
// no more than that.
class PulseVolume : public DeviceVolume
{
public:
    explicit PulseVolume(int deadlineMsecs = 200);
    ~PulseVolume() override;

    int deviceCount() override;
    void setVolume(int device, quint32 level) override;
    QList<DeviceSettings> settings() override;
    QList<DeviceSettings> restore(const QList<DeviceSettings> &saved) override;

    // Whether libpulse could be loaded with every function Korvel calls; loads it if need be.
    static bool libpulseUsable();

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};
