#include "guardianclient.h"

#include "guardian/protocol.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// Far more than the lists of a whole fade.
constexpr std::size_t maxUnsentBytes = 64 * 1024;

} // namespace

GuardianClient::GuardianClient(const QString &guardianPath) : m_path(guardianPath) {}

GuardianClient::~GuardianClient()
{
    letGo();
}

void GuardianClient::keep(const QList<DeviceSettings> &owed, const KorvelLevelsByName &korvel)
{
    std::vector<guardianprotocol::Owed> list;
    for (const DeviceSettings &device : owed) {
        if (device.channels.isEmpty()) {
            continue;
        }
        const KorvelLevels levels = korvel.value(device.name);
        guardianprotocol::Owed entry{
            device.name.toStdString(), device.muted, levels.low, levels.high, {}};
        entry.volumes.assign(device.channels.begin(), device.channels.end());
        list.push_back(std::move(entry));
    }
    const std::string text = guardianprotocol::listText(list);
    // A guardian that has stopped reading cannot be let go, which would give the volumes back
    // while Korvel still holds them: it is ended, and a new one takes the list.
    if (m_writeEnd >= 0 && m_unsent.size() > maxUnsentBytes) {
        ::kill(m_pid, SIGKILL);
        letGo();
    }
    // One new guardian for one that has gone since the last list.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (m_writeEnd < 0 && (list.empty() || !start())) {
            return;
        }
        m_unsent += text;
        if (send()) {
            return;
        }
    }
}

bool GuardianClient::start()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    // dup2 leaves the copy on standard input open across exec; both ends close there.
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    // A group of its own: a terminal's Ctrl-C for Korvel is not the guardian's end.
    sigset_t none;
    sigset_t defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK
                                              | POSIX_SPAWN_SETSIGDEF);
    const QByteArray path = QFile::encodeName(m_path);
    char *const arguments[] = {const_cast<char *>(path.constData()), nullptr};
    pid_t pid = 0;
    const int failed =
        posix_spawn(&pid, path.constData(), &actions, &attributes, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(ends[0]);
    if (failed != 0) {
        ::close(ends[1]);
        if (!std::exchange(m_toldCannotStart, true)) {
            std::fprintf(stderr,
                         "korvel: cannot start %s: %s; only the state file keeps what Korvel "
                         "owes your audio outputs\n",
                         path.constData(), std::strerror(failed));
        }
        return false;
    }
    ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
    m_pid = pid;
    m_writeEnd = ends[1];
    m_unsent.clear();
    return true;
}

bool GuardianClient::send()
{
    // A guardian that has gone must not end Korvel with SIGPIPE: the signal is held back for
    // this thread and taken if the write raised it.
    sigset_t pipeSignal;
    sigset_t before;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
    bool gone = false;
    while (!m_unsent.empty()) {
        const ssize_t written = ::write(m_writeEnd, m_unsent.data(), m_unsent.size());
        if (written > 0) {
            m_unsent.erase(0, static_cast<std::size_t>(written));
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else {
            // A full pipe keeps the rest for the next list; a closed one has lost its guardian.
            gone = written < 0 && errno == EPIPE;
            break;
        }
    }
    if (gone) {
        const timespec now{0, 0};
        sigtimedwait(&pipeSignal, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (gone) {
        letGo();
    }
    return !gone;
}

void GuardianClient::letGo()
{
    if (m_writeEnd < 0) {
        return;
    }
    ::close(m_writeEnd);
    m_writeEnd = -1;
    m_unsent.clear();
    // Reaped if it has ended already; otherwise it ends by itself once it has given back what
    // was owed, and is reaped by whoever takes Korvel's children.
    ::waitpid(m_pid, nullptr, WNOHANG);
    m_pid = 0;
}
