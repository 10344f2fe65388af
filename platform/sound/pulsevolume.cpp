#include "pulsevolume.h"

#include "pulselibrary.h"

#include <algorithm>
#include <vector>

namespace {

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

bool sameVolumes(const pa_cvolume &a, const pa_cvolume &b)
{
    return a.channels == b.channels && std::equal(a.values, a.values + a.channels, b.values);
}

} // namespace

PulseVolume::PulseVolume(PulseConnection &connection, QObject *parent)
    : QObject(parent), m_connection(connection)
{
    connect(&connection, &PulseConnection::ready, this, &PulseVolume::listSinks);
    connect(&connection, &PulseConnection::lost, this, &PulseVolume::forgetSinks);
    connect(&connection, &PulseConnection::changed, this, &PulseVolume::sinkChanged);
    if (connection.context()) {
        listSinks();
    }
}

// Cancelling the listing's answers would also forget the levels still on their way.
PulseVolume::~PulseVolume()
{
    m_connection.flush(PulseConnection::exitMsecs);
    m_connection.cancel(this);
}

int PulseVolume::deviceCount()
{
    m_connection.askVolumes();
    return m_listed ? static_cast<int>(m_sinks.size()) : 0;
}

// Korvel's own levels are taken into the view at once: the server's word on them follows
// by its events, and a give-back in between must see the silence Korvel asked for.
void PulseVolume::setVolume(int device, quint32 level)
{
    pa_context *context = m_connection.context();
    if (!context || !m_listed || device < 0 || device >= static_cast<int>(m_sinks.size())) {
        return;
    }
    const PulseLibrary &pulse = m_connection.library();
    Sink &sink = m_sinks[device];
    for (Confirming &confirming : m_confirming) {
        confirming.overtaken = confirming.overtaken || confirming.device.name == sink.name;
    }
    sink.volumes = channelVolumes(pulse, sink.map, level);
    sink.sent.push_back(sink.volumes);
    sink.awaited = true;
    if (sink.sent.size() > 8) {
        sink.sent.pop_front();
    }
    m_connection.send(pulse.pa_context_set_sink_volume_by_index(context, sink.index, &sink.volumes,
                                                                nullptr, nullptr),
                      this);
    // A sink the user muted would play the song into silence.
    if (level != 0 && sink.muted) {
        m_connection.send(
            pulse.pa_context_set_sink_mute_by_index(context, sink.index, 0, nullptr, nullptr),
            this);
        sink.muted = false;
    }
}

QList<DeviceSettings> PulseVolume::settings()
{
    m_connection.askVolumes();
    QList<DeviceSettings> all;
    if (!m_listed) {
        return all;
    }
    for (const Sink &sink : m_sinks) {
        all << settingsOf(sink);
    }
    return all;
}

QStringList PulseVolume::unanswered()
{
    QStringList names;
    for (const Sink &sink : m_sinks) {
        if (sink.awaited) {
            names << sink.name;
        }
    }
    return names;
}

// By name, as a sink's index changes when it is loaded again; a sink whose channels have
// changed in number cannot take the old volumes and is left alone. An entry stays owed until
// the server has answered for it, so that a server lost meanwhile still gets it later.
QList<DeviceSettings> PulseVolume::restore(const QList<DeviceSettings> &saved)
{
    pa_context *context = m_connection.context();
    if (!context || !m_listed) {
        return saved;
    }
    const PulseLibrary &pulse = m_connection.library();
    QList<DeviceSettings> owed;
    for (const DeviceSettings &device : saved) {
        const auto sink = std::find_if(m_sinks.begin(), m_sinks.end(),
                                       [&](const Sink &s) { return s.name == device.name; });
        if (sink == m_sinks.end() || device.channels.size() != sink->volumes.channels) {
            owed << device;
            continue;
        }
        if (settingsOf(*sink) == device) {
            continue;
        }
        owed << device;
        if (m_connection.pending(this, device.name)) {
            continue;
        }
        pa_cvolume volumes;
        pulse.pa_cvolume_init(&volumes);
        volumes.channels = sink->volumes.channels;
        for (unsigned channel = 0; channel < volumes.channels; ++channel) {
            volumes.values[channel] = device.channels.at(channel);
        }
        m_connection.send(pulse.pa_context_set_sink_volume_by_index(context, sink->index, &volumes,
                                                                    nullptr, nullptr),
                          this, device.name);
        m_connection.send(pulse.pa_context_set_sink_mute_by_index(context, sink->index,
                                                                  device.muted, onRestored, this),
                          this, device.name);
        m_confirming.push_back({device});
    }
    return owed;
}

