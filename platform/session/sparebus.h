#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// A D-Bus bus of Korvel's own, for Qt's use of the session bus in this process while the
// user's does not answer. Qt's accessibility bridge asks the session bus once, when the first
// window shows; one that cannot be reached then leaves a screen reader without Korvel for good
// where the display does not name the accessibility bus (Wayland). A bus that answers lets the
// bridge wait for the accessibility service, which AccessibilityRelay puts there later. The
// bus starts no services, only this user can reach it, and it ends with Korvel. Its folder is
// in the user's runtime folder, which the system empties at logout, or in the user's own
// folder in the temporary folder; a folder that a killed Korvel left there goes at the next
// start.
class SpareBus
{
public:
    explicit SpareBus(QString program = QStringLiteral("dbus-daemon"),
                      const QString &runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR"));
    ~SpareBus();

    SpareBus(const SpareBus &) = delete;
    SpareBus &operator=(const SpareBus &) = delete;

    // Starts the bus and waits at most this long for it to listen: its address, or none where
    // it could not be started.
    std::optional<QString> start(int deadlineMsecs);

    // Empty until it has started.
    QString address() const { return m_address; }
    QString socketPath() const { return m_folder.filePath(QStringLiteral("bus")); }
    // A name in the bus's own folder.
    QString filePath(const QString &name) const { return m_folder.filePath(name); }

private:
    void stop();

    const QString m_program;
    QTemporaryDir m_folder;
    QProcess m_process;
    QString m_address;
};
