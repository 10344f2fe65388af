#include "fakes/fakes.h"
#include "fakes/privatebus.h"

#include "platform/choosingwakealarm.h"
#include "platform/session/kdewakealarm.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(WakeAlarm::Answer)
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace {

const QString powerService = QStringLiteral("org.kde.Solid.PowerManagement");
const QString powerPath = QStringLiteral("/org/kde/Solid/PowerManagement");

constexpr int deadlineMsecs = 300;
constexpr int quietMsecs = deadlineMsecs + 300;
constexpr qint64 due = 1'900'000'000;

// How the stand-in power manager meets scheduleWakeup.
enum class Manner { Absent, Answers, Refuses, Late };

} // namespace

// The KDE power manager's wake-up interface as documented, and nothing more: scheduleWakeup
// (s service, o path, t time) gives a cookie, clearWakeup(i cookie) lets go, and wakeUp() calls
// org.kde.PowerManagement.wakeupCallback(i cookie) back as the manager does at the time.
class StandInPowerManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.Solid.PowerManagement")

public:
    explicit StandInPowerManager(const QString &address)
        : m_bus(QDBusConnection::connectToBus(address, QStringLiteral("stand-in")))
    {
        m_registered =
            m_bus.registerObject(powerPath, this, QDBusConnection::ExportScriptableSlots);
    }
    ~StandInPowerManager() override
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("stand-in"));
    }

    bool connected() const { return m_bus.isConnected() && m_registered; }

    void reset(Manner manner)
    {
        calls.clear();
        held.clear();
        meet(manner);
    }

    // From now on, with what it was asked and holds kept.
    void meet(Manner manner)
    {
        m_manner = manner;
        if (manner == Manner::Absent) {
            m_bus.interface()->unregisterService(powerService);
        } else {
            m_bus.interface()->registerService(powerService);
        }
    }

    // Calls the client back for its wake-up, as the manager does at the time.
    QDBusPendingCall wakeUp()
    {
        const uint cookie = held.firstKey();
        const QPair<QString, QString> target = held.take(cookie);
        QDBusMessage call = QDBusMessage::createMethodCall(
            target.first, target.second, QStringLiteral("org.kde.PowerManagement"),
            QStringLiteral("wakeupCallback"));
        call << int(cookie);
        return m_bus.asyncCall(call, 5000);
    }

    QStringList calls;
    QMap<uint, QPair<QString, QString>> held; // cookie: service, path

public slots:
    Q_SCRIPTABLE uint scheduleWakeup(const QString &service, const QDBusObjectPath &path,
                                     qulonglong timeout, const QDBusMessage &message)
    {
        calls << QStringLiteral("scheduleWakeup %1").arg(timeout);
        const uint cookie = m_next++;
        if (m_manner == Manner::Refuses) {
            m_bus.send(message.createErrorReply(QDBusError::AccessDenied, QStringLiteral("no")));
            return 0;
        }
        held.insert(cookie, {service, path.path()});
        if (m_manner == Manner::Late) {
            message.setDelayedReply(true);
            QTimer::singleShot(3 * deadlineMsecs, this, [this, message, cookie] {
                m_bus.send(message.createReply(QVariant(cookie)));
            });
        }
        return cookie;
    }

    Q_SCRIPTABLE void clearWakeup(int cookie)
    {
        calls << QStringLiteral("clearWakeup");
        held.remove(uint(cookie));
    }

private:
    QDBusConnection m_bus;
    bool m_registered = false;
    Manner m_manner = Manner::Absent;
    uint m_next = 7;
};

Q_DECLARE_METATYPE(Manner)

class tst_KdeWakeAlarm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void choosesTheManagerOrTheHelper_data();
    void choosesTheManagerOrTheHelper();
    void armingAgainReplacesTheWakeUp_data();
    void armingAgainReplacesTheWakeUp();
    void theCallbackIsAnswered();
    void noBusMeansTheHelper();

private:
    PrivateBus m_bus;
    QString m_address;
    std::unique_ptr<StandInPowerManager> m_manager;
};

void tst_KdeWakeAlarm::initTestCase()
{
    const QString error = m_bus.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_address = m_bus.address();
    m_manager = std::make_unique<StandInPowerManager>(m_address);
    QVERIFY(m_manager->connected());
}

void tst_KdeWakeAlarm::cleanupTestCase()
{
    m_manager.reset();
}

void tst_KdeWakeAlarm::choosesTheManagerOrTheHelper_data()
{
    QTest::addColumn<Manner>("manner");
    QTest::addColumn<bool>("helperArmed");
    QTest::addColumn<QStringList>("calls"); // after the release

    const QStringList scheduled{QStringLiteral("scheduleWakeup %1").arg(due)};
    QTest::newRow("the manager answers: it wakes, and is let go")
        << Manner::Answers << false << scheduled + QStringList{"clearWakeup"};
    QTest::newRow("no manager on this desktop: the helper")
        << Manner::Absent << true << QStringList();
    QTest::newRow("the manager refuses: the helper") << Manner::Refuses << true << scheduled;
    // Its cookie, once it comes, is let go: nothing is left set behind Korvel's back.
    QTest::newRow("the manager is too slow: the helper, and the late cookie let go")
        << Manner::Late << true << scheduled + QStringList{"clearWakeup"};
}

