#include "fakes/endingchild.h"
#include "fakes/fakes.h"
#include "fakes/privatebus.h"

#include "app/Unit1.h"
#include "platform/session/busaddress.h"
#include "platform/session/dbussleepinhibitor.h"
#include "platform/session/sessionbus.h"
#include "platform/session/sparebus.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString powerService = QStringLiteral("org.freedesktop.PowerManagement");
const QString powerPath = QStringLiteral("/org/freedesktop/PowerManagement/Inhibit");

// Short, so the rows run quickly; a late answer comes well after it.
constexpr int deadlineMsecs = 300;
// With these figures an asked service misses its deadline at 300 ms and a late answer leaves at
// 900 ms, so the fallback call has gone out well before it.
constexpr int lateMsecs = 3 * deadlineMsecs;
// Long enough for a deadline to pass and what follows it to arrive.
constexpr int quietMsecs = deadlineMsecs + 200;

// Also the text expected from the window when 7:30 is typed into it, so the hour here keeps its
// leading zero.
const QString reason = QStringLiteral("Korvel wakes you at 07:30");

// Runs this program as the child of programEndsWhateverTheBusDoes.
const char *const endOnBusArgument = "--end-on-bus";

// How a stand-in service meets an Inhibit call.
enum class Answer { Absent, Answers, Refuses, RefusesLate, Late, Never };

// The portal and the PowerManagement service, on a connection of their own, recording every
// call as a line: "portal Inhibit <window> <flags> <reason>", "portal Close #n",
// "power Inhibit <application> <reason>", "power UnInhibit #n", where #n numbers what the
// service handed out.
class StandIn : public QDBusVirtualObject
{
public:
    // The connection has a name of its own, so it is separate from the one Qt keeps for the
    // session bus, and its calls really travel over the bus.
    explicit StandIn(const QString &address)
        : m_bus(QDBusConnection::connectToBus(address, QStringLiteral("stand-in")))
    {
        // SubPath brings in calls to everything beneath the portal's path as well. Close is sent
        // to the request handle, which lies there, so without it no portal hold could be given
        // back. The older service is called at one path only.
        m_registered = m_bus.registerVirtualObject(portalPath, this, QDBusConnection::SubPath)
                       && m_bus.registerVirtualObject(powerPath, this);
    }

    // The name must be the one given to connectToBus(), since Qt finds the connection by it.
    ~StandIn() override { QDBusConnection::disconnectFromBus(QStringLiteral("stand-in")); }

    // Both halves count: a live connection on which a path could not be registered would leave
    // calls unlogged.
    bool connected() const { return m_bus.isConnected() && m_registered; }

    // Forgets every call so far; whatever earlier clients still send is answered, not recorded.
    void reset(Answer portal, Answer power)
    {
        // Replacing the object destroys the timers it owns, so a late answer from the previous row
        // cannot fire into this one. That is also why the count of late answers can go straight to
        // zero without later dropping below it.
        m_pending = std::make_unique<QObject>();
        m_late = 0;
        // The callers seen so far must join the earlier ones before the current set is emptied. An
        // inhibitor destroyed at the end of a row may still have a Close under way, which would
        // otherwise show up in the next row's log.
        m_earlier.unite(m_current);
        m_current.clear();
        calls.clear();
        m_handles.clear();
        m_cookies.clear();
        m_handlesIssued.clear();
        m_cookiesIssued.clear();
        m_portal = portal;
        m_power = power;
        // The names are taken or given up last, once the lists are empty and the new way of
        // answering is set. An absent service does not own its name, which differs from one that
        // is there and stays silent.
        own(portalService, portal != Answer::Absent);
        own(powerService, power != Answer::Absent);
    }

    // Late answers not sent yet.
    int late() const { return m_late; }

    // What was handed out and not yet given back.
    int held() const { return int(m_handles.size() + m_cookies.size()); }

    // In order of arrival. Tests compare the whole list, so the order of calls is checked along
    // with their text.
    QStringList calls;

    QString introspect(const QString &) const override { return QString(); }

