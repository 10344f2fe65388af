#pragma once

#include "ports/soundstreams.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>

// Heard as far as the stream itself decides: there, not paused, not muted and above 0. How
// loud the outputs are is the fade's business.
bool isPlaying(const PlaybackStream &stream);

// A handed-over song has this long after the launch to start playing, as the player's own
// stream has to be heard at all.
inline constexpr int songAllowedMsecs = 20000;
// A stream of the player's that is muted or at 0 this long means the song is not heard.
inline constexpr int songQuietMsecs = 10000;
// A stream that pauses or goes for less than this has not ended the song: servers report a
// stream paused for an underrun, and players may open a stream anew.
inline constexpr int songEndingMsecs = 1000;

// The player Korvel started last, as the streams are matched to it.
struct LaunchedPlayer
{
    qint64 pid = 0;
    // The streams that were there at the launch: none of them is the song.
    QList<quint32> before;
};

// The player's stream: one opened by the player or a process it started; or, for a player that
// handed the song to another program, the first new stream that plays and is not Korvel's own,
// while `handOverOpen` (within the allowed time of the launch).
std::optional<quint32> playerStream(const QList<PlaybackStream> &streams,
                                    const LaunchedPlayer &player, bool handOverOpen);

enum class StreamState {
    Waiting, // no stream of the player's yet, or none heard yet
    Playing,
    Quiet, // the player's stream is muted or at 0
    Ended, // it was heard, and is gone or paused
};

// `stream` is the player's stream as it stands, nothing when it is gone; `heard` whether it
// played at any time since the launch.
StreamState songState(const std::optional<PlaybackStream> &stream, bool heard);

// Whether a snooze round starts the player again. Where no stream can be seen, only a player
// that is no longer running gets a new copy.
bool replaysRound(bool streamsVisible, StreamState state, bool playerRunning);

// Whether the song has ended: its stream, where streams can be seen, or else its player.
bool songOver(bool streamsVisible, StreamState state, bool playerRunning);

// Whether the song goes on, for the notification and "Stop the Song": while its stream plays;
// before a stream is heard, while the player runs or a handed-over song may still come; where
// no stream can be seen, while the player runs. A player that stays open once its song is
// over has no song playing.
bool songGoesOn(bool streamsVisible, StreamState state, bool playerRunning, bool handOverOpen);

// The fade's levels, one a fade tick.
inline constexpr int fadeTicks = 127;

// Whether the song starts again at once: it ended after `playedTicks` fade ticks, having started
// before the fade reached its last level, and it is shorter than the fade, so the user has not
// yet heard it whole at that level. A song longer than the fade was heard at the last level
// for longer than the fade itself, and waits for the snooze rounds.
bool replaysForFade(bool streamsVisible, StreamState state, bool startedDuringFade,
                    int playedTicks);

enum class Unheard { NoSound, Muted };

// The error box's first line, and the player's last words below it.
QString unheardText(Unheard why, const QString &playerPath, const QString &songPath,
                    const QStringList &lastWords);

// The armed indicator's tooltip line once the alarm has rung: "Playing: SONG TITLE" or "The
// song has ended"; nothing while no stream of the player's has been heard.
std::optional<QString> songLine(StreamState state, const QString &songTitle);

// Follows the player's stream from a launch on, by the server's events: says when the song is
// heard, when it ends, and when nothing is heard in time.
class SongFollower : public QObject
{
    Q_OBJECT

public:
    explicit SongFollower(SoundStreams &streams, int allowed = songAllowedMsecs,
                          int quiet = songQuietMsecs, int ending = songEndingMsecs,
                          QObject *parent = nullptr);
    ~SongFollower() override;

    // A launch of the player at the wake-up time or in a snooze round.
    void follow(qint64 pid);
    void stop();

    bool visible() const { return m_streams.visible(); }
    StreamState state() const { return m_state; }
    // Within the allowed time of the launch, where no stream was heard yet.
    bool handOverOpen() const { return m_following && !m_heard && m_allowed.isActive(); }

signals:
    void stateChanged(StreamState state);
    void unheard(Unheard why);
    // A stream is taken for the song: the process that opened it, then its parents.
    void songStreamFound(const QList<qint64> &processes);
    // The allowed time of the launch is over.
    void handOverClosed();

private:
    void streamsChanged();
    void setState(StreamState state);

    SoundStreams &m_streams;
    LaunchedPlayer m_player;
    bool m_following = false;
    std::optional<quint32> m_stream;
    bool m_heard = false;
    StreamState m_state = StreamState::Waiting;
    QTimer m_allowed;
    QTimer m_quiet;
    QTimer m_ending;
};
