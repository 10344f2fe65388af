#include "alarm/clocktext.h"
#include "alarm/countdown.h"
#include "alarm/spoken.h"

#include <QRegularExpression>
#include <QTest>

class tst_Countdown : public QObject
{
    Q_OBJECT

private slots:
    void fieldValueReadsLikeTheIntegerConversion_data();
    void fieldValueReadsLikeTheIntegerConversion();
    void dialFollowsTheDesignator_data();
    void dialFollowsTheDesignator();
    void countdownOfTimeText_data();
    void countdownOfTimeText();
    void validTimesCountToTheNextWakeUpMinute_data();
    void validTimesCountToTheNextWakeUpMinute();
    void junkWakeUpTimesKeepTheBarValid_data();
    void junkWakeUpTimesKeepTheBarValid();
    void secondsLeftOfTimeText_data();
    void secondsLeftOfTimeText();
    void countdownTextPadding_data();
    void countdownTextPadding();
    void timeLeftInWords_data();
    void timeLeftInWords();
    void wordsSayTheWholeMinutesTheDigitsShow();
    void indicatorNames_data();
    void indicatorNames();
};

Q_DECLARE_METATYPE(Dial)

namespace {

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString hhmm(int hours, int minutes)
{
    return twoDigits(hours) + QLatin1Char(':') + twoDigits(minutes);
}

} // namespace

void tst_Countdown::fieldValueReadsLikeTheIntegerConversion_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("expected");

    QTest::newRow("leading zero") << "07" << 7;
    QTest::newRow("two digits") << "59" << 59;
    QTest::newRow("hexadecimal") << "$A" << 10;
    QTest::newRow("hexadecimal, lower case") << "$f" << 15;
    QTest::newRow("hexadecimal, longer") << "$1F" << 31;
    QTest::newRow("dollar and no hexadecimal digit") << "$G" << 0;
    QTest::newRow("dollar alone") << "$" << 0;
    QTest::newRow("minus") << "-5" << -5;
    QTest::newRow("plus") << "+7" << 7;
    QTest::newRow("blank, then minus") << " -5" << -5;
    QTest::newRow("sign alone") << "-" << 0;
    QTest::newRow("sign, then junk") << "-x" << 0;
    QTest::newRow("read in part drops the sign") << "-5x" << 5;
    QTest::newRow("sign, then dollar") << "-$5" << 0;
    QTest::newRow("dollar, then sign") << "$-5" << 0;
    QTest::newRow("blank between sign and digit") << "- 5" << 0;
    QTest::newRow("digit, then junk") << "5x" << 5;
    QTest::newRow("hexadecimal letter in a decimal field") << "1A" << 1;
    QTest::newRow("digit, then blank") << "7 " << 7;
    QTest::newRow("blank, then digit") << " 7" << 7;
    QTest::newRow("blanks only") << "  " << 0;
    QTest::newRow("letters") << "ab" << 0;
    QTest::newRow("colon first") << ":3" << 0;
    QTest::newRow("empty") << "" << 0;
}

void tst_Countdown::fieldValueReadsLikeTheIntegerConversion()
{
    QFETCH(QString, field);
    QFETCH(int, expected);
    QCOMPARE(fieldValue(field), expected);
}

void tst_Countdown::dialFollowsTheDesignator_data()
{
    QTest::addColumn<QString>("timeText");
    QTest::addColumn<Dial>("expected");

    QTest::newRow("PM after the time") << "7:05:33 PM" << Dial::TwelveHour;
    QTest::newRow("AM, midnight hour") << "12:40:10 AM" << Dial::TwelveHour;
    QTest::newRow("designator first") << "PM 7:05:33" << Dial::TwelveHour;
    QTest::newRow("regional designator") << "7:05:33 nachm." << Dial::TwelveHour;
    QTest::newRow("designator outside the 16-bit range")
        << QStringLiteral("7:05:33 \U0001E907\U0001E90E") << Dial::TwelveHour;
    QTest::newRow("24-hour, evening") << "17:05:33" << Dial::TwentyFourHour;
    QTest::newRow("24-hour, no leading zero") << "7:05:33" << Dial::TwentyFourHour;
    QTest::newRow("empty") << "" << Dial::TwentyFourHour;
}

void tst_Countdown::dialFollowsTheDesignator()
{
    QFETCH(QString, timeText);
    QFETCH(Dial, expected);
    QCOMPARE(dialOf(timeText), expected);
}

