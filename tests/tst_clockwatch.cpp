#include "alarm/waketimer.h"
#include "platform/clockwatch.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <ctime>

class tst_ClockWatch : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void zoneFile_data();
    void zoneFile();
    void replacedZoneIsReadAgain_data();
    void replacedZoneIsReadAgain();
    void clockSettingIsWaitedFor();
};

namespace {

QString zoneInfo(const char *zone)
{
    return QStringLiteral("/usr/share/zoneinfo/") + QLatin1String(zone);
}

// As a zone setting does it: the new file, or link, is renamed over the old one.
bool replace(const QString &name, const QString &zone, bool asLink)
{
    const QString fresh = name + QStringLiteral(".new");
    QFile::remove(fresh);
    return (asLink ? QFile::link(zone, fresh) : QFile::copy(zone, fresh))
           && ::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(name).constData())
                  == 0;
}

} // namespace

void tst_ClockWatch::cleanup()
{
    qputenv("TZ", "UTC");
    ::tzset();
}

void tst_ClockWatch::zoneFile_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<QString>("file");
    QTest::newRow("unset: the system's") << QByteArray() << QStringLiteral("/etc/localtime");
    QTest::newRow("empty: UTC") << QByteArray("") << zoneInfo("UTC");
    QTest::newRow("a file by its path") << QByteArray(":/tmp/zone") << QStringLiteral("/tmp/zone");
    QTest::newRow("a path without the colon")
        << QByteArray("/tmp/zone") << QStringLiteral("/tmp/zone");
    QTest::newRow("a zone by name")
        << QByteArray("America/New_York") << zoneInfo("America/New_York");
    QTest::newRow("a zone by name, with the colon")
        << QByteArray(":Asia/Tokyo") << zoneInfo("Asia/Tokyo");
}

void tst_ClockWatch::zoneFile()
{
    QFETCH(QByteArray, tz);
    QFETCH(QString, file);
    QCOMPARE(ClockWatch::zoneFile(tz), file);
}

void tst_ClockWatch::replacedZoneIsReadAgain_data()
{
    QTest::addColumn<bool>("asLink");
    QTest::newRow("a file replaced by another") << false;
    QTest::newRow("a link replaced by another, as /etc/localtime") << true;
}

void tst_ClockWatch::replacedZoneIsReadAgain()
{
    QFETCH(bool, asLink);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("localtime"));
    QVERIFY(replace(name, zoneInfo("UTC"), asLink));
    qputenv("TZ", ":" + QFile::encodeName(name));
    ::tzset();
    QCOMPARE(QDateTime::currentDateTime().offsetFromUtc(), 0);

    ClockWatch watch;
    QSignalSpy changed(&watch, &ClockWatch::changed);
    // Another entry of the zone's folder is no change of the zone.
    QFile other(dir.filePath(QStringLiteral("other")));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    QVERIFY(!changed.wait(300));

    for (const char *zoneName : {"America/New_York", "Asia/Tokyo"}) {
        const QTimeZone zone(zoneName);
        QVERIFY(replace(name, zoneInfo(zoneName), asLink));
        QVERIFY2(changed.wait(5000), zoneName);
        changed.clear();
        const QDateTime now = QDateTime::currentDateTime();
        QCOMPARE(now.offsetFromUtc(), zone.offsetFromUtc(now));
        // The wake timer's due time follows, a minute at a time through a whole day.
        const QDateTime there = now.toTimeZone(zone);
        for (int minute = 0; minute < 24 * 60; minute += 37) {
            QCOMPARE(wakeTimerDue(now, minute, Dial::TwentyFourHour),
                     wakeTimerDue(there, minute, Dial::TwentyFourHour));
        }
    }
}

// Setting the clock would reach the whole machine: the kernel's own account of the timer shows
// that a set clock cancels it, and that it never expires before.
void tst_ClockWatch::clockSettingIsWaitedFor()
{
    // Only a timerfd's account names a clock.
    const auto timers = [] {
        QStringList found;
        const QDir fds(QStringLiteral("/proc/self/fdinfo"));
        for (const QString &fd : fds.entryList(QDir::Files)) {
            QFile info(fds.filePath(fd));
            if (info.open(QIODevice::ReadOnly)) {
                const QString text = QString::fromLatin1(info.readAll());
                if (text.contains(QLatin1String("clockid:"))) {
                    found << text;
                }
            }
        }
        return found;
    };
    const QStringList before = timers();
    ClockWatch watch;
    const QStringList after = timers();
    QCOMPARE(after.size(), before.size() + 1);
    const QString &timer = *std::find_if(after.begin(), after.end(),
                                         [&](const QString &t) { return !before.contains(t); });
    const auto field = [&timer](const char *name) {
        const QRegularExpression line(QLatin1String(name) + QStringLiteral(":\\s*(.*)"));
        return line.match(timer).captured(1).trimmed();
    };
    QCOMPARE(field("clockid"), QStringLiteral("0"));
    // TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET
    QCOMPARE(field("settime flags"), QStringLiteral("03"));
    const qint64 seconds = field("it_value").mid(1).section(QLatin1Char(','), 0, 0).toLongLong();
    QVERIFY2(seconds > 100LL * 365 * 24 * 3600, qPrintable(timer));
}

QTEST_GUILESS_MAIN(tst_ClockWatch)
#include "tst_clockwatch.moc"
