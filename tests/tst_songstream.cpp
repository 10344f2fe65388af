#include "fakes/fakestreams.h"

#include "alarm/songstream.h"

#include <QSignalSpy>
#include <QTest>
#include <utility>

Q_DECLARE_METATYPE(std::optional<quint32>)
Q_DECLARE_METATYPE(std::optional<PlaybackStream>)
Q_DECLARE_METATYPE(StreamState)

namespace {

constexpr qint64 player = 4000;

PlaybackStream stream(quint32 index, QList<qint64> processes, bool corked = false,
                      bool muted = false, bool silent = false, bool own = false)
{
    PlaybackStream s;
    s.index = index;
    s.processes = std::move(processes);
    s.corked = corked;
    s.muted = muted;
    s.silent = silent;
    s.own = own;
    return s;
}

} // namespace

class tst_SongStream : public QObject
{
    Q_OBJECT

private slots:
    void matchesThePlayersStream_data();
    void matchesThePlayersStream();
    void statesOfTheSong_data();
    void statesOfTheSong();
    void replays_data();
    void replays();
    void songGoesOn_data();
    void songGoesOn();
    void texts_data();
    void texts();

    void followsALaunch();
    void nothingHeardInTime_data();
    void nothingHeardInTime();
};

void tst_SongStream::matchesThePlayersStream_data()
{
    QTest::addColumn<QList<PlaybackStream>>("streams");
    QTest::addColumn<QList<quint32>>("before");
    QTest::addColumn<bool>("handOverOpen");
    QTest::addColumn<std::optional<quint32>>("expected");

    const QList<qint64> mine{player, 1};
    const QList<qint64> child{4001, player, 1};
    const QList<qint64> other{5000, 1};
    const QList<qint64> korvel{3000, 1};
    const std::optional<quint32> none;

    QTest::newRow("the player's own stream") << QList{stream(7, other), stream(8, mine)}
                                             << QList<quint32>{} << true << std::optional(8u);
    QTest::newRow("a process the player started")
        << QList{stream(9, child)} << QList<quint32>{} << true << std::optional(9u);
    QTest::newRow("a process the player started, after another program's new stream")
        << QList{stream(6, other), stream(9, child)} << QList<quint32>{} << true
        << std::optional(9u);
    QTest::newRow("a process the player started, paused, past the allowed time")
        << QList{stream(9, child, true)} << QList<quint32>{} << false << std::optional(9u);
    QTest::newRow("the player's stream, paused, past the allowed time")
        << QList{stream(9, mine, true)} << QList<quint32>{} << false << std::optional(9u);
    QTest::newRow("handed over: the first new stream that plays")
        << QList{stream(3, other), stream(5, other, true), stream(6, {}), stream(7, other)}
        << QList<quint32>{3} << true << std::optional(6u);
    QTest::newRow("handed over, but after the allowed time")
        << QList{stream(6, other)} << QList<quint32>{} << false << none;
    QTest::newRow("a stream there before the launch is not the song")
        << QList{stream(3, other)} << QList<quint32>{3} << true << none;
    QTest::newRow("Korvel's own tone is never the song")
        << QList{stream(4, korvel, false, false, false, true)} << QList<quint32>{} << true << none;
    QTest::newRow("a new stream that is muted is not taken as handed over")
        << QList{stream(4, other, false, true), stream(5, other, false, false, true)}
        << QList<quint32>{} << true << none;
    QTest::newRow("the player's muted stream is still the player's")
        << QList{stream(4, other), stream(5, mine, false, true)} << QList<quint32>{} << true
        << std::optional(5u);
}

void tst_SongStream::matchesThePlayersStream()
{
    QFETCH(QList<PlaybackStream>, streams);
    QFETCH(QList<quint32>, before);
    QFETCH(bool, handOverOpen);
    QFETCH(std::optional<quint32>, expected);
    QCOMPARE(playerStream(streams, LaunchedPlayer{player, before}, handOverOpen), expected);
}

void tst_SongStream::statesOfTheSong_data()
{
    QTest::addColumn<std::optional<PlaybackStream>>("current");
    QTest::addColumn<bool>("heard");
    QTest::addColumn<StreamState>("expected");

    const std::optional<PlaybackStream> gone;
    QTest::newRow("no stream yet") << gone << false << StreamState::Waiting;
    QTest::newRow("the stream went after it played") << gone << true << StreamState::Ended;
    QTest::newRow("playing") << std::optional(stream(1, {})) << true << StreamState::Playing;
    QTest::newRow("paused at the end, the player still open")
        << std::optional(stream(1, {}, true)) << true << StreamState::Ended;
    QTest::newRow("opened paused, not yet started")
        << std::optional(stream(1, {}, true)) << false << StreamState::Waiting;
    QTest::newRow("muted") << std::optional(stream(1, {}, false, true)) << false
                           << StreamState::Quiet;
    QTest::newRow("at volume 0") << std::optional(stream(1, {}, false, false, true)) << true
                                 << StreamState::Quiet;
}