void tst_KdeWakeAlarm::choosesTheManagerOrTheHelper()
{
    QFETCH(Manner, manner);
    QFETCH(bool, helperArmed);
    QFETCH(QStringList, calls);

    m_manager->reset(manner);
    KdeWakeAlarm session(m_address, deadlineMsecs);
    FakeWakeAlarm helper;
    ChoosingWakeAlarm wake(session, helper);
    QCOMPARE(wake.answer(), WakeAlarm::Answer::Unknown);
    wake.arm(due);
    // Asked without waiting: nothing is known at once.
    QCOMPARE(wake.answer(), WakeAlarm::Answer::Unknown);
    QVERIFY(helper.arms.isEmpty());
    if (helperArmed) {
        QTRY_COMPARE_WITH_TIMEOUT(helper.arms, QList<qint64>{due}, 5000);
        QCOMPARE(wake.answer(), helper.answer());
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(wake.answer(), WakeAlarm::Answer::Yes, 5000);
        QCOMPARE(m_manager->held.size(), 1);
    }
    QTest::qWait(quietMsecs);
    QCOMPARE(helper.arms, helperArmed ? QList<qint64>{due} : QList<qint64>());

    wake.release();
    QVERIFY(!helper.held);
    QTRY_VERIFY_WITH_TIMEOUT(m_manager->held.isEmpty(), 5000);
    QTest::qWait(quietMsecs);
    QCOMPARE(m_manager->calls, calls);
    QVERIFY(m_manager->held.isEmpty());
}

void tst_KdeWakeAlarm::armingAgainReplacesTheWakeUp_data()
{
    QTest::addColumn<Manner>("first");
    QTest::addColumn<Manner>("then");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QList<qint64>>("helperArms");
    QTest::addColumn<std::optional<qint64>>("helperHeld");
    QTest::addColumn<int>("managerHeld");

    const QString first = QStringLiteral("scheduleWakeup %1").arg(due);
    const QString next = QStringLiteral("scheduleWakeup %1").arg(due + 300);
    QTest::newRow("the manager both times: its wake-up replaced")
        << Manner::Answers << Manner::Answers << QStringList{first, "clearWakeup", next}
        << QList<qint64>{} << std::optional<qint64>() << 1;
    // Else the computer would wake at the helper's earlier time too.
    QTest::newRow("the manager takes over from the helper: the helper's time let go")
        << Manner::Absent << Manner::Answers << QStringList{next} << QList<qint64>{due}
        << std::optional<qint64>() << 1;
    QTest::newRow("the helper takes over from the manager: the manager's time let go")
        << Manner::Answers << Manner::Refuses << QStringList{first, "clearWakeup", next}
        << QList<qint64>{due + 300} << std::optional<qint64>(due + 300) << 0;
}

void tst_KdeWakeAlarm::armingAgainReplacesTheWakeUp()
{
    QFETCH(Manner, first);
    QFETCH(Manner, then);
    QFETCH(QStringList, calls);
    QFETCH(QList<qint64>, helperArms);
    QFETCH(std::optional<qint64>, helperHeld);
    QFETCH(int, managerHeld);

    m_manager->reset(first);
    KdeWakeAlarm session(m_address, deadlineMsecs);
    FakeWakeAlarm helper;
    ChoosingWakeAlarm wake(session, helper);
    wake.arm(due);
    QTRY_COMPARE_WITH_TIMEOUT(wake.answer(), WakeAlarm::Answer::Yes, 5000);
    m_manager->meet(then);
    // The next snooze round, five minutes on.
    wake.arm(due + 300);
    QTRY_COMPARE_WITH_TIMEOUT(m_manager->calls, calls, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(helper.arms, helperArms, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(wake.answer(), WakeAlarm::Answer::Yes, 5000);
    QTest::qWait(quietMsecs);
    QCOMPARE(m_manager->calls, calls);
    QCOMPARE(helper.arms, helperArms);
    QCOMPARE(helper.held, helperHeld);
    QCOMPARE(m_manager->held.size(), managerHeld);
    wake.release();
    QVERIFY(!helper.held);
    QTRY_VERIFY_WITH_TIMEOUT(m_manager->held.isEmpty(), 5000);
}

void tst_KdeWakeAlarm::theCallbackIsAnswered()
{
    m_manager->reset(Manner::Answers);
    KdeWakeAlarm session(m_address, deadlineMsecs);
    session.arm(due);
    QTRY_COMPARE_WITH_TIMEOUT(session.answer(), WakeAlarm::Answer::Yes, 5000);
    // The manager's call back reaches an object at the path it was given, which answers it.
    QCOMPARE(m_manager->held.size(), 1);
    QDBusPendingCall call = m_manager->wakeUp();
    QTRY_VERIFY_WITH_TIMEOUT(call.isFinished(), 10000);
    QVERIFY2(!call.isError(), qPrintable(call.error().message()));
    // A wake-up that came is not cleared again.
    session.release();
    QTest::qWait(quietMsecs);
    QCOMPARE(m_manager->calls, QStringList{QStringLiteral("scheduleWakeup %1").arg(due)});
}

void tst_KdeWakeAlarm::noBusMeansTheHelper()
{
    KdeWakeAlarm session(QStringLiteral("unix:path=") + m_bus.filePath(QStringLiteral("no-bus")),
                         deadlineMsecs);
    FakeWakeAlarm helper;
    ChoosingWakeAlarm wake(session, helper);
    wake.arm(due);
    QTRY_COMPARE_WITH_TIMEOUT(helper.arms, QList<qint64>{due}, 5000);
    QCOMPARE(wake.answer(), WakeAlarm::Answer::Yes);
    wake.release();
    QVERIFY(!helper.held);
}

QTEST_GUILESS_MAIN(tst_KdeWakeAlarm)
#include "tst_kdewakealarm.moc"
