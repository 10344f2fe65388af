#include "dbusnotifier.h"

#include "peerbus.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include <utility>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

const char *const generationProperty = "korvel-generation";

QVariantMap hintsOf(const Notification &notification)
{
    const uchar urgency = notification.urgency == Notification::Urgency::Critical ? 2 : 1;
    QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue(urgency)},
                      {QStringLiteral("desktop-entry"), QStringLiteral("korvel")}};
    if (notification.resident) {
        hints.insert(QStringLiteral("resident"), true);
    }
    if (notification.silent) {
        hints.insert(QStringLiteral("suppress-sound"), true);
    }
    return hints;
}

} // namespace

DBusNotifier::DBusNotifier(const QString &busAddress, int deadlineMsecs, QObject *parent)
    : QObject(parent), m_bus(new PeerBus(busAddress, QStringLiteral("korvel-notifier"), this)),
      m_deadline(deadlineMsecs)
{
    connect(m_bus, &PeerBus::ready, this, &DBusNotifier::busReady);
}

DBusNotifier::~DBusNotifier()
{
    DBusNotifier::close();
}

void DBusNotifier::show(const Notification &notification)
{
    ++m_generation;
    m_notification = notification;
    m_wanted = true;
    m_sent = false;
    if (m_bus->isReady()) {
        send();
    } else {
        m_bus->open();
    }
}

void DBusNotifier::close()
{
    ++m_generation;
    m_wanted = false;
    if (m_id != 0) {
        closeNumber(m_id);
        m_id = 0;
    }
}

void DBusNotifier::busReady()
{
    QDBusConnection bus = m_bus->connection();
    m_bus->addMatch(QStringLiteral("type='signal',interface='%1',path='%2'").arg(interface, path));
    bus.connect(QString(), path, interface, QStringLiteral("ActionInvoked"), this,
                SLOT(actionInvoked(uint, QString)));
    bus.connect(QString(), path, interface, QStringLiteral("NotificationClosed"), this,
                SLOT(notificationClosed(uint, uint)));
    bus.connect(QString(), path, interface, QStringLiteral("ActivationToken"), this,
                SLOT(activationTokenGiven(uint, QString)));
    if (m_wanted && !m_sent) {
        send();
    }
}

void DBusNotifier::send()
{
    m_sent = true;
    QStringList actions;
    for (const Notification::Action &action : std::as_const(m_notification.actions)) {
        actions << action.key << action.label;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // A resident notification waits for the user; a passing one for the desktop's own time.
    const int expiry = m_notification.resident ? 0 : -1;
    call << QStringLiteral("Korvel") << m_id << QStringLiteral("korvel") << m_notification.summary
         << m_notification.body << actions << hintsOf(m_notification) << expiry;
    auto *watcher =
        new QDBusPendingCallWatcher(m_bus->connection().asyncCall(call, m_deadline), this);
    watcher->setProperty(generationProperty, m_generation);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &DBusNotifier::answered);
}

void DBusNotifier::answered(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    const QDBusPendingReply<uint> reply = *call;
    if (!reply.isValid()) {
        return;
    }
    const uint id = reply.value();
    if (call->property(generationProperty).toULongLong() == m_generation && m_wanted) {
        m_id = id;
    } else if (id != m_id) {
        closeNumber(id);
    }
}

void DBusNotifier::actionInvoked(uint id, const QString &key)
{
    const QString token = std::exchange(m_activationToken, QString());
    if (id != 0 && id == m_id) {
        reportAction(key, token);
    }
}

void DBusNotifier::activationTokenGiven(uint id, const QString &token)
{
    m_activationToken = id != 0 && id == m_id ? token : QString();
}

void DBusNotifier::notificationClosed(uint id, uint)
{
    if (id != 0 && id == m_id) {
        m_id = 0;
    }
}

void DBusNotifier::closeNumber(uint id)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface,
                                                       QStringLiteral("CloseNotification"));
    call << id;
    m_bus->connection().send(call);
}
