#pragma once

#include "ports/volume.h"
#include "pulseconnection.h"

#include <QObject>

#include <pulse/introspect.h>

#include <deque>
#include <vector>

// The sound server's output devices (sinks), on Korvel's connection. The sinks are a view kept
// current by the server's events, so that no call waits for the server: levels are sent and
// the call returns. Without a connection there are no devices and nothing is given back.
class PulseVolume : public QObject, public DeviceVolume
{
    Q_OBJECT

public:
    explicit PulseVolume(PulseConnection &connection, QObject *parent = nullptr);
    ~PulseVolume() override;

    int deviceCount() override;
    void setVolume(int device, quint32 level) override;
    QList<DeviceSettings> settings() override;
    QList<DeviceSettings> restore(const QList<DeviceSettings> &saved) override;
    QStringList unanswered() override;
    bool known() override;
    void waitForDevices(int msecs) override;

    // Whether libpulse could be loaded with every function Korvel calls; loads it if need be.
    static bool libpulseUsable();

private:
    struct Sink
    {
        quint32 index;
        QString name;
        pa_channel_map map;
        pa_cvolume volumes;
        bool muted;
        // The levels Korvel sent last, oldest first, kept once the server has shown the last
        // of them: PipeWire may show an earlier one after it.
        std::deque<pa_cvolume> sent;
        // The last level sent is not yet shown.
        bool awaited = false;
    };

    static DeviceSettings settingsOf(const Sink &sink);
    void listSinks();
    void forgetSinks();
    void sinkChanged(pa_subscription_event_type_t event, quint32 index);
    static void onSink(pa_context *, const pa_sink_info *info, int eol, void *userdata);
    static void onRestored(pa_context *, int success, void *userdata);

    PulseConnection &m_connection;
    std::vector<Sink> m_sinks;
    bool m_listed = false;
    // The entries given back whose answer is still to come, in the order they were sent, and
    // whether a level Korvel set on their sink since, which the server applies after them, is
    // what the view must keep.
    struct Confirming
    {
        DeviceSettings device;
        bool overtaken = false;
    };
    std::deque<Confirming> m_confirming;
};
