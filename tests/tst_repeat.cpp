#include "alarm/countdown.h"
#include "alarm/repeat.h"
#include "alarm/spoken.h"

#include <QTest>

namespace {

QDateTime in(const char *zone, int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone(zone));
}

QDateTime utc(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc());
}

const RepeatDays weekdays{Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday};
const RepeatDays everyDay{Qt::Monday, Qt::Tuesday,  Qt::Wednesday, Qt::Thursday,
                          Qt::Friday, Qt::Saturday, Qt::Sunday};

// The next ring found minute by minute, for the sweep: the first minute on a chosen day at which
// the clock newly shows the wake-up minute.
QDateTime ringByMinutes(const QDateTime &from, const WakeMinute &wake, const RepeatDays &days)
{
    const QTimeZone zone = from.timeZone();
    const qint64 start = from.toSecsSinceEpoch() / 60 * 60;
    for (qint64 secs = start; secs < start + 9 * 24 * 3600; secs += 60) {
        const QDateTime shown = QDateTime::fromSecsSinceEpoch(secs, zone);
        const QDateTime hourBefore = QDateTime::fromSecsSinceEpoch(secs - 3600, zone);
        const bool wakeMinute = shown.time().hour() * 60 + shown.time().minute() == wake.minute;
        const bool secondPass =
            hourBefore.date() == shown.date() && hourBefore.time() == shown.time();
        if (wakeMinute && !secondPass
            && (days.empty() || days.contains(Qt::DayOfWeek(shown.date().dayOfWeek())))) {
            return shown;
        }
    }
    return {};
}

} // namespace

class tst_Repeat : public QObject
{
    Q_OBJECT

private slots:
    void nextRing_data();
    void nextRing();
    void sweepAgainstMinuteByMinute_data();
    void sweepAgainstMinuteByMinute();
    void ringDue_data();
    void ringDue();
    void timeLeft_data();
    void timeLeft();
    void regionsDays_data();
    void regionsDays();
    void indicatorNames_data();
    void indicatorNames();
    void keptDaysAndRingDate();
};

