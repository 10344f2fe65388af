#include "peerbus.h"

#include "busaddress.h"
#include "busgreeting.h"

#include <QAtomicInteger>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

#include <limits>

namespace {

const QString busService = QStringLiteral("org.freedesktop.DBus");
const QString busPath = QStringLiteral("/org/freedesktop/DBus");

QString uniqueConnectionName(const QString &prefix)
{
    static QAtomicInteger<int> count;
    return prefix + QStringLiteral("-%1").arg(count.fetchAndAddRelaxed(1));
}

} // namespace

PeerBus::PeerBus(const QString &address, const QString &namePrefix, QObject *parent)
    : QObject(parent), m_address(address), m_name(uniqueConnectionName(namePrefix))
{}

PeerBus::~PeerBus()
{
    close();
}

void PeerBus::open()
{
    if (m_greeting || (m_ready && connection().isConnected())) {
        return;
    }
    close();
    const QString address = m_address.isEmpty()
                                ? sessionBusAddress(qgetenv("DBUS_SESSION_BUS_ADDRESS"),
                                                    qEnvironmentVariable("XDG_RUNTIME_DIR"))
                                : m_address;
    if (address.isEmpty()) {
        return;
    }
    // No deadline of its own: a silent bus only keeps this greeting, and what waits for it
    // has a deadline of its own.
    const auto hello = greetBus(address, m_name, std::numeric_limits<int>::max());
    if (!hello) {
        close();
        return;
    }
    m_greeting = new QDBusPendingCallWatcher(*hello, this);
    connect(m_greeting, &QDBusPendingCallWatcher::finished, this, &PeerBus::greeted);
}

bool PeerBus::isReady() const
{
    return m_ready && connection().isConnected();
}

void PeerBus::addMatch(const QString &rule)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(busService, busPath, busService, QStringLiteral("AddMatch"));
    call << rule;
    connection().send(call);
}

void PeerBus::greeted(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    m_greeting = nullptr;
    if (call->isError()) {
        close();
        return;
    }
    m_ready = true;
    emit ready();
}

void PeerBus::close()
{
    delete m_greeting;
    m_greeting = nullptr;
    m_ready = false;
    QDBusConnection::disconnectFromPeer(m_name);
}
