#include "fakes/alarmfakes.h"
#include "fakes/endingchild.h"

#include "alarm/alarmnotices.h"
#include "alarm/alarmsession.h"
#include "fakes/privatebus.h"
#include "platform/process/processlauncher.h"
#include "platform/session/dbusnotifier.h"
#include "platform/session/mprisplayers.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <memory>

#include <csignal>

namespace {

// Short, so that a frozen service costs the rows little.
constexpr int deadlineMsecs = 300;

const char *const showAndEndArgument = "--show-and-end";

Notification ring()
{
    Notification ring;
    ring.summary = QStringLiteral("Alarm 07:30");
    ring.body = QStringLiteral("Morning Song");
    ring.urgency = Notification::Urgency::Critical;
    ring.resident = true;
    ring.silent = true;
    ring.actions = {{QString::fromLatin1(Notifier::defaultAction), QStringLiteral("Show Korvel")},
                    {QStringLiteral("stop-song"), QStringLiteral("Stop the Song")},
                    {QStringLiteral("stop-snooze"), QStringLiteral("Stop The Snooze Mode")}};
    return ring;
}

// The actions invoked on the bus, whoever's notification they are for.
class Invoked : public QObject
{
    Q_OBJECT

public slots:
    void actionInvoked(uint id, const QString &key) { actions << qMakePair(id, key); }

public:
    QList<QPair<uint, QString>> actions;
};

} // namespace

Q_DECLARE_METATYPE(Notification)

namespace {

// A notification service that sends an ActivationToken signal before each action, as newer
// desktops' services do and dunst does not: Notify answers 7.
class TokenGivingService : public QDBusVirtualObject
{
public:
    QString introspect(const QString &) const override { return {}; }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.type() != QDBusMessage::MethodCallMessage) {
            return false;
        }
        QDBusMessage reply = message.createReply();
        const bool notify = message.member() == QLatin1String("Notify");
        if (notify) {
            reply << uint(7);
        }
        const bool sent = connection.send(reply);
        if (notify) {
            ++notified;
        }
        return sent;
    }

    // Counted once its answer is on its way: what the service sends later comes after it.
    std::atomic<int> notified = 0;
};

} // namespace

// DBusNotifier against dunst, a real notification daemon, on a private bus and a private X
// server. The actions are invoked through dunst's own context menu, whose chooser here is a
// script that picks the line the test names; what Korvel sent is read with dbus-monitor.
class tst_Notifier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void sends_data();
    void sends();
    void actions_data();
    void actions();
    void replacesAndCloses_data();
    void replacesAndCloses();
    void costsNothingWithoutAnAnswer_data();
    void costsNothingWithoutAnAnswer();
    void stopTheSongFromTheDesktop();
    void activationTokenGoesWithItsAction_data();
    void activationTokenGoesWithItsAction();

private:
    QString dunstctl(const QStringList &arguments);
    int displayed();
    void choose(const QString &line);
    QString lastNotify();

    QTemporaryDir m_folder;
    PrivateBus m_bus;
    QProcess m_display;
    QProcess m_dunst;
    QProcess m_monitor;
    QProcessEnvironment m_environment;
    QByteArray m_monitored;
};

void tst_Notifier::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QCOMPARE(m_bus.start(), QString());
    m_display.start(QStringLiteral("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                     QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                     QStringLiteral("640x480x24")});
    QVERIFY2(m_display.waitForStarted(), qPrintable(m_display.errorString()));
    while (!m_display.canReadLine() && m_display.waitForReadyRead(10000)) {
    }
    const QString display = QString::fromLatin1(m_display.readLine().trimmed());
    QVERIFY2(!display.isEmpty(), "Xvfb named no display");

    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + display);
    m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.filePath("config"));
    m_environment.insert(QStringLiteral("HOME"), m_folder.path());
    // The context menu's chooser: the first line that begins with what the test wrote.
    const QString chooser = m_folder.filePath(QStringLiteral("choose.sh"));
    QFile script(chooser);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\ncat > %1/menu\ngrep -F -- \"$(cat %1/wanted)\" "
                                "%1/menu | head -n 1\n")
                     .arg(m_folder.path())
                     .toUtf8());
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
    QFile config(m_folder.filePath(QStringLiteral("dunstrc")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("[global]\ndmenu = %1\n").arg(chooser).toUtf8());
    config.close();

    m_dunst.setProcessEnvironment(m_environment);
    m_dunst.setProcessChannelMode(QProcess::MergedChannels);
    m_dunst.start(QStringLiteral("dunst"), {QStringLiteral("-config"), config.fileName()});
    QVERIFY2(m_dunst.waitForStarted(), qPrintable(m_dunst.errorString()));
    QTRY_VERIFY2_WITH_TIMEOUT(dunstctl({QStringLiteral("is-paused")}).trimmed() == "false",
                              m_dunst.readAll().constData(), 10000);

    m_monitor.start(QStringLiteral("dbus-monitor"),
                    {QStringLiteral("--address"), m_bus.address(),
                     QStringLiteral("interface='org.freedesktop.Notifications'")});
    QVERIFY2(m_monitor.waitForStarted(), qPrintable(m_monitor.errorString()));
    // It says its name once it listens.
    QVERIFY(m_monitor.waitForReadyRead(10000));
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.address().toUtf8());
}