    // Returning true tells Qt that the message is dealt with; on false Qt would send an error
    // reply itself. A service that never answers therefore also returns true, and the caller is
    // left with real silence.
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        // On an incoming call service() is the unique bus name of the sender, so it tells one
        // client connection from another. An Inhibit from an earlier client gets no reply, hence
        // no new hold; its other calls get an empty one.
        if (m_earlier.contains(message.service())) {
            if (message.member() != QLatin1String("Inhibit")) {
                connection.send(message.createReply());
            }
            return true;
        }
        // Noted before anything else is done, so that the next reset() counts this caller among
        // the earlier ones whatever it asked for.
        m_current.insert(message.service());
        const QVariantList arguments = message.arguments();
        if (message.path() == powerPath) {
            if (message.member() == QLatin1String("Inhibit")) {
                calls << QStringLiteral("power Inhibit %1 %2")
                             .arg(arguments.value(0).toString(), arguments.value(1).toString());
                // The size is read before the cookie is added: the first is 100, the second 101.
                // They start away from zero so that a cookie cannot be mistaken for its place in
                // the list.
                const uint cookie = 100 + m_cookiesIssued.size();
                m_cookiesIssued << cookie;
                // The cookie counts as held only when the lambda runs, which is when the answer
                // grants it. A refusal or a silence leaves held() as it was.
                answer(m_power, message, QVariant(cookie),
                       [this, cookie] { m_cookies.insert(cookie); });
            } else {
                // Cookie 100 is at index 0 and is logged as #1. A cookie that was never handed out
                // gives index -1 and is logged as #0, which matches no expected line.
                const uint cookie = arguments.value(0).toUInt();
                calls << QStringLiteral("power %1 #%2")
                             .arg(message.member())
                             .arg(m_cookiesIssued.indexOf(cookie) + 1);
                m_cookies.remove(cookie);
                connection.send(message.createReply());
            }
        } else if (message.member() == QLatin1String("Inhibit")) {
            // A map inside a message arrives still packed as a QDBusArgument, so it needs
            // qdbus_cast; a plain toMap() would come back empty.
            const auto options = qdbus_cast<QVariantMap>(arguments.value(2));
            calls << QStringLiteral("portal Inhibit '%1' %2 %3")
                         .arg(arguments.value(0).toString(), arguments.value(1).toString(),
                              options.value(QStringLiteral("reason")).toString());
            // The handle the portal builds from the caller's name and token.
            const QString handle =
                portalPath + QStringLiteral("/request/")
                + message.service().mid(1).replace(QLatin1Char('.'), QLatin1Char('_'))
                + QLatin1Char('/') + options.value(QStringLiteral("handle_token")).toString();
            // A caller :1.42 with the token abc gets a handle ending in /request/1_42/abc: the
            // colon is cut off and dots become underscores. The list keeps the order of issue, so
            // a Close sent to that path finds its number.
            m_handlesIssued << handle;
            answer(m_portal, message, QVariant::fromValue(QDBusObjectPath(handle)),
                   [this, handle] { m_handles.insert(handle); });
        } else {
            // A handle that was not issued is logged as #0, as with the cookies. Here the path of
            // the call names the hold, not an argument.
            calls << QStringLiteral("portal %1 #%2")
                         .arg(message.member())
                         .arg(m_handlesIssued.indexOf(message.path()) + 1);
            // Removing a handle that is not held changes nothing, so closing one twice shows in
            // the log but not in held().
            m_handles.remove(message.path());
            connection.send(message.createReply());
        }
        return true;
    }

private:
    // QVERIFY leaves only this function when it fails; reset() goes on and the test is marked as
    // failed.
    void own(const QString &name, bool wanted)
    {
        if (wanted) {
            QVERIFY(m_bus.registerService(name));
        } else {
            m_bus.unregisterService(name);
        }
    }

    static QDBusMessage refusal(const QDBusMessage &call)
    {
        return call.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"),
                                     QStringLiteral("Not now"));
    }

    // No value: the late answer is a refusal.
    template<typename Granted>
    void answerLate(const QDBusMessage &call, const QVariant &value, Granted granted)
    {
        // The pending object is both the owner of the timer and the context of the connection, so
        // destroying it cancels the answer altogether.
        auto *timer = new QTimer(m_pending.get());
        timer->setSingleShot(true);
        // The call and the value are captured by copy, because the message being handled is gone
        // long before the timer fires.
        QObject::connect(timer, &QTimer::timeout, m_pending.get(), [this, call, value, granted] {
            // Counted down on both ways out, a refusal included, or settle() would wait for an
            // answer that has already gone.
            --m_late;
            if (!value.isValid()) {
                m_bus.send(refusal(call));
                return;
            }
            // The hold is recorded before the reply leaves, so a client can never give back
            // something that held() has not counted yet.
            granted();
            m_bus.send(call.createReply(value));
        });
        timer->start(lateMsecs);
    }

    template<typename Granted>
    void answer(Answer how, const QDBusMessage &call, const QVariant &value, Granted granted)
    {
        // Every value has its case. Never and Absent send nothing at all, so the caller depends on
        // its own deadline.
        switch (how) {
        case Answer::Answers:
            granted();
            m_bus.send(call.createReply(value));
            break;
        case Answer::Refuses:
            m_bus.send(refusal(call));
            break;
        case Answer::RefusesLate:
        case Answer::Late:
            // Counted when the answer is scheduled, so settle() sees it as outstanding during the
            // whole 900 ms.
            ++m_late;
            // An invalid QVariant is the sign for a refusal, so both late cases share one timer.
            answerLate(call, how == Answer::Late ? value : QVariant(), granted);
            break;
        case Answer::Never:
        case Answer::Absent:
            break;
        }
    }

    QDBusConnection m_bus;
    bool m_registered = false;
    Answer m_portal = Answer::Absent;
    Answer m_power = Answer::Absent;
    // The two issued lists only grow until the next reset(), since positions in them are the #n of
    // the log. The two sets below hold what is still out and shrink as holds come back.
    QStringList m_handlesIssued;
    QList<uint> m_cookiesIssued;
    QSet<QString> m_handles;
    QSet<uint> m_cookies;
    // Unique bus names of the callers since the last reset(); the set after it collects those of
    // all rows before that.
    QSet<QString> m_current;
    QSet<QString> m_earlier;
    int m_late = 0;
    // Declared last and so destroyed first, which stops the timers while the members their lambdas
    // use still exist.
    std::unique_ptr<QObject> m_pending = std::make_unique<QObject>();
};

// A bus that takes connections and never says a word: the kernel accepts them on its behalf.
class FrozenBus
{
public:
    ~FrozenBus() { close(); }

    // Only listens and never accepts. The kernel completes a connect by itself while the queue has
    // room, so a client gets its connection and then waits for a greeting that does not come.
    bool listen(const QString &path)
    {
        m_socket = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // A name as long as the field is turned down too, because the copy below needs one more
        // byte for its terminator.
        if (m_socket < 0 || size_t(name.size()) >= sizeof address.sun_path) {
            return false;
        }
        qstrcpy(address.sun_path, name.constData());
        // The leading colons are needed, since the member of the same name would hide the system
        // call; the same goes for close(). The queue is kept at four so that a client that
        // connects again and again soon fills it.
        return bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
               && ::listen(m_socket, 4) == 0;
    }

