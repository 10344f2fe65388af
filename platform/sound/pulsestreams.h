#pragma once

#include "ports/soundstreams.h"

#include <QObject>

#include <pulse/def.h>
#include <pulse/introspect.h>

class PulseConnection;

// The server's sink inputs on Korvel's connection, listed when it is made and followed by the
// server's events; none while it is not. Only wanting them connects.
class PulseStreams : public QObject, public SoundStreams
{
    Q_OBJECT

public:
    explicit PulseStreams(PulseConnection &connection, QObject *parent = nullptr);
    ~PulseStreams() override;

    bool visible() const override { return m_listed; }
    QList<PlaybackStream> streams() const override { return m_streams; }
    void want() override;

    // The process and its parents up to the first process, nearest first; empty when the
    // process is gone.
    static QList<qint64> processLine(qint64 pid);

private:
    void list();
    void forget();
    void streamChanged(pa_subscription_event_type_t event, quint32 index);
    static void onInput(pa_context *, const pa_sink_input_info *info, int eol, void *userdata);

    PulseConnection &m_connection;
    QList<PlaybackStream> m_streams;
    bool m_listed = false;
};
