#include "alarm/songstream.h"
#include "platform/process/processlauncher.h"
#include "platform/sound/pulseconnection.h"
#include "platform/sound/pulsestreams.h"
#include "platform/sound/pulsetone.h"
#include "pulse/soundserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

Q_DECLARE_METATYPE(StreamState)

namespace {

// Shorter than Korvel's own, so that the cases stay short; the rules are the same.
constexpr int allowedInTests = 6000;
constexpr int quietInTests = 2000;

bool hasOwn(const QList<PlaybackStream> &streams)
{
    return std::any_of(streams.begin(), streams.end(),
                       [](const PlaybackStream &s) { return s.own; });
}

bool hasOthers(const QList<PlaybackStream> &streams)
{
    return std::any_of(streams.begin(), streams.end(),
                       [](const PlaybackStream &s) { return !s.own; });
}

} // namespace

// Real players on a private sound server, followed as the alarm follows them: Korvel's one
// connection, the server's events, and the launcher that starts the player.
class tst_SoundStreams : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void followsThePlayer_data();
    void followsThePlayer();
    void longSongGetsNoSecondCopy();
    void quietStream_data();
    void quietStream();
    void silentPlayerBesideTheTone();
    void handedOver_data();
    void handedOver();

private:
    QString script(const QString &name, const QString &body);
    QString song(const QString &name, int seconds);
    std::optional<PlaybackStream> playersStream() const;
    bool launch(const QString &program, const QString &songFile);

    QTemporaryDir m_folder;
    std::unique_ptr<PulseConnection> m_connection;
    std::unique_ptr<PulseStreams> m_streams;
    std::unique_ptr<SongFollower> m_follower;
    std::unique_ptr<ProcessLauncher> m_launcher;
    QList<qint64> m_started;
};

void tst_SoundStreams::initTestCase()
{
    QVERIFY2(!serverDir().isEmpty(), "run through ctest, whose fixture starts the sound server");
    QVERIFY2(serverAlive(serverPid()), "the test fixture's sound server is not running");
    QVERIFY(m_folder.isValid());
}

void tst_SoundStreams::init()
{
    m_connection = std::make_unique<PulseConnection>();
    m_streams = std::make_unique<PulseStreams>(*m_connection);
    m_streams->want();
    m_follower = std::make_unique<SongFollower>(*m_streams, allowedInTests, quietInTests);
    m_launcher = std::make_unique<ProcessLauncher>();
    QTRY_VERIFY(m_streams->visible());
}

void tst_SoundStreams::cleanup()
{
    // Players that stay open, and the programs they handed the song to, end with the case:
    // every stream on this private server is one of the case's. The program started first, so
    // that it hands the song to nothing more.
    QElapsedTimer ending;
    ending.start();
    do {
        QList<qint64> playing = m_started;
        for (const PlaybackStream &stream : m_streams->streams()) {
            if (!stream.own && !stream.processes.isEmpty()) {
                playing << stream.processes.first();
                // A server that remembers a program's last mute and volume would give them to
                // the next case's player.
                const QString index = QString::number(stream.index);
                run(QStringLiteral("pactl"),
                    {QStringLiteral("set-sink-input-mute"), index, QStringLiteral("0")});
                run(QStringLiteral("pactl"),
                    {QStringLiteral("set-sink-input-volume"), index, QStringLiteral("100%")});
            }
        }
        for (const qint64 pid : std::as_const(playing)) {
            ::kill(pid_t(pid), SIGTERM);
        }
        // The launcher starts each player in a session and group of its own.
        for (const qint64 pid : std::as_const(m_started)) {
            ::kill(-pid_t(pid), SIGTERM);
        }
        QTest::qWait(300);
    } while ((m_launcher->lastIsRunning() || hasOthers(m_streams->streams()))
             && ending.elapsed() < 10000);
    QVERIFY(!m_launcher->lastIsRunning());
    QVERIFY(!hasOthers(m_streams->streams()));
    m_started.clear();
    m_follower.reset();
    m_streams.reset();
    m_launcher.reset();
    m_connection.reset();
}

QString tst_SoundStreams::script(const QString &name, const QString &body)
{
    const QString path = m_folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n" + body.toUtf8() + '\n') < 0) {
        return {};
    }
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// A real MP3 of a tone, made here.
QString tst_SoundStreams::song(const QString &name, int seconds)
{
    const QString path = m_folder.filePath(name);
    if (!QFile::exists(path)
        && !run(QStringLiteral("sox"),
                {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                 QStringLiteral("-c"), QStringLiteral("2"), path, QStringLiteral("synth"),
                 QString::number(seconds), QStringLiteral("sine"), QStringLiteral("440"),
                 QStringLiteral("vol"), QStringLiteral("0.5")})) {
        return {};
    }
    return path;
}

