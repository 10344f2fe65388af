#pragma once

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QString>

// What the MPRIS player of the process says it does ("Playing", "Stopped"...), asked on the bus
// at the address; empty while the process offers no player there.
inline QString playbackStatus(const QString &address, qint64 pid)
{
    QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("status"));
    for (const QString &name : bus.interface()->registeredServiceNames().value()) {
        if (name.startsWith(QLatin1String("org.mpris.MediaPlayer2."))
            && bus.interface()->servicePid(name).value() == pid) {
            QDBusMessage get = QDBusMessage::createMethodCall(
                name, QStringLiteral("/org/mpris/MediaPlayer2"),
                QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
            get << QStringLiteral("org.mpris.MediaPlayer2.Player")
                << QStringLiteral("PlaybackStatus");
            const QDBusMessage reply = bus.call(get);
            return reply.arguments().isEmpty()
                       ? QString()
                       : reply.arguments().constFirst().value<QDBusVariant>().variant().toString();
        }
    }
    return QString();
}
