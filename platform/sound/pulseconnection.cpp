#include "pulseconnection.h"

#include "pulselibrary.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QSocketNotifier>

#include <poll.h>
#include <time.h>

#include <algorithm>

// libpulse's events, as its main loop interface asks for them: sockets, timers and work for the
// next round of the loop. Freed events stay until the loop has left their callbacks.
struct pa_io_event
{
    PulseConnection *connection = nullptr;
    int fd = -1;
    pa_io_event_flags_t flags = PA_IO_EVENT_NULL;
    pa_io_event_cb_t callback = nullptr;
    void *userdata = nullptr;
    pa_io_event_destroy_cb_t destroy = nullptr;
    bool dead = false;
    std::unique_ptr<QSocketNotifier> read;
    std::unique_ptr<QSocketNotifier> write;
};

struct pa_time_event
{
    PulseConnection *connection;
    pa_time_event_cb_t callback;
    void *userdata;
    pa_time_event_destroy_cb_t destroy = nullptr;
    bool dead = false;
    timeval when{};
    QDeadlineTimer due = QDeadlineTimer(QDeadlineTimer::Forever);
    QTimer timer;
};

struct pa_defer_event
{
    PulseConnection *connection;
    pa_defer_event_cb_t callback;
    void *userdata;
    pa_defer_event_destroy_cb_t destroy = nullptr;
    bool dead = false;
    bool enabled = true;
};

namespace {

// libpulse marks a time on the monotonic clock by this bit of the microseconds
// (PA_TIMEVAL_RTCLOCK, not in its public headers); other times are on the wall clock.
constexpr suseconds_t monotonicBit = suseconds_t(1) << 30;

QDeadlineTimer deadlineOf(const timeval &time)
{
    timeval when = time;
    const bool monotonic = (when.tv_usec & monotonicBit) != 0;
    when.tv_usec &= ~monotonicBit;
    timespec now{};
    clock_gettime(monotonic ? CLOCK_MONOTONIC : CLOCK_REALTIME, &now);
    const qint64 usecs =
        (qint64(when.tv_sec) - now.tv_sec) * 1000000 + when.tv_usec - now.tv_nsec / 1000;
    return QDeadlineTimer(std::max<qint64>(0, (usecs + 999) / 1000), Qt::PreciseTimer);
}

} // namespace

struct PulseConnection::Loop
{
    explicit Loop(PulseConnection *owner) : connection(owner)
    {
        api.userdata = this;
        api.io_new = ioNew;
        api.io_enable = ioEnable;
        api.io_free = ioFree;
        api.io_set_destroy = [](pa_io_event *e, pa_io_event_destroy_cb_t cb) { e->destroy = cb; };
        api.time_new = timeNew;
        api.time_restart = timeRestart;
        api.time_free = timeFree;
        api.time_set_destroy = [](pa_time_event *e, pa_time_event_destroy_cb_t cb) {
            e->destroy = cb;
        };
        api.defer_new = deferNew;
        api.defer_enable = deferEnable;
        api.defer_free = deferFree;
        api.defer_set_destroy = [](pa_defer_event *e, pa_defer_event_destroy_cb_t cb) {
            e->destroy = cb;
        };
        api.quit = [](pa_mainloop_api *, int) {};
        // Work for the next round runs once every other event waiting has been handled.
        deferTimer.setInterval(0);
        QObject::connect(&deferTimer, &QTimer::timeout, [this] {
            {
                const Running running(*this);
                runDeferred();
            }
            sweep();
        });
        sweepTimer.setSingleShot(true);
        sweepTimer.setInterval(0);
        QObject::connect(&sweepTimer, &QTimer::timeout, [this] { sweep(); });
    }

    ~Loop()
    {
        for (auto &e : ios) {
            e->dead = true;
        }
        for (auto &e : times) {
            e->dead = true;
        }
        for (auto &e : defers) {
            e->dead = true;
        }
        sweep();
    }

    static Loop *of(pa_mainloop_api *api) { return static_cast<Loop *>(api->userdata); }

    // A connection may end after the application object, as Korvel's does (made first, for the
    // owed volumes): with no event loop left the timers stay off, and ~Loop sweeps instead.
    static void startSoon(QTimer &timer)
    {
        if (QCoreApplication::instance()) {
            timer.start();
        }
    }

