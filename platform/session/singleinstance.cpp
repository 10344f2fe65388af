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

const QByteArray commandWord = QByteArrayLiteral("command");
const QByteArray statusWord = QByteArrayLiteral("status ");
const QByteArray outWord = QByteArrayLiteral("out ");
const QByteArray errWord = QByteArrayLiteral("err ");
const QByteArray endLine = QByteArrayLiteral("end\n");
// A command is answered at once; a later start that does not take the answer is cut off.
constexpr int answerMsecs = 5000;

// Percent-encoded UTF-8, so that a word holds no blank or line end: the words of a command and
// the lines of an answer, each one word on the wire.
QByteArray wireWord(const QString &text)
{
    return text.toUtf8().toPercentEncoding();
}

std::optional<QString> textOfWire(QByteArrayView word)
{
    // ASCII alone, whatever the C library's locale says of other bytes.
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const auto isHex = [&](char c) {
        return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    };
    const auto isUnreserved = [&](char c) {
        return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-'
               || c == '.' || c == '_' || c == '~';
    };
    for (qsizetype i = 0; i < word.size(); ++i) {
        const char c = word.at(i);
        if (c == '%') {
            if (i + 2 >= word.size() || !isHex(word.at(i + 1)) || !isHex(word.at(i + 2))) {
                return std::nullopt;
            }
            i += 2;
        } else if (!isUnreserved(c)) {
            return std::nullopt;
        }
    }
    const QByteArray bytes = QByteArray::fromPercentEncoding(word.toByteArray());
    const QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() != bytes) {
        return std::nullopt;
    }
    return text;
}

QByteArray commandMessage(const QStringList &words)
{
    QByteArray message = commandWord;
    for (const QString &word : words) {
        message += ' ' + wireWord(word);
    }
    return message + '\n';
}

// The words of a command line; none for any other line, or one past the bounds.
std::optional<QStringList> commandWords(const QByteArray &line)
{
    if (!line.startsWith(commandWord + ' ') || !line.endsWith('\n')
        || line.size() > maxCommandBytes) {
        return std::nullopt;
    }
    const QList<QByteArray> wire = line.sliced(commandWord.size() + 1).chopped(1).split(' ');
    if (wire.size() > maxCommandWords) {
        return std::nullopt;
    }
    QStringList words;
    for (const QByteArray &word : wire) {
        const std::optional<QString> text = textOfWire(word);
        if (!text) {
            return std::nullopt;
        }
        words.append(*text);
    }
    return words;
}

QByteArray replyMessage(const InstanceReply &reply)
{
    QByteArray message = statusWord + QByteArray::number(reply.status) + '\n';
    for (const QString &line : reply.out) {
        message += outWord + wireWord(line) + '\n';
    }
    for (const QString &line : reply.err) {
        message += errWord + wireWord(line) + '\n';
    }
    return message + endLine;
}

// The answer as a whole: a status of 0, 1 or 2, its lines, and the end line last.
std::optional<InstanceReply> replyOf(const QByteArray &message)
{
    if (!message.endsWith(endLine)) {
        return std::nullopt;
    }
    QList<QByteArray> lines = message.chopped(endLine.size()).split('\n');
    if (lines.size() < 2 || !lines.takeLast().isEmpty()) {
        return std::nullopt;
    }
    const QByteArray status = lines.takeFirst();
    if (!status.startsWith(statusWord) || status.size() != statusWord.size() + 1
        || status.back() < '0' || status.back() > '2') {
        return std::nullopt;
    }
    InstanceReply reply;
    reply.status = status.back() - '0';
    for (const QByteArray &line : std::as_const(lines)) {
        const bool out = line.startsWith(outWord);
        if (!out && !line.startsWith(errWord)) {
            return std::nullopt;
        }
        const std::optional<QString> text =
            textOfWire(QByteArrayView(line).sliced(out ? outWord.size() : errWord.size()));
        if (!text) {
            return std::nullopt;
        }
        (out ? reply.out : reply.err).append(*text);
    }
    return reply;
}

