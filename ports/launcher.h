#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

// How a program that was started came to its end.
struct ProgramEnd
{
    QString program;
    qint64 runningMs = 0; // from its start to its end
    int status = 0;       // its exit status, when it exited
    int signal = 0;       // the signal that ended it; 0 when it exited
    bool stopped = false; // Korvel stopped it, on the user's command
    // It ended before its song did, by the length its media player gave for the song: the user
    // closed it while the song played.
    bool cutShort = false;
};

// Starts a program with one argument and returns at once, never waiting for it.
class Launcher
{
public:
    virtual ~Launcher() = default;

    // Why a launch of the program would fail, in the system's words; nothing when it can start.
    virtual std::optional<QString> cannotStart(const QString &program) const = 0;

    // Nothing when the program was started, otherwise why not. Where the program started last
    // still runs (a player that stays open once its song is over), the song is played through
    // it instead where it can be asked to, and otherwise that copy ends first and the new one
    // starts once it has: then lastProcessId() changes later, as the start handler tells.
    virtual std::optional<QString> launch(const QString &program, const QString &argument) = 0;

    // Whether the program started last is still running.
    virtual bool lastIsRunning() const = 0;

    // The process id of the program started last; 0 before the first.
    virtual qint64 lastProcessId() const = 0;

    // The last lines the program started last wrote to its standard error, oldest first.
    virtual QStringList lastWords() const = 0;

    // The stream the song plays in came, from `processes`: the process that opened it, then its
    // parents, as they were then. Stop asks that stream's media player to stop too, and ends
    // its process where a program started here started it, even once that program has ended.
    virtual void followSong(const QList<qint64> &processes) = 0;

    // Ends every program started here that still runs, with whatever it started itself, and
    // nothing else; returns at once. Each end is reported as stopped.
    virtual void stop() = 0;

    // Told from the event loop, later, how each program started here ended.
    void setEndHandler(std::function<void(const ProgramEnd &)> handler)
    {
        m_endHandler = std::move(handler);
    }

    // Told from the event loop of a launch that waited for the copy before it to end: the
    // process it started, or why it could not start.
    void setStartHandler(std::function<void(qint64 pid, const std::optional<QString> &)> handler)
    {
        m_startHandler = std::move(handler);
    }

    // Told from the event loop after a stop, when the song plays in a player that Korvel did
    // not start and that did not stop when asked (it offers no MPRIS): it plays on.
    void setCannotStopHandler(std::function<void()> handler)
    {
        m_cannotStopHandler = std::move(handler);
    }

protected:
    void reportEnd(const ProgramEnd &end)
    {
        if (m_endHandler) {
            m_endHandler(end);
        }
    }
    void reportStart(qint64 pid, const std::optional<QString> &failure)
    {
        if (m_startHandler) {
            m_startHandler(pid, failure);
        }
    }
    void reportCannotStop()
    {
        if (m_cannotStopHandler) {
            m_cannotStopHandler();
        }
    }

private:
    std::function<void(const ProgramEnd &)> m_endHandler;
    std::function<void(qint64, const std::optional<QString> &)> m_startHandler;
    std::function<void()> m_cannotStopHandler;
};
