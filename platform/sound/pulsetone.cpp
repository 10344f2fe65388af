#include "pulsetone.h"

#include "pulselibrary.h"
#include "tonepattern.h"

#include <algorithm>

namespace {

constexpr char streamName[] = "Korvel alarm tone";
constexpr int rate = 48000;
// What the server holds ahead: the UI thread may be busy this long without a gap in the tone.
constexpr int bufferMsecs = 1000;
constexpr int playingTickMsecs = 100;
// Setting up takes a few round trips, each waiting for a tick: short ones bring the first
// sample soon.
constexpr int settingUpTickMsecs = 5;
constexpr int retryMsecs = 1000;
// A server that has not let the tone play by then counts as frozen, and is tried anew.
constexpr int attemptMsecs = 2000;

} // namespace

struct PulseToneCallbacks
{
    static void onEvent(pa_context *, pa_subscription_event_type_t type, uint32_t index,
                        void *userdata)
    {
        auto *tone = static_cast<PulseTone *>(userdata);
        if ((type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_CHANGE
            && tone->m_stream && index == tone->m_pulse->pa_stream_get_index(tone->m_stream)) {
            tone->checkStream();
        }
    }

    static void onInput(pa_context *context, const pa_sink_input_info *info, int eol,
                        void *userdata)
    {
        if (eol != 0 || !info) {
            return;
        }
        auto *tone = static_cast<PulseTone *>(userdata);
        const PulseLibrary &pulse = *tone->m_pulse;
        if (info->mute) {
            tone->send(
                pulse.pa_context_set_sink_input_mute(context, info->index, 0, nullptr, nullptr));
        }
        tone->m_inputChannels = info->volume.channels;
        tone->m_inputLow = false;
        for (unsigned channel = 0; channel < info->volume.channels; ++channel) {
            tone->m_inputLow = tone->m_inputLow || info->volume.values[channel] < PA_VOLUME_NORM;
        }
        if (tone->m_inputLow) {
            tone->send(pulse.pa_context_get_sink_info_by_index(context, info->sink, onSink, tone));
        }
    }

    // With flat volumes a stream's volume is its output's, and raising it would raise the
    // output past the fade; the server then keeps the relative volume asked for at the start.
    static void onSink(pa_context *context, const pa_sink_info *info, int eol, void *userdata)
    {
        auto *tone = static_cast<PulseTone *>(userdata);
        if (eol != 0 || !info || !tone->m_inputLow || !tone->m_stream
            || (info->flags & PA_SINK_FLAT_VOLUME) != 0) {
            return;
        }
        const PulseLibrary &pulse = *tone->m_pulse;
        pa_cvolume full;
        pulse.pa_cvolume_set(&full, tone->m_inputChannels, PA_VOLUME_NORM);
        tone->send(pulse.pa_context_set_sink_input_volume(
            context, pulse.pa_stream_get_index(tone->m_stream), &full, nullptr, nullptr));
        tone->m_inputLow = false;
    }
};

PulseTone::PulseTone(int limitMsecs, QObject *parent) : QObject(parent), m_limitMsecs(limitMsecs)
{
    m_limit.setSingleShot(true);
    // A coarse timer may fire late by a twentieth: half a minute past ten.
    m_limit.setTimerType(Qt::PreciseTimer);
    connect(&m_limit, &QTimer::timeout, this, &PulseTone::stop);
    connect(&m_pump, &QTimer::timeout, this, &PulseTone::pump);
}

PulseTone::~PulseTone()
{
    drop();
    if (m_mainloop) {
        m_pulse->pa_mainloop_free(m_mainloop);
    }
}

void PulseTone::start()
{
    m_limit.start(m_limitMsecs);
    if (m_playing) {
        return;
    }
    m_playing = true;
    connectToServer();
}

void PulseTone::stop()
{
    m_playing = false;
    m_limit.stop();
    m_pump.stop();
    drop();
}

void PulseTone::connectToServer()
{
    if (!m_mainloop) {
        m_pulse = pulseLibrary();
        if (!m_pulse) {
            return;
        }
        m_mainloop = m_pulse->pa_mainloop_new();
        if (!m_mainloop) {
            return;
        }
        m_cycle = tonePattern::cycle(rate);
    }
    pa_proplist *properties = m_pulse->pa_proplist_new();
    m_pulse->pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "korvel");
    m_context = m_pulse->pa_context_new_with_proplist(m_pulse->pa_mainloop_get_api(m_mainloop),
                                                      streamName, properties);
    m_pulse->pa_proplist_free(properties);
    m_sinceAttempt.start();
    // The default server honours PULSE_SERVER; a server that is not running stays so.
    if (!m_context
        || m_pulse->pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        retryLater();
        return;
    }
    setPumpInterval(settingUpTickMsecs);
}

