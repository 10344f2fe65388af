#include "platform/endsignals.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <csignal>

namespace {

volatile std::sig_atomic_t s_earlierHandlerRan = 0;

void earlierHandler(int)
{
    s_earlierHandlerRan = 1;
}

} // namespace

class tst_EndSignals : public QObject
{
    Q_OBJECT

private slots:
    void signalReachesTheEventLoop_data();
    void signalReachesTheEventLoop();
    void signalsBeforeTheLoopRunsAreKept();
    void earlierHandlersComeBack();
    void lostDisplayIsReportedOnce_data();
    void lostDisplayIsReportedOnce();
    void lossWarningFromAnotherThreadIsPassedOver();
};

void tst_EndSignals::signalReachesTheEventLoop_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

void tst_EndSignals::signalReachesTheEventLoop()
{
    QFETCH(int, number);
    EndSignals endSignals;
    QSignalSpy received(&endSignals, &EndSignals::received);
    QCOMPARE(::raise(number), 0);
    // The handler only writes to the pipe: nothing is emitted before the loop reads it.
    QCOMPARE(received.count(), 0);
    QVERIFY(received.wait(5000));
    QCOMPARE(received.count(), 1);
    QCOMPARE(received.first().first().toInt(), number);
}

void tst_EndSignals::signalsBeforeTheLoopRunsAreKept()
{
    EndSignals endSignals;
    QSignalSpy received(&endSignals, &EndSignals::received);
    QCOMPARE(::raise(SIGTERM), 0);
    QCOMPARE(::raise(SIGHUP), 0);
    QTRY_COMPARE(received.count(), 2);
    QCOMPARE(received.at(0).first().toInt(), SIGTERM);
    QCOMPARE(received.at(1).first().toInt(), SIGHUP);
}

void tst_EndSignals::earlierHandlersComeBack()
{
    struct sigaction earlier = {};
    earlier.sa_handler = earlierHandler;
    sigemptyset(&earlier.sa_mask);
    struct sigaction saved = {};
    QCOMPARE(::sigaction(SIGHUP, &earlier, &saved), 0);
    {
        EndSignals endSignals;
        QSignalSpy received(&endSignals, &EndSignals::received);
        QCOMPARE(::raise(SIGHUP), 0);
        QVERIFY(received.wait(5000));
        QCOMPARE(s_earlierHandlerRan, 0);
    }
    QCOMPARE(::raise(SIGHUP), 0);
    QCOMPARE(s_earlierHandlerRan, 1);
    ::sigaction(SIGHUP, &saved, nullptr);
}

void tst_EndSignals::lostDisplayIsReportedOnce_data()
{
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("reports");
    QTest::newRow("the event reader's text")
        << "The X11 connection broke (error 1). Did the X11 server die?" << 1;
    QTest::newRow("Xlib's I/O error text") << "The X11 connection broke: I/O error (code 1)" << 1;
    QTest::newRow("Wayland's broken connection")
        << "The Wayland connection broke. Did the Wayland compositor die?" << 1;
    QTest::newRow("Wayland's fatal error")
        << "The Wayland connection experienced a fatal error: Protocol error" << 1;
    QTest::newRow("another warning") << "QXcbConnection: XCB error: 3 (BadWindow)" << 0;
    QTest::newRow("the text inside another") << "note: The X11 connection broke" << 0;
}

void tst_EndSignals::lostDisplayIsReportedOnce()
{
    QFETCH(QString, warning);
    QFETCH(int, reports);
    int lost = 0;
    {
        const DisplayLossWatch watch([&lost] { ++lost; });
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        qWarning().noquote() << warning;
        QCOMPARE(lost, reports);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        qWarning().noquote() << warning;
        QCOMPARE(lost, reports);
    }
    // Gone with the watch.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    qWarning().noquote() << warning;
    QCOMPARE(lost, reports);
}

void tst_EndSignals::lossWarningFromAnotherThreadIsPassedOver()
{
    int lost = 0;
    const DisplayLossWatch watch([&lost] { ++lost; });
    const QString warning = QStringLiteral("The X11 connection broke (error 1).");
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QThread *thread = QThread::create([&] { qWarning().noquote() << warning; });
    thread->start();
    QVERIFY(thread->wait(5000));
    delete thread;
    QCOMPARE(lost, 0);
}

QTEST_GUILESS_MAIN(tst_EndSignals)
#include "tst_endsignals.moc"