void tst_Notifier::cleanupTestCase()
{
    endProcess(m_monitor);
    endProcess(m_dunst);
    endProcess(m_display);
}

void tst_Notifier::init()
{
    dunstctl({QStringLiteral("close-all")});
    QTRY_COMPARE(displayed(), 0);
    QTest::qWait(100);
    m_monitor.readAllStandardOutput();
    m_monitored.clear();
}

QString tst_Notifier::dunstctl(const QStringList &arguments)
{
    QProcess control;
    control.setProcessEnvironment(m_environment);
    control.start(QStringLiteral("dunstctl"), arguments);
    control.waitForFinished(10000);
    return QString::fromUtf8(control.readAllStandardOutput());
}

int tst_Notifier::displayed()
{
    return dunstctl({QStringLiteral("count"), QStringLiteral("displayed")}).trimmed().toInt();
}

// Chooses in dunst's context menu the first line that begins with this text.
void tst_Notifier::choose(const QString &line)
{
    QFile wanted(m_folder.filePath(QStringLiteral("wanted")));
    QVERIFY(wanted.open(QIODevice::WriteOnly));
    wanted.write(line.toUtf8());
    wanted.close();
    dunstctl({QStringLiteral("context")});
}

// The arguments of the last Notify call on the bus, each message's lines joined by one blank.
QString tst_Notifier::lastNotify()
{
    m_monitored += m_monitor.readAllStandardOutput();
    const QStringList messages =
        QString::fromUtf8(m_monitored).split(QRegularExpression(QStringLiteral("\n(?=\\S)")));
    for (auto message = messages.crbegin(); message != messages.crend(); ++message) {
        const qsizetype header = message->indexOf(QLatin1Char('\n'));
        if (header > 0 && message->left(header).endsWith(QLatin1String("member=Notify"))) {
            return message->mid(header).simplified();
        }
    }
    return QString();
}

void tst_Notifier::sends_data()
{
    QTest::addColumn<Notification>("notification");
    QTest::addColumn<QString>("arguments");

    QTest::newRow("the ring: critical, resident and silent, with its actions")
        << ring()
        << "string \"Korvel\" uint32 0 string \"korvel\" string \"Alarm 07:30\" string \"Morning "
           "Song\" array [ string \"default\" string \"Show Korvel\" string \"stop-song\" string "
           "\"Stop the Song\" string \"stop-snooze\" string \"Stop The Snooze Mode\" ] array [ "
           "dict entry( string \"desktop-entry\" variant string \"korvel\" ) dict entry( string "
           "\"resident\" variant boolean true ) dict entry( string \"suppress-sound\" variant "
           "boolean true ) dict entry( string \"urgency\" variant byte 2 ) ] int32 0";
    Notification missed;
    missed.summary = QStringLiteral("Missed alarm 07:30");
    missed.body = QStringLiteral("Korvel could not ring on time.");
    QTest::newRow("a passing one, without actions")
        << missed
        << "string \"Korvel\" uint32 0 string \"korvel\" string \"Missed alarm 07:30\" string "
           "\"Korvel could not ring on time.\" array [ ] array [ dict entry( string "
           "\"desktop-entry\" variant string \"korvel\" ) dict entry( string \"urgency\" variant "
           "byte 1 ) ] int32 -1";
}

