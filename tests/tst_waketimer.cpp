#include "alarm/waketimer.h"

#include <QTest>
#include <QTimeZone>

namespace {

QDateTime in(const char *zone, int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone(zone));
}

qint64 secs(const QDateTime &at)
{
    return at.toSecsSinceEpoch();
}

} // namespace

class tst_WakeTimer : public QObject
{
    Q_OBJECT

private slots:
    void due_data();
    void due();
    void sweepAgainstMinuteByMinute();
    void dueForARing_data();
    void dueForARing();
    void notices();
    void noticeFollowsTheFacts_data();
    void noticeFollowsTheFacts();
    void aboutFollowsTheFacts_data();
    void aboutFollowsTheFacts();
};

Q_DECLARE_METATYPE(WakeClock)
Q_DECLARE_METATYPE(WakeAlarm::Answer)
Q_DECLARE_METATYPE(std::optional<bool>)

void tst_WakeTimer::due_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<int>("wakeMinute");
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<qint64>("due"); // -1: no timer

    const qint64 lead = wakeTimerLeadSecs;
    const QDateTime morning = in("UTC", 2026, 1, 15, 7, 10, 15);
    QTest::newRow("later today") << morning << 7 * 60 + 30 << false
                                 << secs(in("UTC", 2026, 1, 15, 7, 30)) - lead;
    QTest::newRow("earlier minute: tomorrow")
        << morning << 6 * 60 + 59 << false << secs(in("UTC", 2026, 1, 16, 6, 59)) - lead;
    QTest::newRow("midnight") << in("UTC", 2026, 1, 15, 23, 0) << 0 << false
                              << secs(in("UTC", 2026, 1, 16, 0, 0)) - lead;
    QTest::newRow("in the wake-up minute: none")
        << in("UTC", 2026, 1, 15, 7, 30, 59) << 7 * 60 + 30 << false << qint64(-1);
    QTest::newRow("the minute after: a day ahead")
        << in("UTC", 2026, 1, 15, 7, 31) << 7 * 60 + 30 << false
        << secs(in("UTC", 2026, 1, 16, 7, 30)) - lead;
    QTest::newRow("less than the lead ahead: a second from now")
        << in("UTC", 2026, 1, 15, 7, 29, 50) << 7 * 60 + 30 << false
        << secs(in("UTC", 2026, 1, 15, 7, 29, 51));
    QTest::newRow("exactly the lead ahead") << in("UTC", 2026, 1, 15, 7, 29, 30) << 7 * 60 + 30
                                            << false << secs(in("UTC", 2026, 1, 15, 7, 29, 31));
    QTest::newRow("12-hour: the PM showing comes first")
        << in("UTC", 2026, 1, 15, 8, 0) << 7 * 60 + 30 << true
        << secs(in("UTC", 2026, 1, 15, 19, 30)) - lead;
    QTest::newRow("12-hour: the AM showing comes first")
        << in("UTC", 2026, 1, 15, 20, 0) << 7 * 60 + 30 << true
        << secs(in("UTC", 2026, 1, 16, 7, 30)) - lead;
    QTest::newRow("12-hour: twelve o'clock is noon after the morning")
        << in("UTC", 2026, 1, 15, 9, 0) << 15 << true
        << secs(in("UTC", 2026, 1, 15, 12, 15)) - lead;
    QTest::newRow("12-hour: in the wake-up minute in the evening: none")
        << in("UTC", 2026, 1, 15, 19, 30, 10) << 7 * 60 + 30 << true << qint64(-1);
    QTest::newRow("time zone east of UTC") << in("Asia/Tokyo", 2026, 1, 15, 6, 0) << 7 * 60 << false
                                           << secs(in("UTC", 2026, 1, 14, 22, 0)) - lead;
    QTest::newRow("across the spring change: an hour less")
        << in("Europe/Berlin", 2026, 3, 28, 23, 0) << 7 * 60 << false
        << secs(in("UTC", 2026, 3, 29, 5, 0)) - lead;
    QTest::newRow("across the autumn change: an hour more")
        << in("Europe/Berlin", 2026, 10, 24, 23, 0) << 7 * 60 << false
        << secs(in("UTC", 2026, 10, 25, 6, 0)) - lead;
    // Korvel fires at the first tick after a skipped minute: at the jump, 03:00 summer time.
    QTest::newRow("the minute the spring change skips: at the jump")
        << in("Europe/Berlin", 2026, 3, 28, 23, 0) << 2 * 60 + 30 << false
        << secs(in("UTC", 2026, 3, 29, 1, 0)) - lead;
    QTest::newRow("the repeated hour: its first showing")
        << in("Europe/Berlin", 2026, 10, 24, 23, 0) << 2 * 60 + 30 << false
        << secs(in("UTC", 2026, 10, 25, 0, 30)) - lead;
    QTest::newRow("the repeated hour, during its second pass: tomorrow")
        << QDateTime::fromSecsSinceEpoch(secs(in("UTC", 2026, 10, 25, 1, 40)),
                                         QTimeZone("Europe/Berlin"))
        << 2 * 60 + 30 << false << secs(in("UTC", 2026, 10, 26, 1, 30)) - lead;
    QTest::newRow("southern summer ends: New Zealand")
        << in("Pacific/Auckland", 2026, 4, 4, 22, 0) << 6 * 60 << false
        << secs(in("UTC", 2026, 4, 4, 18, 0)) - lead;
}