    bool hasCaller() const
    {
        // A listening socket reads as ready while a connection waits to be accepted. The timeout
        // of zero makes this a glance that leaves the caller in the queue. After close() the
        // descriptor is -1, which poll() skips, so the result is false.
        pollfd waiting{m_socket, POLLIN, 0};
        return poll(&waiting, 1, 0) == 1;
    }

    // Takes every caller waiting to be let in, and counts them; they are cut off at close().
    int takeCallers()
    {
        int taken = 0;
        // Asked before every accept(), because the socket blocks and an accept() on an empty queue
        // would stop the test.
        while (hasCaller()) {
            const int caller = accept(m_socket, nullptr, nullptr);
            if (caller < 0) {
                break;
            }
            m_callers.push_back(caller);
            ++taken;
        }
        return taken;
    }

    // Callers still waiting for their greeting are cut off.
    void close()
    {
        for (const int caller : m_callers) {
            ::close(caller);
        }
        // Emptied so that a second close(), from the destructor, does not close descriptor numbers
        // that may since belong to something else.
        m_callers.clear();
        closeListener();
    }

private:
    void closeListener()
    {
        if (m_socket >= 0) {
            ::close(m_socket);
            // Marks the listener as closed, which lets a test call close() and the destructor call
            // it once more.
            m_socket = -1;
        }
    }

    int m_socket = -1;
    std::vector<int> m_callers;
};

// Korvel's main window with fakes for everything but the sleep inhibitor, at 07:10:15, with a
// song it can read and a player, so that a start with a wake-up time arms.
struct WindowWith
{
    explicit WindowWith(SleepInhibitor &inhibitor)
        : services(prepare(inhibitor)), session(alarmServices(services)),
          window(std::make_unique<TKorvel>(services, session))
    {
        QFile song(folder.filePath(QStringLiteral("a.mp3")));
        if (song.open(QIODevice::WriteOnly)) {
            song.close();
            session.setSong(song.fileName());
        }
        session.setPlayerPath(QStringLiteral("/usr/bin/player"));
    }

    Services prepare(SleepInhibitor &inhibitor)
    {
        fakes.folder.folder = folder.path() + QLatin1Char('/');
        fakes.clock.set(7, 10, 15);
        return Services{fakes.clock,     fakes.messages,    fakes.fileDialogs, fakes.modal,
                        fakes.launcher,  fakes.volume,      fakes.folder,      inhibitor,
                        fakes.wakeAlarm, fakes.wakeAbility, fakes.alarmTone,   fakes.streams,
                        fakes.notifier,  fakes.clockTicker, fakes.fadeTicker};
    }

    FakeServices fakes;
    QTemporaryDir folder;
    Services services;
    AlarmSession session;
    const ProgramState &state = session.state();
    std::unique_ptr<TKorvel> window;
};

} // namespace

// Lets Answer be a column of test data. The macro specialises a Qt template and so has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Answer)

// settle() from a test function, which ends where settle() failed.
#define SETTLE(...)                                                                                \
    do {                                                                                           \
        settle(__VA_ARGS__);                                                                       \
        if (QTest::currentTestFailed()) {                                                          \
            return;                                                                                \
        }                                                                                          \
    } while (false)

class tst_SleepInhibitor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void holdsAndLetsGo_data();
    void holdsAndLetsGo();
    void answerAfterRelease_data();
    void answerAfterRelease();
    void rearmedBeforeAnswers();
    void newReasonWhileHeld();
    void programEndLetsGo_data();
    void programEndLetsGo();
    void windowKeepsTicking_data();
    void windowKeepsTicking();
    void windowLetsGo_data();
    void windowLetsGo();
    void sessionBusAddress_data();
    void sessionBusAddress();
    void busAnswers_data();
    void busAnswers();
    void silentBusIsAskedAgain_data();
    void silentBusIsAskedAgain();
    void programEndsWhateverTheBusDoes_data();
    void programEndsWhateverTheBusDoes();

private:
    // Its checks return only from settle() itself when they fail, so tests call it through SETTLE,
    // which then leaves the test too.
    void settle(const QStringList &expected, int held);
    QString busAddress(const QString &bus, FrozenBus &frozen);

    // Holds the socket paths that busAddress() hands out, for as long as the test object lives.
    QTemporaryDir m_folder;
    std::unique_ptr<PrivateBus> m_bus;
    QString m_address;
    std::unique_ptr<StandIn> m_standIn;
};

void tst_SleepInhibitor::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_bus = std::make_unique<PrivateBus>();
    const QString error = m_bus->start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    m_address = m_bus->address();
    // The rows reach this bus as Korvel does, as the session bus; libdbus reads its address
    // once, at the first connection.
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    // Made once and kept for the whole run, since it connects under a fixed name; rows change its
    // behaviour through reset().
    m_standIn = std::make_unique<StandIn>(m_address);
    QVERIFY(m_standIn->connected());
}

void tst_SleepInhibitor::cleanupTestCase()
{
    m_standIn.reset();
    m_bus.reset();
}

void tst_SleepInhibitor::init()
{
    // Runs before every row. Tests that want a service present call reset() again; the others
    // start with an empty log and nobody on the bus.
    m_standIn->reset(Answer::Absent, Answer::Absent);
}

