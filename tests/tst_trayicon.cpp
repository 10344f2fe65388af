#include "fakes/fakes.h"
#include "fakes/privatebus.h"
#include "fakes/testfiles.h"

#include "app/Unit1.h"
#include "app/trayicon.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QLineEdit>
#include <QMenu>
#include <QMutex>
#include <QProcess>
#include <QPushButton>
#include <QSemaphore>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <memory>

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

// The desktop's side of the tray: the watcher a panel offers, with a host registered, which
// keeps the names of the items that register.
class StatusNotifierWatcher : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)

public:
    // True from the start, though no host ever registers: Qt asks for this before it takes a tray
    // to be there.
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList items() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_items;
    }

public slots:
    void RegisterStatusNotifierItem(const QString &service)
    {
        {
            const QMutexLocker lock(&m_mutex);
            m_items << service;
        }
        // Sent after the lock's block has ended: a receiver on this thread that read items() in
        // answer would otherwise wait for a mutex its own thread holds.
        emit StatusNotifierItemRegistered(service);
    }
    void RegisterStatusNotifierHost(const QString &) {}

signals:
    void StatusNotifierItemRegistered(const QString &service);
    void StatusNotifierItemUnregistered(const QString &service);
    void StatusNotifierHostRegistered();

private:
    // Mutable so that the const property getter can lock it.
    mutable QMutex m_mutex;
    // Names are added and not taken out, so one stays here after its item has left the bus. That
    // is why itemOnBus asks the bus about each name, and why menuOnBus takes the last, the newest.
    QStringList m_items;
};

// Its own thread and connection: Qt asks it with blocking calls from the test's thread.
class WatcherThread : public QThread
{
public:
    explicit WatcherThread(QString address) : m_address(std::move(address)) {}
    // Ends the event loop that run() is in and waits for the thread: a QThread destroyed while it
    // still runs aborts the program.
    ~WatcherThread() override
    {
        quit();
        wait();
    }

    // Written by run() before it releases the semaphore and read by main after it has acquired it,
    // so the two threads need no other lock for it.
    bool registered = false;
    QSemaphore ready;

protected:
    void run() override
    {
        {
            // Made inside run() so that it belongs to this thread and its D-Bus calls are handled
            // by the exec() below. As a member of the QThread object it would belong to the thread
            // that made that object.
            StatusNotifierWatcher watcher;
            QDBusConnection bus =
                QDBusConnection::connectToBus(m_address, QStringLiteral("watcher"));
            // The object goes up before the name: whoever sees the service on the bus then finds
            // the object behind it. If the first step fails, the name is not asked for.
            registered = bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                                            QDBusConnection::ExportAllSlots
                                                | QDBusConnection::ExportAllSignals
                                                | QDBusConnection::ExportAllProperties)
                         && bus.registerService(watcherService);
            // Released on failure too, or main would wait forever; main then reads the flag to
            // tell the two apart.
            ready.release();
            exec();
        }
        // After the inner block, so that the connection handle and the watcher are gone before the
        // named connection is closed.
        QDBusConnection::disconnectFromBus(QStringLiteral("watcher"));
    }

private:
    QString m_address;
};

} // namespace

// Each case gets a window, session and tray of its own. The bus address is handed in because the
// checks use a connection of their own, apart from the one Qt uses for the tray item.
class tst_TrayIcon : public QObject
{
    Q_OBJECT

public:
    explicit tst_TrayIcon(QString busAddress) : m_busAddress(std::move(busAddress)) {}

private slots:
    void init();
    void cleanup();
    void itemWhileArmedOrRinging();
    void menu();
    void closeBoxSaysOnce();

private:
    void arm(const QString &wakeTime);
    QStringList registeredItems() const;
    bool itemOnBus() const;
    QString menuOnBus() const;

    QString m_busAddress;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<AlarmSession> m_session;
    std::unique_ptr<TKorvel> m_window;
    std::unique_ptr<TrayIcon> m_tray;
    QString m_song;
};

// Builds from the bottom up: the session takes the fakes, the window takes both, and the tray
// takes the window. The clock stands at 7:10:15, so the 7:30 and 8:00 of the cases are both still
// ahead. A null icon means that Qt found no tray, and the cases would then dereference it.
void tst_TrayIcon::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_fakes = std::make_unique<FakeServices>();
    m_fakes->folder.folder = m_folder->path() + QLatin1Char('/');
    m_fakes->clock.set(7, 10, 15);
    m_session = std::make_unique<AlarmSession>(m_fakes->alarmServices());
    readPlayerPathAtStart(*m_session, *m_fakes);
    m_window = std::make_unique<TKorvel>(m_fakes->services(), *m_session);
    m_tray = std::make_unique<TrayIcon>(*m_window);
    QVERIFY2(m_tray->icon(), "the stand-in watcher offers no tray");
}

