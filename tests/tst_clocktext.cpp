#include "alarm/clocktext.h"
#include "alarm/countdown.h"
#include "alarm/wakeup.h"
#include "platform/systemclock.h"
#include "platform/timetext.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QTime>

#include <optional>

class tst_ClockText : public QObject
{
    Q_OBJECT

private slots:
    void clockTextOfTimeText_data();
    void clockTextOfTimeText();
    void timeTextOfFormat_data();
    void timeTextOfFormat();
    void shortTimeTextOfRegion_data();
    void shortTimeTextOfRegion();
    void everyLocaleCanFire_data();
    void everyLocaleCanFire();
    void typedDesignator_data();
    void typedDesignator();
    void timeLocaleFromEnvironment_data();
    void timeLocaleFromEnvironment();
    void quickSettings_data();
    void quickSettings();
};

namespace {

double timeOfDay(int hour, int minute, int second, int msec = 0)
{
    return (((hour * 60 + minute) * 60 + second) * 1000 + msec) / 86400000.0;
}

TimeFormat twelveHour(bool leadingZero = false)
{
    return TimeFormat{true, leadingZero, QStringLiteral("AM"), QStringLiteral("PM")};
}

// The trigger's test, with the entry padded as arming pads it.
bool fires(const QString &clock, QString wakeTime)
{
    if (wakeTime.size() == 4) {
        wakeTime.prepend(QLatin1Char('0'));
    }
    return clock.left(5) == wakeTime.left(5);
}

// Sets the variables for one scope and puts back what was there before.
class ScopedVariable
{
public:
    ScopedVariable(const char *name, const QString &value) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name)) {
            m_saved = qgetenv(name);
        }
        qputenv(name, value.toLocal8Bit());
    }
    ~ScopedVariable()
    {
        if (m_saved) {
            qputenv(m_name, *m_saved);
        } else {
            qunsetenv(m_name);
        }
    }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    const char *m_name;
    std::optional<QByteArray> m_saved;
};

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
        << TimeFormat{false, false, {}, {}} << timeOfDay(7, 5, 33) << "7:05:33";
    QTest::newRow("12-hour PM") << twelveHour() << timeOfDay(19, 5, 33) << "7:05:33 PM";
    QTest::newRow("12-hour noon") << twelveHour() << timeOfDay(12, 0, 0) << "12:00:00 PM";
    QTest::newRow("12-hour midnight") << twelveHour() << timeOfDay(0, 40, 10) << "12:40:10 AM";
    QTest::newRow("12-hour leading zero")
        << twelveHour(true) << timeOfDay(7, 5, 33) << "07:05:33 AM";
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

// The clock box's text in the regions' own data: AM or PM on 12 hours, after the time or before
// it, and no change on 24 hours.
void tst_ClockText::shortTimeTextOfRegion_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<double>("time");
    QTest::addColumn<QString>("expected");

    const QList<std::tuple<const char *, int, int, const char *>> rows{
        {"en_US", 20, 13, "8:13 PM"}, {"en_US", 7, 30, "7:30 AM"},    {"en_US", 12, 5, "12:05 PM"},
        {"en_US", 0, 40, "12:40 AM"}, {"ko_KR", 20, 13, "오후 8:13"}, {"ko_KR", 7, 30, "오전 7:30"},
        {"de_DE", 20, 13, "20:13"},   {"de_DE", 7, 30, "07:30"},      {"en_GB", 7, 30, "07:30"},
        {"C", 20, 13, "20:13"}};
    for (const auto &[region, hour, minute, expected] : rows) {
        QTest::addRow("%s %02d:%02d", region, hour, minute)
            << QString::fromLatin1(region) << timeOfDay(hour, minute, 59)
            << QString::fromUtf8(expected);
    }
}