// libpulse runs its callbacks only inside these iterations, so none meets a stream that drop()
// has freed.
void PulseTone::pump()
{
    if (!m_context) {
        connectToServer();
        return;
    }
    dispatch();
    const pa_context_state_t context = m_pulse->pa_context_get_state(m_context);
    if (!PA_CONTEXT_IS_GOOD(context)) {
        retryLater();
        return;
    }
    if (context == PA_CONTEXT_READY && !m_stream && !openStream()) {
        retryLater();
        return;
    }
    const pa_stream_state_t stream =
        m_stream ? m_pulse->pa_stream_get_state(m_stream) : PA_STREAM_UNCONNECTED;
    if (m_stream && !PA_STREAM_IS_GOOD(stream)) {
        retryLater();
        return;
    }
    if (stream == PA_STREAM_READY) {
        if (!m_watching) {
            watchStream();
        }
        setPumpInterval(playingTickMsecs);
        refill();
        // Sends what was written now, rather than a tick later.
        dispatch();
    } else if (m_sinceAttempt.hasExpired(attemptMsecs)) {
        retryLater();
    }
}

bool PulseTone::openStream()
{
    const pa_sample_spec spec{PA_SAMPLE_S16NE, rate, 1};
    pa_proplist *properties = m_pulse->pa_proplist_new();
    m_pulse->pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "alarm");
    m_stream =
        m_pulse->pa_stream_new_with_proplist(m_context, streamName, &spec, nullptr, properties);
    m_pulse->pa_proplist_free(properties);
    if (!m_stream) {
        return false;
    }
    const auto unset = static_cast<uint32_t>(-1);
    const pa_buffer_attr buffer{unset, uint32_t(rate * sizeof(qint16) * bufferMsecs / 1000), unset,
                                unset, unset};
    pa_cvolume volume;
    m_pulse->pa_cvolume_set(&volume, 1, PA_VOLUME_NORM);
    // Relative: with flat volumes the stream's 100 % would otherwise raise the output to full,
    // whatever the fade has reached. Unmuted: the server may remember a mute of an earlier
    // tone, or of its role.
    const auto flags = pa_stream_flags_t(PA_STREAM_RELATIVE_VOLUME | PA_STREAM_START_UNMUTED);
    m_position = 0;
    return m_pulse->pa_stream_connect_playback(m_stream, nullptr, &buffer, flags, &volume, nullptr)
           == 0;
}

// A session manager may give a new stream the mute or volume it remembers for the role or
// the program, after the stream's own have been applied.
void PulseTone::watchStream()
{
    m_watching = true;
    m_pulse->pa_context_set_subscribe_callback(m_context, PulseToneCallbacks::onEvent, this);
    send(m_pulse->pa_context_subscribe(m_context, PA_SUBSCRIPTION_MASK_SINK_INPUT, nullptr,
                                       nullptr));
    checkStream();
}

void PulseTone::checkStream()
{
    send(m_pulse->pa_context_get_sink_input_info(m_context, m_pulse->pa_stream_get_index(m_stream),
                                                 PulseToneCallbacks::onInput, this));
}

// The answers come in later pumps; disconnecting cancels those still due.
void PulseTone::send(pa_operation *operation)
{
    if (operation) {
        m_pulse->pa_operation_unref(operation);
    }
}

void PulseTone::refill()
{
    size_t writable = m_pulse->pa_stream_writable_size(m_stream);
    if (writable == static_cast<size_t>(-1)) {
        return;
    }
    size_t frames = writable / sizeof(qint16);
    while (frames > 0) {
        const size_t run = std::min(frames, m_cycle.size() - m_position);
        if (m_pulse->pa_stream_write(m_stream, m_cycle.data() + m_position, run * sizeof(qint16),
                                     nullptr, 0, PA_SEEK_RELATIVE)
            < 0) {
            return;
        }
        m_position = (m_position + run) % m_cycle.size();
        frames -= run;
    }
}

// One iteration reads a message or so from the server, and PipeWire asks for the tone in
// many small pieces: all that waits is handled, or the tone falls behind.
void PulseTone::dispatch()
{
    for (int round = 0; round < 1000; ++round) {
        if (m_pulse->pa_mainloop_iterate(m_mainloop, 0, nullptr) <= 0) {
            return;
        }
    }
}

void PulseTone::retryLater()
{
    drop();
    setPumpInterval(retryMsecs);
}

// Closing the connection ends the stream on the server at once, with what it still held.
void PulseTone::drop()
{
    if (m_stream) {
        m_pulse->pa_stream_unref(m_stream);
        m_stream = nullptr;
    }
    if (m_context) {
        m_pulse->pa_context_disconnect(m_context);
        m_pulse->pa_context_unref(m_context);
        m_context = nullptr;
    }
    m_watching = false;
    m_inputLow = false;
}

void PulseTone::setPumpInterval(int msecs)
{
    if (!m_pump.isActive() || m_pump.interval() != msecs) {
        m_pump.start(msecs);
    }
}