void tst_WakeTimer::due()
{
    QFETCH(QDateTime, now);
    QFETCH(int, wakeMinute);
    QFETCH(bool, twelveHour);
    QFETCH(qint64, due);

    QVERIFY(now.isValid());
    const auto found =
        wakeTimerDue(now, wakeMinute, twelveHour ? Dial::TwelveHour : Dial::TwentyFourHour);
    QCOMPARE(found.value_or(-1), due);
}

// Against a plain walk, minute by minute, to the first one whose clock shows the wake-up
// minute (or jumps past it), in a zone with daylight saving: every day of the weeks around
// both changes, and a day a fortnight the rest of the year.
void tst_WakeTimer::sweepAgainstMinuteByMinute()
{
    const QTimeZone zone("America/New_York");
    const qint64 start = secs(in("UTC", 2026, 1, 1, 5, 0));
    QList<qint64> days;
    for (qint64 day = 0; day < 365; ++day) {
        const bool nearChange = (day >= 58 && day <= 72) || (day >= 296 && day <= 310);
        if (nearChange || day % 14 == 0) {
            days << day;
        }
    }
    for (const qint64 step : days) {
        const qint64 nowSecs = start + step * 86400 + step * 617 % 86400;
        const QDateTime now = QDateTime::fromSecsSinceEpoch(nowSecs, zone);
        for (const int wakeMinute : {0, 90, 150, 7 * 60 + 30, 23 * 60 + 59}) {
            const auto found = wakeTimerDue(now, wakeMinute, Dial::TwentyFourHour);
            const QTime shown = now.time();
            if (shown.hour() * 60 + shown.minute() == wakeMinute) {
                QVERIFY(!found);
                continue;
            }
            qint64 at = nowSecs - nowSecs % 60 + 60;
            for (;; at += 60) {
                const QTime then = QDateTime::fromSecsSinceEpoch(at, zone).time();
                const QTime before = QDateTime::fromSecsSinceEpoch(at - 60, zone).time();
                const int minute = then.hour() * 60 + then.minute();
                const int previous = before.hour() * 60 + before.minute();
                const bool jumpedPast =
                    minute - previous > 1 && previous < wakeMinute && wakeMinute < minute;
                if (minute == wakeMinute || jumpedPast) {
                    break;
                }
            }
            QVERIFY2(found, qPrintable(now.toString(Qt::ISODate)));
            QCOMPARE(*found, std::max(at - wakeTimerLeadSecs, nowSecs + 1));
        }
    }
}

void tst_WakeTimer::dueForARing_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("ring");
    QTest::addColumn<qint64>("due");

    const QDateTime monday = in("Europe/Berlin", 2026, 10, 26, 7, 30);
    QTest::newRow("over a weekend across the change of time")
        << in("Europe/Berlin", 2026, 10, 23, 7, 30, 1) << monday
        << secs(monday) - wakeTimerLeadSecs;
    const QDateTime friday = in("Europe/Berlin", 2026, 10, 23, 7, 29, 50);
    QTest::newRow("closer than the lead: a second from now")
        << friday << in("Europe/Berlin", 2026, 10, 23, 7, 30) << secs(friday) + 1;
}

void tst_WakeTimer::dueForARing()
{
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, ring);
    QFETCH(qint64, due);

    QCOMPARE(wakeTimerDueFor(ring, now), due);
}

void tst_WakeTimer::notices()
{
    const QStringList notices{
        wakeNotice(WakeAlarm::Answer::Unknown), wakeNotice(WakeAlarm::Answer::Yes),
        wakeNotice(WakeAlarm::Answer::NoPermission), wakeNotice(WakeAlarm::Answer::Failed)};
    for (const QString &notice : notices) {
        QCOMPARE(notices.count(notice), 1);
    }
    QCOMPARE(notices.at(1), QStringLiteral("This computer will wake from sleep for the alarm."));
    QVERIFY(notices.at(2).startsWith(
        QStringLiteral("This computer will not wake from sleep for the alarm")));
}

