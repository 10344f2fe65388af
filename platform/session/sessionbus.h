#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

class QDBusPendingCallWatcher;
class SpareBus;

// Whether the D-Bus bus at this address answers a greeting within the deadline. Runs the
// calling thread's event loop meanwhile; returns at once when nothing listens there.
bool busAnswers(const QString &address, int deadlineMsecs);

// Qt's accessibility bridge connects to the session bus at the first widget, on Qt's own D-Bus
// thread and with no deadline, and the program's end waits for that thread: a bus that takes
// the connection and never answers keeps the program from starting and from ending. When the
// session bus does not answer within the deadline, Qt's own use of the bus in this process is
// sent to the spare bus where one is given and starts, else turned away (through the
// environment, which is all Qt reads); the programs Korvel starts get
// `userVariable()`, the address as the session set it. The bus is then asked again in the
// event loop, without waiting: a greeting is awaited as long as it takes, and a bus that could
// not be reached is tried again after the retry interval, until it answers; from then on the
// environment is the user's again. Create it before the first widget.
class SessionBusWatch : public QObject
{
    Q_OBJECT
    Q_MOC_INCLUDE(<QDBusPendingCallWatcher>)

public:
    SessionBusWatch(int deadlineMsecs, int retryMsecs, SpareBus *spare = nullptr,
                    QObject *parent = nullptr);
    ~SessionBusWatch() override;

    // The session bus's address as found at start, whether it answered or not; empty when
    // there is none.
    QString address() const { return m_address; }

    // DBUS_SESSION_BUS_ADDRESS as the session set it, or none where it was not set.
    std::optional<QByteArray> userVariable() const { return m_userVariable; }

    // Whether the bus has answered, at start or since.
    bool answers() const { return m_answers; }

    // Whether Qt's own use of the session bus in this process went to the spare bus.
    bool sparedQt() const { return m_sparedQt; }

signals:
    // A bus that was silent at start has answered.
    void answered();

private slots:
    void probe();
    void probed(QDBusPendingCallWatcher *greeting);

private:
    QString m_address;
    std::optional<QByteArray> m_userVariable;
    bool m_answers = false;
    bool m_sparedQt = false;
    QTimer m_retry;
    QDBusPendingCallWatcher *m_greeting = nullptr;
};
