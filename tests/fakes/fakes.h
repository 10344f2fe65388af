#pragma once

#include "alarmfakes.h"

#include "app/dialogs/filedialogs.h"
#include "app/dialogs/messages.h"
#include "app/dialogs/modal.h"
#include "app/services.h"
#include "ports/programfolder.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

// Records every text; an optional reaction runs while the "box" is open. A told box closes as
// soon as that reaction ends, or, with keepTold, stays among `told` until closeTold().
class FakeMessages : public Messages
{
public:
    void tellMessage(const QString &text, std::function<void()> closed = {}) override
    {
        told << text;
        tell(messages, text, std::move(closed));
    }
    void tellError(const QString &text, std::function<void()> closed = {}) override
    {
        told << text;
        tell(errors, text, std::move(closed));
    }
    // Closes the told boxes still open, first the oldest.
    void closeTold()
    {
        while (!m_open.isEmpty()) {
            const std::function<void()> closed = m_open.takeFirst();
            if (closed) {
                closed();
            }
        }
    }
    qsizetype toldOpen() const { return m_open.size(); }

    void showMessage(const QString &text) override
    {
        messages << text;
        if (whileOpen) {
            whileOpen(text);
        }
    }
    bool showWithCheckBox(const QString &text, const QString &checkBox) override
    {
        messages << text;
        checkBoxes << checkBox;
        return checkNotAgain;
    }
    void showError(const QString &text) override
    {
        errors << text;
        if (whileOpen) {
            whileOpen(text);
        }
    }

    // Records the question and answers with `answer`.
    bool ask(const QString &text) override
    {
        asked << text;
        return answer;
    }

    QStringList messages;
    QStringList errors;
    // The check boxes of the boxes that had one, and whether the user checks them.
    QStringList checkBoxes;
    bool checkNotAgain = false;
    QStringList asked;
    bool answer = true;
    // Of those, the ones shown without waiting.
    QStringList told;
    std::function<void(const QString &)> whileOpen;
    bool keepTold = false;

private:
    void tell(QStringList &texts, const QString &text, std::function<void()> closed)
    {
        texts << text;
        if (keepTold) {
            m_open << std::move(closed);
            return;
        }
        if (whileOpen) {
            whileOpen(text);
        }
        if (closed) {
            closed();
        }
    }

    QList<std::function<void()>> m_open;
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

class FakeFolder : public ProgramFolder
{
public:
    QString path() const override { return folder; }
    bool writable() const override { return canWrite; }
    QString userFolder() const override { return user; }
    QStringList sharedFolders() const override { return shared; }
    QString folder;
    bool canWrite = true;
    QString user;
    QStringList shared;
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
    FakeWakeAbility wakeAbility;
    FakeAlarmTone alarmTone;
    FakeSoundStreams streams;
    FakeNotifier notifier;
    FakeTicker clockTicker;
    FakeTicker fadeTicker;

    AlarmServices alarmServices() { return ::alarmServices(services()); }

    Services services()
    {
        return Services{clock,     messages, fileDialogs,    modal,       launcher,
                        volume,    folder,   sleepInhibitor, wakeAlarm,   wakeAbility,
                        alarmTone, streams,  notifier,       clockTicker, fadeTicker};
    }
};

// What start-up does before it makes the windows: the player path file is read, and an error
// reaches the error box.
inline void readPlayerPathAtStart(AlarmSession &session, FakeServices &fakes)
{
    runGuarded(fakes.messages, [&session, &fakes] { session.loadPlayerPath(fakes.folder); });
}
