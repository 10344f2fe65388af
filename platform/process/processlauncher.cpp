#include "processlauncher.h"

#include "programfile.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#ifndef P_PIDFD
#define P_PIDFD 3
#endif

extern char **environ;

namespace {

struct Found
{
    QByteArray file;
    int error = 0;
};

int cannotExecute(const QByteArray &file)
{
    const int error = execError(file);
    return error == ENOEXEC && isShellScript(file) ? 0 : error;
}

// The file that exec would run, found the way execvp finds it: a name with a slash as it
// stands, any other in each folder of PATH in turn (an empty entry is the current folder).
Found find(const QString &program)
{
    const QByteArray name = QFile::encodeName(program);
    if (name.isEmpty()) {
        return {name, ENOENT};
    }
    if (name.contains('/')) {
        return {name, cannotExecute(name)};
    }
    const char *path = std::getenv("PATH");
    const QByteArray folders = path ? QByteArray(path) : QByteArrayLiteral("/bin:/usr/bin");
    int error = ENOENT;
    for (const QByteArray &folder : folders.split(':')) {
        const QByteArray file = (folder.isEmpty() ? QByteArrayLiteral(".") : folder) + '/' + name;
        const int found = cannotExecute(file);
        if (found == 0) {
            return {file, 0};
        }
        // A file that is there but cannot run says more than the folders that lack it.
        if (found != ENOENT && found != ENOTDIR) {
            error = found;
        }
    }
    return {name, error};
}

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// posix_spawn rather than fork: Korvel has threads, and the child must run nothing of ours.
class Spawn
{
public:
    Spawn()
    {
        posix_spawn_file_actions_init(&m_actions);
        posix_spawnattr_init(&m_attributes);
        posix_spawn_file_actions_addopen(&m_actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&m_actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&m_actions, 2, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclosefrom_np(&m_actions, 3);
        // The player gets no blocked or ignored signal of Korvel's own.
        sigset_t none;
        sigemptyset(&none);
        sigset_t all;
        sigfillset(&all);
        posix_spawnattr_setsigmask(&m_attributes, &none);
        posix_spawnattr_setsigdefault(&m_attributes, &all);
        posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK
                                                    | POSIX_SPAWN_SETSIGDEF);
    }
    ~Spawn()
    {
        posix_spawnattr_destroy(&m_attributes);
        posix_spawn_file_actions_destroy(&m_actions);
    }
    Spawn(const Spawn &) = delete;
    Spawn &operator=(const Spawn &) = delete;

