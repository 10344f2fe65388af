#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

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

// A dbus-daemon of the test's own, with no service folders: nothing is started on demand, so
// only the stand-ins a test puts there answer. Ended with the object.
class PrivateBus
{
public:
    ~PrivateBus() { endProcess(m_daemon); }

    // Starts it; returns why it did not start, or an empty text.
    QString start()
    {
        if (!m_folder.isValid()) {
            return QStringLiteral("no temporary folder");
        }
        QFile config(m_folder.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly)) {
            return config.errorString();
        }
        config.write(QStringLiteral("<busconfig><type>session</type>"
                                    "<listen>unix:path=%1</listen><auth>EXTERNAL</auth>"
                                    "<policy context=\"default\">"
                                    "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                    "<allow eavesdrop=\"true\"/><allow own=\"*\"/>"
                                    "</policy></busconfig>")
                         .arg(socketPath())
                         .toUtf8());
        config.close();
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--config-file=") + config.fileName(),
                        QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted()) {
            return m_daemon.errorString();
        }
        while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(10000)) {
        }
        m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
        return m_address.isEmpty() ? QString::fromUtf8(m_daemon.readAllStandardError()) : QString();
    }

    QString address() const { return m_address; }
    QString socketPath() const { return m_folder.filePath(QStringLiteral("bus")); }
    // A folder of the test's own beside the socket.
    QString filePath(const QString &name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
};