void tst_Repeat::nextRing_data()
{
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<int>("wakeMinute");
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<QList<int>>("days");
    QTest::addColumn<QDateTime>("ring");

    const QList<int> once;
    const QList<int> workdays{1, 2, 3, 4, 5};
    const QList<int> all{1, 2, 3, 4, 5, 6, 7};
    const int half7 = 7 * 60 + 30;
    // 2026-12-16 is a Wednesday, 2026-12-18 a Friday.
    QTest::newRow("once, later today") << in("Europe/Berlin", 2026, 12, 16, 7, 10, 15) << half7
                                       << false << once << in("Europe/Berlin", 2026, 12, 16, 7, 30);
    QTest::newRow("once, gone today: tomorrow")
        << in("Europe/Berlin", 2026, 12, 16, 8, 0) << half7 << false << once
        << in("Europe/Berlin", 2026, 12, 17, 7, 30);
    QTest::newRow("armed within the wake-up minute: that minute")
        << in("Europe/Berlin", 2026, 12, 16, 7, 30, 20) << half7 << false << once
        << in("Europe/Berlin", 2026, 12, 16, 7, 30);
    QTest::newRow("after the ring, the minute that rang is over")
        << in("Europe/Berlin", 2026, 12, 16, 7, 31) << half7 << false << all
        << in("Europe/Berlin", 2026, 12, 17, 7, 30);
    QTest::newRow("weekdays, rung on Friday: Monday")
        << in("Europe/Berlin", 2026, 12, 18, 7, 31) << half7 << false << workdays
        << in("Europe/Berlin", 2026, 12, 21, 7, 30);
    QTest::newRow("weekdays, armed on Saturday: Monday")
        << in("America/New_York", 2026, 12, 19, 10, 0) << half7 << false << workdays
        << in("America/New_York", 2026, 12, 21, 7, 30);
    QTest::newRow("weekdays, Friday before the ring: that Friday")
        << in("Europe/Berlin", 2026, 12, 18, 6, 0) << half7 << false << workdays
        << in("Europe/Berlin", 2026, 12, 18, 7, 30);
    QTest::newRow("every day, rung on Saturday: Sunday")
        << in("Europe/Berlin", 2026, 12, 19, 7, 31) << half7 << false << all
        << in("Europe/Berlin", 2026, 12, 20, 7, 30);
    QTest::newRow("Monday and Wednesday, on Monday after it: Wednesday")
        << in("Europe/Berlin", 2026, 12, 14, 8, 0) << half7 << false << QList<int>{1, 3}
        << in("Europe/Berlin", 2026, 12, 16, 7, 30);
    QTest::newRow("one day a week, rung: a week later")
        << in("Europe/Berlin", 2026, 12, 16, 7, 31) << half7 << false << QList<int>{3}
        << in("Europe/Berlin", 2026, 12, 23, 7, 30);
    QTest::newRow("Sunday to Thursday, rung on Thursday: Sunday")
        << in("Africa/Cairo", 2026, 12, 17, 7, 31) << half7 << false << QList<int>{7, 1, 2, 3, 4}
        << in("Africa/Cairo", 2026, 12, 20, 7, 30);
    QTest::newRow("just after midnight on the chosen day")
        << in("Europe/Berlin", 2026, 12, 20, 23, 50) << 15 << false << QList<int>{1}
        << in("Europe/Berlin", 2026, 12, 21, 0, 15);
    QTest::newRow("12-hour dial without AM or PM: the evening showing")
        << in("Europe/Berlin", 2026, 12, 16, 8, 0) << half7 << true << once
        << in("Europe/Berlin", 2026, 12, 16, 19, 30);
    // Berlin skips 02:00-03:00 on 2026-03-29 and shows 02:00-03:00 twice on 2026-10-25.
    QTest::newRow("daylight saving starts: the chosen wall-clock time")
        << in("Europe/Berlin", 2026, 3, 28, 7, 31) << half7 << false << all
        << utc(2026, 3, 29, 5, 30);
    QTest::newRow("daylight saving ends: the chosen wall-clock time")
        << in("Europe/Berlin", 2026, 10, 24, 7, 31) << half7 << false << all
        << utc(2026, 10, 25, 6, 30);
    QTest::newRow("skipped minute: rings at the jump")
        << in("Europe/Berlin", 2026, 3, 28, 7, 31) << 2 * 60 + 30 << false << all
        << utc(2026, 3, 29, 1, 0);
    QTest::newRow("repeated hour: the first pass")
        << in("Europe/Berlin", 2026, 10, 24, 7, 31) << 2 * 60 + 30 << false << all
        << utc(2026, 10, 25, 0, 30);
    QTest::newRow("repeated hour, first pass rung: not the second, the next day")
        << utc(2026, 10, 25, 0, 31).toTimeZone(QTimeZone("Europe/Berlin")) << 2 * 60 + 30 << false
        << all << utc(2026, 10, 26, 1, 30);
    QTest::newRow("weekend across the change of time: Monday in winter time")
        << in("Europe/Berlin", 2026, 10, 23, 7, 31) << half7 << false << workdays
        << utc(2026, 10, 26, 6, 30);
    QTest::newRow("New York repeated hour: the first pass")
        << in("America/New_York", 2026, 10, 31, 8, 0) << 90 << false << all
        << utc(2026, 11, 1, 5, 30);
    QTest::newRow("New York skipped minute on a Sunday only")
        << in("America/New_York", 2026, 3, 1, 3, 0) << 2 * 60 + 15 << false << QList<int>{7}
        << utc(2026, 3, 8, 7, 0);
}

void tst_Repeat::nextRing()
{
    QFETCH(QDateTime, from);
    QFETCH(int, wakeMinute);
    QFETCH(bool, twelveHour);
    QFETCH(QList<int>, days);
    QFETCH(QDateTime, ring);

    const WakeMinute wake{twelveHour ? wakeMinute % 720 : wakeMinute,
                          twelveHour ? Dial::TwelveHour : Dial::TwentyFourHour};
    const QDateTime got = ::nextRing(from, wake, *daysOfNumbers(days));
    QCOMPARE(got.toSecsSinceEpoch(), ring.toSecsSinceEpoch());
    QCOMPARE(got.timeZone(), from.timeZone());
}

void tst_Repeat::sweepAgainstMinuteByMinute_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("wakeMinute");
    QTest::addColumn<QList<int>>("days");

    QTest::newRow("Berlin, autumn, weekdays at 02:30")
        << "Europe/Berlin" << QDate(2026, 10, 20) << 150 << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("Berlin, autumn, Sunday and Wednesday at 07:30")
        << "Europe/Berlin" << QDate(2026, 10, 20) << 450 << QList<int>{3, 7};
    QTest::newRow("New York, autumn, every day at 01:45")
        << "America/New_York" << QDate(2026, 10, 28) << 105 << QList<int>{};
}

