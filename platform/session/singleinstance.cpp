#include "singleinstance.h"

#include "files/descriptor.h"
#include "files/privatefolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QByteArray raiseWord = QByteArrayLiteral("raise");
// The first's answer once it has raised its window: only then does a later start end.
const QByteArray raisedAnswer = QByteArrayLiteral("raised\n");
// Tokens are short opaque words; the bound keeps a stranger from filling the memory.
constexpr qsizetype maxTokenBytes = 1024;
const qsizetype maxMessageBytes = raiseWord.size() + 1 + maxTokenBytes + 1;
// A later start says what it wants at once; a connection that stays silent is cut off.
constexpr int silenceMsecs = 2000;

// Printable ASCII without blanks: what goes on into the environment and to the compositor.
bool isUsableToken(QByteArrayView token)
{
    return token.size() <= maxTokenBytes
           && std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 127; });
}

QByteArray raiseMessage(const QString &activationToken)
{
    const QByteArray token = activationToken.toUtf8();
    return isUsableToken(token) && !token.isEmpty() ? raiseWord + ' ' + token + '\n'
                                                    : raiseWord + '\n';
}

// The token of a raise message, empty for one without; none for any other line.
std::optional<QString> raiseToken(const QByteArray &line)
{
    if (line == raiseWord + '\n') {
        return QString();
    }
    if (!line.startsWith(raiseWord + ' ') || !line.endsWith('\n')) {
        return std::nullopt;
    }
    const QByteArrayView token = QByteArrayView(line).sliced(raiseWord.size() + 1).chopped(1);
    if (token.isEmpty() || !isUsableToken(token)) {
        return std::nullopt;
    }
    return QString::fromLatin1(token);
}

// A later start's connection, read without Qt's network module, whose libraries (and theirs)
// every start would otherwise load before its window is shown: one raise line is answered, a
// connection that says anything else or stays silent is cut off.
class LaterStart : public QObject
{
public:
    LaterStart(int fd, QObject *parent, std::function<void(const QString &)> raised)
        : QObject(parent), m_socket(fd), m_notifier(fd, QSocketNotifier::Read),
          m_raised(std::move(raised))
    {
        connect(&m_notifier, &QSocketNotifier::activated, this, &LaterStart::read);
        QTimer::singleShot(silenceMsecs, this, &QObject::deleteLater);
    }

private:
    void read()
    {
        char bytes[512];
        for (;;) {
            const ssize_t got = ::recv(m_socket.fd(), bytes, sizeof bytes, 0);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                break;
            }
            if (got <= 0) {
                end();
                return;
            }
            m_line.append(bytes, got);
            if (m_line.contains('\n') || m_line.size() > maxMessageBytes) {
                break;
            }
        }
        const qsizetype newline = m_line.indexOf('\n');
        if (newline >= 0) {
            if (const auto token = raiseToken(m_line.left(newline + 1))) {
                ::send(m_socket.fd(), raisedAnswer.constData(), raisedAnswer.size(),
                       MSG_NOSIGNAL | MSG_DONTWAIT);
                end();
                m_raised(*token);
                return;
            }
            end();
        } else if (m_line.size() > maxMessageBytes) {
            end();
        }
    }

    void end()
    {
        m_notifier.setEnabled(false);
        deleteLater();
    }

    Descriptor m_socket;
    QSocketNotifier m_notifier;
    QByteArray m_line;
    std::function<void(const QString &)> m_raised;
};

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

std::optional<sockaddr_un> socketAddress(const QString &name)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(name);
    if (path.isEmpty() || size_t(path.size()) >= sizeof address.sun_path) {
        return std::nullopt;
    }
    std::copy(path.cbegin(), path.cend(), address.sun_path);
    return address;
}

// Whether the other end of a connected socket is a process of this user.
bool peerIsThisUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer
           && peer.uid == ::geteuid();
}

// Waits for one of `events` on fd until the deadline.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    pollfd wanted{fd, events, 0};
    for (;;) {
        const int ready = ::poll(&wanted, 1, int(deadline.remainingTime()));
        if (ready > 0) {
            return true;
        }
        if (ready == 0 || errno != EINTR) {
            return false;
        }
    }
}

bool connectBefore(int fd, const sockaddr_un &address, const QDeadlineTimer &deadline)
{
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
            return true;
        }
        // A full backlog (EAGAIN) is a listener that does not take its connections: a hung one
        // is tried until the deadline, then passed over.
        if ((errno != EAGAIN && errno != EINTR) || deadline.hasExpired()) {
            return false;
        }
        ::poll(nullptr, 0, 10);
    }
}