bool PulseVolume::known()
{
    m_connection.askVolumes();
    return m_listed;
}

void PulseVolume::waitForDevices(int msecs)
{
    m_connection.runUntil(msecs, [this] { return m_listed; });
}

bool PulseVolume::libpulseUsable()
{
    return pulseLibrary() != nullptr;
}

DeviceSettings PulseVolume::settingsOf(const Sink &sink)
{
    DeviceSettings device{sink.name, {}, sink.muted};
    for (unsigned channel = 0; channel < sink.volumes.channels; ++channel) {
        device.channels << sink.volumes.values[channel];
    }
    return device;
}

void PulseVolume::listSinks()
{
    m_listed = false;
    m_sinks.clear();
    pa_context *context = m_connection.context();
    m_connection.send(m_connection.library().pa_context_get_sink_info_list(context, onSink, this),
                      this);
}

void PulseVolume::forgetSinks()
{
    m_listed = false;
    m_sinks.clear();
    m_confirming.clear();
}

// The server answers in the order it was asked, so the answers match the entries in turn. An
// entry answered for is in the view at once, so that a give-back at the end of the program,
// before the server's events come, knows it as done.
void PulseVolume::onRestored(pa_context *, int success, void *userdata)
{
    auto *volume = static_cast<PulseVolume *>(userdata);
    if (volume->m_confirming.empty()) {
        return;
    }
    const Confirming answered = volume->m_confirming.front();
    volume->m_confirming.pop_front();
    const DeviceSettings &device = answered.device;
    const auto sink = std::find_if(volume->m_sinks.begin(), volume->m_sinks.end(),
                                   [&](const Sink &s) { return s.name == device.name; });
    if (!success || answered.overtaken || sink == volume->m_sinks.end()
        || device.channels.size() != sink->volumes.channels) {
        return;
    }
    for (unsigned channel = 0; channel < sink->volumes.channels; ++channel) {
        sink->volumes.values[channel] = device.channels.at(channel);
    }
    sink->muted = device.muted;
}

void PulseVolume::sinkChanged(pa_subscription_event_type_t event, quint32 index)
{
    if ((event & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) != PA_SUBSCRIPTION_EVENT_SINK) {
        return;
    }
    if ((event & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_REMOVE) {
        std::erase_if(m_sinks, [index](const Sink &sink) { return sink.index == index; });
        return;
    }
    pa_context *context = m_connection.context();
    m_connection.send(
        m_connection.library().pa_context_get_sink_info_by_index(context, index, onSink, this),
        this);
}

// The list and the single sinks alike: kept in the server's order, which is by index.
void PulseVolume::onSink(pa_context *, const pa_sink_info *info, int eol, void *userdata)
{
    auto *volume = static_cast<PulseVolume *>(userdata);
    if (eol != 0 || !info) {
        if (eol > 0 && !volume->m_listed) {
            volume->m_listed = true;
        }
        return;
    }
    Sink sink{info->index,       QString::fromUtf8(info->name),
              info->channel_map, info->volume,
              info->mute != 0,   {}};
    auto &sinks = volume->m_sinks;
    const auto at = std::lower_bound(sinks.begin(), sinks.end(), sink.index,
                                     [](const Sink &s, quint32 index) { return s.index < index; });
    if (at != sinks.end() && at->index == sink.index) {
        // A server may answer with a level Korvel set before its last one, which it has not
        // applied yet, even after it has shown the last (PipeWire applies them later, and on a
        // busy machine out of turn): that is an echo, not the user's hand, and the view keeps
        // the last level sent.
        const auto same = [&](const pa_cvolume &sent) { return sameVolumes(sent, info->volume); };
        if (!at->sent.empty() && same(at->sent.back())) {
            sink.sent = at->sent;
        } else if (std::any_of(at->sent.begin(), at->sent.end(), same)) {
            sink.volumes = at->volumes;
            sink.muted = at->muted;
            sink.sent = at->sent;
            sink.awaited = at->awaited;
        }
        *at = sink;
    } else {
        sinks.insert(at, sink);
    }
}