// Waits for the calls and for every late answer to go out, then long enough for a stray call,
// one that follows a deadline or an answer, to arrive too.
void tst_SleepInhibitor::settle(const QStringList &expected, int held)
{
    // Ten seconds is only the limit for a failure; the wait ends as soon as the log matches and no
    // late answer is left. On failure the log is printed as one line.
    QTRY_VERIFY2_WITH_TIMEOUT(m_standIn->calls == expected && m_standIn->late() == 0,
                              qPrintable(m_standIn->calls.join(QStringLiteral(" | "))), 10000);
    // At 500 ms this outlasts the 300 ms deadline, so a fallback set off by the last event would
    // still be caught by the comparison below.
    QTest::qWait(quietMsecs);
    QCOMPARE(m_standIn->calls, expected);
    QCOMPARE(m_standIn->held(), held);
}

// "session": the private bus; "missing": a socket nobody listens on; "frozen": one that takes
// the connection and never answers; anything else is the address itself.
QString tst_SleepInhibitor::busAddress(const QString &bus, FrozenBus &frozen)
{
    if (bus == QLatin1String("session")) {
        return m_address;
    }
    if (bus == QLatin1String("missing")) {
        return QStringLiteral("unix:path=") + m_folder.filePath(QStringLiteral("no-bus"));
    }
    if (bus == QLatin1String("frozen")) {
        const QString path = m_folder.filePath(QStringLiteral("frozen"));
        // The socket file of an earlier row stays behind after its descriptor is closed, and
        // bind() fails on a path that exists.
        QFile::remove(path);
        if (!frozen.listen(path)) {
            return QStringLiteral("(the frozen bus could not listen)");
        }
        return QStringLiteral("unix:path=") + path;
    }
    return bus;
}

void tst_SleepInhibitor::holdsAndLetsGo_data()
{
    QTest::addColumn<Answer>("portal");
    QTest::addColumn<Answer>("power");
    QTest::addColumn<QStringList>("whileHeld");
    QTest::addColumn<QStringList>("released");

    const QString portalAsked = QStringLiteral("portal Inhibit '' 4 ") + reason;
    const QString powerAsked = QStringLiteral("power Inhibit Korvel ") + reason;
    const QString portalClosed = QStringLiteral("portal Close #1");
    const QString powerClosed = QStringLiteral("power UnInhibit #1");

    // Each row lists the calls expected while the alarm is armed, then those that release() adds.
    // The number of release lines must equal the number of holds out, as the test uses it for that
    // as well.
    QTest::newRow("portal") << Answer::Answers << Answer::Absent << QStringList{portalAsked}
                            << QStringList{portalClosed};
    // Same calls as with the portal alone: once the portal grants, the older service is not asked.
    QTest::newRow("portal and PowerManagement")
        << Answer::Answers << Answer::Answers << QStringList{portalAsked}
        << QStringList{portalClosed};
    QTest::newRow("only PowerManagement")
        << Answer::Absent << Answer::Answers << QStringList{powerAsked} << QStringList{powerClosed};
    QTest::newRow("portal refuses")
        << Answer::Refuses << Answer::Answers << QStringList{portalAsked, powerAsked}
        << QStringList{powerClosed};
    // The deadline has asked the older service already; the refusal asks nothing more.
    QTest::newRow("portal refuses after its deadline")
        << Answer::RefusesLate << Answer::Answers << QStringList{portalAsked, powerAsked}
        << QStringList{powerClosed};
    // The portal is asked at 0 ms and the older service at 300 ms; the refusal comes at 900 ms.
    // Nothing was granted, so release() has nothing to send.
    QTest::newRow("portal refuses after its deadline, PowerManagement silent")
        << Answer::RefusesLate << Answer::Never << QStringList{portalAsked, powerAsked}
        << QStringList{};
    QTest::newRow("portal silent")
        << Answer::Never << Answer::Answers << QStringList{portalAsked, powerAsked}
        << QStringList{powerClosed};
    // Past its deadline the older service holds already, so the portal's late hold goes back.
    QTest::newRow("portal late") << Answer::Late << Answer::Answers
                                 << QStringList{portalAsked, powerAsked, portalClosed}
                                 << QStringList{powerClosed};
    // A portal started on demand may answer late; with nothing else held, its hold is kept.
    QTest::newRow("portal late, alone")
        << Answer::Late << Answer::Absent << QStringList{portalAsked} << QStringList{portalClosed};
    QTest::newRow("nothing present")
        << Answer::Absent << Answer::Absent << QStringList{} << QStringList{};
    // Both calls go out and neither is granted, so letting go must not invent a Close or an
    // UnInhibit.
    QTest::newRow("neither answers")
        << Answer::Never << Answer::Never << QStringList{portalAsked, powerAsked} << QStringList{};
}

void tst_SleepInhibitor::holdsAndLetsGo()
{
    QFETCH(Answer, portal);
    QFETCH(Answer, power);
    QFETCH(QStringList, whileHeld);
    QFETCH(QStringList, released);

    m_standIn->reset(portal, power);
    DBusSleepInhibitor inhibitor({}, deadlineMsecs);
    inhibitor.inhibit(reason);
    // One release line stands for one hold: in the "portal late" row the portal's hold has already
    // gone back by now and only the cookie remains, so one is expected.
    SETTLE(whileHeld, released.size());
    inhibitor.release();
    SETTLE(whileHeld + released, 0);
    // Nothing held: releasing again sends nothing.
    inhibitor.release();
    // The inhibitor sends without waiting, so a stray call needs the event loop to run before it
    // can reach the log.
    QTest::qWait(deadlineMsecs);
    QCOMPARE(m_standIn->calls, whileHeld + released);
}

