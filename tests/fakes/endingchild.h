#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

// A copy of the test that says "ending" when it starts to end: it must be gone within a second
// of that, with status 0. A failed check is the calling test's; it returns at once after this.
inline void expectEndsWithinASecond(QProcess &child)
{
    QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine() || child.state() == QProcess::NotRunning, 10000);
    QCOMPARE(child.readLine(), QByteArray("ending\n"));
    QElapsedTimer ending;
    ending.start();
    QTRY_VERIFY_WITH_TIMEOUT(child.state() == QProcess::NotRunning || ending.elapsed() > 1000,
                             5000);
    const bool ended = child.state() == QProcess::NotRunning;
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    QVERIFY2(ended, "the program did not end within a second");
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}
