#include "platform/session/accessibilityrelay.h"
#include "platform/session/sessionbus.h"
#include "platform/session/sparebus.h"

#include "fakes/privatebus.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <csignal>
#include <cstdio>

#include <poll.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString a11yService = QStringLiteral("org.a11y.Bus");
const QString a11yPath = QStringLiteral("/org/a11y/bus");
const char *const spareBusArgument = "--spare-bus";

enum class Status { Absent, Off, On };

} // namespace

Q_DECLARE_METATYPE(Status)

// The session's accessibility service as at-spi's bus launcher offers it: where the
// accessibility bus is, and the two switches.
class BusLauncherAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.a11y.Bus")

public:
    BusLauncherAdaptor(QObject *parent, QString address)
        : QDBusAbstractAdaptor(parent), m_address(std::move(address))
    {}

public slots:
    QString GetAddress() const { return m_address; }

private:
    QString m_address;
};

class StatusAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.a11y.Status")
    Q_PROPERTY(bool IsEnabled READ isEnabled)
    Q_PROPERTY(bool ScreenReaderEnabled READ screenReaderEnabled)

public:
    StatusAdaptor(QObject *parent, bool on) : QDBusAbstractAdaptor(parent), m_on(on) {}
    bool isEnabled() const { return m_on; }
    bool screenReaderEnabled() const { return m_on; }

private:
    bool m_on;
};

class tst_AccessibilityRelay : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void standsInForTheSessionsService_data();
    void standsInForTheSessionsService();
    void letsGoOfTheNameAtItsEnd();
    void spareBusHoldsNoDescriptor();
    void spareBusEndsWithItsOwner_data();
    void spareBusEndsWithItsOwner();
    void leftOverBusFolders_data();
    void leftOverBusFolders();

private:
    bool offerService(const QString &address, Status status);

    std::unique_ptr<PrivateBus> m_userBus;
    std::unique_ptr<PrivateBus> m_qtBus;
    std::unique_ptr<QObject> m_launcher;
};

void tst_AccessibilityRelay::init()
{
    m_userBus = std::make_unique<PrivateBus>();
    m_qtBus = std::make_unique<PrivateBus>();
    QCOMPARE(m_userBus->start(), QString());
    QCOMPARE(m_qtBus->start(), QString());
}

void tst_AccessibilityRelay::cleanup()
{
    m_launcher.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("user"));
    QDBusConnection::disconnectFromBus(QStringLiteral("qt"));
    m_userBus.reset();
    m_qtBus.reset();
}

bool tst_AccessibilityRelay::offerService(const QString &address, Status status)
{
    QDBusConnection user =
        QDBusConnection::connectToBus(m_userBus->address(), QStringLiteral("user"));
    m_launcher = std::make_unique<QObject>();
    new BusLauncherAdaptor(m_launcher.get(), address);
    if (status != Status::Absent) {
        new StatusAdaptor(m_launcher.get(), status == Status::On);
    }
    return user.registerObject(a11yPath, m_launcher.get(), QDBusConnection::ExportAdaptors)
           && user.registerService(a11yService);
}

void tst_AccessibilityRelay::standsInForTheSessionsService_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<Status>("status");
    QTest::addColumn<bool>("late"); // the service takes its name after the relay asked
    QTest::addColumn<bool>("stands");

    const QString a11y = QStringLiteral("unix:path=/run/user/1000/at-spi/bus_0");
    QTest::newRow("a screen reader on") << a11y << Status::On << false << true;
    QTest::newRow("accessibility off") << a11y << Status::Off << false << true;
    QTest::newRow("a service without the switches") << a11y << Status::Absent << false << true;
    QTest::newRow("the service comes later") << a11y << Status::On << true << true;
    QTest::newRow("a service that names no bus") << QString() << Status::On << false << false;
}