// A later start's connection, read without Qt's network module, whose libraries (and theirs)
// every start would otherwise load before its window is shown: one raise line or one command is
// answered, a connection that says anything else, stays silent or does not take its answer is
// cut off.
class LaterStart : public QObject
{
public:
    LaterStart(int fd, QObject *parent, std::function<void(const QString &)> raised,
               SingleInstance::CommandHandler commands)
        : QObject(parent), m_socket(fd), m_reading(fd, QSocketNotifier::Read),
          m_writing(fd, QSocketNotifier::Write), m_raised(std::move(raised)),
          m_commands(std::move(commands))
    {
        m_writing.setEnabled(false);
        connect(&m_reading, &QSocketNotifier::activated, this, &LaterStart::read);
        connect(&m_writing, &QSocketNotifier::activated, this, &LaterStart::write);
        m_limit.setSingleShot(true);
        connect(&m_limit, &QTimer::timeout, this, &LaterStart::end);
        m_limit.start(silenceMsecs);
    }

private:
    void read()
    {
        char bytes[4096];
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
            if (m_line.contains('\n') || m_line.size() > maxCommandBytes) {
                break;
            }
        }
        const qsizetype newline = m_line.indexOf('\n');
        if (newline < 0) {
            if (m_line.size() > maxCommandBytes) {
                end();
            }
            return;
        }
        const QByteArray line = m_line.left(newline + 1);
        if (const auto token = raiseToken(line)) {
            ::send(m_socket.fd(), raisedAnswer.constData(), raisedAnswer.size(),
                   MSG_NOSIGNAL | MSG_DONTWAIT);
            end();
            m_raised(*token);
            return;
        }
        const std::optional<QStringList> words = commandWords(line);
        if (!words || !m_commands) {
            end();
            return;
        }
        m_reading.setEnabled(false);
        m_answer = replyMessage(m_commands(*words));
        m_limit.start(answerMsecs);
        write();
    }

    void write()
    {
        while (m_written < m_answer.size()) {
            const ssize_t sent =
                ::send(m_socket.fd(), m_answer.constData() + m_written,
                       size_t(m_answer.size() - m_written), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0 && errno == EINTR) {
                continue;
            }
            if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                m_writing.setEnabled(true);
                return;
            }
            if (sent < 0) {
                break;
            }
            m_written += sent;
        }
        end();
    }

    void end()
    {
        m_reading.setEnabled(false);
        m_writing.setEnabled(false);
        m_limit.stop();
        deleteLater();
    }

    Descriptor m_socket;
    QSocketNotifier m_reading;
    QSocketNotifier m_writing;
    QTimer m_limit;
    QByteArray m_line;
    QByteArray m_answer;
    qsizetype m_written = 0;
    std::function<void(const QString &)> m_raised;
    SingleInstance::CommandHandler m_commands;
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

InstanceAnswer SingleInstance::ask(const QString &name, const QStringList &words, int deadlineMsecs)
{
    InstanceAnswer answer;
    const auto address = socketAddress(name);
    const QByteArray message = commandMessage(words);
    if (!address || notPrivateFolder(QFileInfo(name).path()) || message.size() > maxCommandBytes) {
        return answer;
    }
    const QDeadlineTimer deadline(deadlineMsecs);
    const Descriptor korvel(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!korvel.isOpen()) {
        return answer;
    }
    if (!connectBefore(korvel.fd(), *address, deadline)) {
        // Nothing listens there, or something of the user's that never takes a connection.
        if (errno == EAGAIN) {
            answer.from = InstanceAnswer::From::Silence;
        }
        return answer;
    }
    // Another user's is told nothing: it is no Korvel of this user's.
    if (!peerIsThisUser(korvel.fd())) {
        return answer;
    }
    answer.from = InstanceAnswer::From::Silence;
    for (qsizetype sent = 0; sent < message.size();) {
        const ssize_t wrote = ::send(korvel.fd(), message.constData() + sent,
                                     size_t(message.size() - sent), MSG_NOSIGNAL);
        if (wrote > 0) {
            sent += wrote;
        } else if ((wrote < 0 && errno != EAGAIN && errno != EINTR)
                   || !waitFor(korvel.fd(), POLLOUT, deadline)) {
            return answer;
        }
    }
    QByteArray reply;
    while (reply.size() <= maxReplyBytes && waitFor(korvel.fd(), POLLIN, deadline)) {
        char bytes[4096];
        const ssize_t got = ::recv(korvel.fd(), bytes, sizeof bytes, 0);
        if (got == 0) {
            if (const std::optional<InstanceReply> whole = replyOf(reply)) {
                answer.from = InstanceAnswer::From::Korvel;
                answer.reply = *whole;
            }
            break;
        }
        if (got < 0 && errno != EAGAIN && errno != EINTR) {
            break;
        }
        if (got > 0) {
            reply.append(bytes, got);
        }
    }
    return answer;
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
        new LaterStart(
            fd, this, [this](const QString &token) { emit raiseRequested(token); }, m_commands);
    }
}
