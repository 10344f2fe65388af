#pragma once

#include "fakevolume.h"

#include "platform/sound/alarmtone.h"
#include "platform/clock.h"
#include "platform/dialogs/filedialogs.h"
#include "platform/process/launcher.h"
#include "platform/dialogs/messages.h"
#include "platform/dialogs/modal.h"
#include "platform/process/programfolder.h"
#include "platform/services.h"
#include "platform/session/sleepinhibitor.h"
#include "platform/timetext.h"
#include "platform/process/wakealarm.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QStringList>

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
        if (m_failures > 0) {
            --m_failures;
            throw std::runtime_error("The clock cannot be read");
        }
        return formatTimeText(timeOfDay, format);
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
    QDateTime m_now{QDate(2026, 1, 15), QTime(0, 0)};
    mutable int m_failures = 0;
};

// Records every text; an optional reaction runs while the "box" is open.
class FakeMessages : public Messages
{
public:
    void showMessage(const QString &text) override
    {
        messages << text;
        if (whileOpen) {
            whileOpen(text);
        }
    }
    void showError(const QString &text) override
    {
        errors << text;
        if (whileOpen) {
            whileOpen(text);
        }
    }

    QStringList messages;
    QStringList errors;
    std::function<void(const QString &)> whileOpen;
};

// Answers file dialogs from a queue; an empty answer is a cancel.
class FakeFileDialogs : public FileDialogs
{
public:
    QString chooseFile(const QString &filter, const QString &fileName,
                       const QString &folder) override
    {
        calls << Call{filter, fileName, folder};
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }

    struct Call
    {
        QString filter;
        QString fileName;
        QString folder;
    };
    QList<Call> calls;
    QStringList answers;
};

// Runs a script in place of the user while the dialog is "open".
class FakeModal : public Modal
{
public:
    void showModal(QDialog &dialog) override
    {
        ++shown;
        if (script) {
            script(dialog);
        }
    }

    int shown = 0;
    std::function<void(QDialog &)> script;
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
    void stop() override { ++stops; }

    // As the event loop would tell of the end of the program started last.
    void end(int status, int signal = 0, qint64 runningMs = 100, bool stopped = false)
    {
        running = false;
        reportEnd({launches.isEmpty() ? QString() : launches.constLast().constFirst(), runningMs,
                   status, signal, stopped});
    }

    QList<QStringList> launches;
    QMap<QString, QString> reasons;
    mutable QStringList checked;
    bool playersKeepRunning = false;
    bool running = false;
    int stops = 0;
};

class FakeFolder : public ProgramFolder
{
public:
    QString path() const override { return folder; }
    bool writable() const override { return canWrite; }
    QString userFolder() const override { return user; }
    QString folder;
    bool canWrite = true;
    QString user;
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
        current = answerAtArming;
    }
    void release() override { held.reset(); }
    Answer answer() const override { return current; }

    QList<qint64> arms;
    std::optional<qint64> held;
    Answer answerAtArming = Answer::Yes;
    Answer current = Answer::Unknown;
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

// One of each fake, bundled for a window under test.
struct FakeServices
{
    FakeClock clock;
    FakeMessages messages;
    FakeFileDialogs fileDialogs;
    FakeModal modal;
    FakeLauncher launcher;
    FakeVolume volume;
    FakeFolder folder;
    FakeSleepInhibitor sleepInhibitor;
    FakeWakeAlarm wakeAlarm;
    FakeAlarmTone alarmTone;

    Services services()
    {
        return Services{clock,  messages, fileDialogs,    modal,     launcher,
                        volume, folder,   sleepInhibitor, wakeAlarm, alarmTone};
    }
};
