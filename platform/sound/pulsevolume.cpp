#include "pulsevolume.h"

#include "pulselibrary.h"

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using SteadyClock = std::chrono::steady_clock;

enum class Side { Left, Right, Middle };

Side sideOf(pa_channel_position_t position)
{
    switch (position) {
    case PA_CHANNEL_POSITION_FRONT_LEFT:
    case PA_CHANNEL_POSITION_REAR_LEFT:
    case PA_CHANNEL_POSITION_FRONT_LEFT_OF_CENTER:
    case PA_CHANNEL_POSITION_SIDE_LEFT:
    case PA_CHANNEL_POSITION_TOP_FRONT_LEFT:
    case PA_CHANNEL_POSITION_TOP_REAR_LEFT:
        return Side::Left;
    case PA_CHANNEL_POSITION_FRONT_RIGHT:
    case PA_CHANNEL_POSITION_REAR_RIGHT:
    case PA_CHANNEL_POSITION_FRONT_RIGHT_OF_CENTER:
    case PA_CHANNEL_POSITION_SIDE_RIGHT:
    case PA_CHANNEL_POSITION_TOP_FRONT_RIGHT:
    case PA_CHANNEL_POSITION_TOP_REAR_RIGHT:
        return Side::Right;
    default:
        return Side::Middle;
    }
}

// value / full of the server's 100 %, rounded to the nearest step. With full = 0xFFFF or
// 2 * 0xFFFF the quotient never ends in exactly one half, so no tie rule is needed.
pa_volume_t scaled(quint32 value, quint32 full)
{
    return static_cast<pa_volume_t>((quint64(value) * PA_VOLUME_NORM + full / 2) / full);
}

// The middle channels take the mean of the two halves, mapped as a whole, so that
// 0x8000 beside 0 gives a quarter of 100 % and not the mean of two rounded values.
pa_cvolume channelVolumes(const PulseLibrary &pulse, const pa_channel_map &map, quint32 level)
{
    const quint32 left = level & 0xFFFF;
    const quint32 right = level >> 16;
    const pa_volume_t leftVolume = scaled(left, 0xFFFF);
    const pa_volume_t rightVolume = scaled(right, 0xFFFF);
    const pa_volume_t middleVolume = scaled(left + right, 2 * 0xFFFF);

    pa_cvolume volumes;
    pulse.pa_cvolume_init(&volumes);
    volumes.channels = map.channels;
    for (unsigned channel = 0; channel < map.channels; ++channel) {
        switch (sideOf(map.map[channel])) {
        case Side::Left:
            volumes.values[channel] = leftVolume;
            break;
        case Side::Right:
            volumes.values[channel] = rightVolume;
            break;
        case Side::Middle:
            volumes.values[channel] = middleVolume;
            break;
        }
    }
    return volumes;
}

} // namespace

// libpulse runs its callbacks only inside the waits below, so no callback ever meets a
// context that drop() has already freed.
struct PulseVolume::Connection
{
    explicit Connection(int deadlineMsecs);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    int deviceCount();
    void setVolume(int device, quint32 level);
    QList<DeviceSettings> settings();
    QList<DeviceSettings> restore(const QList<DeviceSettings> &saved);

private:
    struct Sink
    {
        quint32 index;
        QString name;
        pa_channel_map map;
        pa_cvolume volumes;
        bool muted;
    };

    bool list(SteadyClock::time_point until);
    bool send(pa_operation *operation);
    void awaitAnswers(SteadyClock::time_point until);
    bool connect(SteadyClock::time_point until);
    template<typename Done>
    bool waitFor(Done done, SteadyClock::time_point until);
    void pump();
    void drop();

    static void onSink(pa_context *, const pa_sink_info *info, int eol, void *userdata);
    static void onSet(pa_context *, int, void *userdata);

    const std::chrono::milliseconds m_deadline;
    // Set with the main loop, on the first call that needs the server.
    const PulseLibrary *m_pulse = nullptr;
    pa_mainloop *m_mainloop = nullptr;
    pa_context *m_context = nullptr;
    std::vector<Sink> m_sinks;
    std::vector<Sink> m_listing;
    bool m_listed = false;
    bool m_listFailed = false;
    int m_unacknowledged = 0;
};

