#include "alarm/wakeup.h"

#include <QTest>

namespace {

// A wall-clock reading on 15 January 2026, or days after it.
qint64 at(int hour, int minute, int second = 0, int day = 0)
{
    return wallClock(QDateTime(QDate(2026, 1, 15 + day), QTime(hour, minute, second)));
}

} // namespace

class tst_WakeUp : public QObject
{
    Q_OBJECT

private slots:
    void armedWakeTime_data();
    void armedWakeTime();
    void wakeMinute_data();
    void wakeMinute();
    void wakeMinutePassed_data();
    void wakeMinutePassed();
    void wallClockFollowsTheShownTime();
};

void tst_WakeUp::armedWakeTime_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("armed");

    QTest::newRow("four characters padded") << "7:30"
                                            << "07:30";
    QTest::newRow("five characters kept") << "07:30"
                                          << "07:30";
    QTest::newRow("trailing blank dropped, then padded") << "7:30 "
                                                         << "07:30";
    QTest::newRow("blanks around dropped") << "  07:30 "
                                           << "07:30";
    QTest::newRow("longer entry kept") << "07:30:00"
                                       << "07:30:00";
    QTest::newRow("four digits padded all the same") << "0730"
                                                     << "00730";
    QTest::newRow("three characters kept") << "730"
                                           << "730";
    QTest::newRow("blanks only") << "   "
                                 << "";
}

void tst_WakeUp::armedWakeTime()
{
    QFETCH(QString, entry);
    QFETCH(QString, armed);
    QCOMPARE(::armedWakeTime(entry), armed);
}

void tst_WakeUp::wakeMinute_data()
{
    QTest::addColumn<QString>("wakeTime");
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<int>("minute"); // -1: the clock never shows it

    QTest::newRow("24-hour morning") << "07:30" << false << 7 * 60 + 30;
    QTest::newRow("24-hour midnight") << "00:00" << false << 0;
    QTest::newRow("24-hour last minute") << "23:59" << false << 23 * 60 + 59;
    QTest::newRow("24-hour evening") << "19:30" << false << 19 * 60 + 30;
    QTest::newRow("24-hour, hour 24") << "24:00" << false << -1;
    QTest::newRow("12-hour morning") << "07:30" << true << 7 * 60 + 30;
    QTest::newRow("12-hour twelve counts as zero") << "12:15" << true << 15;
    QTest::newRow("12-hour eleven") << "11:59" << true << 11 * 60 + 59;
    QTest::newRow("12-hour, hour 19") << "19:30" << true << -1;
    QTest::newRow("12-hour, hour 00") << "00:30" << true << -1;
    QTest::newRow("minute 60") << "07:60" << false << -1;
    QTest::newRow("dot for colon") << "07.30" << false << -1;
    QTest::newRow("no colon") << "00730" << false << -1;
    QTest::newRow("too short") << "730" << false << -1;
    QTest::newRow("empty") << "" << false << -1;
    QTest::newRow("blank in the hour") << " 7:30" << false << -1;
    QTest::newRow("sign in the hour") << "+7:30" << false << -1;
    QTest::newRow("hexadecimal hour") << "$7:30" << false << -1;
    QTest::newRow("non-ASCII digits") << QString::fromUtf8("\u0660\u0667:30") << false << -1;
    QTest::newRow("seconds after the clock text ignored") << "07:30:99" << false << 7 * 60 + 30;
    QTest::newRow("anything after five characters ignored") << "07:30 later" << true << 7 * 60 + 30;
}

void tst_WakeUp::wakeMinute()
{
    QFETCH(QString, wakeTime);
    QFETCH(bool, twelveHour);
    QFETCH(int, minute);

    const std::optional<int> found =
        ::wakeMinute(wakeTime, twelveHour ? Dial::TwelveHour : Dial::TwentyFourHour);
    QCOMPARE(found.value_or(-1), minute);
}

