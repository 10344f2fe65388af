#include "platform/endsignals.h"

#include <QSignalSpy>
#include <QTest>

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

QTEST_GUILESS_MAIN(tst_EndSignals)
#include "tst_endsignals.moc"
