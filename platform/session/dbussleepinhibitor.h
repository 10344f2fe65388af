#pragma once

#include "ports/sleepinhibitor.h"

#include <QObject>
#include <QTimer>

#include <optional>

class QDBusPendingCallWatcher;

// Asks the desktop session over D-Bus: the desktop portal's Inhibit, or where no portal
// answers, the older PowerManagement service. Nothing here ever waits for the bus: the
// connection greets the bus with an asynchronous call, and every call has its own deadline, so
// a missing, silent or frozen bus or service costs the caller nothing, and never holds up the
// program's end. An answer that comes after its hold was given up is let go at once. Needs a
// running Qt event loop on the thread that makes the calls.
class DBusSleepInhibitor : public QObject, public SleepInhibitor
{
    Q_OBJECT
    Q_MOC_INCLUDE(<QDBusPendingCallWatcher>)

public:
    // An empty address is the session bus.
    explicit DBusSleepInhibitor(const QString &busAddress = {}, int deadlineMsecs = 3000,
                                QObject *parent = nullptr);
    ~DBusSleepInhibitor() override;

    void inhibit(const QString &reason) override;
    void release() override;

private slots:
    void greeted(QDBusPendingCallWatcher *call);
    void answered(QDBusPendingCallWatcher *call);
    void portalDeadlinePassed();

private:
    enum class Bus { Absent, Greeting, Connected };
    enum class Backend { Portal, PowerManagement };

    struct Hold
    {
        Backend backend;
        QString handle;
        uint cookie = 0;
    };

    void giveUp();
    void connectToBus();
    void disconnectFromBus();
    void ask(Backend backend);
    void fallBack();
    static std::optional<Hold> holdFrom(QDBusPendingCallWatcher &call, Backend backend);
    void dropHold();
    void letGo(const Hold &hold);

    const QString m_address;
    // The connection, by its name in Qt's register of connections.
    const QString m_name;
    QTimer m_portalDeadline;
    // The bus's answer to the greeting, while it is awaited.
    QDBusPendingCallWatcher *m_greeting = nullptr;
    Bus m_bus = Bus::Absent;
    // Every inhibit and release starts a new generation; an answer to an older one is let go.
    quint64 m_generation = 0;
    // The older service is asked once per generation, when the portal refuses or is too slow.
    bool m_fellBack = false;
    bool m_wanted = false;
    QString m_reason;
    std::optional<Hold> m_hold;
};