void tst_WakeTimer::noticeFollowsTheFacts_data()
{
    QTest::addColumn<WakeClock>("clock");
    QTest::addColumn<std::optional<bool>>("helperMayWake");
    QTest::addColumn<WakeAlarm::Answer>("answer");
    QTest::addColumn<QString>("notice");

    using A = WakeAlarm::Answer;
    const std::optional<bool> yes = true;
    const std::optional<bool> no = false;
    const std::optional<bool> unknown;
    const QString wakes = QStringLiteral("This computer will wake from sleep for the alarm.");
    const QString noClock = QStringLiteral("This computer will not wake from sleep for the "
                                           "alarm: it has no real-time clock that can wake it.");
    const QString clockMayNot =
        QStringLiteral("This computer will not wake from sleep for the alarm: its real-time "
                       "clock is not allowed to wake it.");
    const QString helperMayNot = QStringLiteral(
        "This computer will not wake from sleep for the alarm: Korvel may not wake it (see "
        "About).");
    const QString onlyThePowerManager =
        QStringLiteral("This computer will wake from sleep for the alarm only where the "
                       "desktop's power manager wakes it: Korvel's helper may not (see About).");
    const QString failed = QStringLiteral("This computer will not wake from sleep for the "
                                          "alarm: its wake timer could not be set.");
    const QString ask = QStringLiteral("Start the alarm to learn whether this computer wakes "
                                       "from sleep for it.");

    QTest::newRow("a timer set, a clock that wakes")
        << WakeClock::CanWake << yes << A::Yes << wakes;
    QTest::newRow("set by the power manager, without the capability")
        << WakeClock::CanWake << no << A::Yes << wakes;
    QTest::newRow("a timer set, but no clock: as on the machines here")
        << WakeClock::Absent << yes << A::Yes << noClock;
    QTest::newRow("a timer set, a clock that may not wake")
        << WakeClock::MayNotWake << yes << A::Yes << clockMayNot;
    QTest::newRow("no clock, before arming") << WakeClock::Absent << no << A::Unknown << noClock;
    QTest::newRow("refused for want of the capability")
        << WakeClock::CanWake << no << A::NoPermission << helperMayNot;
    QTest::newRow("the capability missing, before arming")
        << WakeClock::CanWake << no << A::Unknown << onlyThePowerManager;
    QTest::newRow("the capability held, before arming")
        << WakeClock::CanWake << yes << A::Unknown << ask;
    QTest::newRow("the capability unreadable, before arming")
        << WakeClock::CanWake << unknown << A::Unknown << ask;
    QTest::newRow("the timer failed") << WakeClock::CanWake << yes << A::Failed << failed;
}

void tst_WakeTimer::noticeFollowsTheFacts()
{
    QFETCH(WakeClock, clock);
    QFETCH(std::optional<bool>, helperMayWake);
    QFETCH(WakeAlarm::Answer, answer);
    QFETCH(QString, notice);
    QCOMPARE(wakeNotice(clock, helperMayWake, answer), notice);
}

void tst_WakeTimer::aboutFollowsTheFacts_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<WakeClock>("clock");
    QTest::addColumn<std::optional<bool>>("helperMayWake");
    QTest::addColumn<QString>("text");

    const QString canWake =
        QStringLiteral("This computer's real-time clock can wake it from sleep for the alarm.");
    const QString noClock = QStringLiteral(
        "This computer has no real-time clock that can wake it from sleep, so a sleeping "
        "computer will not wake up for the alarm.");
    const QString mayNot = QStringLiteral(
        "This computer's real-time clock is not allowed to wake it from sleep, so a sleeping "
        "computer will not wake up for the alarm.");
    const QString held =
        QStringLiteral("Korvel's helper korvel-wake has its capability to set the wake-up time.");
    const QString give = QStringLiteral(
        "To let Korvel set the wake-up time, give its helper korvel-wake, beside the korvel "
        "program, its capability once:\rsudo setcap cap_wake_alarm+ep ");
    const QString unreadable = QStringLiteral(
        "Whether Korvel's helper korvel-wake may set the wake-up time cannot be read here.");
    const std::optional<bool> yes = true;
    const std::optional<bool> no = false;

    QTest::newRow("held: no command")
        << "/usr/lib/korvel/" << WakeClock::CanWake << yes << canWake + "\r\r" + held;
    QTest::newRow("missing: the command")
        << "/usr/lib/korvel/" << WakeClock::CanWake << no
        << canWake + "\r\r" + give + "/usr/lib/korvel/korvel-wake";
    QTest::newRow("no clock, held")
        << "/usr/lib/korvel/" << WakeClock::Absent << yes << noClock + "\r\r" + held;
    QTest::newRow("a clock that may not wake, missing")
        << "/opt/k/" << WakeClock::MayNotWake << no
        << mayNot + "\r\r" + give + "/opt/k/korvel-wake";
    QTest::newRow("unreadable: no command")
        << "/opt/k/" << WakeClock::CanWake << std::optional<bool>()
        << canWake + "\r\r" + unreadable;
    QTest::newRow("a folder with a blank and a quote: quoted for the shell")
        << "/home/a b/it's/" << WakeClock::CanWake << no
        << canWake + "\r\r" + give + "'/home/a b/it'\\''s/korvel-wake'";
}

void tst_WakeTimer::aboutFollowsTheFacts()
{
    QFETCH(QString, folder);
    QFETCH(WakeClock, clock);
    QFETCH(std::optional<bool>, helperMayWake);
    QFETCH(QString, text);
    QCOMPARE(wakeAboutText(folder, clock, helperMayWake), text);
}

QTEST_GUILESS_MAIN(tst_WakeTimer)
#include "tst_waketimer.moc"
