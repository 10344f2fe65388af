#include "kdewakealarm.h"

#include "busgreeting.h"

#include <QAtomicInteger>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <limits>
#include <utility>

namespace {

const QString powerService = QStringLiteral("org.kde.Solid.PowerManagement");
const QString powerPath = QStringLiteral("/org/kde/Solid/PowerManagement");
const QString powerInterface = QStringLiteral("org.kde.Solid.PowerManagement");
const QString callbackPath = QStringLiteral("/org/korvel/WakeUp");

// The answer is awaited as long as it takes, so that a late cookie is let go, not left set.
constexpr int noTimeout = std::numeric_limits<int>::max();

const char *const generationProperty = "korvel-generation";

QString uniqueConnectionName()
{
    static QAtomicInteger<int> count;
    return QStringLiteral("korvel-kde-wake-%1").arg(count.fetchAndAddRelaxed(1));
}

} // namespace

// The object the power manager calls when the time comes.
class KdeWakeAlarm::Callback : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.PowerManagement")

public:
    explicit Callback(KdeWakeAlarm &alarm) : m_alarm(alarm) {}

public slots:
    Q_SCRIPTABLE void wakeupCallback(int cookie) { m_alarm.wokenUp(cookie); }

private:
    KdeWakeAlarm &m_alarm;
};

KdeWakeAlarm::KdeWakeAlarm(const QString &busAddress, int deadlineMsecs, QObject *parent)
    : WakeAlarm(parent), m_address(busAddress), m_name(uniqueConnectionName())
{
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(deadlineMsecs);
    connect(&m_deadline, &QTimer::timeout, this, &KdeWakeAlarm::deadlinePassed);
}

KdeWakeAlarm::~KdeWakeAlarm()
{
    KdeWakeAlarm::release();
    disconnectFromBus();
}

void KdeWakeAlarm::arm(qint64 dueSecsSinceEpoch)
{
    release();
    m_wanted = true;
    m_due = dueSecsSinceEpoch;
    setAnswer(Answer::Unknown);
    m_deadline.start();
    if (m_connected && !QDBusConnection(m_name).isConnected()) {
        disconnectFromBus();
    }
    if (m_connected) {
        schedule();
    } else if (!m_greeting) {
        connectToBus();
    }
}

void KdeWakeAlarm::release()
{
    ++m_generation;
    m_wanted = false;
    m_deadline.stop();
    if (m_cookie) {
        clear(*std::exchange(m_cookie, std::nullopt));
    }
}

void KdeWakeAlarm::connectToBus()
{
    disconnectFromBus();
    const auto hello = greetBus(m_address, m_name, noTimeout);
    if (!hello) {
        disconnectFromBus();
        fail();
        return;
    }
    m_greeting = new QDBusPendingCallWatcher(*hello, this);
    connect(m_greeting, &QDBusPendingCallWatcher::finished, this, &KdeWakeAlarm::greeted);
}

void KdeWakeAlarm::disconnectFromBus()
{
    delete m_greeting;
    m_greeting = nullptr;
    delete m_callback;
    m_callback = nullptr;
    QDBusConnection::disconnectFromPeer(m_name);
    m_connected = false;
}

void KdeWakeAlarm::greeted(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    m_greeting = nullptr;
    const QDBusPendingReply<QString> reply = *call;
    if (!reply.isValid()) {
        disconnectFromBus();
        fail();
        return;
    }
    m_connected = true;
    m_uniqueName = reply.value();
    m_callback = new Callback(*this);
    QDBusConnection(m_name).registerObject(callbackPath, m_callback,
                                           QDBusConnection::ExportScriptableSlots);
    if (m_wanted) {
        schedule();
    }
}

void KdeWakeAlarm::schedule()
{
    QDBusMessage call = QDBusMessage::createMethodCall(powerService, powerPath, powerInterface,
                                                       QStringLiteral("scheduleWakeup"));
    call << m_uniqueName << QVariant::fromValue(QDBusObjectPath(callbackPath)) << qulonglong(m_due);
    auto *watcher =
        new QDBusPendingCallWatcher(QDBusConnection(m_name).asyncCall(call, noTimeout), this);
    watcher->setProperty(generationProperty, m_generation);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &KdeWakeAlarm::scheduled);
}

void KdeWakeAlarm::scheduled(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    const bool current = call->property(generationProperty).toULongLong() == m_generation;
    const QDBusPendingReply<uint> reply = *call;
    if (!reply.isValid()) {
        if (current) {
            fail();
        }
        return;
    }
    if (!current || !m_wanted) {
        clear(reply.value());
        return;
    }
    m_deadline.stop();
    m_cookie = reply.value();
    setAnswer(Answer::Yes);
}

void KdeWakeAlarm::deadlinePassed()
{
    // What answers later belongs to no generation, and is let go.
    ++m_generation;
    fail();
}

void KdeWakeAlarm::fail()
{
    if (!m_wanted) {
        return;
    }
    m_wanted = false;
    m_deadline.stop();
    setAnswer(Answer::Failed);
    emit unavailable();
}

void KdeWakeAlarm::clear(uint cookie)
{
    QDBusMessage call = QDBusMessage::createMethodCall(powerService, powerPath, powerInterface,
                                                       QStringLiteral("clearWakeup"));
    call << int(cookie);
    QDBusConnection(m_name).send(call);
}

void KdeWakeAlarm::wokenUp(int cookie)
{
    // The power manager forgets a wake-up once it has come.
    if (m_cookie && int(*m_cookie) == cookie) {
        m_cookie.reset();
    }
}

#include "kdewakealarm.moc"