void tst_ClockText::shortTimeTextOfRegion()
{
    QFETCH(QString, region);
    QFETCH(double, time);
    QFETCH(QString, expected);
    const TimeFormat format = timeFormatFromLocale(QLocale(region));
    QCOMPARE(formatShortTimeText(time, format), expected);
    // The long text the typed time is compared with keeps its shape.
    QCOMPARE(clockText(formatTimeText(time, format)).size(), 5);
}

void tst_ClockText::everyLocaleCanFire_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("evening");

    QTest::newRow("en_US") << QLocale("en_US") << "7:30:15 PM";
    QTest::newRow("de_DE") << QLocale("de_DE") << "19:30:15";
    QTest::newRow("C") << QLocale::c() << "19:30:15";
    QTest::newRow("fi_FI, dots in the format") << QLocale("fi_FI") << "19:30:15";
    QTest::newRow("ja_JP, characters in the format") << QLocale("ja_JP") << "19:30:15";
    QTest::newRow("ar_EG, Arabic-Indic digits") << QLocale("ar_EG") << QStringLiteral("7:30:15 م");
    QTest::newRow("ko_KR, designator before the time")
        << QLocale("ko_KR") << QStringLiteral("7:30:15 오후");
    QTest::newRow("zh_HK, designator before the time without a blank")
        << QLocale("zh_HK") << QStringLiteral("7:30:15 下午");
    QTest::newRow("zh_TW, a day period for the designator")
        << QLocale("zh_TW") << QStringLiteral("7:30:15 下午");
    QTest::newRow("ff_Adlm_GM, designator outside the 16-bit range")
        << QLocale("ff_Adlm_GM") << QStringLiteral("7:30:15 \U0001E907\U0001E90E");

    for (const QLocale &locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                          QLocale::AnyTerritory)) {
        const QString tag = locale.name() + QLatin1Char(' ') + locale.bcp47Name();
        QTest::newRow(qPrintable(tag)) << locale << QString();
    }
}

// Whatever the region, a typed wake-up time can equal the clock, and the countdown's dial
// counts the hours the clock shows.
void tst_ClockText::everyLocaleCanFire()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, evening);

    // The region's own short text, which Qt writes itself, tells a 12-hour clock, except where
    // Qt writes the day period field "B" as a letter and the hours after it on 24 hours.
    const QString pm = locale.pmText();
    const bool dayPeriod = locale.timeFormat(QLocale::ShortFormat).contains(QLatin1Char('B'));
    const bool twelveHourRegion = !pm.isEmpty()
                                  && (dayPeriod
                                      || locale.toString(QTime(19, 30), QLocale::ShortFormat)
                                             .contains(pm, Qt::CaseInsensitive));
    const Dial dial = twelveHourRegion ? Dial::TwelveHour : Dial::TwentyFourHour;

    const TimeFormat format = timeFormatFromLocale(locale);
    static const QRegularExpression shape(
        QStringLiteral("^[0-9]{1,2}:[0-9]{2}:[0-9]{2}(?: (.+))?$"));
    for (const double time :
         {timeOfDay(0, 0, 0), timeOfDay(7, 30, 15), timeOfDay(12, 59, 59), timeOfDay(19, 30, 15)}) {
        const QString text = formatTimeText(time, format);
        const QRegularExpressionMatch match = shape.match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        if (twelveHourRegion) {
            QCOMPARE(match.captured(1), time < 0.5 ? locale.amText() : pm);
        } else {
            QVERIFY2(!match.hasCaptured(1), qPrintable(text));
        }
        QCOMPARE(dialOf(text), dial);
    }

    const QString morningText = formatTimeText(timeOfDay(7, 30, 15), format);
    const QString eveningText = formatTimeText(timeOfDay(19, 30, 15), format);
    if (!evening.isEmpty()) {
        QCOMPARE(eveningText, evening);
    }
    QCOMPARE(secondsLeft(morningText), 45);
    QCOMPARE(secondsLeft(eveningText), 45);

    const QString morningClock = clockText(morningText);
    const QString eveningClock = clockText(eveningText);
    QCOMPARE(morningClock, QStringLiteral("07:30"));
    QCOMPARE(eveningClock,
             dial == Dial::TwelveHour ? QStringLiteral("07:30") : QStringLiteral("19:30"));
    for (const QString &typed : {QStringLiteral("7:30"), QStringLiteral("07:30")}) {
        QVERIFY(fires(morningClock, typed));
        QCOMPARE(fires(eveningClock, typed), dial == Dial::TwelveHour);
    }
    QCOMPARE(fires(eveningClock, QStringLiteral("19:30")), dial == Dial::TwentyFourHour);

    // The region's own AM and PM, typed after the time, ring in their half of the day only.
    const ClockFace face = clockFaceOf(formatTimeText(timeOfDay(6, 0, 0), format),
                                       formatTimeText(timeOfDay(18, 0, 0), format));
    QCOMPARE(face.dial, dial);
    const QString am = locale.amText();
    for (const QString &designator : {am, pm}) {
        if (designator.isEmpty()) {
            continue;
        }
        const bool evening = designator == pm;
        for (const QString &typed :
             {QStringLiteral("7:30 ") + designator, QStringLiteral("07:30") + designator.toLower(),
              QStringLiteral("7:30:15 ") + designator.toUpper()}) {
            const std::optional<QString> armed = armedWakeTime(typed, face);
            if (dial == Dial::TwentyFourHour) {
                QVERIFY2(!armed, qPrintable(typed));
                continue;
            }
            QVERIFY2(armed, qPrintable(typed));
            QVERIFY2(armed->endsWith(QLatin1Char(' ') + designator), qPrintable(*armed));
            QCOMPARE(showsWakeMinute(eveningText, *armed, face), evening);
            QCOMPARE(showsWakeMinute(morningText, *armed, face), !evening);
        }
    }
}

