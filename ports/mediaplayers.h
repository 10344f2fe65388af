#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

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

    // Asks each player that plays and whose bus name and process `wanted` accepts to pause, and
    // returns at once; `wanted` hears only of players that play. `answered` follows as for
    // stopPlayers, with the names of the players that paused.
    virtual void pausePlaying(std::function<bool(const QString &name, qint64 pid)> wanted,
                              std::function<void(const QStringList &paused)> answered,
                              QObject *context) = 0;

    // Asks each player whose process `wanted` accepts to open `uri` and play it, and returns at
    // once. `answered` follows as for stopPlayers, with the processes of the players that did.
    virtual void playUri(std::function<bool(qint64 pid)> wanted, const QString &uri,
                         std::function<void(const QList<qint64> &played)> answered,
                         QObject *context) = 0;

    // Asks the players whose process `wanted` accepts how long the song they play is, and
    // returns at once. `answered` follows as for stopPlayers, with the first length given in
    // milliseconds, or nothing.
    virtual void songLength(std::function<bool(qint64 pid)> wanted,
                            std::function<void(std::optional<qint64> msecs)> answered,
                            QObject *context) = 0;

    // Asks each of the named players that is paused now to play, and returns at once; one that
    // plays or stopped is left as it is. `answered` follows with the names that play again.
    virtual void playPaused(const QStringList &names,
                            std::function<void(const QStringList &played)> answered,
                            QObject *context) = 0;
};
