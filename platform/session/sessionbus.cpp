#include "sessionbus.h"

#include "busgreeting.h"

#include "busaddress.h"
#include "sparebus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QEventLoop>
#include <QTimer>

#include <limits>

namespace {

const char *const busVariable = "DBUS_SESSION_BUS_ADDRESS";
const QString probeName = QStringLiteral("korvel-bus-probe-again");

QDBusMessage helloMessage()
{
    return QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("Hello"));
}

} // namespace

std::optional<QDBusPendingCall> greetBus(const QString &address, const QString &name,
                                         int timeoutMsecs)
{
    if (address.isEmpty()) {
        return std::nullopt;
    }
    QDBusConnection bus = QDBusConnection::connectToPeer(address, name);
    if (!bus.isConnected()) {
        QDBusConnection::disconnectFromPeer(name);
        return std::nullopt;
    }
    return bus.asyncCall(helloMessage(), timeoutMsecs);
}

bool busAnswers(const QString &address, int deadlineMsecs)
{
    const QString name = QStringLiteral("korvel-bus-probe");
    bool answered = false;
    {
        if (const auto hello = greetBus(address, name, deadlineMsecs)) {
            QDBusPendingCallWatcher greeting(*hello);
            QEventLoop loop;
            QTimer deadline;
            deadline.setSingleShot(true);
            QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
            QObject::connect(&greeting, &QDBusPendingCallWatcher::finished, &loop,
                             &QEventLoop::quit);
            deadline.start(deadlineMsecs);
            if (!greeting.isFinished()) {
                loop.exec();
            }
            answered = greeting.isFinished() && !greeting.isError();
        }
    }
    QDBusConnection::disconnectFromPeer(name);
    return answered;
}

SessionBusWatch::SessionBusWatch(int deadlineMsecs, int retryMsecs, SpareBus *spare,
                                 QObject *parent)
    : QObject(parent)
{
    if (qEnvironmentVariableIsSet(busVariable)) {
        m_userVariable = qgetenv(busVariable);
    }
    m_address = sessionBusAddress(m_userVariable.value_or(QByteArray()),
                                  qEnvironmentVariable("XDG_RUNTIME_DIR"));
    if (m_address.isEmpty()) {
        return;
    }
    m_answers = busAnswers(m_address, deadlineMsecs);
    if (m_answers) {
        return;
    }
    const std::optional<QString> spareAddress = spare ? spare->start(deadlineMsecs) : std::nullopt;
    m_sparedQt = spareAddress.has_value();
    // Without a spare bus, an address of no known kind: libdbus refuses it at once, and looks
    // for no other bus.
    qputenv(busVariable, spareAddress ? spareAddress->toUtf8() : QByteArray("none:"));
    m_retry.setSingleShot(true);
    m_retry.setInterval(retryMsecs);
    connect(&m_retry, &QTimer::timeout, this, &SessionBusWatch::probe);
    m_retry.start();
}

SessionBusWatch::~SessionBusWatch()
{
    delete m_greeting;
    QDBusConnection::disconnectFromPeer(probeName);
}

void SessionBusWatch::probe()
{
    // One connection at a time, awaited as long as it takes: a bus that takes connections and
    // never answers is never handed another, so its queue of callers does not fill up and a
    // later connect never blocks.
    const auto hello = greetBus(m_address, probeName, std::numeric_limits<int>::max());
    if (!hello) {
        m_retry.start();
        return;
    }
    m_greeting = new QDBusPendingCallWatcher(*hello, this);
    connect(m_greeting, &QDBusPendingCallWatcher::finished, this, &SessionBusWatch::probed);
}

void SessionBusWatch::probed(QDBusPendingCallWatcher *greeting)
{
    const bool greeted = !greeting->isError();
    greeting->deleteLater();
    m_greeting = nullptr;
    QDBusConnection::disconnectFromPeer(probeName);
    if (!greeted) {
        m_retry.start();
        return;
    }
    m_answers = true;
    if (m_userVariable) {
        qputenv(busVariable, *m_userVariable);
    } else {
        qunsetenv(busVariable);
    }
    emit answered();
}