void tst_Repeat::sweepAgainstMinuteByMinute()
{
    QFETCH(QString, zone);
    QFETCH(QDate, start);
    QFETCH(int, wakeMinute);
    QFETCH(QList<int>, days);

    const QTimeZone timeZone(zone.toLatin1());
    const RepeatDays chosen = *daysOfNumbers(days);
    const WakeMinute wake{wakeMinute, Dial::TwentyFourHour};
    const QDateTime first(start, QTime(0, 0), timeZone);
    for (qint64 step = 0; step < 9 * 24 * 60; step += 97) {
        const QDateTime from = first.addSecs(step * 60 + 17);
        QCOMPARE(::nextRing(from, wake, chosen), ringByMinutes(from, wake, chosen));
    }
}

void tst_Repeat::ringDue_data()
{
    QTest::addColumn<qint64>("lateSecs");
    QTest::addColumn<int>("due");

    QTest::newRow("a second early") << qint64(-1) << int(RingDue::NotYet);
    QTest::newRow("on time") << qint64(0) << int(RingDue::Ring);
    QTest::newRow("within the minute") << qint64(45) << int(RingDue::Ring);
    QTest::newRow("59 minutes late") << qint64(59 * 60) << int(RingDue::Ring);
    QTest::newRow("60 minutes late") << qint64(60 * 60) << int(RingDue::Ring);
    QTest::newRow("61 minutes late") << qint64(61 * 60) << int(RingDue::Missed);
    QTest::newRow("woken at 14:00 for 07:30") << qint64(390 * 60) << int(RingDue::Missed);
}

void tst_Repeat::ringDue()
{
    QFETCH(qint64, lateSecs);
    QFETCH(int, due);

    const QDateTime ring = in("Europe/Berlin", 2026, 12, 16, 7, 30);
    QCOMPARE(int(::ringDue(ring, ring.addSecs(lateSecs))), due);
}

void tst_Repeat::timeLeft_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("ring");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<int>("total");

    QTest::newRow("twenty minutes ahead")
        << in("UTC", 2026, 12, 16, 7, 10, 15) << in("UTC", 2026, 12, 16, 7, 30) << "00:19:45" << 19;
    QTest::newRow("at a full minute the seconds read 60")
        << in("UTC", 2026, 12, 16, 7, 30) << in("UTC", 2026, 12, 16, 8, 30) << "00:59:60" << 59;
    QTest::newRow("over a weekend, beyond 24 hours")
        << in("UTC", 2026, 12, 18, 7, 30, 1) << in("UTC", 2026, 12, 21, 7, 30) << "71:59:59"
        << 71 * 60 + 59;
    QTest::newRow("over a weekend with an hour more at the change of time")
        << in("Europe/Berlin", 2026, 10, 23, 7, 30, 1) << in("Europe/Berlin", 2026, 10, 26, 7, 30)
        << "72:59:59" << 72 * 60 + 59;
    QTest::newRow("the ring's own second")
        << in("UTC", 2026, 12, 16, 7, 30) << in("UTC", 2026, 12, 16, 7, 30) << "00:00:60" << 0;
    QTest::newRow("late: nothing left")
        << in("UTC", 2026, 12, 16, 7, 35) << in("UTC", 2026, 12, 16, 7, 30) << "00:00:60" << 0;
}

void tst_Repeat::timeLeft()
{
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, ring);
    QFETCH(QString, panel);
    QFETCH(int, total);

    const TimeLeft left = ::timeLeft(now, ring);
    QCOMPARE(countdownText(left.hours, left.minutes, left.seconds), panel);
    QCOMPARE(left.total, total);
    QCOMPARE(left.hours * 60 + left.minutes, left.total);
}