// What reaches the bus, what dunst shows, and what it keeps once closed.
void tst_Notifier::sends()
{
    QFETCH(Notification, notification);
    QFETCH(QString, arguments);

    DBusNotifier notifier(QString(), deadlineMsecs);
    notifier.show(notification);
    QTRY_COMPARE_WITH_TIMEOUT(displayed(), 1, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(lastNotify(), arguments, 10000);
    notifier.close();
    QTRY_COMPARE_WITH_TIMEOUT(displayed(), 0, 10000);
    const QJsonArray history =
        QJsonDocument::fromJson(dunstctl({QStringLiteral("history")}).toUtf8())
            .object()
            .value(QStringLiteral("data"))
            .toArray()
            .first()
            .toArray();
    QVERIFY(!history.isEmpty());
    const QJsonObject last = history.first().toObject();
    QCOMPARE(last.value(QStringLiteral("summary")).toObject().value("data").toString(),
             notification.summary);
    QCOMPARE(last.value(QStringLiteral("appname")).toObject().value("data").toString(),
             QStringLiteral("Korvel"));
    QCOMPARE(last.value(QStringLiteral("body")).toObject().value("data").toString(),
             notification.body);
}

void tst_Notifier::actions_data()
{
    QTest::addColumn<QString>("chosen"); // a line of the context menu, or "click"
    QTest::addColumn<QStringList>("reported");

    QTest::newRow("Stop the Song") << "#Stop the Song (Alarm 07:30)" << QStringList{"stop-song"};
    QTest::newRow("Stop The Snooze Mode")
        << "#Stop The Snooze Mode (Alarm 07:30)" << QStringList{"stop-snooze"};
    QTest::newRow("the notification clicked") << "click" << QStringList{"default"};
    QTest::newRow("another program's notification's action")
        << "#Stop the Song (Another program)" << QStringList{};
}

void tst_Notifier::actions()
{
    QFETCH(QString, chosen);
    QFETCH(QStringList, reported);

    DBusNotifier notifier(QString(), deadlineMsecs);
    QStringList keys;
    notifier.setActionHandler([&keys](const QString &key) { keys << key; });
    notifier.show(ring());
    QTRY_COMPARE_WITH_TIMEOUT(displayed(), 1, 10000);
    // Another program's, with an action of the same name, shown after Korvel's.
    QDBusConnection other = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("other"));
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"),
        QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    notify << QStringLiteral("other") << 0U << QString() << QStringLiteral("Another program")
           << QString() << QStringList{QStringLiteral("stop-song"), QStringLiteral("Stop the Song")}
           << QVariantMap() << 0;
    Invoked invoked;
    QVERIFY(other.connect(QString(), QStringLiteral("/org/freedesktop/Notifications"),
                          QStringLiteral("org.freedesktop.Notifications"),
                          QStringLiteral("ActionInvoked"), &invoked,
                          SLOT(actionInvoked(uint, QString))));
    const QDBusReply<uint> otherId = other.call(notify);
    QVERIFY(otherId.isValid());
    QTRY_COMPARE_WITH_TIMEOUT(displayed(), 2, 10000);
    if (chosen == QLatin1String("click")) {
        // A critical one comes first.
        QVERIFY(dunstctl({QStringLiteral("action"), QStringLiteral("0")}).isEmpty());
    } else {
        choose(chosen);
    }
    if (!reported.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(keys, reported, 10000);
    } else {
        const QList<QPair<uint, QString>> others{{otherId.value(), QStringLiteral("stop-song")}};
        QTRY_COMPARE_WITH_TIMEOUT(invoked.actions, others, 10000);
    }
    QTest::qWait(200);
    QCOMPARE(keys, reported);
    QDBusConnection::disconnectFromBus(QStringLiteral("other"));
}

void tst_Notifier::replacesAndCloses_data()
{
    QTest::addColumn<bool>("waitForTheFirst");
    QTest::addColumn<bool>("closeAtOnce");

    QTest::newRow("replaced once shown") << true << false;
    QTest::newRow("replaced before the service answered") << false << false;
    QTest::newRow("closed before the service answered") << false << true;
}

