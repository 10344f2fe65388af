#pragma once

#include "ports/soundstreams.h"

// The server's streams as a test sets them; each set() is an event from the server.
class FakeSoundStreams : public SoundStreams
{
public:
    bool visible() const override { return shown; }
    QList<PlaybackStream> streams() const override { return list; }

    void set(const QList<PlaybackStream> &streams)
    {
        list = streams;
        reportChange();
    }

    // No server seen unless a test shows one: the rules of a machine without one hold.
    bool shown = false;
    QList<PlaybackStream> list;
};
