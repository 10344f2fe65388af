#include "accessibilityrelay.h"

#include "peerbus.h"

#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

const QString a11yService = QStringLiteral("org.a11y.Bus");
const QString a11yPath = QStringLiteral("/org/a11y/bus");
const QString statusInterface = QStringLiteral("org.a11y.Status");
constexpr int deadlineMsecs = 10000;

QDBusMessage serviceCall(const QString &interface, const QString &method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(a11yService, a11yPath, interface, method);
    // A desktop without the service running wants none: Qt's bridge does not start one either.
    call.setAutoStartService(false);
    return call;
}

} // namespace

class AccessibilityBusAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.a11y.Bus")

public:
    AccessibilityBusAdaptor(QObject *stand, const AccessibilityService &told)
        : QDBusAbstractAdaptor(stand), m_told(told)
    {}

public slots:
    QString GetAddress() const { return m_told.address; }

private:
    const AccessibilityService &m_told;
};

class AccessibilityStatusAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.a11y.Status")
    Q_PROPERTY(bool IsEnabled READ isEnabled)
    Q_PROPERTY(bool ScreenReaderEnabled READ screenReaderEnabled)

public:
    AccessibilityStatusAdaptor(QObject *stand, const AccessibilityService &told)
        : QDBusAbstractAdaptor(stand), m_told(told)
    {}

    bool isEnabled() const { return m_told.isEnabled; }
    bool screenReaderEnabled() const { return m_told.screenReaderEnabled; }

private:
    const AccessibilityService &m_told;
};

AccessibilityRelay::AccessibilityRelay(const QString &userBus, const QDBusConnection &qtBus,
                                       QObject *parent)
    : QObject(parent), m_bus(new PeerBus(userBus, QStringLiteral("korvel-a11y"), this)),
      m_qtBus(qtBus), m_stand(new QObject(this))
{
    new AccessibilityBusAdaptor(m_stand, m_service);
    new AccessibilityStatusAdaptor(m_stand, m_service);
    connect(m_bus, &PeerBus::ready, this, &AccessibilityRelay::busReady);
}

AccessibilityRelay::~AccessibilityRelay()
{
    if (m_standing && m_qtBus.isConnected()) {
        m_qtBus.unregisterService(a11yService);
        m_qtBus.unregisterObject(a11yPath);
    }
}

void AccessibilityRelay::start()
{
    if (!m_standing) {
        m_bus->open();
    }
}

void AccessibilityRelay::busReady()
{
    QDBusConnection bus = m_bus->connection();
    // Before the first question, so a service that comes meanwhile is not missed.
    m_bus->addMatch(QStringLiteral("type='signal',sender='org.freedesktop.DBus',"
                                   "interface='org.freedesktop.DBus',member='NameOwnerChanged',"
                                   "arg0='%1'")
                        .arg(a11yService));
    bus.connect(QString(), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameOwnerChanged"), this,
                SLOT(ownerChanged(QString, QString, QString)));
    ask();
}

void AccessibilityRelay::ownerChanged(const QString &name, const QString &, const QString &newOwner)
{
    if (name == a11yService && !newOwner.isEmpty()) {
        ask();
    }
}

void AccessibilityRelay::ask()
{
    if (m_standing || m_pending > 0) {
        return;
    }
    QDBusConnection bus = m_bus->connection();
    m_pending = 2;
    m_service = {};
    auto *address = new QDBusPendingCallWatcher(
        bus.asyncCall(serviceCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
                      deadlineMsecs),
        this);
    connect(address, &QDBusPendingCallWatcher::finished, this,
            &AccessibilityRelay::addressAnswered);
    QDBusMessage statusCall =
        serviceCall(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
    statusCall << statusInterface;
    auto *status = new QDBusPendingCallWatcher(bus.asyncCall(statusCall, deadlineMsecs), this);
    connect(status, &QDBusPendingCallWatcher::finished, this, &AccessibilityRelay::statusAnswered);
}

void AccessibilityRelay::addressAnswered(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    const QDBusPendingReply<QString> reply = *call;
    if (reply.isValid()) {
        m_service.address = reply.value();
    }
    if (--m_pending == 0) {
        standIn();
    }
}

void AccessibilityRelay::statusAnswered(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    // A service without the switches reads as both off, as the bridge would read it.
    const QDBusPendingReply<QVariantMap> reply = *call;
    if (reply.isValid()) {
        const QVariantMap status = reply.value();
        m_service.isEnabled = status.value(QStringLiteral("IsEnabled")).toBool();
        m_service.screenReaderEnabled =
            status.value(QStringLiteral("ScreenReaderEnabled")).toBool();
    }
    if (--m_pending == 0) {
        standIn();
    }
}

void AccessibilityRelay::standIn()
{
    // No service yet: a later one is asked when it takes its name.
    if (m_service.address.isEmpty() || !m_qtBus.isConnected()) {
        return;
    }
    if (!m_qtBus.registerObject(a11yPath, m_stand, QDBusConnection::ExportAdaptors)) {
        return;
    }
    // The name last: the bridge asks as soon as it sees the name taken.
    if (!m_qtBus.registerService(a11yService)) {
        m_qtBus.unregisterObject(a11yPath);
        return;
    }
    m_standing = true;
    emit standing();
}

#include "accessibilityrelay.moc"
