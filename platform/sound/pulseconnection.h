#pragma once

#include <QObject>
#include <QTimer>

#include <pulse/def.h>

#include <functional>
#include <memory>
#include <vector>

struct PulseLibrary;
struct pa_context;
struct pa_operation;

// Korvel's one connection to the sound server, through libpulse, which is loaded only when the
// connection is first opened. libpulse runs on its GLib main loop, inside the event loop of this
// thread, so no call here waits for the server. A server that goes away, or answers nothing for
// answerMsecs, is let go and tried again: every retryMsecs while something needs it soon, else
// every idleRetryMsecs, so that an idle Korvel does not wake for a server that is not there.
// The server is never spawned.
class PulseConnection : public QObject
{
    Q_OBJECT

public:
    static constexpr int answerMsecs = 1000;
    static constexpr int retryMsecs = 500;
    static constexpr int idleRetryMsecs = 30000;
    // The volumes asked for within this long still need the server: the fade and the give-back
    // of what is owed ask at every tick of their one-second ticker.
    static constexpr int askedMsecs = 2500;

    // What needs the server soon: an armed alarm or snooze rounds to come (the fade starts at
    // the ring), the tone, and the volumes asked for lately.
    enum Need : unsigned { Armed = 1, Snoozing = 2, Tone = 4, VolumesAsked = 8 };
    static int retryMsecsFor(unsigned needs) { return needs ? retryMsecs : idleRetryMsecs; }

    explicit PulseConnection(QObject *parent = nullptr);
    // Gives what was sent exitMsecs to reach the server, so that the volumes set at the end
    // of the program are not lost with it.
    ~PulseConnection() override;

    static constexpr int exitMsecs = 1500;

    // Starts connecting, unless connected or connecting already, or there is no application
    // yet whose event loop would run libpulse. A wait for the idle retry is cut short.
    void open();
    // The volumes are wanted now: they need the server for askedMsecs.
    void askVolumes();
    // A need that begins connects at once, as open() does.
    void setNeeded(Need need, bool needed);
    unsigned needs() const;
    // While held, open() only notes that the server was wanted, and connects once let go: the
    // start holds libpulse's loading and the first attempt until the window is drawn.
    void hold(bool held);

    // The context while it is ready, else nullptr; libpulse's functions while it is.
    pa_context *context() const;
    const PulseLibrary &library() const { return *m_pulse; }

    // Takes over an operation, whose answer the server owes within answerMsecs. `owner` and
    // `tag` name it for pending() and cancel(); a null operation counts as a lost connection.
    void send(pa_operation *operation, const void *owner, const QString &tag = {});
    bool pending(const void *owner, const QString &tag) const;
    // Cancels the owner's operations, so that no callback of theirs meets it once it is gone.
    void cancel(const void *owner);

    // Runs libpulse alone, not the event loop, until every operation sent has been answered or
    // msecs have passed: for the end of the program, where the event loop no longer runs.
    // Returns whether all were answered.
    bool flush(int msecs);
    // Connects if need be and runs libpulse alone, as flush() does, until `done` returns true,
    // the connection is lost or msecs have passed: for what must reach the server before the
    // program ends although nothing had needed it before. Returns `done`'s last word.
    bool runUntil(int msecs, const std::function<bool()> &done);

signals:
    void ready();
    void lost();
    // A sink or sink input was added, changed or removed.
    void changed(pa_subscription_event_type_t event, quint32 index);

private:
    struct Loop;
    struct Sent
    {
        pa_operation *operation;
        const void *owner;
        QString tag;
        qint64 sentAt;
    };

    void connectNow();
    void drop();
    void failed();
    void checkAnswers();
    void forgetAnswered();

    static void onState(pa_context *context, void *userdata);
    static void onEvent(pa_context *context, pa_subscription_event_type_t event, uint32_t index,
                        void *userdata);

    const PulseLibrary *m_pulse = nullptr;
    std::unique_ptr<Loop> m_loop;
    pa_context *m_context = nullptr;
    bool m_ready = false;
    std::vector<Sent> m_sent;
    unsigned m_needs = 0;
    bool m_held = false;
    bool m_wantedWhileHeld = false;
    qint64 m_askedAt = -1;
    QTimer m_retry;
    QTimer m_answers;
    QTimer m_connecting;
};