void tst_SleepInhibitor::answerAfterRelease_data()
{
    QTest::addColumn<Answer>("portal");
    QTest::addColumn<Answer>("power");
    QTest::addColumn<bool>("waitForCall");
    QTest::addColumn<QStringList>("calls");

    // release() comes as soon as the call is logged, long before the answer at 900 ms. The answer
    // still grants a hold, so Close must follow by itself or the desktop would stay awake for no
    // alarm.
    QTest::newRow("portal") << Answer::Late << Answer::Absent << true
                            << QStringList{QStringLiteral("portal Inhibit '' 4 ") + reason,
                                           "portal Close #1"};
    QTest::newRow("PowerManagement")
        << Answer::Absent << Answer::Late << true
        << QStringList{QStringLiteral("power Inhibit Korvel ") + reason, "power UnInhibit #1"};
    // Released while the bus is still being connected: nothing is asked at all.
    QTest::newRow("before the bus connects")
        << Answer::Answers << Answer::Answers << false << QStringList{};
}

void tst_SleepInhibitor::answerAfterRelease()
{
    QFETCH(Answer, portal);
    QFETCH(Answer, power);
    QFETCH(bool, waitForCall);
    QFETCH(QStringList, calls);

    m_standIn->reset(portal, power);
    DBusSleepInhibitor inhibitor({}, deadlineMsecs);
    inhibitor.inhibit(reason);
    // When false, release() follows inhibit() with no event loop run between them, so the request
    // is withdrawn before it could be sent.
    if (waitForCall) {
        QTRY_COMPARE_WITH_TIMEOUT(m_standIn->calls.size(), 1, 10000);
    }
    inhibitor.release();
    SETTLE(calls, 0);
}

void tst_SleepInhibitor::rearmedBeforeAnswers()
{
    m_standIn->reset(Answer::Late, Answer::Absent);
    DBusSleepInhibitor inhibitor({}, deadlineMsecs);
    inhibitor.inhibit(reason);
    // The first request has to be on the bus before it is withdrawn; otherwise it would never be
    // sent and there would be only one answer to tell apart.
    QTRY_COMPARE_WITH_TIMEOUT(m_standIn->calls.size(), 1, 10000);
    inhibitor.release();
    inhibitor.inhibit(QStringLiteral("Korvel wakes you at 08:15"));
    // The first answer is let go as it comes; the second is the one held.
    SETTLE({QStringLiteral("portal Inhibit '' 4 ") + reason,
            "portal Inhibit '' 4 Korvel wakes you at 08:15", "portal Close #1"},
           1);
    // Close must now name #2. The number comes from the handle's first place in the issued list,
    // so had both requests shared a token, this one would be logged as #1 again.
    inhibitor.release();
    SETTLE({QStringLiteral("portal Inhibit '' 4 ") + reason,
            "portal Inhibit '' 4 Korvel wakes you at 08:15", "portal Close #1", "portal Close #2"},
           0);
}

// A new reason does not change the hold in place: the old one is closed first, then a new one is
// asked for, and one hold is out at the end. The inhibitor still has it when the test returns;
// whatever it sends then belongs to an earlier client in the next row.
void tst_SleepInhibitor::newReasonWhileHeld()
{
    m_standIn->reset(Answer::Answers, Answer::Answers);
    DBusSleepInhibitor inhibitor({}, deadlineMsecs);
    inhibitor.inhibit(reason);
    SETTLE({QStringLiteral("portal Inhibit '' 4 ") + reason}, 1);
    inhibitor.inhibit(QStringLiteral("Korvel wakes you at 08:15"));
    SETTLE({QStringLiteral("portal Inhibit '' 4 ") + reason, "portal Close #1",
            "portal Inhibit '' 4 Korvel wakes you at 08:15"},
           1);
}

void tst_SleepInhibitor::programEndLetsGo_data()
{
    QTest::addColumn<Answer>("portal");
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("portal") << Answer::Answers
                            << QStringList{QStringLiteral("portal Inhibit '' 4 ") + reason,
                                           "portal Close #1"};
    QTest::newRow("PowerManagement")
        << Answer::Absent
        << QStringList{QStringLiteral("power Inhibit Korvel ") + reason, "power UnInhibit #1"};
}

void tst_SleepInhibitor::programEndLetsGo()
{
    QFETCH(Answer, portal);
    QFETCH(QStringList, calls);

    // The older service answers in both rows, so the portal's presence alone decides which of the
    // two is asked.
    m_standIn->reset(portal, Answer::Answers);
    auto inhibitor = std::make_unique<DBusSleepInhibitor>(QString(), deadlineMsecs);
    inhibitor->inhibit(reason);
    QTRY_COMPARE_WITH_TIMEOUT(m_standIn->held(), 1, 10000);
    // The connection closes with the inhibitor; the release must be out before it does.
    inhibitor.reset();
    SETTLE(calls, 0);
}

void tst_SleepInhibitor::windowKeepsTicking_data()
{
    QTest::addColumn<QString>("bus");
    QTest::addColumn<Answer>("desktop");

    QTest::newRow("nothing present") << "session" << Answer::Absent;
    QTest::newRow("neither answers") << "session" << Answer::Never;
    QTest::newRow("no session bus") << "missing" << Answer::Absent;
    QTest::newRow("bus never greets") << "frozen" << Answer::Absent;
}