std::optional<PlaybackStream> tst_SoundStreams::playersStream() const
{
    for (const PlaybackStream &stream : m_streams->streams()) {
        if (!stream.own && stream.processes.contains(m_launcher->lastProcessId())) {
            return stream;
        }
    }
    return std::nullopt;
}

bool tst_SoundStreams::launch(const QString &program, const QString &songFile)
{
    if (program.isEmpty() || songFile.isEmpty()) {
        return false;
    }
    const std::optional<QString> failed = m_launcher->launch(program, songFile);
    if (failed) {
        qWarning().noquote() << "cannot start" << program << *failed;
        return false;
    }
    m_started << m_launcher->lastProcessId();
    m_follower->follow(m_launcher->lastProcessId());
    return true;
}

void tst_SoundStreams::followsThePlayer_data()
{
    QTest::addColumn<QString>("player");
    QTest::addColumn<bool>("staysOpen");

    QTest::newRow("mpg123, which ends with the song")
        << QStringLiteral("exec mpg123 -q -o pulse \"$1\"") << false;
    QTest::newRow("mpv, which stays open after the song")
        << QStringLiteral("exec mpv --no-config --really-quiet --no-video --ao=pulse --idle=yes "
                          "--keep-open=yes \"$1\"")
        << true;
}

// The player's stream is found by its process, heard, and seen to end; a player left open
// after its song gets its snooze round, as one that ended does.
void tst_SoundStreams::followsThePlayer()
{
    QFETCH(QString, player);
    QFETCH(bool, staysOpen);

    QSignalSpy unheard(m_follower.get(), &SongFollower::unheard);
    QVERIFY(launch(script(QStringLiteral("player"), player), song(QStringLiteral("short.mp3"), 2)));
    QTRY_COMPARE_WITH_TIMEOUT(m_follower->state(), StreamState::Playing, 5000);
    QVERIFY(!replaysRound(true, m_follower->state(), m_launcher->lastIsRunning()));
    QCOMPARE(songLine(m_follower->state(), QStringLiteral("short")),
             std::optional<QString>(QStringLiteral("Playing: short")));

    QTRY_COMPARE_WITH_TIMEOUT(m_follower->state(), StreamState::Ended, 8000);
    QCOMPARE(songLine(m_follower->state(), QStringLiteral("short")),
             std::optional<QString>(QStringLiteral("The song has ended")));
    if (staysOpen) {
        QVERIFY(m_launcher->lastIsRunning());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!m_launcher->lastIsRunning(), 5000);
    }
    QVERIFY(replaysRound(true, m_follower->state(), m_launcher->lastIsRunning()));
    QVERIFY(replaysForFade(true, m_follower->state(), true, 10));
    QCOMPARE(unheard.count(), 0);

    // The replay is followed as a launch of its own.
    QVERIFY(launch(script(QStringLiteral("player"), player), song(QStringLiteral("short.mp3"), 2)));
    QTRY_COMPARE_WITH_TIMEOUT(m_follower->state(), StreamState::Playing, 5000);
}

void tst_SoundStreams::longSongGetsNoSecondCopy()
{
    QVERIFY(
        launch(script(QStringLiteral("player"), QStringLiteral("exec mpg123 -q -o pulse \"$1\"")),
               song(QStringLiteral("long.mp3"), 30)));
    QTRY_COMPARE_WITH_TIMEOUT(m_follower->state(), StreamState::Playing, 5000);
    QTest::qWait(2000);
    QCOMPARE(m_follower->state(), StreamState::Playing);
    QVERIFY(!replaysRound(true, m_follower->state(), m_launcher->lastIsRunning()));
    QVERIFY(!replaysForFade(true, m_follower->state(), true, 10));
}

void tst_SoundStreams::quietStream_data()
{
    QTest::addColumn<QStringList>("command");
    QTest::newRow("muted") << QStringList{QStringLiteral("set-sink-input-mute"),
                                          QStringLiteral("1")};
    QTest::newRow("at volume 0") << QStringList{QStringLiteral("set-sink-input-volume"),
                                                QStringLiteral("0")};
}

