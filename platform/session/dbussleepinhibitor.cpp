#include "dbussleepinhibitor.h"

#include "busaddress.h"
#include "busgreeting.h"

#include <QAtomicInteger>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QRandomGenerator>
#include <QVariantMap>

#include <limits>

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

QString uniqueConnectionName()
{
    static QAtomicInteger<int> count;
    return QStringLiteral("korvel-sleep-inhibitor-%1").arg(count.fetchAndAddRelaxed(1));
}

const char *const backendProperty = "korvel-backend";
const char *const generationProperty = "korvel-generation";

} // namespace

DBusSleepInhibitor::DBusSleepInhibitor(const QString &busAddress, int deadlineMsecs,
                                       QObject *parent)
    : QObject(parent), m_address(busAddress), m_name(uniqueConnectionName())
{
    m_portalDeadline.setSingleShot(true);
    m_portalDeadline.setInterval(deadlineMsecs);
    connect(&m_portalDeadline, &QTimer::timeout, this, &DBusSleepInhibitor::portalDeadlinePassed);
}

DBusSleepInhibitor::~DBusSleepInhibitor()
{
    giveUp();
    disconnectFromBus();
}

void DBusSleepInhibitor::inhibit(const QString &reason)
{
    ++m_generation;
    dropHold();
    m_portalDeadline.stop();
    m_wanted = true;
    m_reason = reason;
    if (m_bus == Bus::Connected && !QDBusConnection(m_name).isConnected()) {
        disconnectFromBus();
    }
    switch (m_bus) {
    case Bus::Absent:
        connectToBus();
        break;
    case Bus::Greeting:
        break;
    case Bus::Connected:
        ask(Backend::Portal);
        break;
    }
}

void DBusSleepInhibitor::release()
{
    giveUp();
}

void DBusSleepInhibitor::giveUp()
{
    ++m_generation;
    m_wanted = false;
    m_portalDeadline.stop();
    dropHold();
}

void DBusSleepInhibitor::connectToBus()
{
    disconnectFromBus();
    const QString address = m_address.isEmpty()
                                ? sessionBusAddress(qgetenv("DBUS_SESSION_BUS_ADDRESS"),
                                                    qEnvironmentVariable("XDG_RUNTIME_DIR"))
                                : m_address;
    const auto hello = greetBus(address, m_name, noTimeout);
    if (!hello) {
        disconnectFromBus();
        return;
    }
    m_bus = Bus::Greeting;
    m_greeting = new QDBusPendingCallWatcher(*hello, this);
    connect(m_greeting, &QDBusPendingCallWatcher::finished, this, &DBusSleepInhibitor::greeted);
}

void DBusSleepInhibitor::disconnectFromBus()
{
    delete m_greeting;
    m_greeting = nullptr;
    QDBusConnection::disconnectFromPeer(m_name);
    m_bus = Bus::Absent;
}

void DBusSleepInhibitor::greeted(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    m_greeting = nullptr;
    if (call->isError()) {
        disconnectFromBus();
        return;
    }
    m_bus = Bus::Connected;
    if (m_wanted && !m_hold) {
        ask(Backend::Portal);
    }
}

void DBusSleepInhibitor::ask(Backend backend)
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
        m_fellBack = false;
        m_portalDeadline.start();
    } else {
        call = QDBusMessage::createMethodCall(powerService, powerPath, powerInterface,
                                              QStringLiteral("Inhibit"));
        call << QStringLiteral("Korvel") << m_reason;
    }
    auto *watcher =
        new QDBusPendingCallWatcher(QDBusConnection(m_name).asyncCall(call, noTimeout), this);
    watcher->setProperty(backendProperty, int(backend));
    watcher->setProperty(generationProperty, m_generation);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &DBusSleepInhibitor::answered);
}

void DBusSleepInhibitor::answered(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    const auto backend = Backend(call->property(backendProperty).toInt());
    const bool current = call->property(generationProperty).toULongLong() == m_generation;
    if (current && backend == Backend::Portal) {
        m_portalDeadline.stop();
    }
    const std::optional<Hold> hold = holdFrom(*call, backend);
    if (!hold) {
        if (current && backend == Backend::Portal) {
            fallBack();
        }
    } else if (current && m_wanted && !m_hold) {
        m_hold = hold;
    } else {
        letGo(*hold);
    }
}

void DBusSleepInhibitor::portalDeadlinePassed()
{
    fallBack();
}

void DBusSleepInhibitor::fallBack()
{
    if (!m_fellBack && m_wanted && !m_hold) {
        ask(Backend::PowerManagement);
    }
    m_fellBack = true;
}

std::optional<DBusSleepInhibitor::Hold> DBusSleepInhibitor::holdFrom(QDBusPendingCallWatcher &call,
                                                                     Backend backend)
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

void DBusSleepInhibitor::dropHold()
{
    if (m_hold) {
        letGo(*m_hold);
        m_hold.reset();
    }
}

void DBusSleepInhibitor::letGo(const Hold &hold)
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
    QDBusConnection(m_name).send(call);
}
