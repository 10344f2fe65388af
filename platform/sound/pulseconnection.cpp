#include "pulseconnection.h"

#include "pulselibrary.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>

#include <glib.h>

#include <algorithm>
#include <utility>
#include <vector>

// libpulse runs on its own GLib main loop, in a GLib context of its own. Qt's event loop runs
// GLib's default context, and a relay source there runs libpulse's context in each of its rounds;
// flush() runs libpulse's context alone. That context is owned only for each step of a round, so
// that the end of the process may run it from another thread.
struct PulseConnection::Loop
{
    struct Relay
    {
        GSource source;
        Loop *loop;
    };

    explicit Loop(const PulseLibrary &pulse) : pulse(pulse)
    {
        static GSourceFuncs relayFuncs{prepare, check, dispatch, nullptr, nullptr, nullptr};
        relay = g_source_new(&relayFuncs, sizeof(Relay));
        reinterpret_cast<Relay *>(relay)->loop = this;
        // libpulse's source, once found ready, is dispatched; with nothing left to run by then
        // (a connection let go meanwhile) it returns FALSE and GLib removes it for good. Ahead
        // of Qt's sources, no slot of Korvel's runs between its check and its dispatch.
        g_source_set_priority(relay, G_PRIORITY_DEFAULT - 1);
        g_source_attach(relay, nullptr);
        mainloop = pulse.pa_glib_mainloop_new(context);
    }

    ~Loop()
    {
        pulse.pa_glib_mainloop_free(mainloop);
        g_source_destroy(relay);
        g_source_unref(relay);
        g_main_context_unref(context);
    }

    pa_mainloop_api *api() const { return pulse.pa_glib_mainloop_get_api(mainloop); }

    static Loop &of(GSource *source) { return *reinterpret_cast<Relay *>(source)->loop; }

    static gboolean prepare(GSource *source, gint *timeout)
    {
        Loop &loop = of(source);
        loop.checked = false;
        *timeout = -1;
        if (!g_main_context_acquire(loop.context)) {
            return FALSE;
        }
        const gboolean ready = g_main_context_prepare(loop.context, &loop.priority);
        std::vector<GPollFD> wanted(loop.fds.size());
        gint count;
        while ((count = g_main_context_query(loop.context, loop.priority, timeout, wanted.data(),
                                             gint(wanted.size())))
               > gint(wanted.size())) {
            wanted.resize(count);
        }
        wanted.resize(count);
        g_main_context_release(loop.context);
        // Every change to the polled set wakes the context up, so it is changed only when
        // libpulse's has; a change of the events alone is taken in place.
        const auto sameFd = [](const GPollFD &a, const GPollFD &b) { return a.fd == b.fd; };
        if (!std::equal(wanted.begin(), wanted.end(), loop.fds.begin(), loop.fds.end(), sameFd)) {
            for (GPollFD &fd : loop.fds) {
                g_source_remove_poll(source, &fd);
            }
            loop.fds = std::move(wanted);
            for (GPollFD &fd : loop.fds) {
                g_source_add_poll(source, &fd);
            }
        } else {
            for (size_t i = 0; i < wanted.size(); ++i) {
                loop.fds[i].events = wanted[i].events;
            }
        }
        if (ready) {
            *timeout = 0;
        }
        return ready;
    }

    static gboolean check(GSource *source)
    {
        Loop &loop = of(source);
        loop.checked = true;
        if (!g_main_context_acquire(loop.context)) {
            return FALSE;
        }
        const gboolean ready = g_main_context_check(loop.context, loop.priority, loop.fds.data(),
                                                    gint(loop.fds.size()));
        g_main_context_release(loop.context);
        return ready;
    }

    static gboolean dispatch(GSource *source, GSourceFunc, gpointer)
    {
        Loop &loop = of(source);
        if (g_main_context_acquire(loop.context)) {
            // A context that was ready at once has not been checked.
            if (!loop.checked) {
                g_main_context_check(loop.context, loop.priority, loop.fds.data(),
                                     gint(loop.fds.size()));
            }
            g_main_context_dispatch(loop.context);
            g_main_context_release(loop.context);
        }
        return G_SOURCE_CONTINUE;
    }

