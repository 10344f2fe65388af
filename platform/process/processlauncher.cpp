#include "processlauncher.h"

#include "ports/mediaplayers.h"
#include "programfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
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
    // Standard error goes to `errorFd`, or to /dev/null when it is negative; standard input
    // comes from `inputFd` likewise.
    explicit Spawn(int errorFd, int inputFd = -1)
    {
        posix_spawn_file_actions_init(&m_actions);
        posix_spawnattr_init(&m_attributes);
        if (inputFd >= 0) {
            posix_spawn_file_actions_adddup2(&m_actions, inputFd, 0);
        } else {
            posix_spawn_file_actions_addopen(&m_actions, 0, "/dev/null", O_RDONLY, 0);
        }
        posix_spawn_file_actions_addopen(&m_actions, 1, "/dev/null", O_WRONLY, 0);
        if (errorFd >= 0) {
            posix_spawn_file_actions_adddup2(&m_actions, errorFd, 2);
        } else {
            posix_spawn_file_actions_addopen(&m_actions, 2, "/dev/null", O_WRONLY, 0);
        }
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

// The fields of /proc/PID/stat after the program's name, which may itself hold blanks and
// parentheses: the state, the parent, the process group, the session.
struct ProcessStat
{
    char state = 0;
    pid_t parent = 0;
    pid_t group = 0;
    pid_t session = 0;
};

std::optional<ProcessStat> processStat(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray text = file.readAll();
    const qsizetype nameEnd = text.lastIndexOf(')');
    if (nameEnd < 0) {
        return std::nullopt;
    }
    const QList<QByteArray> fields = text.mid(nameEnd + 2).split(' ');
    if (fields.size() < 4 || fields[0].isEmpty()) {
        return std::nullopt;
    }
    return ProcessStat{fields[0][0], pid_t(fields[1].toInt()), pid_t(fields[2].toInt()),
                       pid_t(fields[3].toInt())};
}

// Every process not yet ended, until `visit` returns false.
template<typename Visit>
void eachRunning(Visit visit)
{
    DIR *proc = ::opendir("/proc");
    if (!proc) {
        return;
    }
    while (const dirent *entry = ::readdir(proc)) {
        bool number = false;
        const pid_t pid = pid_t(QByteArray(entry->d_name).toInt(&number));
        const auto stat = number ? processStat(pid) : std::nullopt;
        if (stat && stat->state != 'Z' && !visit(pid, *stat)) {
            break;
        }
    }
    ::closedir(proc);
}

// Whether a process other than the leader, and not yet ended, is still in its group.
bool groupHasOthers(pid_t leader)
{
    bool found = false;
    eachRunning([leader, &found](pid_t pid, const ProcessStat &stat) {
        found = pid != leader && stat.group == leader;
        return !found;
    });
    return found;
}

// Korvel and the processes that started it, which no song of its own is.
QList<qint64> korvelLine()
{
    QList<qint64> line;
    for (pid_t pid = ::getpid(); pid > 1 && line.size() < 64;) {
        line << pid;
        const auto stat = processStat(pid);
        pid = stat ? stat->parent : 0;
    }
    return line;
}

int openPidfd(pid_t pid)
{
    return int(::syscall(SYS_pidfd_open, pid, 0));
}

bool hasEnded(int pidfd)
{
    pollfd poll{pidfd, POLLIN, 0};
    return ::poll(&poll, 1, 0) != 0;
}

void signalPidfd(int pidfd, int signal)
{
    ::syscall(SYS_pidfd_send_signal, pidfd, signal, nullptr, 0);
}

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

ProcessLauncher::ProcessLauncher(ChildVariables childVariables, MediaPlayers *players,
                                 int graceMsecs)
    : m_childVariables(std::move(childVariables)), m_players(players),
      m_grace(new QTimer(&m_context))
{
    m_grace->setSingleShot(true);
    m_grace->setInterval(graceMsecs);
    QObject::connect(m_grace, &QTimer::timeout, &m_context, [this] { killGroups(); });
}

// A child that ended and was not reaped yet is reaped now; one still running is left to init.
ProcessLauncher::~ProcessLauncher()
{
    for (auto &[pid, words] : m_words) {
        drainOnItsOwn(words);
    }
    for (const Descendant &descendant : m_descendants) {
        ::close(descendant.pidfd);
    }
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
    // A later launch takes the place of one still waiting.
    if (m_pending) {
        m_pending->program = program;
        m_pending->argument = argument;
        return std::nullopt;
    }
    if (lastIsRunning()) {
        m_pending = Pending{program, argument, m_last};
        ++m_launchRound;
        playInLast(m_last);
        return std::nullopt;
    }
    return spawn(program, argument);
}

// The copy's own media player, or one a process it started offers.
void ProcessLauncher::playInLast(pid_t last)
{
    if (!m_players) {
        endThenStart(last);
        return;
    }
    const quint64 round = m_launchRound;
    const QString uri = QUrl::fromLocalFile(QFileInfo(m_pending->argument).absoluteFilePath())
                            .toString(QUrl::FullyEncoded);
    m_players->playUri(
        [last](qint64 pid) {
            for (int depth = 0; pid > 1 && depth < 64; ++depth) {
                if (pid == last) {
                    return true;
                }
                const auto stat = processStat(pid_t(pid));
                pid = stat ? stat->parent : 0;
            }
            return false;
        },
        uri,
        [this, round, last](const QList<qint64> &played) {
            if (round != m_launchRound || !m_pending) {
                return;
            }
            if (played.isEmpty() || !lastIsRunning()) {
                endThenStart(last);
                return;
            }
            // The song plays in the same process, and its stream is found anew. A copy whose
            // player stopped at the user's Stop plays the new song as a copy just started.
            m_pending.reset();
            m_song.clear();
            forgetSongLength();
            for (auto &[key, child] : m_children) {
                if (child.pid == last && !child.terminated) {
                    child.stopping = false;
                    child.playerStopped = false;
                }
            }
        },
        &m_context);
}

void ProcessLauncher::endThenStart(pid_t last)
{
    m_pending->ending = true;
    bool any = false;
    for (auto &[key, child] : m_children) {
        // One whose player stopped at the user's Stop stays open, and is ended now.
        if (child.pid == last && !child.terminated) {
            child.stopping = true;
            child.playerStopped = false;
            any = true;
        }
    }
    if (!any) {
        // It has ended already, or was signalled and is reaped soon.
        if (!lastIsRunning()) {
            QTimer::singleShot(0, &m_context, [this] { startPending(); });
        }
        return;
    }
    m_song.clear();
    terminateGroups();
}

void ProcessLauncher::startPending()
{
    if (!m_pending || !m_pending->ending || lastIsRunning()) {
        return;
    }
    const Pending pending = *std::exchange(m_pending, std::nullopt);
    const std::optional<QString> failure = spawn(pending.program, pending.argument);
    reportStart(m_last, failure);
}

std::optional<QString> ProcessLauncher::spawn(const QString &program, const QString &argument)
{
    const Found found = find(program);
    if (found.error) {
        return reason(found.error);
    }
    const QByteArray song = QFile::encodeName(argument);
    const QList<QByteArray> environment = childEnvironment(m_childVariables);
    // Korvel's end reads non-blocking; the player's end blocks as any pipe does, and Korvel
    // reads it as soon as there is something.
    int words[2] = {-1, -1};
    if (::pipe2(words, O_CLOEXEC) != 0) {
        words[0] = words[1] = -1;
    }
    Spawn spawn(words[1]);
    pid_t pid = 0;
    int error = spawn.run(pid, {found.file, song}, environment);
    if (error == ENOEXEC && isShellScript(found.file)) {
        error = spawn.run(pid, {QByteArrayLiteral("/bin/sh"), found.file, song}, environment);
    }
    if (words[1] >= 0) {
        ::close(words[1]);
    }
    if (error) {
        if (words[0] >= 0) {
            ::close(words[0]);
        }
        return reason(error);
    }
    // Its stream is the song once it comes.
    m_song.clear();
    forgetSongLength();
    watch(pid, program, words[0]);
    return std::nullopt;
}

QStringList ProcessLauncher::lastWords() const
{
    const auto found = m_words.find(m_last);
    if (found == m_words.end()) {
        return {};
    }
    QList<QByteArray> lines = found->second.lines;
    if (!found->second.partial.trimmed().isEmpty()) {
        lines << found->second.partial;
    }
    QStringList words;
    for (qsizetype i = std::max<qsizetype>(0, lines.size() - keptLines); i < lines.size(); ++i) {
        words << QString::fromLocal8Bit(lines.at(i).trimmed());
    }
    return words;
}

// Everything there is to read now: the player never waits for Korvel, and only the tail stays.
void ProcessLauncher::readWords(pid_t pid)
{
    const auto found = m_words.find(pid);
    if (found == m_words.end() || found->second.fd < 0) {
        return;
    }
    Words &words = found->second;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(words.fd, buffer, sizeof buffer);
        if (got > 0) {
            for (qsizetype start = 0; start < got;) {
                const char *end = static_cast<const char *>(
                    std::memchr(buffer + start, '\n', size_t(got - start)));
                const qsizetype stop = end ? end - buffer : got;
                words.partial.append(buffer + start,
                                     std::min(stop - start, keptLineLength - words.partial.size()));
                if (end) {
                    if (!words.partial.trimmed().isEmpty()) {
                        words.lines << words.partial;
                        if (words.lines.size() > keptLines) {
                            words.lines.removeFirst();
                        }
                    }
                    words.partial.clear();
                }
                start = stop + 1;
            }
            continue;
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got == 0 || errno != EAGAIN) {
            // The end: the player and every process that shared its standard error are gone.
            // Its own signal may be running: the notifier goes once that returns.
            words.notifier->setEnabled(false);
            words.notifier.release()->deleteLater();
            ::close(words.fd);
            words.fd = -1;
            if (pid != m_last) {
                m_words.erase(found);
            }
        }
        return;
    }
}

