#pragma once

#include "ports/launcher.h"

#include <QElapsedTimer>
#include <QObject>

#include <QByteArray>

#include <map>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <utility>
#include <vector>

class MediaPlayers;
class QSocketNotifier;
class QTimer;

// Runs the program directly, without a shell, in a session of its own, with its standard input
// and output on /dev/null: a player that kept Korvel's terminal would die with it. Its standard
// error goes to a pipe that is read in the event loop, and its last lines are kept for the
// error box. A name without a slash is looked for in the folders of PATH, and a text file the
// kernel cannot run goes to /bin/sh, as execvp does. Each player's end is watched through a
// pidfd in the event loop and reaped there; one still running when Korvel ends is taken over by
// init and plays on, its pipe handed to a cat of its own that reads it to the end.
//
// Stop asks the media players that are these programs or were started by them, and the one
// that plays the song's stream, to stop. Every program none of whose players stopped gets
// SIGTERM to its process group, which is the whole of what it started, since it leads a
// session of its own, and SIGKILL once the grace time has passed. A program's group is
// signalled only while the program itself is not reaped yet, so its id, which names the group,
// cannot have passed to another. What a program leaves in its session or group when it ends,
// and the song's process where its parents, group or session show a running program of these
// as its origin, is held by a pidfd and ended through it in the same way: a script that
// backgrounds its player and exits, or a player in a session of its own, is stopped too. A
// process that none of these programs started is never signalled; the song's player, when it
// is one (a program handed the song over to it), is only asked, and where it does not stop
// the cannot-stop handler hears of it.
//
// A launch while the program started last still runs (a player that stays open once its song
// is over) plays the song through that copy's media player (OpenUri, then Play) where it
// offers that; otherwise the copy is ended as Stop ends it, and the new one starts once it
// has: a round never leaves two copies of the player running.
class ProcessLauncher : public Launcher
{
public:
    // Variables that this process changes for its own use, and that the programs it starts
    // must see as the user's session set them: each name with its value then, or none where
    // it was not set.
    using ChildVariables = std::vector<std::pair<QByteArray, std::optional<QByteArray>>>;

    // Without media players, Stop signals at once.
    explicit ProcessLauncher(ChildVariables childVariables = {}, MediaPlayers *players = nullptr,
                             int graceMsecs = 2000);
    ~ProcessLauncher() override;
    ProcessLauncher(const ProcessLauncher &) = delete;
    ProcessLauncher &operator=(const ProcessLauncher &) = delete;

    std::optional<QString> cannotStart(const QString &program) const override;
    std::optional<QString> launch(const QString &program, const QString &argument) override;
    bool lastIsRunning() const override;
    qint64 lastProcessId() const override { return m_last; }
    QStringList lastWords() const override;
    void followSong(const QList<qint64> &processes) override;
    void stop() override;
    // How long the song is, once the media player that plays it has said so.
    std::optional<qint64> songLength() const { return m_songLength; }

    static constexpr int keptLines = 5;
    static constexpr int keptLineLength = 300;

private:
    // The tail of what one player wrote to its standard error.
    struct Words
    {
        int fd = -1;
        QList<QByteArray> lines;
        // The start of a line still being written.
        QByteArray partial;
        std::unique_ptr<QSocketNotifier> notifier;
    };

    struct Child
    {
        pid_t pid = 0;
        int pidfd = -1;
        QString program;
        QElapsedTimer running;
        std::unique_ptr<QSocketNotifier> notifier;
        bool stopping = false;      // told to stop; its end is no failure
        bool terminated = false;    // its group was sent SIGTERM
        bool killed = false;        // and SIGKILL, once the grace time passed
        bool playerStopped = false; // a media player of it stopped
    };

    // A process that a program started here started, and that may outlive that program: held
    // by a pidfd, so that no other process can be taken for it.
    struct Descendant
    {
        pid_t pid = 0;
        int pidfd = -1;
        bool stopping = false;
        bool terminated = false;
        bool playerStopped = false;
    };

    // A launch that waits for the copy before it, which is asked to play the song or ended.
    struct Pending
    {
        QString program;
        QString argument;
        pid_t replaces = 0;
        bool ending = false;
    };

    std::optional<QString> spawn(const QString &program, const QString &argument);
    void playInLast(pid_t last);
    void endThenStart(pid_t last);
    void startPending();
    void forgetSongLength();
    void watch(pid_t pid, const QString &program, int wordsFd);
    void reap(int pidfd);
    void readWords(pid_t pid);
    void drainOnItsOwn(Words &words);
    void playersStopped(const QList<qint64> &stopped);
    void terminateGroups();
    void killGroups();
    std::vector<pid_t> stoppingOwnersOf(pid_t pid);
    bool isChild(pid_t pid) const;
    bool startedHere(pid_t pid) const;
    void recordDescendant(pid_t pid);
    void recordSessionOf(pid_t leader);
    void forgetEndedDescendants();

    const ChildVariables m_childVariables;
    MediaPlayers *const m_players;
    QObject m_context;
    QTimer *m_grace;
    quint64 m_stopRound = 0;
    // The players asked to stop in this round, each with the programs and descendants it is
    // or belongs to.
    std::map<qint64, std::vector<pid_t>> m_asked;
    std::map<int, Child> m_children; // by pidfd
    std::map<pid_t, Words> m_words;
    std::vector<Descendant> m_descendants;
    // The song's stream: its process and that one's parents, when it came.
    QList<qint64> m_song;
    // The song's processes asked in the stop round under way, where no program started here
    // started the song's process: one of them must stop, or the song plays on.
    QList<qint64> m_foreignSong;
    // How long the song is, as its media player says, and since when its stream is there: a
    // program that ends well before its song does was closed by the user.
    std::optional<qint64> m_songLength;
    QElapsedTimer m_songSince;
    qint64 m_songProcess = 0;
    quint64 m_lengthRound = 0;
    std::optional<Pending> m_pending;
    quint64 m_launchRound = 0;
    pid_t m_last = 0;
};