void tst_SongStream::statesOfTheSong()
{
    QFETCH(std::optional<PlaybackStream>, current);
    QFETCH(bool, heard);
    QFETCH(StreamState, expected);
    QCOMPARE(songState(current, heard), expected);
}

void tst_SongStream::replays_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<StreamState>("state");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("startedDuringFade");
    QTest::addColumn<int>("playedTicks");
    QTest::addColumn<bool>("round");
    QTest::addColumn<bool>("forFade");

    QTest::newRow("a window player left open after the song")
        << true << StreamState::Ended << true << false << 200 << true << false;
    QTest::newRow("a long song still playing: no second copy")
        << true << StreamState::Playing << true << false << 200 << false << false;
    QTest::newRow("still playing, muted: no second copy")
        << true << StreamState::Quiet << true << false << 200 << false << false;
    QTest::newRow("a player that never played")
        << true << StreamState::Waiting << true << false << 200 << true << false;
    QTest::newRow("a short song ended during the fade")
        << true << StreamState::Ended << false << true << 20 << true << true;
    QTest::newRow("a short song started in the fade, ended after it")
        << true << StreamState::Ended << false << true << 126 << true << true;
    QTest::newRow("a song longer than the fade waits for the snooze")
        << true << StreamState::Ended << false << true << 127 << true << false;
    QTest::newRow("playing during the fade")
        << true << StreamState::Playing << true << true << 20 << false << false;
    QTest::newRow("ended, having started at the last level")
        << true << StreamState::Ended << false << false << 20 << true << false;
    QTest::newRow("no server: the player still runs")
        << false << StreamState::Waiting << true << true << 20 << false << false;
    QTest::newRow("no server: the player has ended")
        << false << StreamState::Waiting << false << true << 20 << true << false;
}

void tst_SongStream::replays()
{
    QFETCH(bool, visible);
    QFETCH(StreamState, state);
    QFETCH(bool, running);
    QFETCH(bool, startedDuringFade);
    QFETCH(int, playedTicks);
    QFETCH(bool, round);
    QFETCH(bool, forFade);
    QCOMPARE(replaysRound(visible, state, running), round);
    QCOMPARE(replaysForFade(visible, state, startedDuringFade, playedTicks), forFade);
}

void tst_SongStream::songGoesOn_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<StreamState>("state");
    QTest::addColumn<bool>("running");      // the program Korvel started
    QTest::addColumn<bool>("handOverOpen"); // within the allowed time, nothing heard yet
    QTest::addColumn<bool>("goesOn");       // the notification stays, Stop is offered

    QTest::newRow("the player's own stream plays")
        << true << StreamState::Playing << true << false << true;
    QTest::newRow("handed over: the program ended, the song plays elsewhere")
        << true << StreamState::Playing << false << false << true;
    QTest::newRow("handed over and muted: still the song")
        << true << StreamState::Quiet << false << false << true;
    QTest::newRow("handed over, its stream not there yet")
        << true << StreamState::Waiting << false << true << true;
    QTest::newRow("ended at once, and nothing came in the allowed time")
        << true << StreamState::Waiting << false << false << false;
    QTest::newRow("started, its stream not there yet")
        << true << StreamState::Waiting << true << false << true;
    QTest::newRow("a player left open after its song: the song is over")
        << true << StreamState::Ended << true << false << false;
    QTest::newRow("the song and its player have ended")
        << true << StreamState::Ended << false << false << false;
    QTest::newRow("no server: while the player runs")
        << false << StreamState::Waiting << true << true << true;
    QTest::newRow("no server: the player has ended")
        << false << StreamState::Waiting << false << true << false;
}

void tst_SongStream::songGoesOn()
{
    QFETCH(bool, visible);
    QFETCH(StreamState, state);
    QFETCH(bool, running);
    QFETCH(bool, handOverOpen);
    QFETCH(bool, goesOn);
    QCOMPARE(::songGoesOn(visible, state, running, handOverOpen), goesOn);
}

void tst_SongStream::texts_data()
{
    QTest::addColumn<int>("why");
    QTest::addColumn<QStringList>("lastWords");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no sound") << int(Unheard::NoSound) << QStringList()
                              << QStringLiteral("/usr/bin/mpv plays no sound.");
    QTest::newRow("muted, with the player's last words")
        << int(Unheard::Muted)
        << QStringList{QStringLiteral("mpv: Failed to recognize file format."),
                       QStringLiteral("Exiting... (Errors when loading file)")}
        << QStringLiteral("/usr/bin/mpv plays /home/me/wake up.mp3 muted.\n\n"
                          "mpv: Failed to recognize file format.\n"
                          "Exiting... (Errors when loading file)");
}