// The player plays, but its own stream is muted or at 0: after the quiet time the song is not
// heard, and the reason is the muted song.
void tst_SoundStreams::quietStream()
{
    QFETCH(QStringList, command);

    QSignalSpy unheard(m_follower.get(), &SongFollower::unheard);
    QVERIFY(
        launch(script(QStringLiteral("player"), QStringLiteral("exec mpg123 -q -o pulse \"$1\"")),
               song(QStringLiteral("long.mp3"), 30)));
    QTRY_COMPARE_WITH_TIMEOUT(m_follower->state(), StreamState::Playing, 5000);
    // mpg123 may first open a stream that only tries the server, and that one can be gone
    // before pactl reaches it on a busy machine: the stream quietened is one that stays.
    const auto quietened = [this, &command] {
        const std::optional<PlaybackStream> stream = playersStream();
        if (!stream) {
            return false;
        }
        QStringList words = command;
        words.insert(1, QString::number(stream->index));
        if (!run(QStringLiteral("pactl"), words)) {
            return false;
        }
        QTest::qWait(300);
        const std::optional<PlaybackStream> after = playersStream();
        return after && after->index == stream->index;
    };
    QTRY_VERIFY_WITH_TIMEOUT(quietened(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(m_follower->state(), StreamState::Quiet, 3000);
    QElapsedTimer quiet;
    quiet.start();
    QVERIFY(unheard.wait(quietInTests + 3000));
    qInfo("not heard %lld ms after the stream went quiet", quiet.elapsed());
    QCOMPARE(unheard.first().first().value<Unheard>(), Unheard::Muted);
    QVERIFY(!replaysRound(true, m_follower->state(), m_launcher->lastIsRunning()));
}

// A player that runs and opens no stream: nothing is heard within the allowed time, and
// Korvel's own tone, playing meanwhile on the same connection, is not taken for the song.
void tst_SoundStreams::silentPlayerBesideTheTone()
{
    PulseTone tone(*m_connection, 20000);
    QSignalSpy unheard(m_follower.get(), &SongFollower::unheard);
    QElapsedTimer launched;
    launched.start();
    QVERIFY(launch(script(QStringLiteral("silent"), QStringLiteral("exec sleep 60")),
                   song(QStringLiteral("short.mp3"), 2)));
    tone.start();
    QTRY_VERIFY_WITH_TIMEOUT(hasOwn(m_streams->streams()), 5000);
    QVERIFY(unheard.wait(allowedInTests + 3000));
    qInfo("nothing heard, said %lld ms after the launch", launched.elapsed());
    QVERIFY(launched.elapsed() >= allowedInTests - 100);
    QCOMPARE(unheard.first().first().value<Unheard>(), Unheard::NoSound);
    QCOMPARE(m_follower->state(), StreamState::Waiting);
    tone.stop();
}

void tst_SoundStreams::handedOver_data()
{
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("program");

    // The program that plays is no child of the one started: it was left to init.
    QTest::newRow("to a program of its own session")
        << QStringLiteral("setsid -f mpg123 -q -o pulse \"$1\"") << QString();
    QTest::newRow("xdg-open, to the default player of a private desktop")
        << QString() << QStringLiteral("/usr/bin/xdg-open");
}

void tst_SoundStreams::handedOver()
{
    QFETCH(QString, player);
    QFETCH(QString, program);

    const QByteArray system = qgetenv("XDG_DATA_DIRS");
    if (program.isEmpty()) {
        program = script(QStringLiteral("handing"), player);
    } else {
        // A desktop with its own default player for MP3 files, seen by xdg-open alone.
        const QString data = m_folder.filePath(QStringLiteral("data"));
        const QString config = m_folder.filePath(QStringLiteral("config"));
        QVERIFY(QDir().mkpath(data + QStringLiteral("/applications")) && QDir().mkpath(config));
        QFile desktop(data + QStringLiteral("/applications/korvel-test-player.desktop"));
        QVERIFY(desktop.open(QIODevice::WriteOnly));
        desktop.write("[Desktop Entry]\nType=Application\nName=Test player\n"
                      "Exec=mpg123 -q -o pulse %f\nMimeType=audio/mpeg;\n");
        desktop.close();
        QFile defaults(config + QStringLiteral("/mimeapps.list"));
        QVERIFY(defaults.open(QIODevice::WriteOnly));
        defaults.write("[Default Applications]\naudio/mpeg=korvel-test-player.desktop\n");
        defaults.close();
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
        // The system's folders stay after the test's own: the MIME database that xdg-open's
        // mimetype reads the song's type from is there.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(data) + ':'
                                     + (system.isEmpty() ? "/usr/local/share:/usr/share" : system));
        // xdg-open asks the file's type only where it sees a display; none is reached.
        qputenv("DISPLAY", ":79");
        qunsetenv("XDG_CURRENT_DESKTOP");
    }
    const bool launched = launch(program, song(QStringLiteral("long.mp3"), 30));
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    if (system.isEmpty()) {
        qunsetenv("XDG_DATA_DIRS");
    } else {
        qputenv("XDG_DATA_DIRS", system);
    }
    qunsetenv("DISPLAY");
    QVERIFY(launched);
    QTRY_COMPARE_WITH_TIMEOUT(m_follower->state(), StreamState::Playing, 8000);
}

QTEST_GUILESS_MAIN(tst_SoundStreams)
#include "tst_soundstreams.moc"