    static pa_io_event *ioNew(pa_mainloop_api *api, int fd, pa_io_event_flags_t flags,
                              pa_io_event_cb_t callback, void *userdata)
    {
        Loop *loop = of(api);
        auto event = std::make_unique<pa_io_event>();
        pa_io_event *e = event.get();
        e->connection = loop->connection;
        e->fd = fd;
        e->callback = callback;
        e->userdata = userdata;
        loop->ios.push_back(std::move(event));
        e->read = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        e->write = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
        QObject::connect(e->read.get(), &QSocketNotifier::activated,
                         [loop, e] { loop->dispatchIo(e, PA_IO_EVENT_INPUT); });
        QObject::connect(e->write.get(), &QSocketNotifier::activated,
                         [loop, e] { loop->dispatchIo(e, PA_IO_EVENT_OUTPUT); });
        ioEnable(e, flags);
        return e;
    }

    static void ioEnable(pa_io_event *e, pa_io_event_flags_t flags)
    {
        e->flags = flags;
        e->read->setEnabled(!e->dead && (flags & PA_IO_EVENT_INPUT) != 0);
        e->write->setEnabled(!e->dead && (flags & PA_IO_EVENT_OUTPUT) != 0);
    }

    static void ioFree(pa_io_event *e)
    {
        ioEnable(e, PA_IO_EVENT_NULL);
        e->dead = true;
        startSoon(e->connection->m_loop->sweepTimer);
    }

    void dispatchIo(pa_io_event *e, pa_io_event_flags_t flags)
    {
        if (!e->dead && (e->flags & flags) != 0) {
            const Running running(*this);
            e->callback(&api, e, e->fd, flags, e->userdata);
        }
        sweep();
    }

    // Events are freed only outside every callback, so that no loop over them loses its place.
    struct Running
    {
        explicit Running(Loop &loop) : loop(loop) { ++loop.depth; }
        ~Running() { --loop.depth; }
        Loop &loop;
    };

