#include "alarm/clocktext.h"
#include "platform/timetext.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>

class tst_ClockText : public QObject
{
    Q_OBJECT

private slots:
    void clockTextOfTimeText_data();
    void clockTextOfTimeText();
    void timeTextOfFormat_data();
    void timeTextOfFormat();
    void localeFormats_data();
    void localeFormats();
    void quickSettings_data();
    void quickSettings();
};

namespace {

double timeOfDay(int hour, int minute, int second, int msec = 0)
{
    return (((hour * 60 + minute) * 60 + second) * 1000 + msec) / 86400000.0;
}

TimeFormat twelveHour(bool leadingZero = false, bool designatorFirst = false)
{
    return TimeFormat{true, leadingZero, designatorFirst, QStringLiteral("AM"),
                      QStringLiteral("PM")};
}

} // namespace

void tst_ClockText::clockTextOfTimeText_data()
{
    QTest::addColumn<QString>("timeText");
    QTest::addColumn<QString>("expected");

    QTest::newRow("12-hour, no leading zero, PM") << "7:05:33 PM"
                                                  << "07:05";
    QTest::newRow("12-hour, midnight hour") << "12:40:10 AM"
                                            << "12:40";
    QTest::newRow("24-hour, morning") << "07:05:33"
                                      << "07:05";
    QTest::newRow("24-hour, evening") << "17:05:33"
                                      << "17:05";
    QTest::newRow("24-hour, no leading zero") << "7:05:33"
                                              << "07:05";
    QTest::newRow("designator first is cut as it stands") << "PM 7:05:33"
                                                          << "PM 7:";
    QTest::newRow("other separator gets no zero") << "7.05.33"
                                                  << "7.05.";
    QTest::newRow("short text") << "7:0"
                                << "07:0";
    QTest::newRow("shorter than five") << "123"
                                       << "123";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_ClockText::clockTextOfTimeText()
{
    QFETCH(QString, timeText);
    QFETCH(QString, expected);
    QCOMPARE(clockText(timeText), expected);
}

void tst_ClockText::timeTextOfFormat_data()
{
    QTest::addColumn<TimeFormat>("format");
    QTest::addColumn<double>("time");
    QTest::addColumn<QString>("expected");

    const TimeFormat twentyFour{};
    QTest::newRow("24-hour") << twentyFour << timeOfDay(17, 5, 33) << "17:05:33";
    QTest::newRow("24-hour, midnight") << twentyFour << timeOfDay(0, 0, 0) << "00:00:00";
    QTest::newRow("24-hour without zero")
        << TimeFormat{false, false, false, {}, {}} << timeOfDay(7, 5, 33) << "7:05:33";
    QTest::newRow("12-hour PM") << twelveHour() << timeOfDay(19, 5, 33) << "7:05:33 PM";
    QTest::newRow("12-hour noon") << twelveHour() << timeOfDay(12, 0, 0) << "12:00:00 PM";
    QTest::newRow("12-hour midnight") << twelveHour() << timeOfDay(0, 40, 10) << "12:40:10 AM";
    QTest::newRow("12-hour leading zero")
        << twelveHour(true) << timeOfDay(7, 5, 33) << "07:05:33 AM";
    QTest::newRow("designator first")
        << twelveHour(false, true) << timeOfDay(19, 5, 33) << "PM 7:05:33";
    QTest::newRow("milliseconds do not round up")
        << twentyFour << timeOfDay(7, 5, 59, 999) << "07:05:59";
    QTest::newRow("next day wraps") << twentyFour << 1.0 + timeOfDay(1, 30, 0) << "01:30:00";
}

void tst_ClockText::timeTextOfFormat()
{
    QFETCH(TimeFormat, format);
    QFETCH(double, time);
    QFETCH(QString, expected);
    QCOMPARE(formatTimeText(time, format), expected);
}

void tst_ClockText::localeFormats_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<QString>("afternoon");

    QTest::newRow("en_US") << "en_US" << true << "7:05:33 PM";
    QTest::newRow("de_DE") << "de_DE" << false << "19:05:33";
    QTest::newRow("C") << "C" << false << "19:05:33";
    QTest::newRow("fi_FI, dots in the format") << "fi_FI" << false << "19:05:33";
    QTest::newRow("ja_JP, characters in the format") << "ja_JP" << false << "19:05:33";
    QTest::newRow("ar_EG, Arabic-Indic digits") << "ar_EG" << true << QString();
}

// Whatever the locale, the text keeps the shape a typed wake-up time can equal.
void tst_ClockText::localeFormats()
{
    QFETCH(QString, locale);
    QFETCH(bool, twelveHour);
    QFETCH(QString, afternoon);

    const TimeFormat format = timeFormatFromLocale(QLocale(locale));
    QCOMPARE(format.twelveHour, twelveHour);

    static const QRegularExpression shape(
        QStringLiteral("^(?:(\\S+) )?([0-9]{1,2}):([0-9]{2}):([0-9]{2})(?: (\\S+))?$"));
    for (const double time : {timeOfDay(0, 0, 0), timeOfDay(7, 5, 33), timeOfDay(12, 59, 59),
                              timeOfDay(19, 5, 33), timeOfDay(23, 59, 59)}) {
        const QString text = formatTimeText(time, format);
        const QRegularExpressionMatch match = shape.match(text);
        QVERIFY2(match.hasMatch(), qPrintable(locale + QLatin1String(": ") + text));
        const bool hasDesignator = match.hasCaptured(1) || match.hasCaptured(5);
        QCOMPARE(hasDesignator, twelveHour);
        QVERIFY(clockText(text).size() == 5 || format.designatorFirst);
    }
    if (!afternoon.isEmpty()) {
        QCOMPARE(formatTimeText(timeOfDay(19, 5, 33), format), afternoon);
    }
}

void tst_ClockText::quickSettings_data()
{
    QTest::addColumn<double>("now");
    QTest::addColumn<double>("offset");
    QTest::addColumn<QString>("expected");

    QTest::newRow("in 1 hour reaches the next minute")
        << timeOfDay(10, 59, 50) << inOneHourOffset << "12:00";
    QTest::newRow("in 1 hour stays short of it")
        << timeOfDay(10, 59, 40) << inOneHourOffset << "11:59";
    QTest::newRow("in 2 hours past midnight")
        << timeOfDay(23, 30, 0) << inTwoHoursOffset << "01:30";
    QTest::newRow("in 2 hours in the morning") << timeOfDay(5, 0, 0) << inTwoHoursOffset << "07:00";
}

void tst_ClockText::quickSettings()
{
    QFETCH(double, now);
    QFETCH(double, offset);
    QFETCH(QString, expected);
    QCOMPARE(clockText(formatTimeText(now + offset, TimeFormat{})), expected);
}

QTEST_GUILESS_MAIN(tst_ClockText)
#include "tst_clocktext.moc"
