#pragma once

#include "fakestreams.h"
#include "fakevolume.h"

#include "alarm/alarmsession.h"
#include "platform/timetext.h"
#include "ports/alarmtone.h"
#include "ports/clock.h"
#include "ports/launcher.h"
#include "ports/notifier.h"
#include "ports/sleepinhibitor.h"
#include "ports/ticker.h"
#include "ports/wakeability.h"
#include "ports/wakealarm.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <QTimer>

#include <csignal>
#include <functional>
#include <optional>
#include <stdexcept>

// A clock that stands still until a test sets or advances it, in the local time zone.
class FakeClock : public Clock
{
public:
    double timeOfDay() const override { return timeOfDayOf(m_now); }
    QDateTime now() const override { return m_now; }
    QString timeText(double timeOfDay) const override
    {
        read();
        return formatTimeText(timeOfDay, format);
    }
    QString shortTimeText(double timeOfDay) const override
    {
        read();
        return formatShortTimeText(timeOfDay, format);
    }

    void set(int hour, int minute, int second, int msec = 0)
    {
        m_now = QDateTime(m_now.date(), QTime(hour, minute, second, msec));
    }
    void set(const QDateTime &local) { m_now = local; }
    // Real seconds: across a daylight-saving change the wall clock steps by an hour more or less.
    void advanceSeconds(int seconds) { m_now = m_now.addSecs(seconds); }
    void failNextReadings(int count) { m_failures = count; }

    TimeFormat format;

private:
    void read() const
    {
        if (m_failures > 0) {
            --m_failures;
            throw std::runtime_error("The clock cannot be read");
        }
    }

    QDateTime m_now{QDate(2026, 1, 15), QTime(0, 0)};
    mutable int m_failures = 0;
};

// Records every launch; a program named in `reasons` cannot start, for that reason.
class FakeLauncher : public Launcher
{
public:
    std::optional<QString> cannotStart(const QString &program) const override
    {
        checked << program;
        if (reasons.contains(program)) {
            return reasons.value(program);
        }
        return std::nullopt;
    }
    std::optional<QString> launch(const QString &program, const QString &argument) override
    {
        launches << QStringList{program, argument};
        if (reasons.contains(program)) {
            return reasons.value(program);
        }
        running = playersKeepRunning;
        return std::nullopt;
    }
    bool lastIsRunning() const override { return running; }
    qint64 lastProcessId() const override
    {
        return launches.isEmpty() ? 0 : firstPid + launches.size() - 1;
    }
    QStringList lastWords() const override { return words; }
    void followSong(const QList<qint64> &processes) override { songs << processes; }
    void stop() override { ++stops; }

    // As the event loop would tell of the end of the program started last.
    void end(int status, int signal = 0, qint64 runningMs = 100, bool stopped = false)
    {
        running = false;
        reportEnd({launches.isEmpty() ? QString() : launches.constLast().constFirst(), runningMs,
                   status, signal, stopped});
    }

    // The user closed the player while its song played, as its media player's length says.
    void endCutShort()
    {
        running = false;
        ProgramEnd end{launches.constLast().constFirst(), 100, 0, 0, false};
        end.cutShort = true;
        reportEnd(end);
    }
    // A stop left the song playing in a player Korvel did not start.
    void cannotStop() { reportCannotStop(); }

    // The end a test table names: "status" 1 or "signal" SIGSEGV at once, "clean" at once,
    // "late" with status 1 after a minute; any other name ends nothing.
    void endAs(const QString &how)
    {
        if (how == QLatin1String("status")) {
            end(1);
        } else if (how == QLatin1String("signal")) {
            end(0, SIGSEGV);
        } else if (how == QLatin1String("clean")) {
            end(0);
        } else if (how == QLatin1String("late")) {
            end(1, 0, 60000);
        }
    }

