#include "alarm/wakeup.h"

#include <QTest>

Q_DECLARE_METATYPE(ClockFace)

namespace {

// A wall-clock reading on 15 January 2026, or days after it.
qint64 at(int hour, int minute, int second = 0, int day = 0)
{
    return wallClock(QDateTime(QDate(2026, 1, 15).addDays(day), QTime(hour, minute, second)));
}

const ClockFace twentyFour{};
const ClockFace twelve{Dial::TwelveHour, QStringLiteral("AM"), QStringLiteral("PM")};
// Designators of letters without case, one of them written with a no-break space.
const ClockFace spaced{Dial::TwelveHour, QStringLiteral("a.\u00a0m."),
                       QStringLiteral("p.\u00a0m.")};

} // namespace

class tst_WakeUp : public QObject
{
    Q_OBJECT

private slots:
    void faceOfTheClockTexts_data();
    void faceOfTheClockTexts();
    void armedWakeTime_data();
    void armedWakeTime();
    void wakeMinute_data();
    void wakeMinute();
    void wakeMinutePassed_data();
    void wakeMinutePassed();
    void passedMatchesAWalkOverEveryMinute_data();
    void passedMatchesAWalkOverEveryMinute();
    void showsWakeMinuteInItsHalf_data();
    void showsWakeMinuteInItsHalf();
    void countdownToAHalfOfTheDay_data();
    void countdownToAHalfOfTheDay();
    void wallClockFollowsTheShownTime();
};

void tst_WakeUp::faceOfTheClockTexts_data()
{
    QTest::addColumn<QString>("morning");
    QTest::addColumn<QString>("evening");
    QTest::addColumn<ClockFace>("face");

    QTest::newRow("24 hours") << "6:00:00"
                              << "18:00:00" << twentyFour;
    QTest::newRow("12 hours") << "6:00:00 AM"
                              << "6:00:00 PM" << twelve;
    QTest::newRow("designators with blanks") << QString::fromUtf8("06:00:00 a.\u00a0m.")
                                             << QString::fromUtf8("06:00:00 p.\u00a0m.") << spaced;
    QTest::newRow("Korean") << QString::fromUtf8("6:00:00 오전")
                            << QString::fromUtf8("6:00:00 오후")
                            << ClockFace{Dial::TwelveHour, QString::fromUtf8("오전"),
                                         QString::fromUtf8("오후")};
}

void tst_WakeUp::faceOfTheClockTexts()
{
    QFETCH(QString, morning);
    QFETCH(QString, evening);
    QFETCH(ClockFace, face);
    QCOMPARE(clockFaceOf(morning, evening), face);
}

void tst_WakeUp::armedWakeTime_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<ClockFace>("face");
    QTest::addColumn<QString>("armed"); // empty: the clock never shows it

    QTest::newRow("four characters padded") << "7:30" << twentyFour << "07:30";
    QTest::newRow("five characters kept") << "07:30" << twentyFour << "07:30";
    QTest::newRow("trailing blank dropped, then padded") << "7:30 " << twentyFour << "07:30";
    QTest::newRow("blanks around dropped") << "  07:30 " << twentyFour << "07:30";
    QTest::newRow("seconds kept") << "07:30:00" << twentyFour << "07:30:00";
    QTest::newRow("seconds, hour padded") << "7:30:00" << twelve << "07:30:00";
    QTest::newRow("seconds the clock never shows") << "07:30:60" << twentyFour << "";
    QTest::newRow("seconds of one digit") << "07:30:5" << twentyFour << "";
    QTest::newRow("four digits") << "0730" << twentyFour << "";
    QTest::newRow("three characters") << "730" << twentyFour << "";
    QTest::newRow("blanks only") << "   " << twentyFour << "";
    QTest::newRow("12-hour, PM after a blank") << "7:30 PM" << twelve << "07:30 PM";
    QTest::newRow("12-hour, AM") << "07:30 AM" << twelve << "07:30 AM";
    QTest::newRow("12-hour, lower case, no blank") << "7:30pm" << twelve << "07:30 PM";
    QTest::newRow("12-hour, mixed case, two blanks") << "7:30  aM" << twelve << "07:30 AM";
    QTest::newRow("12-hour, the clock's own text") << "7:30:00 PM" << twelve << "07:30:00 PM";
    QTest::newRow("12-hour, typed blank for the no-break space")
        << "7:30 P. M." << spaced << QString::fromUtf8("07:30 p.\u00a0m.");
    QTest::newRow("12-hour, other text") << "7:30 later" << twelve << "";
    QTest::newRow("12-hour, designator and more") << "7:30 PM!" << twelve << "";
    QTest::newRow("12-hour, part of a designator") << "7:30 P" << twelve << "";
    QTest::newRow("12-hour, designator first") << "PM 7:30" << twelve << "";
    QTest::newRow("12-hour, designator with hour 19") << "19:30 PM" << twelve << "";
    QTest::newRow("12-hour, designator with hour 00") << "00:30 AM" << twelve << "";
    QTest::newRow("24-hour, a designator") << "7:30 PM" << twentyFour << "";
    QTest::newRow("24-hour, other text") << "07:30 later" << twentyFour << "";
}