// The whole countdown stage as the tick computes it: clock text, dial and seconds all come
// from one time text.
void tst_Countdown::countdownOfTimeText_data()
{
    QTest::addColumn<QString>("timeText");
    QTest::addColumn<QString>("wakeTime");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("panel");

    QTest::newRow("12h: twenty minutes ahead") << "7:10:15 AM"
                                               << "07:30" << 0 << 19 << "00:19:45";
    QTest::newRow("12h: minute borrows from the hour") << "7:40:15 AM"
                                                       << "08:30" << 0 << 49 << "00:49:45";
    QTest::newRow("12h: full minute reads 60") << "7:30:00 AM"
                                               << "08:30" << 0 << 59 << "00:59:60";
    QTest::newRow("12h: hours run round the dial") << "10:00:30 AM"
                                                   << "09:30" << 11 << 29 << "11:29:30";
    QTest::newRow("12h: borrow turns 1 into 12") << "12:50:20 PM"
                                                 << "01:10" << 0 << 19 << "00:19:40";
    QTest::newRow("12h: afternoon for the evening") << "5:05:00 PM"
                                                    << "07:30" << 2 << 24 << "02:24:60";
    QTest::newRow("12h: during the wake-up minute") << "7:30:10 AM"
                                                    << "07:30" << 11 << 59 << "11:59:50";
    QTest::newRow("12h: wake-up hour 00 is 12") << "7:10:15 AM"
                                                << "00:30" << 5 << 19 << "05:19:45";
    QTest::newRow("12h: wake-up hour 00 borrows, an hour before")
        << "11:40:00 AM"
        << "00:30" << 0 << 49 << "00:49:60";
    QTest::newRow("12h: wake-up hour 00 borrows past zero") << "12:40:00 PM"
                                                            << "00:30" << 11 << 49 << "11:49:60";
    QTest::newRow("12h: negative wake-up hour") << "7:10:15 AM"
                                                << "-9:30" << 8 << 19 << "08:19:45";

    QTest::newRow("24h: evening for the morning") << "17:05:00"
                                                  << "07:30" << 14 << 24 << "14:24:60";
    QTest::newRow("24h: night for the morning, minute borrows")
        << "20:00:45"
        << "07:00" << 10 << 59 << "10:59:15";
    QTest::newRow("24h: same morning") << "07:10:15"
                                       << "07:30" << 0 << 19 << "00:19:45";
    QTest::newRow("24h: borrow turns 00 into 23") << "23:40:15"
                                                  << "00:30" << 0 << 49 << "00:49:45";
    QTest::newRow("24h: borrow turns 00 into 23, at midday") << "12:40:00"
                                                             << "00:30" << 11 << 49 << "11:49:60";
    QTest::newRow("24h: just past the wake-up minute") << "00:40:00"
                                                       << "00:30" << 23 << 49 << "23:49:60";
    QTest::newRow("24h: borrow turns 1 into 0, not 12") << "00:50:20"
                                                        << "01:10" << 0 << 19 << "00:19:40";
    QTest::newRow("24h: late evening for past midnight") << "23:10:00"
                                                         << "00:30" << 1 << 19 << "01:19:60";
    QTest::newRow("24h: during the wake-up minute") << "07:30:10"
                                                    << "07:30" << 23 << 59 << "23:59:50";

    QTest::newRow("hexadecimal fields") << "07:10:15"
                                        << "$A:$F" << 3 << 4 << "03:04:45";
    QTest::newRow("hexadecimal hour without digits") << "07:10:15"
                                                     << "$G:30" << 17 << 19 << "17:19:45";
    QTest::newRow("letters for both fields") << "07:10:15"
                                             << "ab:cd" << 16 << 49 << "16:49:45";
    QTest::newRow("signed fields") << "07:10:15"
                                   << "+8:+5" << 0 << 54 << "00:54:45";
    QTest::newRow("blank-led fields") << "07:10:15"
                                      << " 8: 5" << 0 << 54 << "00:54:45";
    QTest::newRow("hour with trailing junk") << "07:10:15"
                                             << "8x:30" << 1 << 19 << "01:19:45";
    QTest::newRow("no minute field") << "07:10:15"
                                     << "08" << 0 << 49 << "00:49:45";
    QTest::newRow("minute past 59 shows as read") << "07:10:15"
                                                  << "07:99" << 0 << 88 << "00:88:45";
    QTest::newRow("negative minute") << "07:59:00"
                                     << "08:-9" << 23 << 51 << "23:51:60";
}