void tst_ClockText::typedDesignator_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("armed");   // empty: refused
    QTest::addColumn<bool>("morning");    // rings at 07:30
    QTest::addColumn<bool>("evening");    // rings at 19:30
    QTest::addColumn<int>("minutesLeft"); // from 06:00:00 to the wake-up minute

    const QLocale us("en_US");
    const QLocale korea("ko_KR");
    const QLocale egypt("ar_EG");
    const QLocale taiwan("zh_TW");
    const QLocale germany("de_DE");
    QTest::newRow("en_US, PM") << us << "7:30 PM"
                               << "07:30 PM" << false << true << 13 * 60 + 29;
    QTest::newRow("en_US, pm, no blank") << us << "07:30pm"
                                         << "07:30 PM" << false << true << 13 * 60 + 29;
    QTest::newRow("en_US, AM") << us << "7:30 am"
                               << "07:30 AM" << true << false << 89;
    QTest::newRow("en_US, none: the next 7:30") << us << "7:30"
                                                << "07:30" << true << true << 89;
    QTest::newRow("en_US, other text") << us << "7:30 later"
                                       << "" << false << false << 0;
    QTest::newRow("en_US, another region's designator")
        << us << QStringLiteral("7:30 오후") << "" << false << false << 0;
    QTest::newRow("ko_KR, after the time")
        << korea << QStringLiteral("7:30 오후") << QStringLiteral("07:30 오후") << false << true
        << 13 * 60 + 29;
    QTest::newRow("ko_KR, no blank") << korea << QStringLiteral("7:30오전")
                                     << QStringLiteral("07:30 오전") << true << false << 89;
    QTest::newRow("ko_KR, before the time as the region writes it")
        << korea << QStringLiteral("오후 7:30") << "" << false << false << 0;
    QTest::newRow("ko_KR, English PM") << korea << "7:30 PM"
                                       << "" << false << false << 0;
    QTest::newRow("ar_EG, PM") << egypt << QStringLiteral("7:30 م") << QStringLiteral("07:30 م")
                               << false << true << 13 * 60 + 29;
    QTest::newRow("ar_EG, AM, no blank")
        << egypt << QStringLiteral("7:30ص") << QStringLiteral("07:30 ص") << true << false << 89;
    QTest::newRow("zh_TW, PM") << taiwan << QStringLiteral("7:30 下午")
                               << QStringLiteral("07:30 下午") << false << true << 13 * 60 + 29;
    QTest::newRow("zh_TW, AM, no blank") << taiwan << QStringLiteral("07:30上午")
                                         << QStringLiteral("07:30 上午") << true << false << 89;
    QTest::newRow("zh_TW, hour 19") << taiwan << "19:30"
                                    << "" << false << false << 0;
    QTest::newRow("de_DE, PM refused") << germany << "7:30 PM"
                                       << "" << false << false << 0;
    QTest::newRow("de_DE, pm refused") << germany << "19:30pm"
                                       << "" << false << false << 0;
    QTest::newRow("de_DE, evening") << germany << "19:30"
                                    << "19:30" << false << true << 13 * 60 + 29;
}

