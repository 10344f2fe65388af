#pragma once

#include "ports/notifier.h"

#include <QObject>

class PeerBus;
class QDBusPendingCallWatcher;

// The freedesktop notification service on the session bus. Every call is asynchronous with a
// deadline of its own, so a missing or frozen service costs nothing and never holds up the
// program's end. A notification whose number comes back after it was replaced or closed is
// closed at once, so none is left on the screen behind Korvel's back.
class DBusNotifier : public QObject, public Notifier
{
    Q_OBJECT
    Q_MOC_INCLUDE(<QDBusPendingCallWatcher>)

public:
    // An empty address is the session bus.
    explicit DBusNotifier(const QString &busAddress = {}, int deadlineMsecs = 5000,
                          QObject *parent = nullptr);
    ~DBusNotifier() override;

    void show(const Notification &notification) override;
    void close() override;

private slots:
    void busReady();
    void answered(QDBusPendingCallWatcher *call);
    void actionInvoked(uint id, const QString &key);
    void activationTokenGiven(uint id, const QString &token);
    void notificationClosed(uint id, uint reason);

private:
    void send();
    void closeNumber(uint id);

    PeerBus *m_bus;
    const int m_deadline;
    // Every show and close starts a new generation; a number told for an older one is closed.
    quint64 m_generation = 0;
    bool m_wanted = false;
    bool m_sent = false;
    Notification m_notification;
    // The service's number for the notification on the screen; 0 while none is known.
    uint m_id = 0;
    // Told just before the action it goes with.
    QString m_activationToken;
};