void tst_Repeat::regionsDays_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QList<int>>("order");
    QTest::addColumn<QList<int>>("working");

    QTest::newRow("United States: Sunday first")
        << "en_US" << QList<int>{7, 1, 2, 3, 4, 5, 6} << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("Germany: Monday first")
        << "de_DE" << QList<int>{1, 2, 3, 4, 5, 6, 7} << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("Egypt: Saturday first, Friday and Saturday off")
        << "ar_EG" << QList<int>{6, 7, 1, 2, 3, 4, 5} << QList<int>{1, 2, 3, 4, 7};
    QTest::newRow("Israel: Sunday first, Friday and Saturday off")
        << "he_IL" << QList<int>{7, 1, 2, 3, 4, 5, 6} << QList<int>{1, 2, 3, 4, 7};
}

void tst_Repeat::regionsDays()
{
    QFETCH(QString, locale);
    QFETCH(QList<int>, order);
    QFETCH(QList<int>, working);

    const QLocale region(locale);
    QList<int> shown;
    for (const Qt::DayOfWeek day : daysInOrder(region)) {
        shown << day;
    }
    QCOMPARE(shown, order);
    QCOMPARE(weekdaysOf(region), *daysOfNumbers(working));
}

void tst_Repeat::indicatorNames_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("wakeTime");
    QTest::addColumn<QList<int>>("days");
    QTest::addColumn<QString>("name");

    QTest::newRow("once") << "en_US"
                          << "07:30:00" << QList<int>{} << "Alarm set for 07:30";
    QTest::newRow("weekdays") << "en_US"
                              << "07:30" << QList<int>{1, 2, 3, 4, 5}
                              << "Alarm set for 07:30 on weekdays";
    QTest::newRow("every day") << "de_DE"
                               << "07:30" << QList<int>{1, 2, 3, 4, 5, 6, 7}
                               << "Alarm set for 07:30 every day";
    QTest::newRow("two days") << "en_US"
                              << "07:30" << QList<int>{3, 1}
                              << "Alarm set for 07:30, Monday, Wednesday";
    QTest::newRow("Sunday first in the United States")
        << "en_US"
        << "07:30" << QList<int>{1, 7} << "Alarm set for 07:30, Sunday, Monday";
    QTest::newRow("Sunday last in Germany, in German")
        << "de_DE"
        << "07:30" << QList<int>{1, 7} << "Alarm set for 07:30, Montag, Sonntag";
    QTest::newRow("Egypt's working days are its weekdays")
        << "ar_EG"
        << "07:30" << QList<int>{7, 1, 2, 3, 4} << "Alarm set for 07:30 on weekdays";
    QTest::newRow("Monday to Friday is not Israel's working week")
        << "he_IL"
        << "07:30" << QList<int>{1, 2, 3, 4, 5}
        << QStringLiteral(
               "Alarm set for 07:30, יום שני, יום שלישי, יום רביעי, יום חמישי, יום שישי");
    QTest::newRow("12-hour with its designator")
        << "en_US"
        << "07:30 PM" << QList<int>{6} << "Alarm set for 07:30 PM, Saturday";
}

void tst_Repeat::indicatorNames()
{
    QFETCH(QString, locale);
    QFETCH(QString, wakeTime);
    QFETCH(QList<int>, days);
    QFETCH(QString, name);

    QCOMPARE(alarmSetName(wakeTime, *daysOfNumbers(days), QLocale(locale)), name);
}

void tst_Repeat::keptDaysAndRingDate()
{
    const RepeatDays chosen{Qt::Sunday, Qt::Monday};
    QCOMPARE(daysOfNumbers(dayNumbers(chosen)), chosen);
    QCOMPARE(daysOfNumbers({}), RepeatDays{});
    QVERIFY(!daysOfNumbers({1, 8}));
    QVERIFY(!daysOfNumbers({0}));
    QCOMPARE(nextRingText(in("UTC", 2026, 12, 21, 7, 30), QLocale(QStringLiteral("en_US"))),
             QStringLiteral("Next ring: Monday, December 21, 2026, 7:30 AM"));
    QCOMPARE(missedText(in("UTC", 2026, 12, 21, 7, 30), QLocale(QStringLiteral("en_US"))),
             QStringLiteral("The alarm was missed on Monday, December 21, 2026 at 7:30 AM: the "
                            "computer was asleep or off, or Korvel was not running, and an alarm "
                            "more than 60 minutes late does not ring."));
    QCOMPARE(alarmMissedName(QStringLiteral("07:30:00")), QStringLiteral("Alarm missed at 07:30"));
}

QTEST_GUILESS_MAIN(tst_Repeat)
#include "tst_repeat.moc"
