#include "alarm/ringschedule.h"

#include <QTest>

namespace {

QDateTime berlin(int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute, second),
                     QTimeZone("Europe/Berlin"));
}

const WakeMinute halfPastSeven{7 * 60 + 30, Dial::TwentyFourHour};
const RepeatDays weekdays{Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday};

using Step = RingSchedule::Step;

} // namespace

class tst_RingSchedule : public QObject
{
    Q_OBJECT

private slots:
    void weekdaysOverAWeekend();
    void late_data();
    void late();
    void clockSetBackAfterTheRing();
    void clockSetBackBeforeTheRing();
    void twelveHourDialsOtherHalf();
    void keptRing_data();
    void keptRing();
    void onceADayThroughChangesOfTime_data();
    void onceADayThroughChangesOfTime();
};

void tst_RingSchedule::weekdaysOverAWeekend()
{
    RingSchedule schedule;
    schedule.setDays(weekdays);
    // 2026-12-18 is a Friday.
    schedule.arm(berlin(12, 18, 7, 0), halfPastSeven);
    QCOMPARE(schedule.tick(berlin(12, 18, 7, 29, 59)), Step::Wait);
    QCOMPARE(schedule.tick(berlin(12, 18, 7, 30)), Step::Ring);
    schedule.advance(berlin(12, 18, 7, 30));
    QCOMPARE(schedule.ring(), berlin(12, 21, 7, 30));
    for (QDateTime now = berlin(12, 18, 7, 30, 1); now < berlin(12, 21, 7, 30);
         now = now.addSecs(97)) {
        QCOMPARE(schedule.tick(now), Step::Wait);
    }
    QCOMPARE(schedule.tick(berlin(12, 21, 7, 30, 1)), Step::Ring);
}

void tst_RingSchedule::late_data()
{
    QTest::addColumn<int>("lateMinutes");
    QTest::addColumn<int>("step");

    QTest::newRow("59 minutes: rings") << 59 << int(Step::Ring);
    QTest::newRow("61 minutes: missed") << 61 << int(Step::Missed);
    QTest::newRow("six and a half hours: missed") << 390 << int(Step::Missed);
    QTest::newRow("a day and 30 minutes: the next day's ring, late")
        << 24 * 60 + 30 << int(Step::Ring);
}

void tst_RingSchedule::late()
{
    QFETCH(int, lateMinutes);
    QFETCH(int, step);

    RingSchedule schedule;
    schedule.setDays(weekdays);
    schedule.arm(berlin(12, 16, 7, 0), halfPastSeven);
    // The computer slept through the ring, and the first tick comes this late.
    const QDateTime woken = berlin(12, 16, 7, 30).addSecs(lateMinutes * 60);
    QCOMPARE(int(schedule.tick(woken)), step);
    schedule.advance(woken);
    QCOMPARE(schedule.ring(),
             lateMinutes < 24 * 60 ? berlin(12, 17, 7, 30) : berlin(12, 18, 7, 30));
    QCOMPARE(schedule.tick(woken.addSecs(1)), Step::Wait);
}

void tst_RingSchedule::clockSetBackAfterTheRing()
{
    RingSchedule schedule;
    schedule.setDays(weekdays);
    schedule.arm(berlin(12, 16, 7, 0), halfPastSeven);
    QCOMPARE(schedule.tick(berlin(12, 16, 7, 30, 5)), Step::Ring);
    schedule.advance(berlin(12, 16, 7, 30, 5));
    // Set back over the ring: the same minute does not ring twice.
    QCOMPARE(schedule.tick(berlin(12, 16, 7, 0)), Step::Wait);
    QCOMPARE(schedule.tick(berlin(12, 16, 7, 30, 1)), Step::Wait);
    QCOMPARE(schedule.ring(), berlin(12, 17, 7, 30));
    // Set back a whole day: nor does it ring that day's minute again.
    QCOMPARE(schedule.tick(berlin(12, 15, 7, 0)), Step::Wait);
    QCOMPARE(schedule.ring(), berlin(12, 17, 7, 30));
}

void tst_RingSchedule::clockSetBackBeforeTheRing()
{
    RingSchedule schedule;
    schedule.setDays(weekdays);
    schedule.arm(berlin(12, 16, 9, 0), halfPastSeven);
    QCOMPARE(schedule.ring(), berlin(12, 17, 7, 30));
    // A clock that was an hour and a half fast is put right: this morning's minute is still to
    // come, and comes at the wall-clock time, not early.
    QCOMPARE(schedule.tick(berlin(12, 16, 7, 0)), Step::Wait);
    QCOMPARE(schedule.ring(), berlin(12, 16, 7, 30));
    QCOMPARE(schedule.tick(berlin(12, 16, 7, 29, 59)), Step::Wait);
    QCOMPARE(schedule.tick(berlin(12, 16, 7, 30)), Step::Ring);
}