PulseVolume::Connection::Connection(int deadlineMsecs) : m_deadline(deadlineMsecs) {}

PulseVolume::Connection::~Connection()
{
    drop();
    if (m_mainloop) {
        m_pulse->pa_mainloop_free(m_mainloop);
    }
}

int PulseVolume::Connection::deviceCount()
{
    list(SteadyClock::now() + m_deadline);
    return static_cast<int>(m_sinks.size());
}

bool PulseVolume::Connection::list(SteadyClock::time_point until)
{
    // Notices a connection that the server closed since the last call, so this very call
    // connects again.
    pump();
    if (!connect(until)) {
        return false;
    }
    m_listing.clear();
    m_listed = false;
    m_listFailed = false;
    pa_operation *listing = m_pulse->pa_context_get_sink_info_list(m_context, onSink, this);
    if (!listing) {
        drop();
        return false;
    }
    m_pulse->pa_operation_unref(listing);
    if (!waitFor([this] { return m_listed; }, until)) {
        drop();
        return false;
    }
    m_sinks.clear();
    if (m_listFailed) {
        return false;
    }
    m_sinks.swap(m_listing);
    return true;
}

QList<DeviceSettings> PulseVolume::Connection::settings()
{
    QList<DeviceSettings> all;
    if (!list(SteadyClock::now() + m_deadline)) {
        return all;
    }
    for (const Sink &sink : m_sinks) {
        DeviceSettings device{sink.name, {}, sink.muted};
        for (unsigned channel = 0; channel < sink.volumes.channels; ++channel) {
            device.channels << sink.volumes.values[channel];
        }
        all << device;
    }
    return all;
}

// By name, as a sink's index changes when it is loaded again; a sink whose channels have
// changed in number cannot take the old volumes and is left alone.
QList<DeviceSettings> PulseVolume::Connection::restore(const QList<DeviceSettings> &saved)
{
    const SteadyClock::time_point until = SteadyClock::now() + m_deadline;
    if (!list(until)) {
        return saved;
    }
    QList<DeviceSettings> notFound;
    for (const DeviceSettings &device : saved) {
        const auto sink = std::find_if(m_sinks.begin(), m_sinks.end(),
                                       [&](const Sink &s) { return s.name == device.name; });
        if (sink == m_sinks.end() || device.channels.size() != sink->volumes.channels) {
            notFound << device;
            continue;
        }
        pa_cvolume volumes;
        m_pulse->pa_cvolume_init(&volumes);
        volumes.channels = sink->volumes.channels;
        for (unsigned channel = 0; channel < volumes.channels; ++channel) {
            volumes.values[channel] = device.channels.at(channel);
        }
        if (!send(m_pulse->pa_context_set_sink_volume_by_index(m_context, sink->index, &volumes,
                                                               onSet, this))
            || !send(m_pulse->pa_context_set_sink_mute_by_index(m_context, sink->index,
                                                                device.muted, onSet, this))) {
            return saved;
        }
    }
    awaitAnswers(until);
    // A connection lost before the answers came leaves it unknown what was applied.
    return m_context ? notFound : saved;
}

void PulseVolume::Connection::setVolume(int device, quint32 level)
{
    if (!m_context || device < 0 || device >= static_cast<int>(m_sinks.size())) {
        return;
    }
    const SteadyClock::time_point until = SteadyClock::now() + m_deadline;
    Sink &sink = m_sinks[device];
    const pa_cvolume volumes = channelVolumes(*m_pulse, sink.map, level);
    if (!send(m_pulse->pa_context_set_sink_volume_by_index(m_context, sink.index, &volumes, onSet,
                                                           this))) {
        return;
    }
    // A sink the user muted would play the song into silence.
    if (level != 0 && sink.muted) {
        if (!send(m_pulse->pa_context_set_sink_mute_by_index(m_context, sink.index, 0, onSet,
                                                             this))) {
            return;
        }
        sink.muted = false;
    }
    // The sets are pipelined: all but the last device only send, and the last waits once
    // for every answer, so the levels are applied when a round over the devices returns.
    if (device + 1 < static_cast<int>(m_sinks.size())) {
        pump();
        return;
    }
    awaitAnswers(until);
}

