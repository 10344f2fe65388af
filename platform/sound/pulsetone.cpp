#include "pulsetone.h"

#include "pulseconnection.h"
#include "pulselibrary.h"
#include "tonepattern.h"

#include <algorithm>

namespace {

constexpr char streamName[] = "Korvel alarm tone";
constexpr int rate = 48000;
// What the server holds ahead: the UI thread may be busy this long without a gap in the tone.
constexpr int bufferMsecs = 1000;
constexpr int retryMsecs = 1000;
// A stream that the server has not let play by then makes the tone ask whether it answers.
constexpr int attemptMsecs = 2000;

} // namespace

struct PulseToneCallbacks
{
    static void onState(pa_stream *stream, void *userdata)
    {
        auto *tone = static_cast<PulseTone *>(userdata);
        const pa_stream_state_t state = tone->m_connection.library().pa_stream_get_state(stream);
        if (state == PA_STREAM_READY && !tone->m_playing) {
            tone->dropStream();
        } else if (state == PA_STREAM_READY) {
            tone->m_attempt.stop();
            tone->m_watching = true;
            tone->checkStream();
        } else if (!PA_STREAM_IS_GOOD(state)) {
            tone->retryLater();
        }
    }

    static void onAnswer(pa_context *, const pa_sink_info *, int, void *) {}

    static void onWritable(pa_stream *, size_t bytes, void *userdata)
    {
        static_cast<PulseTone *>(userdata)->refill(bytes);
    }

    static void onInput(pa_context *context, const pa_sink_input_info *info, int eol,
                        void *userdata)
    {
        if (eol != 0 || !info) {
            return;
        }
        auto *tone = static_cast<PulseTone *>(userdata);
        const PulseLibrary &pulse = tone->m_connection.library();
        if (info->mute) {
            tone->m_connection.send(
                pulse.pa_context_set_sink_input_mute(context, info->index, 0, nullptr, nullptr),
                tone);
        }
        tone->m_inputChannels = info->volume.channels;
        tone->m_inputLow = false;
        for (unsigned channel = 0; channel < info->volume.channels; ++channel) {
            tone->m_inputLow = tone->m_inputLow || info->volume.values[channel] < PA_VOLUME_NORM;
        }
        if (tone->m_inputLow) {
            tone->m_connection.send(
                pulse.pa_context_get_sink_info_by_index(context, info->sink, onSink, tone), tone);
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
        const PulseLibrary &pulse = tone->m_connection.library();
        pa_cvolume full;
        pulse.pa_cvolume_set(&full, tone->m_inputChannels, PA_VOLUME_NORM);
        tone->m_connection.send(
            pulse.pa_context_set_sink_input_volume(
                context, pulse.pa_stream_get_index(tone->m_stream), &full, nullptr, nullptr),
            tone);
        tone->m_inputLow = false;
    }
};

PulseTone::PulseTone(PulseConnection &connection, int limitMsecs, QObject *parent)
    : QObject(parent), m_connection(connection), m_limitMsecs(limitMsecs)
{
    m_limit.setSingleShot(true);
    // A coarse timer may fire late by a twentieth: half a minute past ten.
    m_limit.setTimerType(Qt::PreciseTimer);
    connect(&m_limit, &QTimer::timeout, this, &PulseTone::stop);
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &PulseTone::openStream);
    m_attempt.setSingleShot(true);
    connect(&m_attempt, &QTimer::timeout, this, &PulseTone::askServer);
    connect(&connection, &PulseConnection::ready, this, &PulseTone::openStream);
    connect(&connection, &PulseConnection::lost, this, &PulseTone::dropStream);
    connect(&connection, &PulseConnection::changed, this, &PulseTone::streamChanged);
}

PulseTone::~PulseTone()
{
    dropStream();
    m_connection.cancel(this);
}

void PulseTone::start()
{
    m_limit.start(m_limitMsecs);
    if (m_playing) {
        return;
    }
    m_playing = true;
    m_connection.setNeeded(PulseConnection::Tone, true);
    if (m_stream) {
        // The last start's, still waiting for the server.
        m_attempt.start(attemptMsecs);
    }
    openStream();
}

void PulseTone::stop()
{
    m_playing = false;
    m_connection.setNeeded(PulseConnection::Tone, false);
    m_limit.stop();
    m_retry.stop();
    // libpulse cannot end a stream that the server has not acknowledged: it is ended once it
    // is, or taken up by the next start, so that there is never more than one.
    if (m_stream && m_connection.context()
        && m_connection.library().pa_stream_get_state(m_stream) == PA_STREAM_CREATING) {
        m_attempt.stop();
        return;
    }
    dropStream();
}