void tst_SongStream::texts()
{
    QFETCH(int, why);
    QFETCH(QStringList, lastWords);
    QFETCH(QString, expected);
    QCOMPARE(unheardText(Unheard(why), QStringLiteral("/usr/bin/mpv"),
                         QStringLiteral("/home/me/wake up.mp3"), lastWords),
             expected);
    QCOMPARE(songLine(StreamState::Playing, QStringLiteral("wake up")),
             std::optional<QString>(QStringLiteral("Playing: wake up")));
    QCOMPARE(songLine(StreamState::Ended, QStringLiteral("wake up")),
             std::optional<QString>(QStringLiteral("The song has ended")));
    QCOMPARE(songLine(StreamState::Waiting, QStringLiteral("wake up")), std::nullopt);
}

// A launch through its stream's life: waits, plays, is muted a while, ends; a stream that was
// there before the launch never counts.
void tst_SongStream::followsALaunch()
{
    FakeSoundStreams streams;
    streams.shown = true;
    streams.list = {stream(1, {5000, 1})};
    SongFollower follower(streams, 300, 200, 100);
    QSignalSpy states(&follower, &SongFollower::stateChanged);
    QSignalSpy unheard(&follower, &SongFollower::unheard);
    follower.follow(player);
    QCOMPARE(follower.state(), StreamState::Waiting);

    streams.set({stream(1, {5000, 1}), stream(2, {player, 1}, true)});
    QCOMPARE(follower.state(), StreamState::Waiting);
    streams.set({stream(1, {5000, 1}), stream(2, {player, 1})});
    QCOMPARE(follower.state(), StreamState::Playing);
    // Muted by the user for less than the quiet time, then heard again.
    streams.set({stream(1, {5000, 1}), stream(2, {player, 1}, false, true)});
    QCOMPARE(follower.state(), StreamState::Quiet);
    QTest::qWait(100);
    streams.set({stream(1, {5000, 1}), stream(2, {player, 1})});
    QTest::qWait(400);
    QCOMPARE(unheard.count(), 0);
    // Gone for a moment, as a player that opens its stream anew: still the song.
    streams.set({stream(1, {5000, 1})});
    QCOMPARE(follower.state(), StreamState::Playing);
    streams.set({stream(1, {5000, 1}), stream(3, {player, 1})});
    QTest::qWait(200);
    QCOMPARE(follower.state(), StreamState::Playing);
    streams.set({stream(1, {5000, 1})});
    QTRY_COMPARE(follower.state(), StreamState::Ended);
    QCOMPARE(states.count(), 4);

    // The next round follows afresh.
    follower.follow(player + 1);
    QCOMPARE(follower.state(), StreamState::Waiting);
}

void tst_SongStream::nothingHeardInTime_data()
{
    QTest::addColumn<QList<PlaybackStream>>("streams");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("expected"); // -1: nothing said

    QTest::newRow("no stream at all") << QList<PlaybackStream>{} << true << int(Unheard::NoSound);
    QTest::newRow("the player's stream paused throughout")
        << QList{stream(2, {player, 1}, true)} << true << int(Unheard::NoSound);
    QTest::newRow("muted") << QList{stream(2, {player, 1}, false, true)} << true
                           << int(Unheard::Muted);
    QTest::newRow("at volume 0") << QList{stream(2, {player, 1}, false, false, true)} << true
                                 << int(Unheard::Muted);
    QTest::newRow("heard") << QList{stream(2, {player, 1})} << true << -1;
    QTest::newRow("handed over and heard") << QList{stream(9, {6000, 1})} << true << -1;
    QTest::newRow("no server to see") << QList<PlaybackStream>{} << false << -1;
}

void tst_SongStream::nothingHeardInTime()
{
    QFETCH(QList<PlaybackStream>, streams);
    QFETCH(bool, visible);
    QFETCH(int, expected);

    FakeSoundStreams server;
    server.shown = visible;
    SongFollower follower(server, 400, 200, 100);
    QSignalSpy unheard(&follower, &SongFollower::unheard);
    follower.follow(player);
    server.set(streams);
    QTest::qWait(600);
    if (expected < 0) {
        QCOMPARE(unheard.count(), 0);
    } else {
        QCOMPARE(unheard.count(), 1);
        QCOMPARE(unheard.first().first().value<Unheard>(), Unheard(expected));
    }
}

QTEST_GUILESS_MAIN(tst_SongStream)
#include "tst_songstream.moc"
