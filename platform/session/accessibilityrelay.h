#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

class PeerBus;
class QDBusPendingCallWatcher;

// What the session's accessibility service (org.a11y.Bus) told: where the accessibility bus
// is, and its two switches, which Qt's bridge reads to decide whether to join it.
struct AccessibilityService
{
    QString address;
    bool isEnabled = false;
    bool screenReaderEnabled = false;
};

// Once the user's session bus answers, stands in for its accessibility service on the bus Qt's
// bridge watches (a SpareBus's), with what the real one tells: the bridge then joins the
// session's accessibility bus as it would have at start. A service that comes later is
// followed, as the bridge follows one on a session bus; the stand-in keeps what it told first,
// as the bridge reads it once.
class AccessibilityRelay : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE(<QDBusPendingCallWatcher>)

public:
    AccessibilityRelay(const QString &userBus, const QDBusConnection &qtBus,
                       QObject *parent = nullptr);
    ~AccessibilityRelay() override;

    // Whether it stands in on Qt's bus.
    bool isStanding() const { return m_standing; }
    AccessibilityService service() const { return m_service; }

public slots:
    // Asks the user's bus; call it once that bus answers.
    void start();

signals:
    void standing();

private slots:
    void busReady();
    void ownerChanged(const QString &name, const QString &oldOwner, const QString &newOwner);
    void addressAnswered(QDBusPendingCallWatcher *call);
    void statusAnswered(QDBusPendingCallWatcher *call);

private:
    void ask();
    void standIn();

    PeerBus *m_bus;
    QDBusConnection m_qtBus;
    QObject *m_stand;
    AccessibilityService m_service;
    int m_pending = 0;
    bool m_standing = false;
};