    int run(pid_t &pid, QList<QByteArray> arguments, QList<QByteArray> environment)
    {
        std::vector<char *> argv;
        for (QByteArray &argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        std::vector<char *> envp;
        for (QByteArray &variable : environment) {
            envp.push_back(variable.data());
        }
        envp.push_back(nullptr);
        return posix_spawn(&pid, argv.front(), &m_actions, &m_attributes, argv.data(), envp.data());
    }

private:
    posix_spawn_file_actions_t m_actions;
    posix_spawnattr_t m_attributes;
};

// This process's environment, with the child variables as they were given.
QList<QByteArray> childEnvironment(const ProcessLauncher::ChildVariables &childVariables)
{
    QList<QByteArray> environment;
    for (char **variable = environ; *variable; ++variable) {
        const QByteArrayView entry(*variable);
        const qsizetype equals = entry.indexOf('=');
        const QByteArrayView name = equals < 0 ? entry : entry.first(equals);
        const bool replaced =
            std::any_of(childVariables.begin(), childVariables.end(),
                        [&name](const auto &child) { return child.first == name; });
        if (!replaced) {
            environment << entry.toByteArray();
        }
    }
    for (const auto &[name, value] : childVariables) {
        if (value) {
            environment << name + '=' + *value;
        }
    }
    return environment;
}

} // namespace

ProcessLauncher::ProcessLauncher(ChildVariables childVariables)
    : m_childVariables(std::move(childVariables))
{}

// A child that ended and was not reaped yet is reaped now; one still running is left to init.
ProcessLauncher::~ProcessLauncher()
{
    for (auto &[pidfd, child] : m_children) {
        siginfo_t info{};
        ::waitid(P_PID, id_t(child.pid), &info, WEXITED | WNOHANG);
        child.notifier.reset();
        if (pidfd >= 0) {
            ::close(pidfd);
        }
    }
}

std::optional<QString> ProcessLauncher::cannotStart(const QString &program) const
{
    if (const int error = find(program).error) {
        return reason(error);
    }
    return std::nullopt;
}

std::optional<QString> ProcessLauncher::launch(const QString &program, const QString &argument)
{
    const Found found = find(program);
    if (found.error) {
        return reason(found.error);
    }
    const QByteArray song = QFile::encodeName(argument);
    const QList<QByteArray> environment = childEnvironment(m_childVariables);
    Spawn spawn;
    pid_t pid = 0;
    int error = spawn.run(pid, {found.file, song}, environment);
    if (error == ENOEXEC && isShellScript(found.file)) {
        error = spawn.run(pid, {QByteArrayLiteral("/bin/sh"), found.file, song}, environment);
    }
    if (error) {
        return reason(error);
    }
    watch(pid, program);
    return std::nullopt;
}

bool ProcessLauncher::lastIsRunning() const
{
    for (const auto &[pidfd, child] : m_children) {
        if (child.pid == m_last) {
            return true;
        }
    }
    return false;
}

void ProcessLauncher::watch(pid_t pid, const QString &program)
{
    m_last = pid;
    const int pidfd = int(::syscall(SYS_pidfd_open, pid, 0));
    // Without pidfds (a kernel before 5.3, or a sandbox that forbids them) the key is the
    // process id made negative, and a timer asks after the child instead.
    const int key = pidfd >= 0 ? pidfd : -int(pid);
    Child &child = m_children[key];
    child.pid = pid;
    child.pidfd = pidfd;
    child.program = program;
    child.running.start();
    if (pidfd >= 0) {
        ::fcntl(pidfd, F_SETFD, FD_CLOEXEC);
        child.notifier =
            std::make_unique<QSocketNotifier>(pidfd, QSocketNotifier::Read, &m_context);
        QObject::connect(child.notifier.get(), &QSocketNotifier::activated, &m_context,
                         [this, key] { reap(key); });
        return;
    }
    auto *poll = new QTimer(&m_context);
    poll->setInterval(200);
    QObject::connect(poll, &QTimer::timeout, &m_context, [this, key, poll] {
        reap(key);
        if (m_children.count(key) == 0) {
            poll->deleteLater();
        }
    });
    poll->start();
}

void ProcessLauncher::reap(int key)
{
    const auto found = m_children.find(key);
    if (found == m_children.end()) {
        return;
    }
    Child &child = found->second;
    siginfo_t info{};
    const int waited =
        child.pidfd >= 0 ? ::waitid(idtype_t(P_PIDFD), id_t(child.pidfd), &info, WEXITED | WNOHANG)
                         : ::waitid(P_PID, id_t(child.pid), &info, WEXITED | WNOHANG);
    if (waited != 0 && errno != ECHILD) {
        return;
    }
    // No child reported means it has not ended yet; ECHILD means someone else reaped it.
    if (waited == 0 && info.si_pid == 0) {
        return;
    }
    ProgramEnd end;
    end.program = child.program;
    end.runningMs = child.running.elapsed();
    if (waited == 0) {
        if (info.si_code == CLD_EXITED) {
            end.status = info.si_status;
        } else {
            end.signal = info.si_status;
        }
    }
    if (child.notifier) {
        // Its own signal is running: it goes once that returns, and before its pidfd.
        child.notifier->setEnabled(false);
        child.notifier.release()->deleteLater();
    }
    const int pidfd = child.pidfd;
    m_children.erase(found);
    if (pidfd >= 0) {
        ::close(pidfd);
    }
    reportEnd(end);
}
