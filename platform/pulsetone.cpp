#include "pulsetone.h"

#include "pulselibrary.h"
#include "tonepattern.h"

#include <algorithm>

namespace {

constexpr char streamName[] = "Korvel alarm tone";
constexpr int rate = 48000;
// What the server holds ahead: the UI thread may be busy this long without a gap in the tone.
constexpr int bufferMsecs = 1000;
constexpr int playingTickMsecs = 50;
// Setting up takes a few round trips, each waiting for a tick: short ones bring the first
// sample soon.
constexpr int settingUpTickMsecs = 5;
constexpr int retryMsecs = 1000;
// A server that has not let the tone play by then counts as frozen, and is tried anew.
constexpr int attemptMsecs = 2000;

} // namespace

PulseTone::PulseTone(int limitMsecs, QObject *parent) : QObject(parent), m_limitMsecs(limitMsecs)
{
    m_limit.setSingleShot(true);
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

// libpulse runs its callbacks only inside these iterations, and Korvel sets none: every state
// is read here.
void PulseTone::pump()
{
    if (!m_context) {
        connectToServer();
        return;
    }
    m_pulse->pa_mainloop_iterate(m_mainloop, 0, nullptr);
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
        setPumpInterval(playingTickMsecs);
        refill();
        // Sends what was written now, rather than a tick later.
        m_pulse->pa_mainloop_iterate(m_mainloop, 0, nullptr);
    } else if (m_sinceAttempt.hasExpired(attemptMsecs)) {
        retryLater();
    }
}

bool PulseTone::openStream()
{
    const pa_sample_spec spec{PA_SAMPLE_S16NE, rate, 1};
    pa_proplist *properties = m_pulse->pa_proplist_new();
    m_pulse->pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "alarm");
    m_stream = m_pulse->pa_stream_new_with_proplist(m_context, streamName, &spec, nullptr,
                                                    properties);
    m_pulse->pa_proplist_free(properties);
    if (!m_stream) {
        return false;
    }
    const auto unset = static_cast<uint32_t>(-1);
    const pa_buffer_attr buffer{unset, uint32_t(rate * sizeof(qint16) * bufferMsecs / 1000),
                                unset, unset, unset};
    pa_cvolume volume;
    m_pulse->pa_cvolume_set(&volume, 1, PA_VOLUME_NORM);
    // Relative: with flat volumes the stream's 100 % would otherwise raise the output to full,
    // whatever the fade has reached. Unmuted: the server may remember a mute of an earlier
    // tone, or of its role.
    const auto flags = pa_stream_flags_t(PA_STREAM_RELATIVE_VOLUME | PA_STREAM_START_UNMUTED);
    m_position = 0;
    return m_pulse->pa_stream_connect_playback(m_stream, nullptr, &buffer, flags, &volume,
                                               nullptr)
           == 0;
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
}

void PulseTone::setPumpInterval(int msecs)
{
    if (!m_pump.isActive() || m_pump.interval() != msecs) {
        m_pump.start(msecs);
    }
}