    // Runs libpulse's context alone until `done` says so or the deadline has passed.
    template<typename Done>
    void runAlone(const QDeadlineTimer &deadline, Done done)
    {
        GSource *timeout =
            g_timeout_source_new(guint(std::max<qint64>(0, deadline.remainingTime())));
        g_source_set_callback(
            timeout, [](gpointer) { return gboolean(G_SOURCE_CONTINUE); }, nullptr, nullptr);
        g_source_attach(timeout, context);
        while (!done() && !deadline.hasExpired()) {
            g_main_context_iteration(context, TRUE);
        }
        g_source_destroy(timeout);
        g_source_unref(timeout);
    }

    const PulseLibrary &pulse;
    GMainContext *context = g_main_context_new();
    GSource *relay = nullptr;
    pa_glib_mainloop *mainloop = nullptr;
    std::vector<GPollFD> fds;
    gint priority = 0;
    bool checked = false;
};

PulseConnection::PulseConnection(QObject *parent) : QObject(parent)
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &PulseConnection::connectNow);
    m_connecting.setSingleShot(true);
    connect(&m_connecting, &QTimer::timeout, this, &PulseConnection::failed);
    m_answers.setInterval(answerMsecs / 4);
    connect(&m_answers, &QTimer::timeout, this, &PulseConnection::checkAnswers);
}

PulseConnection::~PulseConnection()
{
    flush(exitMsecs);
    drop();
}

void PulseConnection::open()
{
    if (m_held) {
        m_wantedWhileHeld = true;
        return;
    }
    // By the interval it was started with: a coarse timer's time left may exceed it.
    if (m_retry.isActive() && m_retry.interval() > retryMsecsFor(needs())) {
        m_retry.stop();
    }
    connectNow();
}

void PulseConnection::hold(bool held)
{
    m_held = held;
    if (!held && std::exchange(m_wantedWhileHeld, false)) {
        open();
    }
}

void PulseConnection::askVolumes()
{
    QElapsedTimer clock;
    clock.start();
    m_askedAt = clock.msecsSinceReference();
    open();
}

void PulseConnection::setNeeded(Need need, bool needed)
{
    const unsigned before = m_needs;
    m_needs = needed ? m_needs | need : m_needs & ~need;
    if (m_needs & ~before) {
        open();
    }
}

unsigned PulseConnection::needs() const
{
    QElapsedTimer clock;
    clock.start();
    const bool asked = m_askedAt >= 0 && clock.msecsSinceReference() - m_askedAt < askedMsecs;
    return m_needs | (asked ? VolumesAsked : 0u);
}

void PulseConnection::connectNow()
{
    // libpulse runs in the event loop: before the application is made there is none.
    if (m_context || m_retry.isActive() || !QCoreApplication::instance()) {
        return;
    }
    if (!m_pulse) {
        // Qt's event loop runs GLib's only while QT_NO_GLIB is unset.
        const QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
        if (!dispatcher || !dispatcher->inherits("QEventDispatcherGlib")) {
            static bool told = false;
            if (!std::exchange(told, true)) {
                qWarning("Korvel cannot reach the sound server: Qt's event loop does not run "
                         "GLib's (QT_NO_GLIB is set)");
            }
            return;
        }
        m_pulse = pulseLibrary();
        if (!m_pulse) {
            return;
        }
        m_loop = std::make_unique<Loop>(*m_pulse);
    }
    pa_proplist *properties = m_pulse->pa_proplist_new();
    m_pulse->pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "korvel");
    m_context = m_pulse->pa_context_new_with_proplist(m_loop->api(), "Korvel", properties);
    m_pulse->pa_proplist_free(properties);
    if (!m_context) {
        m_retry.start(retryMsecsFor(needs()));
        return;
    }
    m_pulse->pa_context_set_state_callback(m_context, onState, this);
    m_connecting.start(answerMsecs);
    // The default server honours PULSE_SERVER; a server that is not running stays so.
    if (m_pulse->pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        failed();
    }
}

pa_context *PulseConnection::context() const
{
    return m_ready ? m_context : nullptr;
}