// The reverse of init(): each object goes before those it refers to.
void tst_TrayIcon::cleanup()
{
    m_tray.reset();
    m_window.reset();
    m_session.reset();
    m_fakes.reset();
    m_folder.reset();
}

// Arms as a user would, through the window. The answer is queued before Button1Click, whose file
// dialog is a fake that takes it from the list. The caller must see that the fake clock is before
// the given time.
void tst_TrayIcon::arm(const QString &wakeTime)
{
    m_song = readableSong(*m_folder, QStringLiteral("Morning Song.mp3"));
    QVERIFY(!m_song.isEmpty());
    m_fakes->fileDialogs.answers << m_song;
    m_window->Button1Click();
    m_session->setPlayerPath(QStringLiteral("/usr/bin/player"));
    m_window->Edit2->setText(wakeTime);
    m_window->Button2->click();
    QVERIFY(m_session->isArmed());
}

// The items the watcher was told of, as the panel reads them.
QStringList tst_TrayIcon::registeredItems() const
{
    // With a name already in use, connectToBus hands back the existing connection, so the repeated
    // calls of a QTRY loop share one.
    QDBusConnection bus = QDBusConnection::connectToBus(m_busAddress, QStringLiteral("test"));
    const QDBusMessage reply =
        bus.call(QDBusMessage::createMethodCall(
                     watcherService, QStringLiteral("/StatusNotifierWatcher"),
                     QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"))
                 << watcherService << QStringLiteral("RegisteredStatusNotifierItems"));
    // The property comes wrapped in a D-Bus variant. A failed call holds none, and the casts then
    // end in an empty list rather than an error.
    return qvariant_cast<QDBusVariant>(reply.arguments().value(0)).variant().toStringList();
}

// Whether an item of this process's is on the bus.
bool tst_TrayIcon::itemOnBus() const
{
    QDBusConnection bus = QDBusConnection::connectToBus(m_busAddress, QStringLiteral("test"));
    const QStringList items = registeredItems();
    // Looks through every name ever registered and is true if one still has an owner, so names
    // left from an earlier arming do no harm.
    return std::any_of(items.begin(), items.end(), [&bus](const QString &item) {
        return bus.interface()->isServiceRegistered(item);
    });
}

// The item's menu as a panel asks for it (com.canonical.dbusmenu), printed by dbus-send: this
// process answers from its event loop meanwhile.
QString tst_TrayIcon::menuOnBus() const
{
    const QStringList items = registeredItems();
    if (items.isEmpty()) {
        return {};
    }
    QProcess ask;
    ask.start(QStringLiteral("dbus-send"),
              {QStringLiteral("--bus=") + m_busAddress, QStringLiteral("--print-reply"),
               QStringLiteral("--dest=") + items.constLast(), QStringLiteral("/MenuBar"),
               QStringLiteral("com.canonical.dbusmenu.GetLayout"), QStringLiteral("int32:0"),
               QStringLiteral("int32:-1"), QStringLiteral("array:string:label")});
    // qWaitFor keeps this thread's event loop turning, which is what answers the question
    // dbus-send asks. QProcess::waitForFinished would block the loop, and the answer would not
    // come. After ten seconds the result is empty, and the caller's label checks fail.
    if (!QTest::qWaitFor([&ask] { return ask.state() == QProcess::NotRunning; }, 10000)) {
        return {};
    }
    return QString::fromUtf8(ask.readAllStandardOutput());
}

void tst_TrayIcon::itemWhileArmedOrRinging()
{
    QVERIFY(!m_tray->icon()->isVisible());
    QVERIFY(!itemOnBus());
    m_fakes->launcher.playersKeepRunning = true;
    arm(QStringLiteral("7:30"));
    // The item reaches the bus through the event loop, hence the wait; the icon's own state is
    // checked without one.
    QTRY_VERIFY(itemOnBus());
    QVERIFY(m_tray->icon()->toolTip().contains(QStringLiteral("07:30")));

    // Ringing: disarmed, the song playing.
    m_fakes->clock.set(7, 30, 0);
    m_fakes->clockTicker.tick();
    QVERIFY(!m_session->isArmed());
    QVERIFY(m_tray->icon()->isVisible());
    // The alarm is already disarmed here, so it is the end of the song that takes the icon away.
    m_fakes->launcher.end(0, SIGTERM, 900, true);
    QVERIFY(!m_tray->icon()->isVisible());
    QTRY_VERIFY(!itemOnBus());

    // Armed, then stopped.
    arm(QStringLiteral("8:00"));
    QTRY_VERIFY(itemOnBus());
    // The button that armed in arm() also stops. No song has started for this arming, so the item
    // goes with the stop itself.
    m_window->Button2->click();
    QVERIFY(!m_session->isArmed());
    QTRY_VERIFY(!itemOnBus());
}

void tst_TrayIcon::menu()
{
    QMenu *menu = m_tray->menu();
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text();
        }
    }
    QCOMPARE(texts,
             (QStringList{"Show Korvel", "St&op the Song", "Stop The Snooze Mode", "&Quit"}));
    // The same action objects as the window's, not copies with the same text, so the enabled state
    // is shared. The index counts separators, which the text list above leaves out; the first
    // three entries must therefore stand together.
    QCOMPARE(menu->actions().value(1), m_window->StopSong1);
    QCOMPARE(menu->actions().constLast(), m_window->Quit1);
    QAction *stopSnooze = menu->actions().value(2);

    m_fakes->launcher.playersKeepRunning = true;
    m_window->IsSnooze->setChecked(true);
    arm(QStringLiteral("7:30"));
    QVERIFY(!stopSnooze->isEnabled());
    QTRY_VERIFY(itemOnBus());
    // The panel's menu, with the mnemonics as dbusmenu marks them.
    const QString shown = menuOnBus();
    // Qt marks a mnemonic with an ampersand and dbusmenu with an underscore: "St&op" must arrive
    // as "St_op".
    for (const char *label : {"Show Korvel", "St_op the Song", "Stop The Snooze Mode", "_Quit"}) {
        QVERIFY2(shown.contains(QLatin1String(label)), qPrintable(shown));
    }
    // Minimized now so that "Show Korvel", at the end of the case, has something to undo.
    m_window->showMinimized();
    m_fakes->clock.set(7, 30, 0);
    m_fakes->clockTicker.tick();
    QVERIFY(m_window->StopSong1->isEnabled());
    QVERIFY(stopSnooze->isEnabled());
    stopSnooze->trigger();
    QVERIFY(!m_session->state().SnoozeRunning);
    // isHidden() asks about the button's own flag, whatever state its window is in.
    QVERIFY(m_window->StopSnooze->isHidden());
    QVERIFY(!stopSnooze->isEnabled());
    QVERIFY(m_tray->icon()->isVisible()); // the song plays on

    menu->actions().constFirst()->trigger();
    QVERIFY(!m_window->isMinimized());
    QVERIFY(m_window->isVisible());
}