void tst_WakeUp::wakeMinutePassed_data()
{
    QTest::addColumn<qint64>("previous");
    QTest::addColumn<qint64>("current");
    QTest::addColumn<QString>("wakeTime");
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<bool>("passed");

    const qint64 hour = 3600 * 1000;
    QTest::newRow("a second, into the minute")
        << at(7, 29, 59) << at(7, 30, 0) << "07:30" << false << true;
    QTest::newRow("a second, short of it")
        << at(7, 29, 58) << at(7, 29, 59) << "07:30" << false << false;
    QTest::newRow("a second, within it")
        << at(7, 30, 0) << at(7, 30, 1) << "07:30" << false << true;
    QTest::newRow("a second, after it")
        << at(7, 31, 0) << at(7, 31, 1) << "07:30" << false << false;
    QTest::newRow("forward an hour over it")
        << at(7, 10, 15) << at(8, 10, 15) << "07:30" << false << true;
    QTest::newRow("forward to the minute after")
        << at(7, 29, 59) << at(7, 31, 0) << "07:30" << false << true;
    QTest::newRow("from within it to past it")
        << at(7, 30, 20) << at(7, 31, 5) << "07:30" << false << true;
    QTest::newRow("forward, short of it") << at(6, 0) << at(7, 29, 59) << "07:30" << false << false;
    QTest::newRow("back over it") << at(7, 40) << at(7, 20) << "07:30" << false << false;
    QTest::newRow("back into it") << at(7, 40) << at(7, 30, 10) << "07:30" << false << false;
    QTest::newRow("standing still in it") << at(7, 30) << at(7, 30) << "07:30" << false << false;
    QTest::newRow("over midnight") << at(23, 50) << at(0, 50, 0, 1) << "00:10" << false << true;
    QTest::newRow("24-hour, a minute short of a day")
        << at(7, 40) << at(7, 39, 0, 1) << "07:30" << false << true;
    QTest::newRow("24-hour, a whole day")
        << at(7, 10) << at(7, 10, 0, 1) << "07:30" << false << false;
    QTest::newRow("24-hour, longer than a day")
        << at(7, 10) << at(8, 10, 0, 1) << "07:30" << false << false;
    QTest::newRow("24-hour, 12 hours misses the evening")
        << at(7, 40) << at(7, 40) + 12 * hour << "07:30" << false << false;
    QTest::newRow("12-hour, 12 hours reach the evening")
        << at(7, 40) << at(7, 40) + 12 * hour - 1 << "07:30" << true << true;
    QTest::newRow("12-hour, the morning's time in the evening")
        << at(19, 10) << at(19, 40) << "07:30" << true << true;
    QTest::newRow("12-hour, twelve o'clock")
        << at(23, 50) << at(0, 20, 0, 1) << "12:15" << true << true;
    QTest::newRow("12-hour, a whole dial") << at(7, 10) << at(19, 10) << "07:30" << true << false;
    QTest::newRow("12-hour, longer than the dial")
        << at(7, 10) << at(20, 10) << "07:30" << true << false;
}

void tst_WakeUp::wakeMinutePassed()
{
    QFETCH(qint64, previous);
    QFETCH(qint64, current);
    QFETCH(QString, wakeTime);
    QFETCH(bool, twelveHour);
    QFETCH(bool, passed);

    const Dial dial = twelveHour ? Dial::TwelveHour : Dial::TwentyFourHour;
    const std::optional<int> wake = ::wakeMinute(wakeTime, dial);
    QVERIFY(wake);
    QCOMPARE(::wakeMinutePassed(previous, current, *wake, dial), passed);
}

// The shown time, not the time passed: the zone's offset is not in it.
void tst_WakeUp::wallClockFollowsTheShownTime()
{
    const QDateTime utc(QDate(2026, 3, 29), QTime(1, 59, 59), Qt::UTC);
    const QDateTime plusTwo = utc.toOffsetFromUtc(2 * 3600);
    QCOMPARE(wallClock(plusTwo) - wallClock(utc), qint64(2 * 3600 * 1000));
    QCOMPARE(wallClock(utc.addSecs(1)) - wallClock(utc), qint64(1000));
    QCOMPARE(wallClock(QDateTime(QDate(2026, 1, 16), QTime(0, 0)))
                 - wallClock(QDateTime(QDate(2026, 1, 15), QTime(23, 59, 59, 999))),
             qint64(1));
}

QTEST_GUILESS_MAIN(tst_WakeUp)
#include "tst_wakeup.moc"