void tst_RingSchedule::twelveHourDialsOtherHalf()
{
    RingSchedule schedule;
    schedule.arm(berlin(12, 16, 7, 10), WakeMinute{7 * 60 + 30, Dial::TwelveHour});
    QCOMPARE(schedule.ring(), berlin(12, 16, 7, 30));
    // Asleep from 7:10 AM to 8:10 PM: the morning's ring is long gone, the evening's 40 minutes.
    QCOMPARE(schedule.tick(berlin(12, 16, 20, 10)), Step::Ring);
    QCOMPARE(schedule.ring(), berlin(12, 16, 19, 30));
    RingSchedule late;
    late.arm(berlin(12, 16, 7, 10), WakeMinute{7 * 60 + 30, Dial::TwelveHour});
    QCOMPARE(late.tick(berlin(12, 16, 20, 31)), Step::Missed);
    QCOMPARE(late.ring(), berlin(12, 16, 7, 30));
}

void tst_RingSchedule::keptRing_data()
{
    QTest::addColumn<QDateTime>("kept");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("ring");
    QTest::addColumn<int>("step");

    QTest::newRow("started 15 minutes after the kept ring: rings")
        << berlin(12, 16, 7, 30) << berlin(12, 16, 7, 45) << berlin(12, 16, 7, 30)
        << int(Step::Ring);
    QTest::newRow("started two hours after it: missed")
        << berlin(12, 16, 7, 30) << berlin(12, 16, 9, 30) << berlin(12, 16, 7, 30)
        << int(Step::Missed);
    QTest::newRow("started days after it: missed") << berlin(12, 11, 7, 30) << berlin(12, 16, 9, 30)
                                                   << berlin(12, 11, 7, 30) << int(Step::Missed);
    QTest::newRow("started before it: the ring as ever")
        << berlin(12, 16, 7, 30) << berlin(12, 16, 6, 0) << berlin(12, 16, 7, 30)
        << int(Step::Wait);
    QTest::newRow("a kept ring after the next one does not delay it")
        << berlin(12, 18, 7, 30) << berlin(12, 16, 6, 0) << berlin(12, 16, 7, 30)
        << int(Step::Wait);
    // Moscow's 7:30 is 5:30 in Berlin: after the journey the alarm rings at Berlin's 7:30.
    QTest::newRow("kept in Moscow, still ahead after the journey: the ring here")
        << QDateTime(QDate(2026, 12, 16), QTime(7, 30), QTimeZone("Europe/Moscow"))
        << berlin(12, 16, 5, 0) << berlin(12, 16, 7, 30) << int(Step::Wait);
    QTest::newRow("no kept ring") << QDateTime() << berlin(12, 16, 9, 30) << berlin(12, 17, 7, 30)
                                  << int(Step::Wait);
}

void tst_RingSchedule::keptRing()
{
    QFETCH(QDateTime, kept);
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, ring);
    QFETCH(int, step);

    RingSchedule schedule;
    schedule.setDays(weekdays);
    // Kept with its offset, as the file holds it.
    schedule.arm(start, halfPastSeven,
                 kept.isValid() ? kept.toOffsetFromUtc(kept.offsetFromUtc()) : kept);
    QCOMPARE(schedule.ring(), ring);
    QCOMPARE(schedule.ring().timeZone(), start.timeZone());
    QCOMPARE(int(schedule.tick(start)), step);
}

void tst_RingSchedule::onceADayThroughChangesOfTime_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<int>("wakeMinute");
    QTest::addColumn<QList<QDateTime>>("rings");

    const QTimeZone utc = QTimeZone::utc();
    QTest::newRow("spring, the skipped minute rings at the jump")
        << berlin(3, 28, 12, 0) << 2 * 60 + 30
        << QList<QDateTime>{QDateTime(QDate(2026, 3, 29), QTime(1, 0), utc),
                            QDateTime(QDate(2026, 3, 30), QTime(0, 30), utc)};
    QTest::newRow("autumn, the repeated minute rings once")
        << berlin(10, 24, 12, 0) << 2 * 60 + 30
        << QList<QDateTime>{QDateTime(QDate(2026, 10, 25), QTime(0, 30), utc),
                            QDateTime(QDate(2026, 10, 26), QTime(1, 30), utc)};
}

void tst_RingSchedule::onceADayThroughChangesOfTime()
{
    QFETCH(QDateTime, start);
    QFETCH(int, wakeMinute);
    QFETCH(QList<QDateTime>, rings);

    RingSchedule schedule;
    schedule.setDays({Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday,
                      Qt::Saturday, Qt::Sunday});
    schedule.arm(start, WakeMinute{wakeMinute, Dial::TwentyFourHour});
    QList<QDateTime> rang;
    // A tick each second would do the same, more slowly.
    for (QDateTime now = start; now < start.addDays(2); now = now.addSecs(7)) {
        const Step step = schedule.tick(now);
        QVERIFY(step != Step::Missed);
        if (step == Step::Ring) {
            rang << now.addSecs(-(now.toSecsSinceEpoch() % 60));
            schedule.advance(now);
        }
    }
    QCOMPARE(rang, rings);
}

QTEST_GUILESS_MAIN(tst_RingSchedule)
#include "tst_ringschedule.moc"