void tst_Countdown::countdownOfTimeText()
{
    QFETCH(QString, timeText);
    QFETCH(QString, wakeTime);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(QString, panel);

    const Countdown left = countdown(clockText(timeText), wakeTime, dialOf(timeText));
    QCOMPARE(left.hours, hours);
    QCOMPARE(left.minutes, minutes);
    // The bar's range is 0 ... total + 1, so the total is what the bar shows.
    QCOMPARE(left.total, hours * 60 + minutes);
    QCOMPARE(countdownText(left.hours, left.minutes, secondsLeft(timeText)), panel);
}

void tst_Countdown::validTimesCountToTheNextWakeUpMinute_data()
{
    QTest::addColumn<Dial>("dial");
    QTest::newRow("12-hour dial") << Dial::TwelveHour;
    QTest::newRow("24-hour dial") << Dial::TwentyFourHour;
}

// For every clock time and every wake-up hour: the time left is the minutes up to the next
// wake-up minute, less the one running; the wake-up minute itself is a whole dial away.
void tst_Countdown::validTimesCountToTheNextWakeUpMinute()
{
    QFETCH(Dial, dial);
    const bool twelve = dial == Dial::TwelveHour;
    const int dialMinutes = twelve ? 12 * 60 : 24 * 60;
    const int firstHour = twelve ? 1 : 0;
    const int lastHour = twelve ? 12 : 23;

    int checked = 0;
    for (int ch = firstHour; ch <= lastHour; ++ch) {
        for (int cm = 0; cm < 60; ++cm) {
            const QString clock = hhmm(ch, cm);
            for (int wh = 0; wh <= lastHour; ++wh) {
                for (const int wm : {0, 1, 29, 30, 58, 59}) {
                    const int now = ch * 60 + cm;
                    const int wake = wh * 60 + wm;
                    const int expected =
                        ((wake - now - 1) % dialMinutes + dialMinutes) % dialMinutes;
                    const Countdown left = countdown(clock, hhmm(wh, wm), dial);
                    if (left.total != expected || left.hours != expected / 60
                        || left.minutes != expected % 60) {
                        QFAIL(qPrintable(QStringLiteral("%1 for %2 gives %3:%4 (%5), expected %6")
                                             .arg(clock, hhmm(wh, wm))
                                             .arg(left.hours)
                                             .arg(left.minutes)
                                             .arg(left.total)
                                             .arg(expected)));
                    }
                    ++checked;
                }
            }
        }
    }
    QVERIFY(checked > 0);
}

void tst_Countdown::junkWakeUpTimesKeepTheBarValid_data()
{
    validTimesCountToTheNextWakeUpMinute_data();
}

// Whatever the wake-up fields read as, the total is never negative (the bar's lower bound
// stays below its upper one) and the panel shows hours and minutes that add up to it.
void tst_Countdown::junkWakeUpTimesKeepTheBarValid()
{
    QFETCH(Dial, dial);
    const bool twelve = dial == Dial::TwelveHour;
    const QStringList fields{"00", "-9", "-1", "+9", "$F", "$", "99", "x", " ", "-", ""};

    for (int ch = twelve ? 1 : 0; ch <= (twelve ? 12 : 23); ++ch) {
        for (const int cm : {0, 1, 30, 58, 59}) {
            const QString clock = hhmm(ch, cm);
            for (const QString &hour : fields) {
                for (const QString &minute : fields) {
                    const QString wake = hour + QLatin1Char(':') + minute;
                    const Countdown left = countdown(clock, wake, dial);
                    const QString what = clock + QLatin1String(" for ") + wake;
                    QVERIFY2(left.total >= 0, qPrintable(what));
                    QVERIFY2(left.hours >= 0 && left.minutes >= 0, qPrintable(what));
                    QVERIFY2(left.total == left.hours * 60 + left.minutes, qPrintable(what));
                }
            }
        }
    }
}

void tst_Countdown::secondsLeftOfTimeText_data()
{
    QTest::addColumn<QString>("timeText");
    QTest::addColumn<int>("expected");

    QTest::newRow("24-hour") << "07:10:15" << 45;
    QTest::newRow("full minute reads 60") << "07:30:00" << 60;
    QTest::newRow("last second") << "07:30:59" << 1;
    QTest::newRow("12-hour, seconds' colon at position 5") << "7:10:15 AM" << 45;
    QTest::newRow("12-hour, two-digit hour") << "12:40:10 AM" << 50;
    QTest::newRow("colon at position 4 is passed over") << "7:1:23:45" << 15;
    QTest::newRow("junk seconds read as 0") << "07:10:x5" << 60;
    // The seconds cannot be found: the panel reads as at a full minute.
    QTest::newRow("no seconds") << "07:10" << 60;
    QTest::newRow("colon only at position 4") << "7:1:23" << 60;
    QTest::newRow("empty") << "" << 60;
}

