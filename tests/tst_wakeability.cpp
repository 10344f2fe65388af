#include "platform/process/systemwakeability.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(WakeClock)
Q_DECLARE_METATYPE(std::optional<bool>)

namespace {

// Lays out a fixture of SYSFS/class/rtc: each clock as "NAME" (no wake alarm), "NAME+alarm"
// (a wake alarm, no wakeup file), or "NAME+alarm:WAKEUP" (its device's power/wakeup text).
bool layOut(const QString &root, const QStringList &clocks)
{
    for (const QString &clock : clocks) {
        const QString name = clock.section(QLatin1Char('+'), 0, 0);
        const QString folder = root + QStringLiteral("/class/rtc/") + name;
        if (!QDir().mkpath(folder + QStringLiteral("/device/power"))) {
            return false;
        }
        const bool alarm = clock.contains(QLatin1Char('+'));
        QFile since(folder + QStringLiteral("/since_epoch"));
        if (!since.open(QIODevice::WriteOnly)) {
            return false;
        }
        if (alarm) {
            QFile wakeAlarm(folder + QStringLiteral("/wakealarm"));
            if (!wakeAlarm.open(QIODevice::WriteOnly)) {
                return false;
            }
        }
        if (clock.contains(QLatin1Char(':'))) {
            QFile wakeup(folder + QStringLiteral("/device/power/wakeup"));
            if (!wakeup.open(QIODevice::WriteOnly)
                || wakeup.write(clock.section(QLatin1Char(':'), 1).toUtf8() + '\n') < 0) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

class tst_WakeAbility : public QObject
{
    Q_OBJECT

private slots:
    void clock_data();
    void clock();
    void helperFile_data();
    void helperFile();
};

void tst_WakeAbility::clock_data()
{
    QTest::addColumn<QStringList>("clocks"); // empty with "absent": no class/rtc at all
    QTest::addColumn<bool>("folderThere");
    QTest::addColumn<WakeClock>("found");

    QTest::newRow("no class/rtc, as on the machines here")
        << QStringList() << false << WakeClock::Absent;
    QTest::newRow("class/rtc without clocks") << QStringList() << true << WakeClock::Absent;
    QTest::newRow("a clock without a wake alarm")
        << QStringList{"rtc0"} << true << WakeClock::Absent;
    QTest::newRow("a wake alarm that may wake")
        << QStringList{"rtc0+alarm:enabled"} << true << WakeClock::CanWake;
    QTest::newRow("a wake alarm whose device may not wake")
        << QStringList{"rtc0+alarm:disabled"} << true << WakeClock::MayNotWake;
    QTest::newRow("a wake alarm, no wakeup attribute")
        << QStringList{"rtc0+alarm"} << true << WakeClock::MayNotWake;
    QTest::newRow("the second clock may wake")
        << QStringList{"rtc0+alarm:disabled", "rtc1+alarm:enabled"} << true << WakeClock::CanWake;
    QTest::newRow("wakeup enabled, but no wake alarm")
        << QStringList{"rtc0:enabled"} << true << WakeClock::Absent;
}

void tst_WakeAbility::clock()
{
    QFETCH(QStringList, clocks);
    QFETCH(bool, folderThere);
    QFETCH(WakeClock, found);

    const QTemporaryDir sysfs;
    QVERIFY(sysfs.isValid());
    if (folderThere) {
        QVERIFY(QDir().mkpath(sysfs.filePath(QStringLiteral("class/rtc"))));
    }
    QVERIFY(layOut(sysfs.path(), clocks));
    QCOMPARE(wakeClockIn(sysfs.path()), found);
    QCOMPARE(SystemWakeAbility(sysfs.path(), QString()).clock(), found);
}

void tst_WakeAbility::helperFile_data()
{
    QTest::addColumn<QStringList>("setcap"); // its arguments before the file; empty: not run
    QTest::addColumn<bool>("present");
    QTest::addColumn<std::optional<bool>>("mayWake");

    const auto setcap = [](const char *arguments) {
        return QString::fromLatin1(arguments).split(QLatin1Char(' '));
    };
    QTest::newRow("cap_wake_alarm+ep, as installed")
        << setcap("cap_wake_alarm+ep") << true << std::optional<bool>(true);
    QTest::newRow("cap_wake_alarm+p: the helper raises it itself")
        << setcap("cap_wake_alarm+p") << true << std::optional<bool>(true);
    QTest::newRow("cap_wake_alarm+i only")
        << setcap("cap_wake_alarm+i") << true << std::optional<bool>(false);
    QTest::newRow("another capability (cap_net_raw+ep)")
        << setcap("cap_net_raw+ep") << true << std::optional<bool>(false);
    QTest::newRow("cap_wake_alarm among others (+ cap_block_suspend)")
        << setcap("cap_wake_alarm,cap_block_suspend+ep") << true << std::optional<bool>(true);
    QTest::newRow("for a namespace's root (revision 3)")
        << setcap("-n 10000 cap_wake_alarm+ep") << true << std::optional<bool>(true);
    QTest::newRow("no capability at all") << QStringList() << true << std::optional<bool>(false);
    QTest::newRow("no helper there") << QStringList() << false << std::optional<bool>();
}

void tst_WakeAbility::helperFile()
{
    QFETCH(QStringList, setcap);
    QFETCH(bool, present);
    QFETCH(std::optional<bool>, mayWake);

    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString helper = folder.filePath(QStringLiteral("korvel-wake"));
    if (present) {
        QFile file(helper);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    if (!setcap.isEmpty()) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral("setcap"), setcap << helper);
        QVERIFY2(process.waitForFinished(10000),
                 "setcap did not run (Debian package libcap2-bin; scripts/test installs it)");
        QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
                 qPrintable(QStringLiteral("setcap needs root (CAP_SETFCAP), as the tests run: ")
                            + QString::fromLocal8Bit(process.readAll())));
    }
    QCOMPARE(SystemWakeAbility(folder.path(), helper).helperMayWake(), mayWake);
}

QTEST_GUILESS_MAIN(tst_WakeAbility)
#include "tst_wakeability.moc"
