#pragma once

#include <QDBusConnection>
#include <QObject>

class QDBusPendingCallWatcher;

// One connection to a D-Bus bus that never waits for it. QDBusConnection::connectToBus waits,
// on Qt's own D-Bus thread, for the bus to answer its greeting, and a bus that takes the
// connection and never answers keeps that thread, and the program's end, which waits for it,
// there forever. A peer connection only opens the socket; the greeting is then an asynchronous
// call like any other. Needs a running Qt event loop on the thread that uses it.
class PeerBus : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE(<QDBusPendingCallWatcher>)

public:
    // An empty address is the session bus, as libdbus would find it.
    explicit PeerBus(const QString &address, const QString &namePrefix, QObject *parent = nullptr);
    ~PeerBus() override;

    // Connects and greets the bus unless that is done or under way; ready() follows.
    void open();
    bool isReady() const;
    // Whether it is greeting the bus or ready: false where there is no bus to reach.
    bool isOpen() const { return m_greeting != nullptr || isReady(); }
    QDBusConnection connection() const { return QDBusConnection(m_name); }

    // Sends AddMatch for this rule without waiting for its answer: a peer connection does not
    // tell the bus which signals it wants, as a bus connection does.
    void addMatch(const QString &rule);

signals:
    void ready();

private slots:
    void greeted(QDBusPendingCallWatcher *call);

private:
    void close();

    const QString m_address;
    const QString m_name;
    QDBusPendingCallWatcher *m_greeting = nullptr;
    bool m_ready = false;
};