// A player that outlives Korvel must not meet a pipe with no reader, which would end it on
// its next line; cat reads the rest to /dev/null, and ends with the player.
void ProcessLauncher::drainOnItsOwn(Words &words)
{
    if (words.fd < 0) {
        return;
    }
    words.notifier.reset();
    const int flags = ::fcntl(words.fd, F_GETFL);
    ::fcntl(words.fd, F_SETFL, flags & ~O_NONBLOCK);
    // Through a shell that leaves it behind, so that the cat is not Korvel's child: the shell
    // ends at once and is reaped here. An asynchronous command's input would be /dev/null but
    // for the descriptor kept aside first.
    Spawn spawn(-1, words.fd);
    pid_t shell = 0;
    if (spawn.run(shell,
                  {QByteArrayLiteral("/bin/sh"), QByteArrayLiteral("-c"),
                   QByteArrayLiteral("exec 3<&0; cat <&3 >/dev/null 2>&1 & exit 0")},
                  childEnvironment(m_childVariables))
        == 0) {
        ::waitpid(shell, nullptr, 0);
    }
    ::close(words.fd);
    words.fd = -1;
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

void ProcessLauncher::stop()
{
    forgetEndedDescendants();
    bool any = false;
    for (auto &[key, child] : m_children) {
        any |= !std::exchange(child.stopping, true);
    }
    for (Descendant &descendant : m_descendants) {
        any |= !std::exchange(descendant.stopping, true);
    }
    // A launch still waiting for its copy's end is the user's to stop as well.
    m_pending.reset();
    const QList<qint64> song = std::exchange(m_song, {});
    if (!any && song.isEmpty()) {
        return;
    }
    const quint64 round = ++m_stopRound;
    m_asked.clear();
    // The song's player may be one Korvel did not start (a program handed the song over to
    // it): it is asked to stop, and never signalled. Its bus name belongs to the stream's
    // process or that one's parent; Korvel and what started it are no player.
    QList<qint64> songOwners;
    const QList<qint64> korvel = korvelLine();
    for (const qint64 pid : song.first(std::min<qsizetype>(song.size(), 2))) {
        if (korvel.contains(pid)) {
            break;
        }
        songOwners << pid;
    }
    const bool ours = !song.isEmpty()
                      && (isChild(pid_t(song.constFirst()))
                          || std::any_of(m_descendants.begin(), m_descendants.end(),
                                         [pid = song.constFirst()](const Descendant &d) {
                                             return d.pid == pid && !hasEnded(d.pidfd);
                                         }));
    m_foreignSong = ours ? QList<qint64>() : songOwners;
    if (!m_players) {
        terminateGroups();
        if (!m_foreignSong.isEmpty()) {
            QTimer::singleShot(0, &m_context, [this] { reportCannotStop(); });
        }
        return;
    }
    // A player asked to stop ends its song as the user would, and the window of one that has
    // a window stays.
    m_players->stopPlayers(
        [this, songOwners](qint64 pid) {
            std::vector<pid_t> owners = stoppingOwnersOf(pid_t(pid));
            const bool wanted = !owners.empty() || songOwners.contains(pid);
            m_asked[pid] = std::move(owners);
            return wanted;
        },
        [this, round](const QList<qint64> &stopped) {
            if (round == m_stopRound) {
                playersStopped(stopped);
            }
        },
        &m_context);
}

void ProcessLauncher::playersStopped(const QList<qint64> &stopped)
{
    const bool songPlaysOn = !m_foreignSong.isEmpty()
                             && std::none_of(stopped.begin(), stopped.end(), [this](qint64 pid) {
                                    return m_foreignSong.contains(pid);
                                });
    m_foreignSong.clear();
    for (const qint64 pid : stopped) {
        for (const pid_t owner : m_asked[pid]) {
            for (auto &[key, child] : m_children) {
                child.playerStopped |= child.pid == owner;
            }
            for (Descendant &descendant : m_descendants) {
                descendant.playerStopped |= descendant.pid == owner;
            }
        }
    }
    terminateGroups();
    if (songPlaysOn) {
        reportCannotStop();
    }
}

// The programs being stopped and their descendants that the process is or was started by, as
// far as the parents go; none when it belongs to a program started after the stop.
std::vector<pid_t> ProcessLauncher::stoppingOwnersOf(pid_t pid)
{
    std::vector<pid_t> owners;
    for (int depth = 0; pid > 1 && depth < 64; ++depth) {
        for (const auto &[key, child] : m_children) {
            if (child.pid == pid) {
                if (!child.stopping) {
                    return {};
                }
                owners.push_back(pid);
                return owners;
            }
        }
        for (const Descendant &descendant : m_descendants) {
            if (descendant.pid == pid && descendant.stopping && !hasEnded(descendant.pidfd)) {
                owners.push_back(pid);
            }
        }
        const auto stat = processStat(pid);
        if (!stat) {
            break;
        }
        pid = stat->parent;
    }
    return owners;
}

bool ProcessLauncher::isChild(pid_t pid) const
{
    return std::any_of(m_children.begin(), m_children.end(),
                       [pid](const auto &entry) { return entry.second.pid == pid; });
}

// Whether a program started here started the process, as its parents, group and session say
// now. Only a program not reaped yet counts, as no other process can have its id, and a
// descendant recorded earlier that is still running.
bool ProcessLauncher::startedHere(pid_t pid) const
{
    for (int depth = 0; pid > 1 && depth < 64; ++depth) {
        const auto stat = processStat(pid);
        if (!stat) {
            return false;
        }
        if (isChild(stat->parent) || isChild(stat->group) || isChild(stat->session)) {
            return true;
        }
        pid = stat->parent;
        if (std::any_of(m_descendants.begin(), m_descendants.end(), [pid](const Descendant &d) {
                return d.pid == pid && !hasEnded(d.pidfd);
            })) {
            return true;
        }
    }
    return false;
}

// The pidfd comes first: the process found still there after the look at its parents is the
// one that was looked at, and it is signalled through the pidfd, never by an id that may have
// passed to another.
void ProcessLauncher::recordDescendant(pid_t pid)
{
    forgetEndedDescendants();
    if (pid <= 1 || isChild(pid)
        || std::any_of(m_descendants.begin(), m_descendants.end(),
                       [pid](const Descendant &d) { return d.pid == pid; })) {
        return;
    }
    const int pidfd = openPidfd(pid);
    if (pidfd < 0) {
        return;
    }
    if (startedHere(pid) && !hasEnded(pidfd)) {
        m_descendants.push_back(Descendant{pid, pidfd});
    } else {
        ::close(pidfd);
    }
}

// What an ended program left in its session or its group, while its id still names them.
void ProcessLauncher::recordSessionOf(pid_t leader)
{
    std::vector<pid_t> members;
    eachRunning([leader, &members](pid_t pid, const ProcessStat &stat) {
        if (pid != leader && (stat.group == leader || stat.session == leader)) {
            members.push_back(pid);
        }
        return true;
    });
    for (const pid_t pid : members) {
        recordDescendant(pid);
    }
}

void ProcessLauncher::forgetEndedDescendants()
{
    std::erase_if(m_descendants, [](const Descendant &descendant) {
        if (!hasEnded(descendant.pidfd)) {
            return false;
        }
        ::close(descendant.pidfd);
        return true;
    });
}

void ProcessLauncher::forgetSongLength()
{
    m_songLength.reset();
    m_songSince.invalidate();
    m_songProcess = 0;
    ++m_lengthRound;
}

void ProcessLauncher::followSong(const QList<qint64> &processes)
{
    // A player that opens its stream anew (VLC, as it stops) plays the same song: its length
    // and start stay.
    const bool samePlayer =
        !processes.isEmpty() && m_songSince.isValid() && m_songProcess == processes.constFirst();
    m_song = processes;
    if (processes.isEmpty()) {
        return;
    }
    recordDescendant(pid_t(processes.constFirst()));
    if (samePlayer) {
        return;
    }
    m_songProcess = processes.constFirst();
    m_songLength.reset();
    m_songSince.start();
    const quint64 round = ++m_lengthRound;
    if (!m_players) {
        return;
    }
    const QList<qint64> owners = processes.first(std::min<qsizetype>(processes.size(), 2));
    m_players->songLength([owners](qint64 pid) { return owners.contains(pid); },
                          [this, round](std::optional<qint64> msecs) {
                              if (round == m_lengthRound) {
                                  m_songLength = msecs;
                              }
                          },
                          &m_context);
}

void ProcessLauncher::terminateGroups()
{
    ++m_stopRound;
    bool any = false;
    for (auto &[key, child] : m_children) {
        if (child.stopping && !child.playerStopped && !child.terminated) {
            child.terminated = true;
            ::kill(-child.pid, SIGTERM);
            any = true;
        }
    }
    for (Descendant &descendant : m_descendants) {
        if (descendant.stopping && !descendant.playerStopped && !descendant.terminated) {
            descendant.terminated = true;
            signalPidfd(descendant.pidfd, SIGTERM);
            any = true;
        }
    }
    if (any) {
        m_grace->start();
    }
}

void ProcessLauncher::killGroups()
{
    std::vector<int> keys;
    for (auto &[key, child] : m_children) {
        if (child.terminated && !child.killed) {
            child.killed = true;
            ::kill(-child.pid, SIGKILL);
            keys.push_back(key);
        }
    }
    std::erase_if(m_descendants, [](const Descendant &descendant) {
        if (!descendant.terminated) {
            return false;
        }
        signalPidfd(descendant.pidfd, SIGKILL);
        ::close(descendant.pidfd);
        return true;
    });
    for (const int key : keys) {
        reap(key);
    }
}

void ProcessLauncher::watch(pid_t pid, const QString &program, int wordsFd)
{
    m_last = pid;
    // Only the last player's words are ever shown; an earlier one's pipe is read on until its
    // end, and one that has ended is forgotten.
    std::erase_if(m_words, [](const auto &entry) { return entry.second.fd < 0; });
    if (wordsFd >= 0) {
        Words &words = m_words[pid];
        words.fd = wordsFd;
        ::fcntl(wordsFd, F_SETFL, ::fcntl(wordsFd, F_GETFL) | O_NONBLOCK);
        words.notifier =
            std::make_unique<QSocketNotifier>(wordsFd, QSocketNotifier::Read, &m_context);
        QObject::connect(words.notifier.get(), &QSocketNotifier::activated, &m_context,
                         [this, pid] { readWords(pid); });
    }
    const int pidfd = openPidfd(pid);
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
    // While its group has the grace time to end, an ended leader stays unreaped and keeps its
    // id, and with it the group's, for the SIGKILL that follows.
    const bool keep = child.terminated && !child.killed;
    const auto wait = [&child](siginfo_t &info, int options) {
        return child.pidfd >= 0 ? ::waitid(idtype_t(P_PIDFD), id_t(child.pidfd), &info, options)
                                : ::waitid(P_PID, id_t(child.pid), &info, options);
    };
    siginfo_t info{};
    int waited = wait(info, WEXITED | WNOHANG | WNOWAIT);
    if (waited == 0 && info.si_pid != 0) {
        recordSessionOf(child.pid);
        if (keep && groupHasOthers(child.pid)) {
            if (child.notifier) {
                child.notifier->setEnabled(false);
            }
            return;
        }
        info = {};
        waited = wait(info, WEXITED | WNOHANG);
    }
    if (waited != 0 && errno != ECHILD) {
        return;
    }
    // No child reported means it has not ended yet; ECHILD means someone else reaped it.
    if (waited == 0 && info.si_pid == 0) {
        return;
    }
    // What it wrote before it ended is read before its end is told.
    readWords(child.pid);
    ProgramEnd end;
    end.program = child.program;
    end.runningMs = child.running.elapsed();
    end.stopped = child.stopping;
    // Two seconds' leeway for a player that opens its stream before it plays, or ends its
    // last buffer early.
    end.cutShort = !child.stopping && child.pid == m_last && m_songLength && m_songSince.isValid()
                   && m_songSince.elapsed() + 2000 < *m_songLength;
    if (waited == 0) {
        if (info.si_code == CLD_EXITED) {
            end.status = info.si_status;
        } else {
            end.signal = info.si_status;
        }
    }
    // A player that crashed, or that the kernel ended for its memory, was closed by no one:
    // its song plays again. A desktop closes a window's program with SIGTERM or SIGHUP.
    if (end.signal != 0 && end.signal != SIGTERM && end.signal != SIGHUP && end.signal != SIGINT) {
        end.cutShort = false;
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
    // The next copy starts once the one before it has ended.
    startPending();
    reportEnd(end);
}