void tst_WakeUp::armedWakeTime()
{
    QFETCH(QString, entry);
    QFETCH(ClockFace, face);
    QFETCH(QString, armed);
    QCOMPARE(::armedWakeTime(entry, face).value_or(QString()), armed);
}

void tst_WakeUp::wakeMinute_data()
{
    QTest::addColumn<QString>("wakeTime");
    QTest::addColumn<ClockFace>("face");
    QTest::addColumn<int>("minute"); // -1: the clock never shows it
    QTest::addColumn<bool>("wholeDay");

    const int evening = 12 * 60;
    QTest::newRow("24-hour morning") << "07:30" << twentyFour << 7 * 60 + 30 << true;
    QTest::newRow("24-hour midnight") << "00:00" << twentyFour << 0 << true;
    QTest::newRow("24-hour last minute") << "23:59" << twentyFour << 23 * 60 + 59 << true;
    QTest::newRow("24-hour evening") << "19:30" << twentyFour << 19 * 60 + 30 << true;
    QTest::newRow("24-hour, hour 24") << "24:00" << twentyFour << -1 << true;
    QTest::newRow("12-hour morning") << "07:30" << twelve << 7 * 60 + 30 << false;
    QTest::newRow("12-hour twelve counts as zero") << "12:15" << twelve << 15 << false;
    QTest::newRow("12-hour eleven") << "11:59" << twelve << 11 * 60 + 59 << false;
    QTest::newRow("12-hour, hour 19") << "19:30" << twelve << -1 << false;
    QTest::newRow("12-hour, hour 00") << "00:30" << twelve << -1 << false;
    QTest::newRow("12-hour, AM") << "07:30 AM" << twelve << 7 * 60 + 30 << true;
    QTest::newRow("12-hour, PM") << "07:30 PM" << twelve << evening + 7 * 60 + 30 << true;
    QTest::newRow("12-hour, midnight hour") << "12:15 AM" << twelve << 15 << true;
    QTest::newRow("12-hour, noon hour") << "12:15 PM" << twelve << evening + 15 << true;
    QTest::newRow("12-hour, seconds and PM") << "11:59:30 PM" << twelve << 24 * 60 - 1 << true;
    QTest::newRow("minute 60") << "07:60" << twentyFour << -1 << true;
    QTest::newRow("dot for colon") << "07.30" << twentyFour << -1 << true;
    QTest::newRow("no colon") << "00730" << twentyFour << -1 << true;
    QTest::newRow("too short") << "730" << twentyFour << -1 << true;
    QTest::newRow("one-digit hour") << "7:30" << twentyFour << -1 << true;
    QTest::newRow("empty") << "" << twentyFour << -1 << true;
    QTest::newRow("blank in the hour") << " 7:30" << twentyFour << -1 << true;
    QTest::newRow("sign in the hour") << "+7:30" << twentyFour << -1 << true;
    QTest::newRow("hexadecimal hour") << "$7:30" << twentyFour << -1 << true;
    QTest::newRow("non-ASCII digits")
        << QString::fromUtf8("\u0660\u0667:30") << twentyFour << -1 << true;
    QTest::newRow("seconds after the clock text")
        << "07:30:59" << twentyFour << 7 * 60 + 30 << true;
    QTest::newRow("seconds the clock never shows") << "07:30:99" << twentyFour << -1 << true;
    QTest::newRow("text after the clock text") << "07:30 later" << twelve << -1 << false;
}

