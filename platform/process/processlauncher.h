#pragma once

#include "launcher.h"

#include <QElapsedTimer>
#include <QObject>

#include <QByteArray>

#include <map>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <utility>
#include <vector>

class QSocketNotifier;

// Runs the program directly, without a shell, in a session of its own and with its standard
// streams on /dev/null: a player that kept Korvel's terminal would die with it. A name without
// a slash is looked for in the folders of PATH, and a text file the kernel cannot run goes to
// /bin/sh, as execvp does. Each player's end is watched through a pidfd in the event loop and
// reaped there; one still running when Korvel ends is taken over by init and plays on.
class ProcessLauncher : public Launcher
{
public:
    // Variables that this process changes for its own use, and that the programs it starts
    // must see as the user's session set them: each name with its value then, or none where
    // it was not set.
    using ChildVariables = std::vector<std::pair<QByteArray, std::optional<QByteArray>>>;

    explicit ProcessLauncher(ChildVariables childVariables = {});
    ~ProcessLauncher() override;
    ProcessLauncher(const ProcessLauncher &) = delete;
    ProcessLauncher &operator=(const ProcessLauncher &) = delete;

    std::optional<QString> cannotStart(const QString &program) const override;
    std::optional<QString> launch(const QString &program, const QString &argument) override;
    bool lastIsRunning() const override;

private:
    struct Child
    {
        pid_t pid = 0;
        int pidfd = -1;
        QString program;
        QElapsedTimer running;
        std::unique_ptr<QSocketNotifier> notifier;
    };

    void watch(pid_t pid, const QString &program);
    void reap(int pidfd);

    const ChildVariables m_childVariables;
    QObject m_context;
    std::map<int, Child> m_children; // by pidfd
    pid_t m_last = 0;
};
