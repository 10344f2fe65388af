#pragma once

#include "alarmtone.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <vector>

struct PulseLibrary;
struct pa_context;
struct pa_mainloop;
struct pa_operation;
struct pa_stream;

// The alarm tone as a stream of the sound server's own, "Korvel alarm tone", on its default
// output, at the stream's full volume, so that the outputs' volume alone decides how loud it
// is. libpulse is driven from the event loop on this thread, modal loops included, and never
// waited for: an absent or frozen server costs start() nothing, and a server that fails
// meanwhile is tried again until the tone ends. While it plays the stream stays unmuted and
// at full volume, whoever changes them.
class PulseTone : public QObject, public AlarmTone
{
    Q_OBJECT

public:
    static constexpr int tenMinutes = 10 * 60 * 1000;

    // A start() plays for `limitMsecs` at the most.
    explicit PulseTone(int limitMsecs = tenMinutes, QObject *parent = nullptr);
    ~PulseTone() override;

    void start() override;
    void stop() override;

private slots:
    void pump();

private:
    void connectToServer();
    bool openStream();
    void refill();
    void dispatch();
    void watchStream();
    void checkStream();
    void send(pa_operation *operation);
    void retryLater();
    void drop();
    void setPumpInterval(int msecs);

    // libpulse's callbacks, typed by its headers.
    friend struct PulseToneCallbacks;

    const int m_limitMsecs;
    QTimer m_pump;
    QTimer m_limit;
    QElapsedTimer m_sinceAttempt;
    bool m_playing = false;
    const PulseLibrary *m_pulse = nullptr;
    pa_mainloop *m_mainloop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    bool m_watching = false;
    // The tone's channels as the server last showed them, until its output's kind is known.
    unsigned m_inputChannels = 0;
    bool m_inputLow = false;
    std::vector<qint16> m_cycle;
    size_t m_position = 0;
};
