#include "dbussleepinhibitor.h"

#include <QAtomicInteger>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QObject>
#include <QRandomGenerator>
#include <QTimer>
#include <QVariantMap>

#include <limits>
#include <memory>
#include <optional>
#include <thread>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString portalInterface = QStringLiteral("org.freedesktop.portal.Inhibit");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString powerService = QStringLiteral("org.freedesktop.PowerManagement");
const QString powerPath = QStringLiteral("/org/freedesktop/PowerManagement/Inhibit");
const QString powerInterface = QStringLiteral("org.freedesktop.PowerManagement.Inhibit");

// Suspend only: idle (8) would keep the screen on all night.
constexpr uint suspendFlag = 4;

// An answer is awaited for as long as it takes: one that comes after the deadline still holds
// the computer awake, or is let go, and is never left held behind Korvel's back.
constexpr int noTimeout = std::numeric_limits<int>::max();

enum class Backend { Portal, PowerManagement };

struct Hold
{
    Backend backend;
    QString handle;
    uint cookie = 0;
};

QString uniqueConnectionName()
{
    static QAtomicInteger<int> count;
    return QStringLiteral("korvel-sleep-inhibitor-%1").arg(count.fetchAndAddRelaxed(1));
}

} // namespace

class DBusSleepInhibitor::Private
{
public:
    Private(const QString &busAddress, int deadlineMsecs)
        : m_address(busAddress), m_deadline(deadlineMsecs), m_name(uniqueConnectionName()),
          m_context(std::make_unique<QObject>())
    {}

    ~Private()
    {
        release();
        // Only a bus that accepted the connection and then froze keeps this waiting; libdbus
        // gives up on it by itself.
        if (m_connector.joinable()) {
            m_connector.join();
        }
        m_context.reset();
        m_connection = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus(m_name);
    }

    void inhibit(const QString &reason)
    {
        ++m_generation;
        dropHold();
        m_wanted = true;
        m_reason = reason;
        if (m_bus == Bus::Connected && !m_connection.isConnected()) {
            m_bus = Bus::Absent;
        }
        switch (m_bus) {
        case Bus::Absent:
            connectToBus();
            break;
        case Bus::Connecting:
            break;
        case Bus::Connected:
            ask(Backend::Portal);
            break;
        }
    }

    void release()
    {
        ++m_generation;
        m_wanted = false;
        dropHold();
    }

private:
    enum class Bus { Absent, Connecting, Connected };

    // Connecting waits for the bus's greeting, which a frozen bus never sends.
    void connectToBus()
    {
        if (m_connector.joinable()) {
            m_connector.join();
        }
        m_connection = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus(m_name);
        m_bus = Bus::Connecting;
        m_connector = std::thread([this, address = m_address, name = m_name,
                                   context = m_context.get()] {
            const QDBusConnection bus =
                address.isEmpty() ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)
                                  : QDBusConnection::connectToBus(address, name);
            const bool connected = bus.isConnected();
            QMetaObject::invokeMethod(
                context, [this, connected] { connectedToBus(connected); }, Qt::QueuedConnection);
        });
    }

    void connectedToBus(bool connected)
    {
        m_connector.join();
        if (!connected) {
            m_bus = Bus::Absent;
            return;
        }
        m_connection = QDBusConnection(m_name);
        m_bus = Bus::Connected;
        if (m_wanted && !m_hold) {
            ask(Backend::Portal);
        }
    }

    void ask(Backend backend)
    {
        QDBusMessage call;
        if (backend == Backend::Portal) {
            call = QDBusMessage::createMethodCall(portalService, portalPath, portalInterface,
                                                  QStringLiteral("Inhibit"));
            const QString token = QStringLiteral("korvel%1_%2")
                                      .arg(m_generation)
                                      .arg(QRandomGenerator::global()->generate());
            call << QString() << suspendFlag
                 << QVariantMap{{QStringLiteral("handle_token"), token},
                                {QStringLiteral("reason"), m_reason}};
        } else {
            call = QDBusMessage::createMethodCall(powerService, powerPath, powerInterface,
                                                  QStringLiteral("Inhibit"));
            call << QStringLiteral("Korvel") << m_reason;
        }
        auto *watcher =
            new QDBusPendingCallWatcher(m_connection.asyncCall(call, noTimeout), m_context.get());
        const quint64 generation = m_generation;
        // The older service is asked once, when the portal refuses or misses its deadline.
        auto fellBack = std::make_shared<bool>(false);
        const auto fallBack = [this, generation, fellBack] {
            if (!*fellBack && generation == m_generation && m_wanted && !m_hold) {
                ask(Backend::PowerManagement);
            }
            *fellBack = true;
        };
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, m_context.get(),
                         [this, backend, generation, fallBack](QDBusPendingCallWatcher *call) {
                             call->deleteLater();
                             const std::optional<Hold> hold = holdFrom(*call, backend);
                             if (!hold) {
                                 if (backend == Backend::Portal) {
                                     fallBack();
                                 }
                             } else if (generation == m_generation && m_wanted && !m_hold) {
                                 m_hold = hold;
                             } else {
                                 letGo(*hold);
                             }
                         });
        if (backend == Backend::Portal) {
            QTimer::singleShot(m_deadline, watcher, fallBack);
        }
    }

    static std::optional<Hold> holdFrom(const QDBusPendingCall &call, Backend backend)
    {
        if (backend == Backend::Portal) {
            const QDBusPendingReply<QDBusObjectPath> reply = call;
            if (reply.isValid()) {
                return Hold{backend, reply.value().path()};
            }
        } else {
            const QDBusPendingReply<uint> reply = call;
            if (reply.isValid()) {
                return Hold{backend, QString(), reply.value()};
            }
        }
        return std::nullopt;
    }

    void dropHold()
    {
        if (m_hold) {
            letGo(*m_hold);
            m_hold.reset();
        }
    }

    void letGo(const Hold &hold)
    {
        QDBusMessage call;
        if (hold.backend == Backend::Portal) {
            call = QDBusMessage::createMethodCall(portalService, hold.handle, requestInterface,
                                                  QStringLiteral("Close"));
        } else {
            call = QDBusMessage::createMethodCall(powerService, powerPath, powerInterface,
                                                  QStringLiteral("UnInhibit"));
            call << hold.cookie;
        }
        m_connection.send(call);
    }

    const QString m_address;
    const int m_deadline;
    const QString m_name;
    // Owns the calls in flight and receives the connecting thread's result.
    std::unique_ptr<QObject> m_context;
    std::thread m_connector;
    Bus m_bus = Bus::Absent;
    QDBusConnection m_connection{QString()};
    // Every inhibit and release starts a new generation; an answer to an older one is let go.
    quint64 m_generation = 0;
    bool m_wanted = false;
    QString m_reason;
    std::optional<Hold> m_hold;
};

DBusSleepInhibitor::DBusSleepInhibitor(const QString &busAddress, int deadlineMsecs)
    : d(std::make_unique<Private>(busAddress, deadlineMsecs))
{}

DBusSleepInhibitor::~DBusSleepInhibitor() = default;

void DBusSleepInhibitor::inhibit(const QString &reason)
{
    d->inhibit(reason);
}

void DBusSleepInhibitor::release()
{
    d->release();
}