// With the clock's face read from its own texts, as the main window reads it.
void tst_ClockText::typedDesignator()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, armed);
    QFETCH(bool, morning);
    QFETCH(bool, evening);
    QFETCH(int, minutesLeft);

    const TimeFormat format = timeFormatFromLocale(locale);
    const auto text = [&](int hour, int minute) {
        return formatTimeText(timeOfDay(hour, minute, 0), format);
    };
    const ClockFace face = clockFaceOf(text(6, 0), text(18, 0));
    const std::optional<QString> armedAs = armedWakeTime(typed, face);
    QCOMPARE(armedAs.value_or(QString()), armed);
    if (!armedAs) {
        return;
    }
    QCOMPARE(showsWakeMinute(text(7, 30), *armedAs, face), morning);
    QCOMPARE(showsWakeMinute(text(19, 30), *armedAs, face), evening);
    QVERIFY(!showsWakeMinute(text(7, 31), *armedAs, face));
    QCOMPARE(wakeCountdown(text(6, 0), *armedAs, face).total, minutesLeft);
}

void tst_ClockText::timeLocaleFromEnvironment_data()
{
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcTime");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("evening");

    QTest::newRow("LC_TIME over LANG") << ""
                                       << "en_US.UTF-8"
                                       << "C"
                                       << "en_US.UTF-8"
                                       << "7:30:15 PM";
    QTest::newRow("LC_TIME of C over a 12-hour LANG") << ""
                                                      << "C"
                                                      << "en_US.UTF-8"
                                                      << "C"
                                                      << "19:30:15";
    QTest::newRow("LC_ALL over both") << "de_DE.UTF-8"
                                      << "en_US.UTF-8"
                                      << "en_US.UTF-8"
                                      << "de_DE.UTF-8"
                                      << "19:30:15";
    QTest::newRow("LC_ALL over LANG") << "en_US.utf8"
                                      << ""
                                      << "de_DE.UTF-8"
                                      << "en_US.utf8"
                                      << "7:30:15 PM";
    QTest::newRow("LANG alone") << ""
                                << ""
                                << "ko_KR.UTF-8"
                                << "ko_KR.UTF-8" << QStringLiteral("7:30:15 오후");
    QTest::newRow("POSIX") << ""
                           << ""
                           << "POSIX"
                           << "POSIX"
                           << "19:30:15";
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << "C"
                                 << "19:30:15";
}

// The table is checked twice: as a choice of names, and through the clock Korvel reads.
void tst_ClockText::timeLocaleFromEnvironment()
{
    QFETCH(QString, lcAll);
    QFETCH(QString, lcTime);
    QFETCH(QString, lang);
    QFETCH(QString, name);
    QFETCH(QString, evening);

    QCOMPARE(timeLocaleName(lcAll, lcTime, lang), name);

    const ScopedVariable all("LC_ALL", lcAll);
    const ScopedVariable time("LC_TIME", lcTime);
    const ScopedVariable language("LANG", lang);
    QCOMPARE(SystemClock().timeText(timeOfDay(19, 30, 15)), evening);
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
