#include "platform/process/systemwakeability.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/xattr.h>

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
    void capabilityAttribute_data();
    void capabilityAttribute();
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

void tst_WakeAbility::capabilityAttribute_data()
{
    QTest::addColumn<QByteArray>("attribute"); // in hexadecimal
    QTest::addColumn<std::optional<bool>>("grants");

    // What setcap writes: revision 2, with and without the effective flag.
    QTest::newRow("cap_wake_alarm+ep")
        << QByteArray("0100000200000000000000000800000000000000") << std::optional<bool>(true);
    QTest::newRow("cap_wake_alarm+p")
        << QByteArray("0000000200000000000000000800000000000000") << std::optional<bool>(true);
    QTest::newRow("cap_wake_alarm+i only")
        << QByteArray("0000000200000000000000000000000008000000") << std::optional<bool>(false);
    QTest::newRow("another capability (cap_net_raw+ep)")
        << QByteArray("0100000200200000000000000000000000000000") << std::optional<bool>(false);
    QTest::newRow("cap_wake_alarm among others (+ cap_block_suspend)")
        << QByteArray("0100000200200000000000001800000000000000") << std::optional<bool>(true);
    QTest::newRow("revision 3, a namespace's root")
        << QByteArray("010000030000000000000000080000000000000010270000")
        << std::optional<bool>(true);
    QTest::newRow("revision 1 holds only the first 32")
        << QByteArray("010000010020000000000000") << std::optional<bool>(false);
    QTest::newRow("cut short") << QByteArray("01000002000000000000000008000000")
                               << std::optional<bool>();
    QTest::newRow("an unknown revision")
        << QByteArray("0100000400000000000000000800000000000000") << std::optional<bool>();
    QTest::newRow("empty") << QByteArray() << std::optional<bool>();
}

void tst_WakeAbility::capabilityAttribute()
{
    QFETCH(QByteArray, attribute);
    QFETCH(std::optional<bool>, grants);
    QCOMPARE(grantsWakeAlarm(QByteArray::fromHex(attribute)), grants);
}

void tst_WakeAbility::helperFile_data()
{
    QTest::addColumn<QByteArray>("attribute"); // in hexadecimal; "none": no attribute
    QTest::addColumn<bool>("present");
    QTest::addColumn<std::optional<bool>>("mayWake");

    QTest::newRow("given with setcap") << QByteArray("0100000200000000000000000800000000000000")
                                       << true << std::optional<bool>(true);
    QTest::newRow("no capability at all")
        << QByteArray("none") << true << std::optional<bool>(false);
    QTest::newRow("another capability") << QByteArray("0100000200200000000000000000000000000000")
                                        << true << std::optional<bool>(false);
    QTest::newRow("no helper there") << QByteArray("none") << false << std::optional<bool>();
}

void tst_WakeAbility::helperFile()
{
    QFETCH(QByteArray, attribute);
    QFETCH(bool, present);
    QFETCH(std::optional<bool>, mayWake);

    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString helper = folder.filePath(QStringLiteral("korvel-wake"));
    if (present) {
        QFile file(helper);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    if (attribute != "none") {
        const QByteArray bytes = QByteArray::fromHex(attribute);
        QVERIFY2(::setxattr(QFile::encodeName(helper).constData(), "security.capability",
                            bytes.constData(), bytes.size(), 0)
                     == 0,
                 "a file capability needs root (CAP_SETFCAP), as the tests run");
    }
    QCOMPARE(SystemWakeAbility(folder.path(), helper).helperMayWake(), mayWake);
}

QTEST_GUILESS_MAIN(tst_WakeAbility)
#include "tst_wakeability.moc"
