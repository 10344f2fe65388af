#pragma once

#include <QList>
#include <QObject>

#include <functional>

// The media players of the user's session, each known by the process that offers it. A player
// asked to stop ends its song as its own Stop button would, and a window it has stays open.
class MediaPlayers
{
public:
    virtual ~MediaPlayers() = default;

    // Asks each player whose process `wanted` accepts to stop, and returns at once. `answered`
    // follows once, from the event loop, with the processes of the players that stopped, when
    // each has answered or the time for answers is over; never once `context` is gone.
    virtual void stopPlayers(std::function<bool(qint64 pid)> wanted,
                             std::function<void(const QList<qint64> &stopped)> answered,
                             QObject *context) = 0;
};
