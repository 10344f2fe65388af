#include "sessionbus.h"

#include "dbussleepinhibitor.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QEventLoop>
#include <QTimer>

bool busAnswers(const QString &address, int deadlineMsecs)
{
    if (address.isEmpty()) {
        return false;
    }
    const QString name = QStringLiteral("korvel-bus-probe");
    bool answered = false;
    {
        // A peer connection, unlike connectToBus, does not wait for the greeting itself.
        QDBusConnection bus = QDBusConnection::connectToPeer(address, name);
        if (bus.isConnected()) {
            const QDBusMessage hello = QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("Hello"));
            QDBusPendingCallWatcher greeting(bus.asyncCall(hello, deadlineMsecs));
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

QString turnAwayFromSilentSessionBus(int deadlineMsecs)
{
    QString address = sessionBusAddress(qgetenv("DBUS_SESSION_BUS_ADDRESS"),
                                        qEnvironmentVariable("XDG_RUNTIME_DIR"));
    if (!address.isEmpty() && !busAnswers(address, deadlineMsecs)) {
        // An address of no known kind: libdbus refuses it at once, and looks for no other bus.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "none:");
    }
    return address;
}