// One notification at a time, and none left behind.
void tst_Notifier::replacesAndCloses()
{
    QFETCH(bool, waitForTheFirst);
    QFETCH(bool, closeAtOnce);

    DBusNotifier notifier(QString(), deadlineMsecs);
    notifier.show(ring());
    if (waitForTheFirst) {
        QTRY_COMPARE_WITH_TIMEOUT(displayed(), 1, 10000);
    }
    Notification failure = ring();
    failure.summary = QStringLiteral("Alarm 07:30: no song");
    failure.actions = {{QStringLiteral("stop-tone"), QStringLiteral("Stop the Tone")}};
    notifier.show(failure);
    if (closeAtOnce) {
        notifier.close();
        QTest::qWait(500);
        QTRY_COMPARE_WITH_TIMEOUT(displayed(), 0, 10000);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(lastNotify().contains("Alarm 07:30: no song"), 10000);
    QTest::qWait(500);
    QCOMPARE(displayed(), 1);
    choose(QStringLiteral("#Stop the Tone (Alarm 07:30: no song)"));
    QStringList keys;
    notifier.setActionHandler([&keys](const QString &key) { keys << key; });
    QTRY_COMPARE_WITH_TIMEOUT(keys, QStringList{"stop-tone"}, 10000);
    notifier.close();
    QTRY_COMPARE_WITH_TIMEOUT(displayed(), 0, 10000);
}

void tst_Notifier::costsNothingWithoutAnAnswer_data()
{
    QTest::addColumn<QString>("service");

    QTest::newRow("the service answers: the notification goes with the program") << "answers";
    QTest::newRow("no bus") << "no bus";
    QTest::newRow("a bus without the service") << "absent";
    QTest::newRow("the service frozen") << "frozen";
}

// A program that shows a notification and ends a moment later ends within a second, whether
// or not anything answered; show() itself returns at once.
void tst_Notifier::costsNothingWithoutAnAnswer()
{
    QFETCH(QString, service);

    // Before dunst may be frozen.
    const int history =
        dunstctl({QStringLiteral("count"), QStringLiteral("history")}).trimmed().toInt();
    QTemporaryDir folder;
    PrivateBus bare;
    QString address = m_bus.address();
    if (service == QLatin1String("no bus")) {
        address = QStringLiteral("unix:path=") + folder.filePath(QStringLiteral("nobody"));
    } else if (service == QLatin1String("absent")) {
        QCOMPARE(bare.start(), QString());
        address = bare.address();
    } else if (service == QLatin1String("frozen")) {
        QCOMPARE(::kill(pid_t(m_dunst.processId()), SIGSTOP), 0);
    }
    const auto thaw = qScopeGuard([this, service] {
        if (service == QLatin1String("frozen")) {
            ::kill(pid_t(m_dunst.processId()), SIGCONT);
        }
    });
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(showAndEndArgument), address});
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine() || child.state() == QProcess::NotRunning, 10000);
    const QByteArray shown = child.readLine();
    QVERIFY2(shown.startsWith("shown in "), shown.constData());
    QVERIFY2(shown.mid(9).trimmed().toInt() < 100, shown.constData());
    expectEndsWithinASecond(child);
    if (QTest::currentTestFailed()) {
        return;
    }
    if (service == QLatin1String("answers")) {
        QTRY_COMPARE_WITH_TIMEOUT(
            dunstctl({QStringLiteral("count"), QStringLiteral("history")}).trimmed().toInt(),
            history + 1, 10000);
        QCOMPARE(displayed(), 0);
    }
}

// The whole way: an alarm rings with mpg123 from a player script, dunst shows it, the user
// chooses Stop the Song in dunst's menu, and the script and its mpg123 end, without the tone,
// and the notification goes with them.
void tst_Notifier::activationTokenGoesWithItsAction_data()
{
    QTest::addColumn<QStringList>("sent"); // "token ID TEXT" or "action ID KEY", in order
    QTest::addColumn<QStringList>("told"); // "KEY TOKEN" for each action told

    QTest::newRow("a token, then its click")
        << QStringList{"token 7 wl-1", "action 7 default"} << QStringList{"default wl-1"};
    QTest::newRow("a click without a token")
        << QStringList{"action 7 default"} << QStringList{"default "};
    QTest::newRow("a token is used once")
        << QStringList{"token 7 wl-1", "action 7 default", "action 7 stop-song"}
        << QStringList{"default wl-1", "stop-song "};
    QTest::newRow("another notification's token")
        << QStringList{"token 8 wl-2", "action 7 default"} << QStringList{"default "};
    QTest::newRow("a token for another notification's click")
        << QStringList{"token 7 wl-1", "action 8 default", "action 7 default"}
        << QStringList{"default "};
}