// Arming works whatever the bus does, and the one-second tick never waits as long as the
// deadline: a call that waited for the desktop would hold the window at least that long.
void tst_SleepInhibitor::windowKeepsTicking()
{
    QFETCH(QString, bus);
    QFETCH(Answer, desktop);

    m_standIn->reset(desktop, desktop);
    FrozenBus frozen;
    const QString address = busAddress(bus, frozen);
    constexpr int windowDeadlineMsecs = 3000;
    auto inhibitor = std::make_unique<DBusSleepInhibitor>(address, windowDeadlineMsecs);
    auto korvel = std::make_unique<WindowWith>(*inhibitor);
    QVERIFY(!korvel->state.SongPath.isEmpty());
    TKorvel *window = korvel->window.get();
    window->Edit2->setText(QStringLiteral("7:30"));
    QElapsedTimer sinceArming;
    qint64 lastTick = 0;
    qint64 longestWait = 0;
    const auto waited = [&] {
        longestWait = std::max(longestWait, sinceArming.elapsed() - lastTick);
        lastTick = sinceArming.elapsed();
    };
    QObject::connect(&korvel->session, &AlarmSession::clockTicked, waited);
    korvel->fakes.clockTicker.runEvery(1000);
    korvel->fakes.fadeTicker.runEvery(1000);
    sinceArming.start();
    window->Button2->click();
    QCOMPARE(window->Button2->text(), QStringLiteral("Stop Alarm"));

    QTest::qWait(windowDeadlineMsecs + 1500);
    waited();
    QVERIFY2(longestWait < windowDeadlineMsecs - 500,
             qPrintable(QStringLiteral("the window waited %1 ms").arg(longestWait)));
    QCOMPARE(window->TimerShow->text(), QStringLiteral("00:19:45"));
    if (desktop == Answer::Never) {
        QCOMPARE(m_standIn->calls.size(), 2);
    }
    if (bus == QLatin1String("frozen")) {
        QVERIFY(frozen.hasCaller());
    }
    window->Button2->click();
    QCOMPARE(window->Button2->text(), QStringLiteral("Start Alarm"));
    korvel.reset();
    inhibitor.reset();
    QVERIFY(m_standIn->calls.size() <= 2);
    QCOMPARE(m_standIn->held(), 0);
}

void tst_SleepInhibitor::windowLetsGo_data()
{
    QTest::addColumn<QString>("wakeTime");
    QTest::addColumn<QString>("ending");

    QTest::newRow("refused: a time the clock never shows") << "24:00"
                                                           << "none";
    QTest::newRow("stopped") << "7:30"
                             << "stop";
    QTest::newRow("fired") << "7:30"
                           << "fire";
    QTest::newRow("fired late, the clock set forward over the minute") << "7:30"
                                                                       << "late";
}

// The window and the desktop's real bus together: every way an arming ends lets go.
void tst_SleepInhibitor::windowLetsGo()
{
    QFETCH(QString, wakeTime);
    QFETCH(QString, ending);

    m_standIn->reset(Answer::Answers, Answer::Answers);
    DBusSleepInhibitor inhibitor({}, deadlineMsecs);
    WindowWith korvel(inhibitor);
    QVERIFY(!korvel.state.SongPath.isEmpty());
    FakeServices &fakes = korvel.fakes;
    TKorvel &window = *korvel.window;
    window.Edit2->setText(wakeTime);
    window.Button2->click();
    if (ending == QLatin1String("none")) {
        QCOMPARE(window.Button2->text(), QStringLiteral("Start Alarm"));
        QCOMPARE(fakes.messages.messages.size(), 1);
        QTest::qWait(quietMsecs);
        QCOMPARE(m_standIn->calls, QStringList());
        return;
    }
    const QString asked = QStringLiteral("portal Inhibit '' 4 ") + reason;
    SETTLE({asked}, 1);

    fakes.clockTicker.tick();
    if (ending == QLatin1String("stop")) {
        window.Button2->click();
    } else {
        fakes.clock.set(7, ending == QLatin1String("fire") ? 30 : 45, 0);
        fakes.clockTicker.tick();
        QCOMPARE(fakes.launcher.launches.size(), 1);
    }
    QCOMPARE(window.Button2->text(), QStringLiteral("Start Alarm"));
    SETTLE({asked, "portal Close #1"}, 0);
}

void tst_SleepInhibitor::sessionBusAddress_data()
{
    QTest::addColumn<QByteArray>("environment");
    QTest::addColumn<QString>("runtimeFolder"); // {dir}: a folder that has a bus
    QTest::addColumn<QString>("address");

    // The runtime folder has a bus in this row too, so it shows that the environment comes first
    // and is passed on unchanged, with all its alternatives.
    QTest::newRow("the environment's")
        << QByteArrayLiteral("unix:path=/run/a;tcp:host=b") << "{dir}"
        << "unix:path=/run/a;tcp:host=b";
    QTest::newRow("the runtime folder's") << QByteArray() << "{dir}"
                                          << "unix:path={escaped}/bus";
    QTest::newRow("a runtime folder without a bus") << QByteArray() << "{dir}/none"
                                                    << "";
    QTest::newRow("no runtime folder, never an autolaunched bus") << QByteArray() << ""
                                                                  << "";
}