void PulseConnection::send(pa_operation *operation, const void *owner, const QString &tag)
{
    if (!operation) {
        // Not from within the caller's own call: it may be going through what a loss clears.
        QMetaObject::invokeMethod(this, &PulseConnection::failed, Qt::QueuedConnection);
        return;
    }
    QElapsedTimer clock;
    clock.start();
    m_sent.push_back(Sent{operation, owner, tag, clock.msecsSinceReference()});
    if (!m_answers.isActive()) {
        m_answers.start();
    }
}

bool PulseConnection::pending(const void *owner, const QString &tag) const
{
    return std::any_of(m_sent.begin(), m_sent.end(), [&](const Sent &sent) {
        return sent.owner == owner && sent.tag == tag
               && m_pulse->pa_operation_get_state(sent.operation) == PA_OPERATION_RUNNING;
    });
}

void PulseConnection::cancel(const void *owner)
{
    for (auto it = m_sent.begin(); it != m_sent.end();) {
        if (it->owner == owner) {
            m_pulse->pa_operation_cancel(it->operation);
            m_pulse->pa_operation_unref(it->operation);
            it = m_sent.erase(it);
        } else {
            ++it;
        }
    }
}

bool PulseConnection::flush(int msecs)
{
    const QDeadlineTimer deadline(msecs);
    forgetAnswered();
    if (m_context && !m_sent.empty()) {
        m_loop->runAlone(deadline, [this] {
            forgetAnswered();
            return !m_context || m_sent.empty();
        });
    }
    return m_sent.empty();
}

bool PulseConnection::runUntil(int msecs, const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(msecs);
    if (!m_context) {
        m_held = false;
        m_retry.stop();
        connectNow();
    }
    if (m_context && !done()) {
        m_loop->runAlone(deadline, [this, &done] { return !m_context || done(); });
    }
    return done();
}

void PulseConnection::forgetAnswered()
{
    for (auto it = m_sent.begin(); it != m_sent.end();) {
        if (m_pulse->pa_operation_get_state(it->operation) != PA_OPERATION_RUNNING) {
            m_pulse->pa_operation_unref(it->operation);
            it = m_sent.erase(it);
        } else {
            ++it;
        }
    }
}

// A server that answers nothing, stopped or hung, is let go: the next one may be a new start.
void PulseConnection::checkAnswers()
{
    forgetAnswered();
    if (m_sent.empty()) {
        m_answers.stop();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    const qint64 now = clock.msecsSinceReference();
    if (std::any_of(m_sent.begin(), m_sent.end(),
                    [&](const Sent &sent) { return now - sent.sentAt > answerMsecs; })) {
        failed();
    }
}

void PulseConnection::failed()
{
    const bool wasReady = m_ready;
    drop();
    m_retry.start(retryMsecsFor(needs()));
    if (wasReady) {
        emit lost();
    }
}

// Disconnecting cancels the requests still in flight, and their callbacks with them.
void PulseConnection::drop()
{
    m_connecting.stop();
    m_answers.stop();
    if (!m_context) {
        return;
    }
    for (const Sent &sent : m_sent) {
        m_pulse->pa_operation_cancel(sent.operation);
        m_pulse->pa_operation_unref(sent.operation);
    }
    m_sent.clear();
    m_pulse->pa_context_set_state_callback(m_context, nullptr, nullptr);
    m_pulse->pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
    m_pulse->pa_context_disconnect(m_context);
    m_pulse->pa_context_unref(m_context);
    m_context = nullptr;
    m_ready = false;
}

void PulseConnection::onState(pa_context *context, void *userdata)
{
    auto *connection = static_cast<PulseConnection *>(userdata);
    const PulseLibrary &pulse = *connection->m_pulse;
    const pa_context_state_t state = pulse.pa_context_get_state(context);
    if (state == PA_CONTEXT_READY) {
        connection->m_connecting.stop();
        connection->m_ready = true;
        pulse.pa_context_set_subscribe_callback(context, onEvent, connection);
        connection->send(
            pulse.pa_context_subscribe(
                context,
                pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SINK_INPUT),
                nullptr, nullptr),
            connection);
        emit connection->ready();
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        connection->failed();
    }
}

void PulseConnection::onEvent(pa_context *, pa_subscription_event_type_t event, uint32_t index,
                              void *userdata)
{
    emit static_cast<PulseConnection *>(userdata)->changed(event, index);
}