void tst_WakeUp::wakeMinute()
{
    QFETCH(QString, wakeTime);
    QFETCH(ClockFace, face);
    QFETCH(int, minute);
    QFETCH(bool, wholeDay);

    const std::optional<WakeMinute> found = ::wakeMinute(wakeTime, face);
    QCOMPARE(found.has_value(), minute >= 0);
    if (found) {
        QCOMPARE(found->minute, minute);
        QCOMPARE(found->dial, wholeDay ? Dial::TwentyFourHour : Dial::TwelveHour);
    }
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
    QTest::newRow("back by days") << at(7, 40, 0, 3) << at(7, 20) << "07:30" << false << false;
    QTest::newRow("standing still in it") << at(7, 30) << at(7, 30) << "07:30" << false << false;
    QTest::newRow("over midnight") << at(23, 50) << at(0, 50, 0, 1) << "00:10" << false << true;
    QTest::newRow("24-hour, a minute short of a day")
        << at(7, 40) << at(7, 39, 0, 1) << "07:30" << false << true;
    QTest::newRow("24-hour, a whole day")
        << at(7, 10) << at(7, 10, 0, 1) << "07:30" << false << true;
    QTest::newRow("24-hour, a weekend")
        << at(22, 0, 0, 1) << at(9, 0, 0, 3) << "07:00" << false << true;
    QTest::newRow("24-hour, weeks") << at(7, 10) << at(7, 0, 0, 30) << "07:30" << false << true;
    QTest::newRow("24-hour, 12 hours misses the evening")
        << at(7, 40) << at(7, 40) + 12 * hour << "07:30" << false << false;
    QTest::newRow("12-hour, 12 hours reach the evening")
        << at(7, 40) << at(7, 40) + 12 * hour - 1 << "07:30" << true << true;
    QTest::newRow("12-hour, the morning's time in the evening")
        << at(19, 10) << at(19, 40) << "07:30" << true << true;
    QTest::newRow("12-hour, twelve o'clock")
        << at(23, 50) << at(0, 20, 0, 1) << "12:15" << true << true;
    QTest::newRow("12-hour, a whole dial") << at(7, 10) << at(19, 10) << "07:30" << true << true;
    QTest::newRow("12-hour, a night's sleep past the morning")
        << at(20, 5) << at(8, 10, 0, 1) << "07:00" << true << true;
    QTest::newRow("12-hour, longer than the dial")
        << at(7, 10) << at(20, 10) << "07:30" << true << true;
    QTest::newRow("12-hour, PM: the morning's minute passes nothing")
        << at(7, 0) << at(8, 0) << "07:30 PM" << true << false;
    QTest::newRow("12-hour, PM: the evening's minute")
        << at(19, 0) << at(20, 0) << "07:30 PM" << true << true;
    QTest::newRow("12-hour, PM: a night over the morning's minute only")
        << at(20, 0) << at(19, 29, 0, 1) << "07:30 PM" << true << false;
    QTest::newRow("12-hour, AM: 12 hours from the evening's minute")
        << at(19, 20) << at(7, 20, 0, 1) << "07:30 AM" << true << false;
    QTest::newRow("12-hour, AM: a day")
        << at(7, 40) << at(7, 40, 0, 1) << "07:30 AM" << true << true;
}

void tst_WakeUp::wakeMinutePassed()
{
    QFETCH(qint64, previous);
    QFETCH(qint64, current);
    QFETCH(QString, wakeTime);
    QFETCH(bool, twelveHour);
    QFETCH(bool, passed);

    const std::optional<WakeMinute> wake = ::wakeMinute(wakeTime, twelveHour ? twelve : twentyFour);
    QVERIFY(wake);
    QCOMPARE(::wakeMinutePassed(previous, current, *wake), passed);
}

void tst_WakeUp::passedMatchesAWalkOverEveryMinute_data()
{
    QTest::addColumn<QString>("wakeTime");
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<QTime>("rings");           // in the day's 24 hours
    QTest::addColumn<bool>("everyTwelveHours"); // also at the same time in the other half

    QTest::newRow("24-hour") << "07:30" << false << QTime(7, 30) << false;
    QTest::newRow("24-hour, midnight") << "00:00" << false << QTime(0, 0) << false;
    QTest::newRow("12-hour") << "07:30" << true << QTime(7, 30) << true;
    QTest::newRow("12-hour, twelve o'clock") << "12:00" << true << QTime(0, 0) << true;
    QTest::newRow("12-hour, AM") << "07:30 AM" << true << QTime(7, 30) << false;
    QTest::newRow("12-hour, PM") << "07:30 PM" << true << QTime(19, 30) << false;
    QTest::newRow("12-hour, midnight") << "12:00 AM" << true << QTime(0, 0) << false;
    QTest::newRow("12-hour, noon") << "12:00 PM" << true << QTime(12, 0) << false;
}

