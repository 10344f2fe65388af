#pragma once

#include "ports/alarmtone.h"

#include <QObject>
#include <QTimer>

#include <pulse/def.h>

#include <vector>

class PulseConnection;
struct pa_stream;

// The alarm tone as a stream of the sound server's own, "Korvel alarm tone", on its default
// output, at the stream's full volume, so that the outputs' volume alone decides how loud it
// is. It plays on Korvel's connection, in the event loop of this thread, modal loops included,
// and never waits for the server: an absent or frozen server costs start() nothing, and a
// server that fails meanwhile is tried again until the tone ends. While it plays the stream
// stays unmuted and at full volume, whoever changes them.
class PulseTone : public QObject, public AlarmTone
{
    Q_OBJECT

public:
    static constexpr int tenMinutes = 10 * 60 * 1000;

    // A start() plays for `limitMsecs` at the most.
    explicit PulseTone(PulseConnection &connection, int limitMsecs = tenMinutes,
                       QObject *parent = nullptr);
    ~PulseTone() override;

    void start() override;
    void stop() override;

private:
    void openStream();
    void refill(size_t bytes);
    void checkStream();
    void streamChanged(pa_subscription_event_type_t event, quint32 index);
    void askServer();
    void retryLater();
    void dropStream();

    // libpulse's callbacks, typed by its headers.
    friend struct PulseToneCallbacks;

    PulseConnection &m_connection;
    const int m_limitMsecs;
    QTimer m_limit;
    QTimer m_retry;
    QTimer m_attempt;
    bool m_playing = false;
    pa_stream *m_stream = nullptr;
    bool m_watching = false;
    // The tone's channels as the server last showed them, until its output's kind is known.
    unsigned m_inputChannels = 0;
    bool m_inputLow = false;
    std::vector<qint16> m_cycle;
    size_t m_position = 0;
};