void tst_Countdown::secondsLeftOfTimeText()
{
    QFETCH(QString, timeText);
    QFETCH(int, expected);
    QCOMPARE(secondsLeft(timeText), expected);
}

void tst_Countdown::countdownTextPadding_data()
{
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("expected");

    QTest::newRow("all padded") << 5 << 3 << 7 << "05:03:07";
    QTest::newRow("zero hours") << 0 << 19 << 45 << "00:19:45";
    QTest::newRow("two digits each") << 14 << 24 << 60 << "14:24:60";
    QTest::newRow("one second") << 0 << 0 << 1 << "00:00:01";
    QTest::newRow("three digits stay whole") << 123 << 88 << 60 << "123:88:60";
}

void tst_Countdown::countdownTextPadding()
{
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(QString, expected);
    QCOMPARE(countdownText(hours, minutes, seconds), expected);
}

void tst_Countdown::timeLeftInWords_data()
{
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("expected");

    QTest::newRow("hours and minutes") << 4 << 49 << 30 << "4 hours 49 minutes left";
    QTest::newRow("minutes only") << 0 << 19 << 45 << "19 minutes left";
    QTest::newRow("one of each") << 1 << 1 << 1 << "1 hour 1 minute left";
    QTest::newRow("whole hours") << 2 << 0 << 5 << "2 hours left";
    QTest::newRow("full minute counts whole") << 0 << 4 << 60 << "5 minutes left";
    QTest::newRow("full minute makes the hour") << 0 << 59 << 60 << "1 hour left";
    QTest::newRow("full minute after an hour") << 1 << 0 << 60 << "1 hour 1 minute left";
    QTest::newRow("last minute, full") << 0 << 0 << 60 << "1 minute left";
    QTest::newRow("last seconds") << 0 << 0 << 59 << "less than a minute left";
    QTest::newRow("last second") << 0 << 0 << 1 << "less than a minute left";
    QTest::newRow("a whole 24-hour dial") << 23 << 59 << 60 << "24 hours left";
}

void tst_Countdown::timeLeftInWords()
{
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(QString, expected);
    QCOMPARE(::timeLeftInWords(hours, minutes, seconds), expected);
}

// Over a whole dial, the words read back as the whole minutes the digits stand for, and change
// only when those do: once a minute, never twice in one.
void tst_Countdown::wordsSayTheWholeMinutesTheDigitsShow()
{
    const QRegularExpression words(QStringLiteral(
        "^(?:(\\d+) hours? ?)?(?:(\\d+) minutes?)? left$|^less than a minute left$"));
    QString previous;
    int changes = 0;
    for (int left = 24 * 3600; left >= 1; --left) {
        // The panel's digits for `left` seconds: the seconds run from 60 down to 1.
        const int seconds = (left - 1) % 60 + 1;
        const int minutes = (left - seconds) / 60;
        const QString said = ::timeLeftInWords(minutes / 60, minutes % 60, seconds);
        const QRegularExpressionMatch match = words.match(said);
        QVERIFY2(match.hasMatch(), qPrintable(said));
        const int heard = match.captured(1).toInt() * 60 + match.captured(2).toInt();
        QCOMPARE(heard, left / 60);
        if (said != previous) {
            ++changes;
            QVERIFY2(left == 24 * 3600 || left % 60 == 59, qPrintable(said));
        }
        previous = said;
    }
    QCOMPARE(changes, 24 * 60 + 1);
}

void tst_Countdown::indicatorNames_data()
{
    QTest::addColumn<QString>("wakeTime");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("rang");
    QTest::newRow("clock text") << "07:30"
                                << "Alarm set for 07:30"
                                << "Alarm rang at 07:30";
    QTest::newRow("seconds typed") << "07:30:00"
                                   << "Alarm set for 07:30"
                                   << "Alarm rang at 07:30";
}

void tst_Countdown::indicatorNames()
{
    QFETCH(QString, wakeTime);
    QFETCH(QString, set);
    QFETCH(QString, rang);
    QCOMPARE(alarmSetName(wakeTime), set);
    QCOMPARE(alarmRangName(wakeTime), rang);
}

QTEST_GUILESS_MAIN(tst_Countdown)
#include "tst_countdown.moc"