void tst_SleepInhibitor::sessionBusAddress()
{
    QFETCH(QByteArray, environment);
    QFETCH(QString, runtimeFolder);
    QFETCH(QString, address);

    // The name holds a space, an equals sign, a comma and a percent sign, which must be escaped in
    // a D-Bus address.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/bus folder=1,%-XXXXXX"));
    QVERIFY(folder.isValid());
    FrozenBus bus;
    // Used only to put a socket into the folder; nothing connects to it here.
    QVERIFY(bus.listen(folder.filePath(QStringLiteral("bus"))));
    QString escaped = folder.path();
    // The percent sign is replaced first, or those brought in by the other steps would be escaped
    // again and %20 would end as %2520. So "bus folder=1,%-" becomes "bus%20folder%3d1%2c%25-".
    escaped.replace(QLatin1Char('%'), QStringLiteral("%25"))
        .replace(QLatin1Char(' '), QStringLiteral("%20"))
        .replace(QLatin1Char('='), QStringLiteral("%3d"))
        .replace(QLatin1Char(','), QStringLiteral("%2c"));
    runtimeFolder.replace(QStringLiteral("{dir}"), folder.path());
    address.replace(QStringLiteral("{escaped}"), escaped);
    // The leading colons pick the function under test, which this method's own name would
    // otherwise hide.
    QCOMPARE(::sessionBusAddress(environment, runtimeFolder), address);
}

void tst_SleepInhibitor::busAnswers_data()
{
    QTest::addColumn<QString>("bus");
    QTest::addColumn<bool>("answers");

    QTest::newRow("a bus") << "session" << true;
    QTest::newRow("bus never greets") << "frozen" << false;
    QTest::newRow("nothing listens") << "missing" << false;
    QTest::newRow("no address") << "" << false;
    QTest::newRow("an address of no known kind") << "none:" << false;
}

void tst_SleepInhibitor::busAnswers()
{
    QFETCH(QString, bus);
    QFETCH(bool, answers);

    FrozenBus frozen;
    const QString address = busAddress(bus, frozen);
    QCOMPARE(::busAnswers(address, deadlineMsecs), answers);
    // Asked again, as a second start would.
    QCOMPARE(::busAnswers(address, deadlineMsecs), answers);
}

void tst_SleepInhibitor::silentBusIsAskedAgain_data()
{
    QTest::addColumn<QString>("bus");
    QTest::addColumn<bool>("inRuntimeFolder"); // found there, DBUS_SESSION_BUS_ADDRESS unset
    QTest::addColumn<bool>("answersLater");
    QTest::addColumn<QString>("spare"); // the spare bus's program, or none

    const QString daemon = QStringLiteral("dbus-daemon");
    QTest::newRow("answers at start") << "session" << false << false << daemon;
    QTest::newRow("never greets at start, then answers") << "frozen" << false << true << QString();
    QTest::newRow("nothing listens at start, then a bus")
        << "missing" << false << true << QString();
    QTest::newRow("never greets, and stays silent") << "frozen" << false << false << QString();
    QTest::newRow("the runtime folder's bus, silent, then answers")
        << "frozen" << true << true << QString();
    QTest::newRow("never greets at start, Qt on a spare bus, then answers")
        << "frozen" << false << true << daemon;
    QTest::newRow("nothing listens at start, Qt on a spare bus, then a bus")
        << "missing" << false << true << daemon;
    QTest::newRow("never greets, and no spare bus starts")
        << "frozen" << false << false << QStringLiteral("/nonexistent/dbus-daemon");
}

void tst_SleepInhibitor::silentBusIsAskedAgain()
{
    QFETCH(QString, bus);
    QFETCH(bool, inRuntimeFolder);
    QFETCH(bool, answersLater);
    QFETCH(QString, spare);

    constexpr int retryMsecs = 200;
    const QByteArray name = "DBUS_SESSION_BUS_ADDRESS";
    const QByteArray sessions = qgetenv(name.constData());
    const QByteArray runtimeFolder = qgetenv("XDG_RUNTIME_DIR");
    // Runs on every way out, failed checks included, so later rows find the private bus in the
    // environment again. It is declared before the watch and the spare bus and therefore runs
    // after both are gone.
    const auto restore = qScopeGuard([&] {
        qputenv(name.constData(), sessions);
        qputenv("XDG_RUNTIME_DIR", runtimeFolder);
    });
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The file must be called bus, the name looked for in a runtime folder. In the rows where
    // nothing listens, it does not exist yet.
    const QString path = folder.filePath(QStringLiteral("bus"));
    FrozenBus frozen;
    if (bus == QLatin1String("frozen")) {
        QVERIFY(frozen.listen(path));
    }
    const QByteArray address = bus == QLatin1String("session")
                                   ? m_address.toUtf8()
                                   : QByteArray("unix:path=") + QFile::encodeName(path);
    // Left without a value when the variable was unset, which is not the same as a variable set to
    // nothing.
    std::optional<QByteArray> userVariable;
    if (inRuntimeFolder) {
        qunsetenv(name.constData());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
    } else {
        qputenv(name.constData(), address);
        userVariable = address;
    }

    SpareBus spareBus(spare);
    // The environment must be in place by now, as the checks below expect the first probe to be
    // over without any event loop having run. The watch may use the spare bus and so is declared
    // after it.
    SessionBusWatch watch(deadlineMsecs, retryMsecs, spare.isEmpty() ? nullptr : &spareBus);
    QSignalSpy answered(&watch, &SessionBusWatch::answered);
    QCOMPARE(watch.userVariable(), userVariable);
    QCOMPARE(watch.address(), QString::fromUtf8(address));
    if (bus == QLatin1String("session")) {
        QVERIFY(watch.answers());
        QCOMPARE(qgetenv(name.constData()), address);
        QVERIFY(!watch.sparedQt());
        QVERIFY(spareBus.address().isEmpty());
        // Three retry rounds pass in 600 ms; a bus that answered at start must not be announced
        // later.
        QTest::qWait(3 * retryMsecs);
        QCOMPARE(answered.count(), 0);
        return;
    }
    // Sent elsewhere for Qt in this process only: the players get userVariable().
    QVERIFY(!watch.answers());
    if (spare == QLatin1String("dbus-daemon")) {
        QVERIFY(watch.sparedQt());
        QCOMPARE(qgetenv(name.constData()), spareBus.address().toUtf8());
        QVERIFY(::busAnswers(spareBus.address(), deadlineMsecs));
    } else {
        QVERIFY(!watch.sparedQt());
        // An address of no known kind, so a connection attempted through the variable fails at
        // once and does not wait on the silent bus.
        QCOMPARE(qgetenv(name.constData()), QByteArray("none:"));
    }
    QTest::qWait(3 * retryMsecs);
    QCOMPARE(answered.count(), 0);
    if (!answersLater) {
        // The probe at start, then one that waits: a silent bus that is handed a connection
        // every round fills its queue of callers (four here), and the next connect blocks.
        QCOMPARE(frozen.takeCallers(), 2);
        // Ten more rounds without a new caller: the waiting probe is kept and not replaced. Taking
        // the callers out of the queue does not greet them, so they stay silent.
        QTest::qWait(10 * retryMsecs);
        QCOMPARE(frozen.takeCallers(), 0);
        QCOMPARE(answered.count(), 0);
        QVERIFY(!watch.answers());
        return;
    }
    // Cuts off the probe that is still waiting, so the watch has to connect anew and can reach the
    // bus put in its place. Where nothing was listening, this does nothing.
    frozen.close();
    // Closing a socket leaves its file, and the link cannot be made over an existing one.
    QFile::remove(path);
    // The private bus, at the address Korvel found at start.
    QVERIFY(QFile::link(m_bus->socketPath(), path));
    // At most 2300 ms: ten rounds of 200 ms and one probe of 300 ms.
    QVERIFY(answered.wait(10 * retryMsecs + deadlineMsecs));
    QVERIFY(watch.answers());
    // The environment has to return to what it was before the watch: unset for the runtime
    // folder's bus, the original address otherwise.
    QCOMPARE(qEnvironmentVariableIsSet(name.constData()), !inRuntimeFolder);
    if (!inRuntimeFolder) {
        QCOMPARE(qgetenv(name.constData()), address);
    }
    QTest::qWait(3 * retryMsecs);
    // The signal comes once; further rounds must not repeat it.
    QCOMPARE(answered.count(), 1);
}