// From readings spread over a day to readings up to two days later: passed exactly when one
// of the minutes walked through, both ends included, is a time the alarm rings at.
void tst_WakeUp::passedMatchesAWalkOverEveryMinute()
{
    QFETCH(QString, wakeTime);
    QFETCH(bool, twelveHour);
    QFETCH(QTime, rings);
    QFETCH(bool, everyTwelveHours);

    const std::optional<WakeMinute> wake = ::wakeMinute(wakeTime, twelveHour ? twelve : twentyFour);
    QVERIFY(wake);
    const auto ringsAt = [&](const QTime &time) {
        const int hour = everyTwelveHours ? time.hour() % 12 : time.hour();
        return time.minute() == rings.minute()
               && hour == (everyTwelveHours ? rings.hour() % 12 : rings.hour());
    };
    const int walk = 2 * 24 * 60;
    const QDateTime start(QDate(2026, 1, 15), QTime(0, 0, 20), Qt::UTC);
    for (int from = 0; from < 24 * 60; from += 37) {
        const QDateTime previous = start.addSecs(from * 60);
        bool reached = false;
        for (int minutes = 0; minutes <= walk; ++minutes) {
            reached = reached || ringsAt(previous.addSecs(minutes * 60).time());
            if (minutes % 7 != 0 && minutes > 30 && minutes < walk - 30) {
                continue; // every minute is walked; only some are asked
            }
            const QDateTime current = previous.addSecs(minutes * 60 + 13);
            if (::wakeMinutePassed(wallClock(previous), wallClock(current), *wake) != reached) {
                QFAIL(qPrintable(previous.toString(Qt::ISODate) + QStringLiteral(" to ")
                                 + current.toString(Qt::ISODate)));
            }
        }
    }
}

void tst_WakeUp::showsWakeMinuteInItsHalf_data()
{
    QTest::addColumn<QString>("timeText");
    QTest::addColumn<QString>("wakeTime");
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<bool>("shows");

    QTest::newRow("24-hour") << "7:30:15"
                             << "07:30" << false << true;
    QTest::newRow("24-hour, the evening") << "19:30:15"
                                          << "07:30" << false << false;
    QTest::newRow("12-hour, either half, morning") << "7:30:15 AM"
                                                   << "07:30" << true << true;
    QTest::newRow("12-hour, either half, evening") << "7:30:15 PM"
                                                   << "07:30" << true << true;
    QTest::newRow("12-hour, PM in the evening") << "7:30:15 PM"
                                                << "07:30 PM" << true << true;
    QTest::newRow("12-hour, PM in the morning") << "7:30:15 AM"
                                                << "07:30 PM" << true << false;
    QTest::newRow("12-hour, AM in the evening") << "7:30:15 PM"
                                                << "07:30 AM" << true << false;
    QTest::newRow("12-hour, AM with seconds typed") << "07:30:59 AM"
                                                    << "07:30:00 AM" << true << true;
    QTest::newRow("12-hour, another minute") << "7:31:00 PM"
                                             << "07:30 PM" << true << false;
}

void tst_WakeUp::showsWakeMinuteInItsHalf()
{
    QFETCH(QString, timeText);
    QFETCH(QString, wakeTime);
    QFETCH(bool, twelveHour);
    QFETCH(bool, shows);
    QCOMPARE(::showsWakeMinute(timeText, wakeTime, twelveHour ? twelve : twentyFour), shows);
}

void tst_WakeUp::countdownToAHalfOfTheDay_data()
{
    QTest::addColumn<QString>("timeText");
    QTest::addColumn<QString>("wakeTime");
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");

    QTest::newRow("PM from the morning") << "6:00:00 AM"
                                         << "07:30 PM" << true << 13 << 29;
    QTest::newRow("AM from the evening") << "7:40:10 PM"
                                         << "07:30 AM" << true << 11 << 49;
    QTest::newRow("AM from the morning, after it") << "10:00:30 AM"
                                                   << "09:30 AM" << true << 23 << 29;
    QTest::newRow("PM, minute borrows") << "7:40:15 AM"
                                        << "08:30 PM" << true << 12 << 49;
    QTest::newRow("AM, twelve o'clock from noon") << "12:50:20 PM"
                                                  << "12:10 AM" << true << 11 << 19;
    QTest::newRow("in the wake-up minute, a day round") << "7:30:00 PM"
                                                        << "07:30 PM" << true << 23 << 59;
    // Without a designator the dial counts as before.
    QTest::newRow("12-hour, either half") << "6:00:00 AM"
                                          << "07:30" << true << 1 << 29;
    QTest::newRow("24-hour") << "17:05:00"
                             << "07:30" << false << 14 << 24;
}

void tst_WakeUp::countdownToAHalfOfTheDay()
{
    QFETCH(QString, timeText);
    QFETCH(QString, wakeTime);
    QFETCH(bool, twelveHour);
    QFETCH(int, hours);
    QFETCH(int, minutes);

    const Countdown left = wakeCountdown(timeText, wakeTime, twelveHour ? twelve : twentyFour);
    QCOMPARE(left.hours, hours);
    QCOMPARE(left.minutes, minutes);
    QCOMPARE(left.total, hours * 60 + minutes);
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
