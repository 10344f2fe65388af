#pragma once

#include "ports/wakealarm.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

class QDBusPendingCallWatcher;

// Asks the KDE Plasma power manager to wake the computer, which it does for any program, with no
// capability: org.kde.Solid.PowerManagement's scheduleWakeup(service, path, time) gives a
// cookie, the manager calls org.kde.PowerManagement.wakeupCallback(cookie) at that service and
// path when the time comes, and clearWakeup(cookie) lets go. Nothing here waits for the bus:
// its own connection is greeted with an asynchronous call, and a manager that does not answer
// within the deadline counts as absent; a cookie that comes after that, or after the release,
// is let go at once. `unavailable` says when this desktop has no such power manager.
class KdeWakeAlarm : public WakeAlarm
{
    Q_OBJECT
    Q_MOC_INCLUDE(<QDBusPendingCallWatcher>)

public:
    explicit KdeWakeAlarm(const QString &busAddress, int deadlineMsecs = 3000,
                          QObject *parent = nullptr);
    ~KdeWakeAlarm() override;

    void arm(qint64 dueSecsSinceEpoch) override;
    void release() override;

signals:
    // The time of the latest arm() cannot be given to the power manager.
    void unavailable();

private slots:
    void greeted(QDBusPendingCallWatcher *call);
    void scheduled(QDBusPendingCallWatcher *call);
    void deadlinePassed();

private:
    class Callback;

    void connectToBus();
    void disconnectFromBus();
    void schedule();
    void fail();
    void clear(uint cookie);
    void wokenUp(int cookie);

    const QString m_address;
    const QString m_name;
    QTimer m_deadline;
    QDBusPendingCallWatcher *m_greeting = nullptr;
    bool m_connected = false;
    QString m_uniqueName;
    Callback *m_callback = nullptr;
    // Every arm and release starts a new generation; a cookie for an older one is let go.
    quint64 m_generation = 0;
    bool m_wanted = false;
    qint64 m_due = 0;
    std::optional<uint> m_cookie;
};