// A socket file of this user at the name, which nobody answers at.
bool isOwnSocket(const QString &name)
{
    struct stat status;
    return ::lstat(QFile::encodeName(name).constData(), &status) == 0 && S_ISSOCK(status.st_mode)
           && status.st_uid == ::geteuid();
}

} // namespace

QString singleInstanceName(const QString &runtimeFolder, const QString &waylandDisplay,
                           const QString &x11Display, uint userId)
{
    QString display = !waylandDisplay.isEmpty() ? waylandDisplay : x11Display;
    if (display.isEmpty()) {
        display = QStringLiteral("none");
    }
    // A display may be a path (XQuartz, a Wayland socket): one name in one folder.
    display.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString folder =
        QDir::isAbsolutePath(runtimeFolder)
            ? runtimeFolder
            : QDir(QDir::tempPath()).filePath(QStringLiteral("korvel-%1").arg(userId));
    return QDir(folder).filePath(QStringLiteral("korvel-") + display);
}

SingleInstance::SingleInstance(const QString &name, QObject *parent) : QObject(parent), m_name(name)
{}

SingleInstance::~SingleInstance()
{
    if (m_listener < 0) {
        return;
    }
    delete m_notifier;
    ::close(m_listener);
    struct stat status;
    const QByteArray path = QFile::encodeName(m_name);
    if (::lstat(path.constData(), &status) == 0 && status.st_dev == m_device
        && status.st_ino == m_inode) {
        ::unlink(path.constData());
    }
}

bool SingleInstance::handOver(const QString &name, int deadlineMsecs,
                              const QString &activationToken)
{
    const auto address = socketAddress(name);
    if (!address || notPrivateFolder(QFileInfo(name).path())) {
        return false;
    }
    const QDeadlineTimer deadline(deadlineMsecs);
    const Descriptor first(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!first.isOpen() || !connectBefore(first.fd(), *address, deadline)
        || !peerIsThisUser(first.fd())) {
        return false;
    }
    // Far below the socket's buffer: written whole at once.
    const QByteArray message = raiseMessage(activationToken);
    if (::send(first.fd(), message.constData(), size_t(message.size()), MSG_NOSIGNAL)
        != message.size()) {
        return false;
    }
    QByteArray answer;
    while (answer.size() < raisedAnswer.size() && waitFor(first.fd(), POLLIN, deadline)) {
        char bytes[16];
        const ssize_t got = ::recv(first.fd(), bytes, sizeof bytes, 0);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
            break;
        }
        if (got > 0) {
            answer.append(bytes, got);
        }
    }
    return answer == raisedAnswer;
}

SingleInstance::Claim SingleInstance::claim(int deadlineMsecs, const QString &activationToken)
{
    const QString folder = QFileInfo(m_name).path();
    if (const auto fault = makePrivateFolder(folder)) {
        m_refusal = QStringLiteral("korvel: %1 is no folder of this user's alone (%2), so other "
                                   "starts of Korvel on this display are not told of this one")
                        .arg(QDir::toNativeSeparators(folder), *fault);
        return Claim::Alone;
    }
    int error = listen();
    if (error == EADDRINUSE) {
        if (handOver(m_name, deadlineMsecs, activationToken)) {
            return Claim::HandedOver;
        }
        // Nobody of this user answered: left over from a Korvel that was killed, or one that
        // hangs. Ours to take; anything else there is no Korvel's.
        if (isOwnSocket(m_name)) {
            ::unlink(QFile::encodeName(m_name).constData());
            error = listen();
        }
    }
    if (error == 0) {
        return Claim::First;
    }
    m_refusal = QStringLiteral("korvel: cannot listen at %1 (%2), so other starts of Korvel on "
                               "this display are not told of this one")
                    .arg(QDir::toNativeSeparators(m_name), systemText(error));
    return Claim::Alone;
}

int SingleInstance::listen()
{
    const auto address = socketAddress(m_name);
    if (!address) {
        return ENAMETOOLONG;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return errno;
    }
    const QByteArray path = QFile::encodeName(m_name);
    struct stat status;
    // The folder is the user's alone already; the socket is too, should the folder ever open.
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&*address), sizeof *address) != 0
        || ::chmod(path.constData(), 0600) != 0 || ::listen(fd, 16) != 0
        || ::lstat(path.constData(), &status) != 0) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    m_listener = fd;
    m_device = status.st_dev;
    m_inode = status.st_ino;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SingleInstance::takeConnections);
    return 0;
}

void SingleInstance::takeConnections()
{
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            return;
        }
        // Another user (root may reach any socket) is told nothing and cut off at once.
        if (!peerIsThisUser(fd)) {
            ::close(fd);
            continue;
        }
        new LaterStart(fd, this, [this](const QString &token) { emit raiseRequested(token); });
    }
}
