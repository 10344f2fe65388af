#pragma once

#include "platform/session/sparebus.h"

#include <QProcess>
#include <QString>

// Ends a server a test started: SIGTERM, then SIGKILL if it lingers.
inline void endProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
}

// A dbus-daemon of the test's own, the one Korvel starts for Qt: no service folders, so
// nothing is started on demand, and only the stand-ins a test puts there answer. Ended with
// the object.
class PrivateBus
{
public:
    // Starts it; returns why it did not start, or an empty text.
    QString start()
    {
        return m_bus.start(10000) ? QString() : QStringLiteral("dbus-daemon did not start");
    }

    QString address() const { return m_bus.address(); }
    // As the programs on it have it in their environment.
    QByteArray environmentEntry() const { return "DBUS_SESSION_BUS_ADDRESS=" + address().toUtf8(); }
    QString socketPath() const { return m_bus.socketPath(); }
    // A folder of the test's own beside the socket.
    QString filePath(const QString &name) const { return m_bus.filePath(name); }

private:
    SpareBus m_bus;
};