// What Qt's bridge does on the bus it was given: it waits for the name, reads the switches with
// calls that block, on the connection the relay registered on, and asks for the address.
void tst_AccessibilityRelay::standsInForTheSessionsService()
{
    QFETCH(QString, address);
    QFETCH(Status, status);
    QFETCH(bool, late);
    QFETCH(bool, stands);

    if (!late) {
        QVERIFY(offerService(address, status));
    }
    QDBusConnection qtBus = QDBusConnection::connectToBus(m_qtBus->address(), QStringLiteral("qt"));
    QVERIFY(qtBus.isConnected());
    QDBusServiceWatcher bridge(a11yService, qtBus, QDBusServiceWatcher::WatchForRegistration);
    QSignalSpy registered(&bridge, &QDBusServiceWatcher::serviceRegistered);

    AccessibilityRelay relay(m_userBus->address(), qtBus);
    QSignalSpy standing(&relay, &AccessibilityRelay::standing);
    relay.start();
    if (late) {
        // Asked, found nothing, and waits.
        QTest::qWait(300);
        QVERIFY(!relay.isStanding());
        QVERIFY(offerService(address, status));
    }
    if (!stands) {
        QTest::qWait(500);
        QVERIFY(!relay.isStanding());
        QCOMPARE(registered.count(), 0);
        QVERIFY(!qtBus.interface()->isServiceRegistered(a11yService).value());
        return;
    }
    QVERIFY(standing.wait(5000));
    QVERIFY(relay.isStanding());
    QTRY_COMPARE(registered.count(), 1);

    QDBusInterface switches(a11yService, a11yPath, QStringLiteral("org.a11y.Status"), qtBus);
    QCOMPARE(switches.property("ScreenReaderEnabled").toBool(), status == Status::On);
    QCOMPARE(switches.property("IsEnabled").toBool(), status == Status::On);
    const QDBusReply<QString> told = qtBus.call(QDBusMessage::createMethodCall(
        a11yService, a11yPath, a11yService, QStringLiteral("GetAddress")));
    QVERIFY2(told.isValid(), qPrintable(told.error().message()));
    QCOMPARE(told.value(), address);
}

void tst_AccessibilityRelay::letsGoOfTheNameAtItsEnd()
{
    QVERIFY(offerService(QStringLiteral("unix:path=/tmp/a11y"), Status::On));
    QDBusConnection qtBus = QDBusConnection::connectToBus(m_qtBus->address(), QStringLiteral("qt"));
    {
        AccessibilityRelay relay(m_userBus->address(), qtBus);
        QSignalSpy standing(&relay, &AccessibilityRelay::standing);
        relay.start();
        QVERIFY(standing.wait(5000));
        QVERIFY(qtBus.interface()->isServiceRegistered(a11yService).value());
        // Asked again, it stands once.
        relay.start();
        QTest::qWait(200);
        QCOMPARE(standing.count(), 1);
    }
    QVERIFY(!qtBus.interface()->isServiceRegistered(a11yService).value());
}

// A pipe whose writing end the spare bus took along would never tell its reader the end.
void tst_AccessibilityRelay::spareBusHoldsNoDescriptor()
{
    int ends[2];
    QCOMPARE(::pipe(ends), 0);
    SpareBus bus;
    QVERIFY(bus.start(10000));
    ::close(ends[1]);
    pollfd reader{ends[0], POLLIN, 0};
    QCOMPARE(::poll(&reader, 1, 5000), 1);
    char byte;
    QCOMPARE(::read(ends[0], &byte, 1), ssize_t(0));
    ::close(ends[0]);
}

void tst_AccessibilityRelay::spareBusEndsWithItsOwner_data()
{
    QTest::addColumn<bool>("killed");

    QTest::newRow("the owner ends") << false;
    QTest::newRow("the owner is killed") << true;
}

