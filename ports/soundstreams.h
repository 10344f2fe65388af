#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <utility>

// One stream the sound server plays to an output, as Korvel last heard of it.
struct PlaybackStream
{
    quint32 index = 0;
    // The process that opened it and that process's parents, nearest first, as they were when
    // the stream was first seen; empty when the stream names no process.
    QList<qint64> processes;
    QString title;
    bool corked = false;
    bool muted = false;
    // Its own volume is 0 on every channel.
    bool silent = false;
    // Korvel's own, on its connection: the alarm tone.
    bool own = false;

    friend bool operator==(const PlaybackStream &, const PlaybackStream &) = default;
};

// The streams the sound server plays, kept current by its events. Nothing here waits for the
// server.
class SoundStreams
{
public:
    virtual ~SoundStreams() = default;

    // Whether the server's streams can be seen at all: connected, and listed once.
    virtual bool visible() const = 0;

    // Every playback stream, in the order the server made them.
    virtual QList<PlaybackStream> streams() const = 0;

    // The streams are wanted from now on: a view that is not kept yet starts being kept.
    virtual void want() {}

    // Told from the event loop whenever visible() or streams() has changed.
    void setChangeHandler(std::function<void()> handler) { m_changeHandler = std::move(handler); }

protected:
    void reportChange()
    {
        if (m_changeHandler) {
            m_changeHandler();
        }
    }

private:
    std::function<void()> m_changeHandler;
};
