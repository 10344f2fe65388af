#include "songstream.h"

#include <algorithm>

bool isPlaying(const PlaybackStream &stream)
{
    return !stream.corked && !stream.muted && !stream.silent;
}

std::optional<quint32> playerStream(const QList<PlaybackStream> &streams,
                                    const LaunchedPlayer &player, bool handOverOpen)
{
    for (const PlaybackStream &stream : streams) {
        if (!stream.own && player.pid > 0 && stream.processes.contains(player.pid)) {
            return stream.index;
        }
    }
    if (!handOverOpen) {
        return std::nullopt;
    }
    for (const PlaybackStream &stream : streams) {
        if (!stream.own && !player.before.contains(stream.index) && isPlaying(stream)) {
            return stream.index;
        }
    }
    return std::nullopt;
}

StreamState songState(const std::optional<PlaybackStream> &stream, bool heard)
{
    if (!stream || stream->corked) {
        return heard ? StreamState::Ended : StreamState::Waiting;
    }
    if (stream->muted || stream->silent) {
        return StreamState::Quiet;
    }
    return StreamState::Playing;
}

bool replaysRound(bool streamsVisible, StreamState state, bool playerRunning)
{
    if (!streamsVisible) {
        return !playerRunning;
    }
    return state == StreamState::Ended || state == StreamState::Waiting;
}

bool songOver(bool streamsVisible, StreamState state, bool playerRunning)
{
    return streamsVisible ? state == StreamState::Ended : !playerRunning;
}

bool songGoesOn(bool streamsVisible, StreamState state, bool playerRunning, bool handOverOpen)
{
    if (!streamsVisible) {
        return playerRunning;
    }
    switch (state) {
    case StreamState::Playing:
    case StreamState::Quiet:
        return true;
    case StreamState::Waiting:
        return playerRunning || handOverOpen;
    case StreamState::Ended:
        break;
    }
    return false;
}

bool replaysForFade(bool streamsVisible, StreamState state, bool startedDuringFade, int playedTicks)
{
    return streamsVisible && startedDuringFade && playedTicks < fadeTicks
           && state == StreamState::Ended;
}

QString unheardText(Unheard why, const QString &playerPath, const QString &songPath,
                    const QStringList &lastWords)
{
    //: %1 is the player's path.
    QString text = why == Unheard::NoSound
                       ? SongFollower::tr("%1 plays no sound.").arg(playerPath)
                       //: %1 is the player's path, %2 the song's.
                       : SongFollower::tr("%1 plays %2 muted.").arg(playerPath, songPath);
    if (!lastWords.isEmpty()) {
        text += QStringLiteral("\n\n") + lastWords.join(QLatin1Char('\n'));
    }
    return text;
}

std::optional<QString> songLine(StreamState state, const QString &songTitle)
{
    switch (state) {
    case StreamState::Playing:
    case StreamState::Quiet:
        //: The song line under the countdown; %1 is the song's title.
        return SongFollower::tr("Playing: %1").arg(songTitle);
    case StreamState::Ended:
        return SongFollower::tr("The song has ended");
    case StreamState::Waiting:
        break;
    }
    return std::nullopt;
}

SongFollower::SongFollower(SoundStreams &streams, int allowed, int quiet, int ending,
                           QObject *parent)
    : QObject(parent), m_streams(streams)
{
    m_ending.setSingleShot(true);
    m_ending.setInterval(ending);
    connect(&m_ending, &QTimer::timeout, this, [this] {
        m_quiet.stop();
        setState(StreamState::Ended);
    });
    // A coarse timer may fire early by a twentieth: a second of the twenty.
    m_allowed.setTimerType(Qt::PreciseTimer);
    m_quiet.setTimerType(Qt::PreciseTimer);
    m_allowed.setSingleShot(true);
    m_allowed.setInterval(allowed);
    connect(&m_allowed, &QTimer::timeout, this, [this] {
        // A server that cannot be seen says nothing either way.
        if (m_following && !m_heard && m_state != StreamState::Quiet && m_streams.visible()) {
            m_quiet.stop();
            emit unheard(Unheard::NoSound);
        }
        emit handOverClosed();
    });
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(quiet);
    connect(&m_quiet, &QTimer::timeout, this, [this] {
        if (m_following && m_state == StreamState::Quiet) {
            m_allowed.stop();
            emit unheard(Unheard::Muted);
        }
    });
    m_streams.setChangeHandler([this] { streamsChanged(); });
}

// The streams may outlive the follower, and go on telling of their changes.
SongFollower::~SongFollower()
{
    m_streams.setChangeHandler({});
}

void SongFollower::follow(qint64 pid)
{
    m_streams.want();
    m_player = LaunchedPlayer{pid, {}};
    for (const PlaybackStream &stream : m_streams.streams()) {
        m_player.before << stream.index;
    }
    m_following = true;
    m_stream.reset();
    m_heard = false;
    m_quiet.stop();
    m_ending.stop();
    m_allowed.start();
    setState(StreamState::Waiting);
    streamsChanged();
}

void SongFollower::stop()
{
    m_following = false;
    m_allowed.stop();
    m_quiet.stop();
    m_ending.stop();
}

void SongFollower::streamsChanged()
{
    if (!m_following) {
        return;
    }
    // The streams that were there at the launch and are gone may not be taken for the song
    // when their index comes back; indexes grow, so this happens only after a restart.
    if (!m_streams.visible()) {
        m_stream.reset();
    }
    const QList<PlaybackStream> streams = m_streams.streams();
    const auto find = [&streams](quint32 index) -> std::optional<PlaybackStream> {
        const auto at = std::find_if(streams.begin(), streams.end(),
                                     [index](const PlaybackStream &s) { return s.index == index; });
        return at != streams.end() ? std::optional(*at) : std::nullopt;
    };
    std::optional<PlaybackStream> current = m_stream ? find(*m_stream) : std::nullopt;
    // A player may open a stream, close it and open another (a probe first, or the next
    // song): the song is in whichever of its streams is there.
    if (!current) {
        m_stream = playerStream(streams, m_player, m_allowed.isActive());
        current = m_stream ? find(*m_stream) : std::nullopt;
        if (current) {
            emit songStreamFound(current->processes);
        }
    }
    if (current && isPlaying(*current)) {
        m_heard = true;
    }
    const StreamState state = songState(current, m_heard);
    if (state == StreamState::Ended
        && (m_state == StreamState::Playing || m_state == StreamState::Quiet)) {
        if (!m_ending.isActive()) {
            m_ending.start();
        }
        return;
    }
    m_ending.stop();
    if (state != StreamState::Quiet) {
        m_quiet.stop();
    } else if (!m_quiet.isActive()) {
        m_quiet.start();
    }
    setState(state);
}

void SongFollower::setState(StreamState state)
{
    if (state != m_state) {
        m_state = state;
        emit stateChanged(state);
    }
}