    static pa_time_event *timeNew(pa_mainloop_api *api, const timeval *when,
                                  pa_time_event_cb_t callback, void *userdata)
    {
        Loop *loop = of(api);
        auto event = std::make_unique<pa_time_event>();
        pa_time_event *e = event.get();
        e->connection = loop->connection;
        e->callback = callback;
        e->userdata = userdata;
        e->timer.setSingleShot(true);
        e->timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&e->timer, &QTimer::timeout, [loop, e] {
            {
                const Running running(*loop);
                loop->fire(e);
            }
            loop->sweep();
        });
        loop->times.push_back(std::move(event));
        timeRestart(e, when);
        return e;
    }

    static void timeRestart(pa_time_event *e, const timeval *when)
    {
        if (!when || e->dead) {
            e->due = QDeadlineTimer(QDeadlineTimer::Forever);
            e->timer.stop();
            return;
        }
        e->when = *when;
        e->due = deadlineOf(*when);
        e->timer.start(int(std::min<qint64>(e->due.remainingTime(), 24 * 3600 * 1000)));
    }

    static void timeFree(pa_time_event *e)
    {
        timeRestart(e, nullptr);
        e->dead = true;
        startSoon(e->connection->m_loop->sweepTimer);
    }

    void fire(pa_time_event *e)
    {
        if (e->dead || e->due.isForever()) {
            return;
        }
        e->due = QDeadlineTimer(QDeadlineTimer::Forever);
        e->timer.stop();
        e->callback(&api, e, &e->when, e->userdata);
    }

    static pa_defer_event *deferNew(pa_mainloop_api *api, pa_defer_event_cb_t callback,
                                    void *userdata)
    {
        Loop *loop = of(api);
        loop->defers.push_back(
            std::make_unique<pa_defer_event>(pa_defer_event{loop->connection, callback, userdata}));
        startSoon(loop->deferTimer);
        return loop->defers.back().get();
    }

    static void deferEnable(pa_defer_event *e, int enable)
    {
        e->enabled = enable != 0 && !e->dead;
        QTimer &timer = e->connection->m_loop->deferTimer;
        if (e->enabled && !timer.isActive()) {
            startSoon(timer);
        }
    }

    static void deferFree(pa_defer_event *e)
    {
        e->enabled = false;
        e->dead = true;
        startSoon(e->connection->m_loop->sweepTimer);
    }

    bool anyDeferred() const
    {
        return std::any_of(defers.begin(), defers.end(),
                           [](const auto &e) { return e->enabled && !e->dead; });
    }

    void runDeferred()
    {
        const size_t count = defers.size();
        for (size_t i = 0; i < count; ++i) {
            pa_defer_event *e = defers[i].get();
            if (e->enabled && !e->dead) {
                e->callback(&api, e, e->userdata);
            }
        }
    }

    // After every callback: a defer event enabled meanwhile gets its round, and freed events go.
    void sweep()
    {
        if (depth > 0) {
            return;
        }
        const auto gone = [this](auto &list) {
            for (auto it = list.begin(); it != list.end();) {
                if ((*it)->dead) {
                    auto event = std::move(*it);
                    it = list.erase(it);
                    if (event->destroy) {
                        event->destroy(&api, event.get(), event->userdata);
                    }
                } else {
                    ++it;
                }
            }
        };
        gone(ios);
        gone(times);
        gone(defers);
        if (anyDeferred()) {
            if (!deferTimer.isActive()) {
                startSoon(deferTimer);
            }
        } else {
            deferTimer.stop();
        }
    }

    // One round of libpulse alone, waiting at most `msecs` for its sockets and timers.
    void runOnce(int msecs)
    {
        runRound(msecs);
        sweep();
    }

    void runRound(int msecs)
    {
        const Running running(*this);
        if (anyDeferred()) {
            runDeferred();
            msecs = 0;
        }
        std::vector<pollfd> fds;
        std::vector<pa_io_event *> polled;
        for (auto &e : ios) {
            if (!e->dead && e->flags != PA_IO_EVENT_NULL) {
                short wanted = 0;
                wanted |= (e->flags & PA_IO_EVENT_INPUT) ? POLLIN : 0;
                wanted |= (e->flags & PA_IO_EVENT_OUTPUT) ? POLLOUT : 0;
                fds.push_back(pollfd{e->fd, wanted, 0});
                polled.push_back(e.get());
            }
        }
        for (auto &e : times) {
            if (!e->dead && !e->due.isForever()) {
                msecs = int(std::min<qint64>(msecs, e->due.remainingTime()));
            }
        }
        if (::poll(fds.data(), fds.size(), std::max(0, msecs)) > 0) {
            for (size_t i = 0; i < fds.size(); ++i) {
                int flags = 0;
                flags |= (fds[i].revents & POLLIN) ? PA_IO_EVENT_INPUT : 0;
                flags |= (fds[i].revents & POLLOUT) ? PA_IO_EVENT_OUTPUT : 0;
                flags |= (fds[i].revents & POLLHUP) ? PA_IO_EVENT_HANGUP : 0;
                flags |= (fds[i].revents & POLLERR) ? PA_IO_EVENT_ERROR : 0;
                pa_io_event *e = polled[i];
                if (flags != 0 && !e->dead) {
                    e->callback(&api, e, e->fd, pa_io_event_flags_t(flags), e->userdata);
                }
            }
        }
        const size_t count = times.size();
        for (size_t i = 0; i < count; ++i) {
            pa_time_event *e = times[i].get();
            if (!e->dead && !e->due.isForever() && e->due.hasExpired()) {
                fire(e);
            }
        }
    }

    int depth = 0;

    PulseConnection *connection;
    pa_mainloop_api api{};
    std::vector<std::unique_ptr<pa_io_event>> ios;
    std::vector<std::unique_ptr<pa_time_event>> times;
    std::vector<std::unique_ptr<pa_defer_event>> defers;
    QTimer deferTimer;
    QTimer sweepTimer;
};

PulseConnection::PulseConnection(QObject *parent) : QObject(parent)
{
    m_retry.setSingleShot(true);
    connect(&m_retry, &QTimer::timeout, this, &PulseConnection::open);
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
    // libpulse runs in the event loop: before the application is made there is none.
    if (m_context || m_retry.isActive() || !QCoreApplication::instance()) {
        return;
    }
    if (!m_pulse) {
        m_pulse = pulseLibrary();
        if (!m_pulse) {
            return;
        }
        m_loop = std::make_unique<Loop>(this);
    }
    pa_proplist *properties = m_pulse->pa_proplist_new();
    m_pulse->pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "korvel");
    m_context = m_pulse->pa_context_new_with_proplist(&m_loop->api, "Korvel", properties);
    m_pulse->pa_proplist_free(properties);
    if (!m_context) {
        m_retry.start(retryMsecs);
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
    while (m_context && !m_sent.empty() && !deadline.hasExpired()) {
        m_loop->runOnce(int(deadline.remainingTime()));
        forgetAnswered();
    }
    return m_sent.empty();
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
    m_retry.start(retryMsecs);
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