    QList<QStringList> launches;
    QMap<QString, QString> reasons;
    mutable QStringList checked;
    bool playersKeepRunning = false;
    bool running = false;
    // Each launch has the next process id from this one on.
    qint64 firstPid = 4000;
    QStringList words;
    QList<QList<qint64>> songs;
    int stops = 0;
};

// Holds at most one reason, as the real one does, and records every reason asked for.
class FakeSleepInhibitor : public SleepInhibitor
{
public:
    void inhibit(const QString &reason) override
    {
        reasons << reason;
        held = reason;
    }
    void release() override { held.reset(); }

    QStringList reasons;
    std::optional<QString> held;
};

// Records every time armed; answers what the test sets, at once or when it likes.
class FakeWakeAlarm : public WakeAlarm
{
public:
    void arm(qint64 dueSecsSinceEpoch) override
    {
        arms << dueSecsSinceEpoch;
        held = dueSecsSinceEpoch;
        setAnswer(answerAtArming);
    }
    void release() override { held.reset(); }
    // As the system would answer some time after arming.
    void answerLater(Answer answer) { setAnswer(answer); }

    QList<qint64> arms;
    std::optional<qint64> held;
    Answer answerAtArming = Answer::Yes;
};

// Says what the test sets: by default a computer that can wake, and a helper that may.
class FakeWakeAbility : public WakeAbility
{
public:
    WakeClock clock() const override { return wakeClock; }
    std::optional<bool> helperMayWake() const override { return mayWake; }

    WakeClock wakeClock = WakeClock::CanWake;
    std::optional<bool> mayWake = true;
};

// Records every call; `playing` says whether the tone would be heard now.
class FakeAlarmTone : public AlarmTone
{
public:
    void start() override
    {
        ++starts;
        playing = true;
    }
    void stop() override
    {
        ++stops;
        playing = false;
    }

    int starts = 0;
    int stops = 0;
    bool playing = false;
};

// Shows at most one notification, as the real one does, and records every one shown; a test
// chooses an action as the desktop would tell it.
class FakeNotifier : public Notifier
{
public:
    void show(const Notification &notification) override
    {
        shown << notification;
        current = notification;
    }
    void close() override { current.reset(); }
    void choose(const QString &key, const QString &activationToken = {})
    {
        reportAction(key, activationToken);
    }

    // The keys of the actions the one on the screen offers.
    QStringList actionKeys() const
    {
        QStringList keys;
        for (const Notification::Action &action :
             current ? current->actions : QList<Notification::Action>()) {
            keys << action.key;
        }
        return keys;
    }

    QList<Notification> shown;
    std::optional<Notification> current;
};

// Beats when a test calls tick(), or every `msecs` of the event loop after runEvery().
class FakeTicker : public Ticker
{
public:
    FakeTicker()
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { tick(); });
    }
    void start(std::function<void()> tick) override { m_tick = std::move(tick); }
    void stop() override
    {
        m_tick = {};
        m_timer.stop();
    }
    bool started() const { return bool(m_tick); }
    void tick()
    {
        ++ticks;
        if (m_tick) {
            m_tick();
        }
    }
    void runEvery(int msecs) { m_timer.start(msecs); }

    int ticks = 0;

private:
    std::function<void()> m_tick;
    QTimer m_timer;
};

// One of each fake the alarm session needs.
struct AlarmFakes
{
    FakeClock clock;
    FakeLauncher launcher;
    FakeVolume volume;
    FakeSleepInhibitor sleepInhibitor;
    FakeWakeAlarm wakeAlarm;
    FakeWakeAbility wakeAbility;
    FakeAlarmTone alarmTone;
    FakeSoundStreams streams;
    FakeTicker clockTicker;
    FakeTicker fadeTicker;

    AlarmServices services()
    {
        return AlarmServices{clock,       launcher,  volume,  sleepInhibitor, wakeAlarm,
                             wakeAbility, alarmTone, streams, clockTicker,    fadeTicker};
    }
};