void tst_SleepInhibitor::programEndsWhateverTheBusDoes_data()
{
    QTest::addColumn<QString>("bus");
    QTest::addColumn<Answer>("desktop");

    QTest::newRow("bus never greets") << "frozen" << Answer::Absent;
    QTest::newRow("neither service answers") << "session" << Answer::Never;
    QTest::newRow("portal holds") << "session" << Answer::Answers;
    QTest::newRow("no session bus") << "missing" << Answer::Absent;
}

// A program that asked for a hold ends within a second of leaving its event loop, the bus
// still frozen or silent: the child is this test program, run by endOnBus below.
void tst_SleepInhibitor::programEndsWhateverTheBusDoes()
{
    QFETCH(QString, bus);
    QFETCH(Answer, desktop);

    m_standIn->reset(desktop, desktop);
    FrozenBus frozen;
    const QString address = busAddress(bus, frozen);
    QProcess child;
    // The child's warnings appear among this test's own, while its standard output stays apart for
    // the parent to read.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(endOnBusArgument), address});
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    // The stand-in answers from this event loop, so the waits run it.
    expectEndsWithinASecond(child);
    // A failed check inside the helper returns only from the helper, so the test has to stop here
    // itself.
    if (QTest::currentTestFailed()) {
        return;
    }
    if (bus == QLatin1String("frozen")) {
        // The child has ended, but its connection stays in the queue until someone accepts it,
        // which proves that it did reach the frozen bus.
        QVERIFY(frozen.hasCaller());
    } else if (bus == QLatin1String("session")) {
        // value(0) gives an empty string if nothing was logged, so a child that never asked fails
        // the comparison without reading past the list.
        QCOMPARE(m_standIn->calls.value(0), QStringLiteral("portal Inhibit '' 4 ") + reason);
        // The child's parting Close may still be unread when it ends, so the count is given time
        // to fall.
        QTRY_COMPARE_WITH_TIMEOUT(m_standIn->held(), 0, 10000);
    }
}

namespace {

// The child of programEndsWhateverTheBusDoes: asks for a hold on the bus, waits past the
// deadline, says so and ends.
int endOnBus(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // main() has checked that there are three arguments, so the address is there. The inhibitor is
    // destroyed after the event loop has ended but before the application object, and that is the
    // stretch in which a silent bus could hold the child up.
    DBusSleepInhibitor inhibitor(QString::fromLocal8Bit(argv[2]), deadlineMsecs);
    inhibitor.inhibit(reason);
    QTimer ending;
    ending.setSingleShot(true);
    QObject::connect(&ending, &QTimer::timeout, &application, [] {
        std::fputs("ending\n", stdout);
        // Output to a pipe is buffered, so without the flush the line would leave only when the
        // process ends.
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    // 500 ms against a deadline of 300 ms, so the child ends with the deadline already behind it.
    ending.start(quietMsecs);
    return application.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    // Decided before any application object exists, since a process may have only one and the
    // child makes its own, without a window system.
    if (argc == 3 && qstrcmp(argv[1], endOnBusArgument) == 0) {
        return endOnBus(argc, argv);
    }
    QApplication application(argc, argv);
    tst_SleepInhibitor test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sleepinhibitor.moc"