void tst_TrayIcon::closeBoxSaysOnce()
{
    const QString marker = m_folder->filePath(QStringLiteral("told"));
    tellKeptRunningOnce(*m_window, marker);
    arm(QStringLiteral("7:30"));
    m_window->show();
    QVERIFY(!m_fakes->notifier.current);
    m_window->close();
    QVERIFY(m_window->isMinimized());
    QVERIFY(m_fakes->notifier.current);
    QCOMPARE(m_fakes->notifier.current->summary, QStringLiteral("Korvel keeps running"));
    QVERIFY(QFile::exists(marker));
    // Cleared so that the last check can only see a notice from the second window.
    m_fakes->notifier.current.reset();

    // Another run of Korvel's finds the marker.
    m_tray.reset();
    // The tray went first because it refers to the old window. The session stays and is still
    // armed, so closing the new window minimizes it too, but without a notice.
    m_window = std::make_unique<TKorvel>(m_fakes->services(), *m_session);
    tellKeptRunningOnce(*m_window, marker);
    m_window->show();
    m_window->close();
    QVERIFY(m_window->isMinimized());
    QVERIFY(!m_fakes->notifier.current);
}

// An X server and a bus of the test's own, before Qt reaches for either.
int main(int argc, char *argv[])
{
    QProcess display;
    // With -displayfd the server picks a free display number itself and writes it to the given
    // descriptor, here its standard output, so parallel runs do not collide.
    display.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("640x480x24")});
    if (!display.waitForStarted()) {
        qFatal("Xvfb did not start: %s", qPrintable(display.errorString()));
    }
    // Leaves when a whole line is there or ten seconds pass without output; in the second case the
    // empty line read below ends the run.
    while (!display.canReadLine() && display.waitForReadyRead(10000)) {
    }
    const QByteArray number = display.readLine().trimmed();
    if (number.isEmpty()) {
        qFatal("Xvfb named no display");
    }
    qputenv("DISPLAY", ':' + number);
    qputenv("QT_QPA_PLATFORM", "xcb");
    PrivateBus bus;
    if (const QString failure = bus.start(); !failure.isEmpty()) {
        qFatal("%s", qPrintable(failure));
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address().toUtf8());
    int status = 0;
    {
        // A block of its own: the test, the watcher and the application must be gone before the X
        // server is ended below, since an application on xcb does not outlive its display.
        QApplication application(argc, argv);
        WatcherThread watcher(bus.address());
        watcher.start();
        // Waits until the watcher has tried to register; a tray icon made earlier could find no
        // tray.
        watcher.ready.acquire();
        if (!watcher.registered) {
            qFatal("the stand-in watcher is not on the bus");
        }
        tst_TrayIcon test(bus.address());
        QTEST_SET_MAIN_SOURCE_PATH
        status = QTest::qExec(&test, argc, argv);
    }
    endProcess(display);
    return status;
}

#include "tst_trayicon.moc"