void tst_Notifier::activationTokenGoesWithItsAction()
{
    QFETCH(QStringList, sent);
    QFETCH(QStringList, told);

    const QString path = QStringLiteral("/org/freedesktop/Notifications");
    const QString interface = QStringLiteral("org.freedesktop.Notifications");
    PrivateBus bus;
    QCOMPARE(bus.start(), QString());
    const QString name = QStringLiteral("token-giving-service");
    QDBusConnection service = QDBusConnection::connectToBus(bus.address(), name);
    const auto disconnect = qScopeGuard([&name] { QDBusConnection::disconnectFromBus(name); });
    TokenGivingService standIn;
    QVERIFY(service.registerVirtualObject(path, &standIn));
    QVERIFY(service.registerService(interface));

    DBusNotifier notifier(bus.address());
    QStringList heard;
    notifier.setActionHandler([&heard, &notifier](const QString &key) {
        heard << key + QLatin1Char(' ') + notifier.activationToken();
    });
    Notification ring;
    ring.summary = QStringLiteral("Alarm 07:30");
    ring.actions = {{QStringLiteral("default"), QStringLiteral("Show Korvel")}};
    notifier.show(ring);
    QTRY_COMPARE_WITH_TIMEOUT(standIn.notified.load(), 1, 5000);
    for (const QString &line : std::as_const(sent)) {
        const QStringList words = line.split(QLatin1Char(' '));
        QDBusMessage signal = QDBusMessage::createSignal(path, interface,
                                                         words[0] == QLatin1String("token")
                                                             ? QStringLiteral("ActivationToken")
                                                             : QStringLiteral("ActionInvoked"));
        signal << words[1].toUInt() << words[2];
        QVERIFY(service.send(signal));
    }
    QTRY_COMPARE_WITH_TIMEOUT(heard.size(), told.size(), 5000);
    QTest::qWait(200);
    QCOMPARE(heard, told);
}

void tst_Notifier::stopTheSongFromTheDesktop()
{
    const QString song = m_folder.filePath(QStringLiteral("Morning Song.mp3"));
    QCOMPARE(
        QProcess::execute(QStringLiteral("sox"),
                          {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("8000"),
                           QStringLiteral("-c"), QStringLiteral("1"), song, QStringLiteral("synth"),
                           QStringLiteral("30"), QStringLiteral("sine"), QStringLiteral("440")}),
        0);
    const QString player = m_folder.filePath(QStringLiteral("player"));
    const QString playing = player + QStringLiteral(".pid");
    QFile script(player);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // mpg123 decodes to nowhere as fast as it can: looped, it plays until it is stopped.
    script.write("#!/bin/sh\nmpg123 -q -o test --loop -1 \"$1\" &\necho $! > \"$0.pid\"\nwait\n");
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));

    AlarmFakes fakes;
    MprisPlayers players;
    ProcessLauncher launcher({}, &players, 500);
    AlarmSession session(AlarmServices{fakes.clock, launcher, fakes.volume, fakes.sleepInhibitor,
                                       fakes.wakeAlarm, fakes.wakeAbility, fakes.alarmTone,
                                       fakes.streams, fakes.clockTicker, fakes.fadeTicker});
    DBusNotifier notifier(QString(), deadlineMsecs);
    AlarmNotices notices(session, notifier);
    session.setPlayerPath(player);
    session.setSong(song);
    session.setWakeTime(QStringLiteral("7:30"));
    fakes.clock.set(7, 10, 15);
    QCOMPARE(session.refusals(), QStringList());
    session.arm();
    fakes.clock.set(7, 30, 0);
    session.tick(fakes.clock.now());
    QVERIFY(!session.isArmed());

    QTRY_COMPARE_WITH_TIMEOUT(displayed(), 1, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(
        lastNotify().contains("string \"Alarm 07:30\" string \"Morning Song\""), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(QFile(playing).size() > 0, 10000);
    QFile pidFile(playing);
    QVERIFY(pidFile.open(QIODevice::ReadOnly));
    const qint64 mpg123 = pidFile.readAll().trimmed().toLongLong();
    QVERIFY(mpg123 > 0);
    QVERIFY(QFile::exists(QStringLiteral("/proc/%1").arg(mpg123)));
    QVERIFY(session.songPlaying());

    choose(QStringLiteral("#Stop the Song (Alarm 07:30)"));
    QTRY_VERIFY_WITH_TIMEOUT(!session.songPlaying(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(QStringLiteral("/proc/%1").arg(mpg123)), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(displayed(), 0, 10000);
    QCOMPARE(fakes.alarmTone.starts, 0);
}

namespace {

// The child of costsNothingWithoutAnAnswer: shows the ring, waits past the deadline, says so
// and ends.
int showAndEnd(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    DBusNotifier notifier(QString::fromLocal8Bit(argv[2]), deadlineMsecs);
    QElapsedTimer showing;
    showing.start();
    notifier.show(ring());
    std::printf("shown in %lld\n", static_cast<long long>(showing.elapsed()));
    std::fflush(stdout);
    QTimer ending;
    ending.setSingleShot(true);
    QObject::connect(&ending, &QTimer::timeout, &application, [] {
        std::fputs("ending\n", stdout);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    ending.start(deadlineMsecs + 200);
    return application.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], showAndEndArgument) == 0) {
        return showAndEnd(argc, argv);
    }
    QCoreApplication application(argc, argv);
    tst_Notifier test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_notifier.moc"