bool PulseVolume::Connection::send(pa_operation *operation)
{
    if (!operation) {
        drop();
        return false;
    }
    m_pulse->pa_operation_unref(operation);
    ++m_unacknowledged;
    return true;
}

void PulseVolume::Connection::awaitAnswers(SteadyClock::time_point until)
{
    if (!waitFor([this] { return m_unacknowledged == 0; }, until)) {
        drop();
    }
}

bool PulseVolume::Connection::connect(SteadyClock::time_point until)
{
    if (m_context && m_pulse->pa_context_get_state(m_context) == PA_CONTEXT_READY) {
        return true;
    }
    drop();
    if (!m_mainloop) {
        m_pulse = pulseLibrary();
        if (!m_pulse) {
            return false;
        }
        m_mainloop = m_pulse->pa_mainloop_new();
        if (!m_mainloop) {
            return false;
        }
    }
    m_context = m_pulse->pa_context_new(m_pulse->pa_mainloop_get_api(m_mainloop), "Korvel");
    if (!m_context) {
        return false;
    }
    // The default server honours PULSE_SERVER; a server that is not running stays so.
    const auto ready = [this] {
        return m_pulse->pa_context_get_state(m_context) == PA_CONTEXT_READY;
    };
    if (m_pulse->pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
        || !waitFor(ready, until)) {
        drop();
        return false;
    }
    return true;
}

// libpulse itself never gives up on a silent server, so every wait polls against a
// deadline of its own.
template<typename Done>
bool PulseVolume::Connection::waitFor(Done done, SteadyClock::time_point until)
{
    while (!done()) {
        if (!PA_CONTEXT_IS_GOOD(m_pulse->pa_context_get_state(m_context))) {
            return false;
        }
        const auto left = std::chrono::ceil<std::chrono::microseconds>(until - SteadyClock::now());
        if (left.count() <= 0) {
            return false;
        }
        if (m_pulse->pa_mainloop_prepare(m_mainloop, static_cast<int>(left.count())) < 0
            || m_pulse->pa_mainloop_poll(m_mainloop) < 0
            || m_pulse->pa_mainloop_dispatch(m_mainloop) < 0) {
            return false;
        }
    }
    return true;
}

void PulseVolume::Connection::pump()
{
    if (m_context) {
        m_pulse->pa_mainloop_iterate(m_mainloop, 0, nullptr);
    }
}

// Disconnecting cancels the requests still in flight, and their callbacks with them.
void PulseVolume::Connection::drop()
{
    if (m_context) {
        m_pulse->pa_context_disconnect(m_context);
        m_pulse->pa_context_unref(m_context);
        m_context = nullptr;
    }
    m_sinks.clear();
    m_listing.clear();
    m_unacknowledged = 0;
}

void PulseVolume::Connection::onSink(pa_context *, const pa_sink_info *info, int eol,
                                     void *userdata)
{
    auto *connection = static_cast<Connection *>(userdata);
    if (eol != 0) {
        connection->m_listFailed = eol < 0;
        connection->m_listed = true;
        return;
    }
    connection->m_listing.push_back(Sink{info->index, QString::fromUtf8(info->name),
                                         info->channel_map, info->volume, info->mute != 0});
}

void PulseVolume::Connection::onSet(pa_context *, int, void *userdata)
{
    --static_cast<Connection *>(userdata)->m_unacknowledged;
}

PulseVolume::PulseVolume(int deadlineMsecs)
    : m_connection(std::make_unique<Connection>(deadlineMsecs))
{}

PulseVolume::~PulseVolume() = default;

int PulseVolume::deviceCount()
{
    return m_connection->deviceCount();
}

void PulseVolume::setVolume(int device, quint32 level)
{
    m_connection->setVolume(device, level);
}

QList<DeviceSettings> PulseVolume::settings()
{
    return m_connection->settings();
}

QList<DeviceSettings> PulseVolume::restore(const QList<DeviceSettings> &saved)
{
    return m_connection->restore(saved);
}

bool PulseVolume::libpulseUsable()
{
    return pulseLibrary() != nullptr;
}