void tst_AccessibilityRelay::spareBusEndsWithItsOwner()
{
    QFETCH(bool, killed);

    QProcess owner;
    owner.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    owner.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(spareBusArgument)});
    QVERIFY(owner.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(owner.canReadLine() || owner.state() == QProcess::NotRunning, 10000);
    const QString address = QString::fromUtf8(owner.readLine()).trimmed();
    QVERIFY(!address.isEmpty());
    QVERIFY(busAnswers(address, 5000));
    if (killed) {
        ::kill(pid_t(owner.processId()), SIGKILL);
    } else {
        owner.write("end\n");
    }
    QVERIFY(owner.waitForFinished(10000));
    QTRY_VERIFY_WITH_TIMEOUT(!busAnswers(address, 200), 5000);
}

void tst_AccessibilityRelay::leftOverBusFolders_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("removed");

    QTest::newRow("a killed Korvel's, with its bus.conf") << "killed" << true;
    QTest::newRow("a running Korvel's") << "running" << false;
    QTest::newRow("another user's, whose Korvel has ended") << "stranger" << false;
    QTest::newRow("a link named as one") << "link" << false;
}

// A Korvel killed on Wayland cannot remove its bus's folder; the next start does.
void tst_AccessibilityRelay::leftOverBusFolders()
{
    QFETCH(QString, left);
    QFETCH(bool, removed);

    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QString folder;
    const QString target = runtime.filePath(QStringLiteral("target"));
    if (left == QLatin1String("killed")) {
        QProcess owner;
        owner.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        owner.setProcessEnvironment(environment);
        owner.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(spareBusArgument)});
        QVERIFY(owner.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(owner.canReadLine() || owner.state() == QProcess::NotRunning,
                                 10000);
        const QString address = QString::fromUtf8(owner.readLine()).trimmed();
        QVERIFY(!address.isEmpty());
        ::kill(pid_t(owner.processId()), SIGKILL);
        QVERIFY(owner.waitForFinished(10000));
        QTRY_VERIFY_WITH_TIMEOUT(!busAnswers(address, 200), 5000);
        const QStringList folders =
            QDir(runtime.path()).entryList({QStringLiteral("korvel-bus-*")}, QDir::Dirs);
        QCOMPARE(folders.size(), 1);
        folder = runtime.filePath(folders.constFirst());
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/bus.conf")));
    } else {
        pid_t korvel = ::getppid();
        if (left != QLatin1String("running")) {
            korvel = ::fork();
            if (korvel == 0) {
                ::_exit(0);
            }
            QCOMPARE(::waitpid(korvel, nullptr, 0), korvel);
        }
        folder = runtime.filePath(QStringLiteral("korvel-bus-%1-abcdef").arg(korvel));
        const QByteArray path = QFile::encodeName(folder);
        if (left == QLatin1String("link")) {
            QVERIFY(QDir().mkdir(target));
            QCOMPARE(::symlink(QFile::encodeName(target).constData(), path.constData()), 0);
        } else {
            QCOMPARE(::mkdir(path.constData(), 0700), 0);
        }
        if (left == QLatin1String("stranger")) {
            QCOMPARE(::chown(path.constData(), ::getpwnam("nobody")->pw_uid, gid_t(-1)), 0);
        }
    }

    SpareBus bus(QStringLiteral("dbus-daemon"), runtime.path());
    QVERIFY(bus.socketPath().startsWith(runtime.path() + QLatin1Char('/')));
    struct stat status;
    QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &status) != 0, removed);
    if (left == QLatin1String("link")) {
        QVERIFY(QFileInfo(target).isDir());
    }
}

namespace {

// Starts a spare bus, says its address, and ends at a line on standard input.
int ownSpareBus(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    SpareBus bus;
    const auto address = bus.start(10000);
    if (!address) {
        return 1;
    }
    std::printf("%s\n", qPrintable(*address));
    std::fflush(stdout);
    char line[16];
    return std::fgets(line, sizeof line, stdin) ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && qstrcmp(argv[1], spareBusArgument) == 0) {
        return ownSpareBus(argc, argv);
    }
    QCoreApplication application(argc, argv);
    tst_AccessibilityRelay test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_accessibilityrelay.moc"
