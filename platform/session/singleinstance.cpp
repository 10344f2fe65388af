#include "singleinstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include <algorithm>
#include <optional>

namespace {

const QByteArray raiseWord = QByteArrayLiteral("raise");
// Tokens are short opaque words; the bound keeps a stranger from filling the memory.
constexpr qsizetype maxTokenBytes = 1024;
const qsizetype maxMessageBytes = raiseWord.size() + 1 + maxTokenBytes + 1;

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
    if (QDir::isAbsolutePath(runtimeFolder)) {
        return QDir(runtimeFolder).filePath(QStringLiteral("korvel-") + display);
    }
    return QDir(QDir::tempPath()).filePath(QStringLiteral("korvel-%1-").arg(userId) + display);
}

SingleInstance::SingleInstance(const QString &name, QObject *parent) : QObject(parent), m_name(name)
{}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::handOver(const QString &name, int deadlineMsecs,
                              const QString &activationToken)
{
    QLocalSocket first;
    first.connectToServer(name, QIODevice::WriteOnly);
    if (!first.waitForConnected(deadlineMsecs)) {
        return false;
    }
    first.write(raiseMessage(activationToken));
    first.waitForBytesWritten(deadlineMsecs);
    first.disconnectFromServer();
    return true;
}

SingleInstance::Claim SingleInstance::claim(int deadlineMsecs, const QString &activationToken)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (handOver(m_name, deadlineMsecs, activationToken)) {
            return Claim::HandedOver;
        }
        auto *server = new QLocalServer(this);
        // Only the user may connect, where the temporary folder is shared.
        server->setSocketOptions(QLocalServer::UserAccessOption);
        if (server->listen(m_name)) {
            m_server = server;
            connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::takeConnection);
            return Claim::First;
        }
        const QAbstractSocket::SocketError error = server->serverError();
        delete server;
        if (error != QAbstractSocket::AddressInUseError) {
            return Claim::Alone;
        }
        // Nobody answered, so the name is left over from a Korvel that was killed; or another
        // start took it a moment ago, and the next attempt reaches it.
        QLocalSocket probe;
        probe.connectToServer(m_name);
        if (!probe.waitForConnected(deadlineMsecs)
            && probe.error() == QLocalSocket::ConnectionRefusedError) {
            QLocalServer::removeServer(m_name);
        }
    }
    return Claim::Alone;
}

void SingleInstance::takeConnection()
{
    while (QLocalSocket *later = m_server->nextPendingConnection()) {
        connect(later, &QLocalSocket::disconnected, later, &QObject::deleteLater);
        connect(later, &QLocalSocket::readyRead, this, [this, later] {
            if (later->canReadLine()) {
                if (const auto token = raiseToken(later->readLine(maxMessageBytes + 1))) {
                    emit raiseRequested(*token);
                }
            }
            if (later->bytesAvailable() > maxMessageBytes) {
                later->abort();
            }
        });
    }
}
