#pragma once

#include "fakevolume.h"

#include "platform/clock.h"
#include "platform/filedialogs.h"
#include "platform/launcher.h"
#include "platform/messages.h"
#include "platform/modal.h"
#include "platform/programfolder.h"
#include "platform/services.h"
#include "platform/sleepinhibitor.h"
#include "platform/timetext.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QStringList>

#include <functional>
#include <optional>
#include <stdexcept>

// A clock that stands still until a test sets or advances it.
class FakeClock : public Clock
{
public:
    double timeOfDay() const override { return m_now; }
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
        m_now = (((hour * 60 + minute) * 60 + second) * 1000 + msec) / 86400000.0;
    }
    void advanceSeconds(int seconds) { m_now += seconds / 86400.0; }
    void failNextReadings(int count) { m_failures = count; }

    TimeFormat format;

private:
    double m_now = 0;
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
    QString chooseFile(const QString &filter, const QString &fileName) override
    {
        calls << Call{filter, fileName};
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }

    struct Call
    {
        QString filter;
        QString fileName;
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

class FakeLauncher : public Launcher
{
public:
    void launch(const QString &program, const QString &argument) override
    {
        launches << QStringList{program, argument};
    }

    QList<QStringList> launches;
};

class FakeFolder : public ProgramFolder
{
public:
    QString path() const override { return folder; }
    QString folder;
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

    Services services()
    {
        return Services{clock,    messages, fileDialogs, modal,
                        launcher, volume,   folder,      sleepInhibitor};
    }
};