void PulseTone::openStream()
{
    pa_context *context = m_connection.context();
    if (!m_playing || m_stream || !context) {
        return;
    }
    const PulseLibrary &pulse = m_connection.library();
    if (m_cycle.empty()) {
        m_cycle = tonePattern::cycle(rate);
    }
    const pa_sample_spec spec{PA_SAMPLE_S16NE, rate, 1};
    pa_proplist *properties = pulse.pa_proplist_new();
    pulse.pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "alarm");
    // The tone is shown apart from the rest of Korvel, in a mixer and in the server's lists.
    pulse.pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, streamName);
    m_stream = pulse.pa_stream_new_with_proplist(context, streamName, &spec, nullptr, properties);
    pulse.pa_proplist_free(properties);
    if (!m_stream) {
        retryLater();
        return;
    }
    pulse.pa_stream_set_state_callback(m_stream, PulseToneCallbacks::onState, this);
    pulse.pa_stream_set_write_callback(m_stream, PulseToneCallbacks::onWritable, this);
    const auto unset = static_cast<uint32_t>(-1);
    const pa_buffer_attr buffer{unset, uint32_t(rate * sizeof(qint16) * bufferMsecs / 1000), unset,
                                unset, unset};
    pa_cvolume volume;
    pulse.pa_cvolume_set(&volume, 1, PA_VOLUME_NORM);
    // Relative: with flat volumes the stream's 100 % would otherwise raise the output to full,
    // whatever the fade has reached. Unmuted: the server may remember a mute of an earlier
    // tone, or of its role.
    const auto flags = pa_stream_flags_t(PA_STREAM_RELATIVE_VOLUME | PA_STREAM_START_UNMUTED);
    m_position = 0;
    m_attempt.start(attemptMsecs);
    if (pulse.pa_stream_connect_playback(m_stream, nullptr, &buffer, flags, &volume, nullptr)
        != 0) {
        retryLater();
    }
}

// A session manager may give a new stream the mute or volume it remembers for the role or
// the program, after the stream's own have been applied.
void PulseTone::streamChanged(pa_subscription_event_type_t event, quint32 index)
{
    if (m_watching && m_stream
        && (event & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) == PA_SUBSCRIPTION_EVENT_SINK_INPUT
        && (event & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_CHANGE
        && index == m_connection.library().pa_stream_get_index(m_stream)) {
        checkStream();
    }
}

void PulseTone::checkStream()
{
    const PulseLibrary &pulse = m_connection.library();
    m_connection.send(pulse.pa_context_get_sink_input_info(m_connection.context(),
                                                           pulse.pa_stream_get_index(m_stream),
                                                           PulseToneCallbacks::onInput, this),
                      this);
}

void PulseTone::refill(size_t bytes)
{
    const PulseLibrary &pulse = m_connection.library();
    size_t frames = bytes / sizeof(qint16);
    while (frames > 0) {
        const size_t run = std::min(frames, m_cycle.size() - m_position);
        if (pulse.pa_stream_write(m_stream, m_cycle.data() + m_position, run * sizeof(qint16),
                                  nullptr, 0, PA_SEEK_RELATIVE)
            < 0) {
            return;
        }
        m_position = (m_position + run) % m_cycle.size();
        frames -= run;
    }
}

// A frozen server answers nothing, and the connection lets it go; a server that answers but
// keeps the stream waiting (PipeWire without its session manager links none to a sink) would
// acknowledge a new stream no sooner, and the last one could not be ended meanwhile.
void PulseTone::askServer()
{
    pa_context *context = m_connection.context();
    if (!m_stream || !context) {
        return;
    }
    m_connection.send(m_connection.library().pa_context_get_sink_info_list(
                          context, PulseToneCallbacks::onAnswer, this),
                      this);
    m_attempt.start(attemptMsecs);
}

void PulseTone::retryLater()
{
    dropStream();
    if (m_playing) {
        m_retry.start(retryMsecs);
    }
}

// Ending the stream ends it on the server at once, with what it still held.
void PulseTone::dropStream()
{
    m_attempt.stop();
    m_connection.cancel(this);
    if (m_stream) {
        const PulseLibrary &pulse = m_connection.library();
        pulse.pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        pulse.pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        if (m_connection.context()) {
            pulse.pa_stream_disconnect(m_stream);
        }
        pulse.pa_stream_unref(m_stream);
        m_stream = nullptr;
    }
    m_watching = false;
    m_inputLow = false;
}
