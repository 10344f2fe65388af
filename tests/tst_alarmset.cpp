/*
 * Checks how alarms are compared, numbered and picked as the next to ring, and how command-line
 * options become alarm commands or refusals. The cases build their alarms by hand and compare each
 * result with a value written out in full, so an expectation does not come from the code under
 * test. Where a slot has a twin ending in _data, Qt Test calls the twin first and then runs the
 * slot once per row, with the row's columns fetched by name. The clock faces and day sets shared
 * by the rows are constants, so no case depends on another having run.
 */
#include "alarm/alarmcommand.h"
#include "alarm/alarmset.h"

#include <QTest>

using Days = RepeatDays;

namespace {

const ClockFace twentyFour{Dial::TwentyFourHour, {}, {}};
// On this face a stored time carries its half of the day, as in "07:30 PM". A time without a mark
// stands for both halves unless a one-shot's ring settles which.
const ClockFace twelve{Dial::TwelveHour, QStringLiteral("AM"), QStringLiteral("PM")};

// Shares no day with the weekend set below, so rows that pair the two at one minute must expect no
// clash.
const Days weekdays{Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday};
const Days weekend{Qt::Saturday, Qt::Sunday};

// Monday 4 January 2027.
QDateTime onMonday(int hour, int minute)
{
    // UTC keeps the weekday and the clock time the same in whatever zone the tests run. No
    // daylight saving shifts addDays either: five days on from this Monday is Saturday the 9th.
    return QDateTime(QDate(2027, 1, 4), QTime(hour, minute), Qt::UTC);
}

// With the last two arguments left out, the alarm is on and has no ring moment. Empty days make it
// a one-shot, whose day can then come only from its ring. Label and song keep their defaults; a
// case that needs them sets them afterwards.
Alarm alarm(int number, const QString &wakeTime, const Days &days, const QDateTime &ring = {},
            bool on = true)
{
    Alarm made;
    made.number = number;
    made.wakeTime = wakeTime;
    made.days = days;
    made.ring = ring;
    made.on = on;
    return made;
}

} // namespace

// Qt Test finds its cases through the meta-object, so a new one must be a private slot, and a data
// slot must bear the exact name of its test plus _data.
class tst_AlarmSet : public QObject
{
    Q_OBJECT

private slots:
    void ringTogetherOverMinutesAndDays_data();
    void ringTogetherOverMinutesAndDays();
    void clashNamesAnotherAlarmThatIsOn();
    void nextToRingIsTheEarliestOnAlarm_data();
    void nextToRingIsTheEarliestOnAlarm();
    void newNumbersAreNeverReused();

    void parsesCommands_data();
    void parsesCommands();
    void refusesWithOneLine_data();
    void refusesWithOneLine();
    void daysWordsRoundTrip_data();
    void daysWordsRoundTrip();
    void listLinesKeepSixFields_data();
    void listLinesKeepSixFields();
};

void tst_AlarmSet::ringTogetherOverMinutesAndDays_data()
{
    // QFETCH looks a column up by this name and type at run time, so a change here must be made
    // there too.
    QTest::addColumn<Alarm>("first");
    QTest::addColumn<Alarm>("second");
    QTest::addColumn<ClockFace>("face");
    QTest::addColumn<bool>("together");

    // One shared day is enough: Monday is among the weekdays, though the sets differ.
    QTest::newRow("same minute, weekdays and Monday")
        << alarm(1, "06:30", weekdays) << alarm(2, "06:30", {Qt::Monday}) << twentyFour << true;
    QTest::newRow("same minute, weekdays and the weekend")
        << alarm(1, "06:30", weekdays) << alarm(2, "06:30", weekend) << twentyFour << false;
    QTest::newRow("ten minutes apart, same days")
        << alarm(1, "06:30", weekdays) << alarm(2, "06:40", weekdays) << twentyFour << false;
    QTest::newRow("seconds do not make another minute")
        << alarm(1, "06:30", weekdays) << alarm(2, "06:30:45", weekdays) << twentyFour << true;
    // The one-shot has no days of its own; its ring falls on a Monday, which is one of the
    // weekdays.
    QTest::newRow("one-shot on a Monday, weekdays")
        << alarm(1, "06:30", {}, onMonday(6, 30)) << alarm(2, "06:30", weekdays) << twentyFour
        << true;
    QTest::newRow("one-shot on a Monday, the weekend")
        << alarm(1, "06:30", {}, onMonday(6, 30)) << alarm(2, "06:30", weekend) << twentyFour
        << false;
    QTest::newRow("two one-shots on the same day")
        << alarm(1, "06:30", {}, onMonday(6, 30)) << alarm(2, "06:30", {}, onMonday(6, 30))
        << twentyFour << true;
    // The minute matches, but one rings on Monday and the other on Tuesday.
    QTest::newRow("two one-shots on different days")
        << alarm(1, "06:30", {}, onMonday(6, 30))
        << alarm(2, "06:30", {}, onMonday(6, 30).addDays(1)) << twentyFour << false;
    // With neither days nor a ring, nothing says when it rings, so even an alarm for Sunday alone
    // must count as a clash.
    QTest::newRow("a one-shot without its ring may ring any day")
        << alarm(1, "06:30", {}) << alarm(2, "06:30", {Qt::Sunday}) << twentyFour << true;
    // Without a mark, "07:30" means 07:30 and 19:30 on this dial, and the second alarm rings at
    // 19:30.
    QTest::newRow("12-hour dial rings in both halves")
        << alarm(1, "07:30", weekdays) << alarm(2, "07:30 PM", weekdays) << twelve << true;
    QTest::newRow("morning and evening apart")
        << alarm(1, "07:30 AM", weekdays) << alarm(2, "07:30 PM", weekdays) << twelve << false;
    // Here the ring at 19:30 settles the unmarked "07:30" as evening, so it stays clear of 07:30
    // in the morning although both ring on a Monday.
    QTest::newRow("one-shot on the dial's evening half, a morning alarm")
        << alarm(1, "07:30", {}, onMonday(19, 30)) << alarm(2, "07:30 AM", weekdays) << twelve
        << false;
    // Equal text and equal days are not enough: both times must first be ones the face can show.
    QTest::newRow("a time the clock never shows clashes with nothing")
        << alarm(1, "25:00", weekdays) << alarm(2, "25:00", weekdays) << twentyFour << false;
}

void tst_AlarmSet::ringTogetherOverMinutesAndDays()
{
    QFETCH(Alarm, first);
    QFETCH(Alarm, second);
    QFETCH(ClockFace, face);
    QFETCH(bool, together);

    // The answer must not depend on which alarm comes first, so each row is tried both ways and
    // needs listing only once.
    QCOMPARE(ringTogether(first, second, face), together);
    QCOMPARE(ringTogether(second, first, face), together);
}

void tst_AlarmSet::clashNamesAnotherAlarmThatIsOn()
{
    // Matches the new alarm in minute and day and stands first in the list, so only its being off
    // can keep it from being the answer.
    Alarm off = alarm(1, "06:30", weekdays, {}, false);
    Alarm weekend630 = alarm(2, "06:30", weekend);
    Alarm weekday630 = alarm(3, "06:30", weekdays);
    weekday630.label = QStringLiteral("Work");
    const QList<Alarm> alarms = {off, weekend630, weekday630};

    // Number 4 is not in the list, as for an alarm about to be added. Alarm 1 is off and alarm 2
    // rings on other days, which leaves 3.
    const std::optional<Alarm> clash =
        clashingAlarm(alarm(4, "06:30", {Qt::Monday}), alarms, twentyFour);
    // A failed QVERIFY leaves the function, so the lines below read the optional only when it
    // holds an alarm.
    QVERIFY(clash);
    QCOMPARE(clash->number, 3);
    QCOMPARE(clash->label, QStringLiteral("Work"));
    // An alarm never clashes with itself, as when it is changed in place.
    QVERIFY(!clashingAlarm(weekday630, alarms, twentyFour));
    // One minute later on the same day is already free.
    QVERIFY(!clashingAlarm(alarm(4, "06:31", {Qt::Monday}), alarms, twentyFour));
}

void tst_AlarmSet::nextToRingIsTheEarliestOnAlarm_data()
{
    QTest::addColumn<QList<Alarm>>("alarms");
    QTest::addColumn<int>("next");

    QTest::newRow("none") << QList<Alarm>{} << 0;
    // The ring moment is set, so it is the switch alone that rules this alarm out.
    QTest::newRow("all off") << QList<Alarm>{alarm(1, "06:30", {}, onMonday(6, 30), false)} << 0;
    // The later alarm comes first in the list: Saturday the 9th at 09:00 against Monday the 4th at
    // 06:30. Taking the first entry would give 1.
    QTest::newRow("earliest of two")
        << QList<Alarm>{alarm(1, "09:00", weekend, onMonday(9, 0).addDays(5)),
                        alarm(2, "06:30", weekdays, onMonday(6, 30))}
        << 2;
    QTest::newRow("an earlier alarm that is off does not count")
        << QList<Alarm>{alarm(1, "06:00", {}, onMonday(6, 0), false),
                        alarm(2, "06:30", weekdays, onMonday(6, 30))}
        << 2;
    // Alarm 1 is on but its ring is a null date-time, which must be passed over and not taken for
    // the earliest.
    QTest::newRow("one the clock never shows has no ring")
        << QList<Alarm>{alarm(1, "25:00", {}, {}), alarm(2, "06:30", {}, onMonday(6, 30))} << 2;
    // The higher number is listed first, so the tie must be settled by number and not by position.
    QTest::newRow("the same moment: the lower number")
        << QList<Alarm>{alarm(3, "06:30", {}, onMonday(6, 30)),
                        alarm(2, "06:30", {}, onMonday(6, 30))}
        << 2;
}

void tst_AlarmSet::nextToRingIsTheEarliestOnAlarm()
{
    QFETCH(QList<Alarm>, alarms);
    QFETCH(int, next);

    const std::optional<Alarm> found = nextToRing(alarms);
    // 0 stands for no alarm in the rows; it cannot be mistaken for one, as numbering starts at 1.
    QCOMPARE(found ? found->number : 0, next);
}

// The new number is one past the highest in the list, not the first gap: 1 and 3 give 4, where
// filling the gap would give 2.
void tst_AlarmSet::newNumbersAreNeverReused()
{
    QCOMPARE(nextAlarmNumber({}), 1);
    // The alarm 2 was removed: 2 is not given again while 3 exists.
    QCOMPARE(nextAlarmNumber({alarm(1, "06:30", {}), alarm(3, "07:00", {})}), 4);
}

void tst_AlarmSet::parsesCommands_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<ClockFace>("face");
    QTest::addColumn<AlarmCommand>("command");

    // The values stand in the order time, days, song, label, snooze. Song and label are both
    // strings, so swapping them would still compile.
    AddAlarm plain{QStringLiteral("06:30"), {}, {}, {}, 0};
    QTest::newRow("add, once by default")
        << QStringList{"--add-alarm", "06:30"} << twentyFour << AlarmCommand(plain);
    // The hour typed with one digit must come out padded, equal to the row above.
    QTest::newRow("add with =") << QStringList{"--add-alarm=6:30"} << twentyFour
                                << AlarmCommand(plain);
    AddAlarm full{QStringLiteral("19:05"),
                  {Qt::Monday, Qt::Wednesday, Qt::Friday},
                  QStringLiteral("/music/a b.mp3"),
                  QStringLiteral("Gym -- early"),
                  10};
    // Day names are taken in any case, and each list entry is one argument, so the spaces and the
    // "--" inside the label stay part of its value.
    QTest::newRow("add with every detail")
        << QStringList{"--add-alarm",    "19:05",   "--days",       "Mon,WED,fri", "--song",
                       "/music/a b.mp3", "--label", "Gym -- early", "--snooze",    "10"}
        << twentyFour << AlarmCommand(full);
    // The time is stored in the face's own form, not as typed: 19 less 12 gives 07 PM.
    QTest::newRow("24 hours on a 12-hour clock")
        << QStringList{"--add-alarm", "19:05"} << twelve
        << AlarmCommand(AddAlarm{QStringLiteral("07:05 PM"), {}, {}, {}, 0});
    // Hour 0 is shown as 12 on this dial, so 00:15 becomes 12:15 AM.
    QTest::newRow("midnight on a 12-hour clock")
        << QStringList{"--add-alarm", "00:15"} << twelve
        << AlarmCommand(AddAlarm{QStringLiteral("12:15 AM"), {}, {}, {}, 0});
    QTest::newRow("the region's own form")
        << QStringList{"--add-alarm", "7:05pm"} << twelve
        << AlarmCommand(AddAlarm{QStringLiteral("07:05 PM"), {}, {}, {}, 0});
    // A snooze given as 0 yields the same command as no snooze at all.
    QTest::newRow("daily, snooze 0")
        << QStringList{"--add-alarm", "06:30", "--days", "daily", "--snooze", "0"} << twentyFour
        << AlarmCommand(AddAlarm{QStringLiteral("06:30"),
                                 {Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday,
                                  Qt::Saturday, Qt::Sunday},
                                 {},
                                 {},
                                 0});
    QTest::newRow("weekdays") << QStringList{"--add-alarm", "06:30", "--days", "weekdays"}
                              << twentyFour
                              << AlarmCommand(
                                     AddAlarm{QStringLiteral("06:30"), weekdays, {}, {}, 0});
    QTest::newRow("list") << QStringList{"--list-alarms"} << twentyFour
                          << AlarmCommand(ListAlarms{});
    QTest::newRow("remove") << QStringList{"--remove-alarm", "3"} << twentyFour
                            << AlarmCommand(ChangeAlarm{ChangeAlarm::Change::Remove, 3});
    QTest::newRow("enable") << QStringList{"--enable-alarm", "12"} << twentyFour
                            << AlarmCommand(ChangeAlarm{ChangeAlarm::Change::Enable, 12});
    QTest::newRow("disable") << QStringList{"--disable-alarm=1"} << twentyFour
                             << AlarmCommand(ChangeAlarm{ChangeAlarm::Change::Disable, 1});
}

void tst_AlarmSet::parsesCommands()
{
    QFETCH(QStringList, arguments);
    QFETCH(ClockFace, face);
    QFETCH(AlarmCommand, command);

    const AlarmCommandParse parse = parseAlarmCommand(arguments, QLocale(QLocale::English), face);
    // Compared before the command is looked at, so a failing row prints the parser's own message.
    QCOMPARE(parse.refusal, QString());
    QVERIFY(parse.command);
    QVERIFY(*parse.command == command);
}

void tst_AlarmSet::refusesWithOneLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("refusal");

    QTest::newRow("an hour the clock never shows")
        << QStringList{"--add-alarm", "24:00"}
        << "The clock never shows 24:00: give the time as HH:MM.";
    QTest::newRow("no time") << QStringList{"--add-alarm", "soon"}
                             << "The clock never shows soon: give the time as HH:MM.";
    QTest::newRow("a time without its value")
        << QStringList{"--add-alarm"} << "Missing value after '--add-alarm'.";
    // One unknown name refuses the whole list, and the message quotes it all, the valid "mon"
    // included.
    QTest::newRow("an unknown day")
        << QStringList{"--add-alarm", "06:30", "--days", "mon,fun"}
        << "Unknown days \"mon,fun\": give once, daily, weekdays or days such as mon,wed,fri.";
    // The trailing comma leaves an empty last entry, which is refused and not skipped.
    QTest::newRow("an empty day") << QStringList{
        "--add-alarm", "06:30", "--days",
        "mon,"} << "Unknown days \"mon,\": give once, daily, weekdays or days such as mon,wed,fri.";
    QTest::newRow("a snooze too long") << QStringList{"--add-alarm", "06:30", "--snooze", "61"}
                                       << "The snooze is 0 to 60 minutes, not 61.";
    // The leading dash must not turn "-1" into an option: it is read as the snooze's value and
    // fails the range.
    QTest::newRow("a snooze below 0") << QStringList{"--add-alarm", "06:30", "--snooze", "-1"}
                                      << "The snooze is 0 to 60 minutes, not -1.";
    QTest::newRow("a snooze that is no number")
        << QStringList{"--add-alarm", "06:30", "--snooze", "five"}
        << "The snooze is 0 to 60 minutes, not five.";
    QTest::newRow("an unknown option")
        << QStringList{"--list-alarms", "--colour"} << "Unknown option 'colour'.";
    QTest::newRow("an argument left over")
        << QStringList{"--list-alarms", "now"} << "Unexpected argument: now";
    QTest::newRow("two actions") << QStringList{"--list-alarms", "--remove-alarm", "1"}
                                 << "Give one alarm option at a time.";
    // With no action given, the message names all four details; with another action, as in the
    // next row, it names the one that was used.
    QTest::newRow("details without an alarm")
        << QStringList{"--days", "daily"}
        << "--days, --song, --label and --snooze go with --add-alarm.";
    QTest::newRow("details on another action") << QStringList{"--remove-alarm", "1", "--label", "x"}
                                               << "--label goes with --add-alarm only.";
    QTest::newRow("a number that is no number")
        << QStringList{"--enable-alarm", "one"} << "No alarm has the number one.";
    // The parser is given no list of alarms, so it can refuse a number only for its form. 0 fails
    // because numbering starts at 1.
    QTest::newRow("number 0") << QStringList{"--disable-alarm", "0"}
                              << "No alarm has the number 0.";
    // Neither value wins: a repeated detail is refused.
    QTest::newRow("a detail twice")
        << QStringList{"--add-alarm", "06:30", "--song", "a", "--song", "b"}
        << "--song is given more than once.";
}

void tst_AlarmSet::refusesWithOneLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, refusal);

    const AlarmCommandParse parse =
        parseAlarmCommand(arguments, QLocale(QLocale::English), twentyFour);
    QVERIFY(!parse.command);
    QCOMPARE(parse.refusal, refusal);
    // States the rule apart from the texts, so a row added with a line break in its refusal fails
    // too.
    QVERIFY(!parse.refusal.contains(QLatin1Char('\n')));
}

void tst_AlarmSet::daysWordsRoundTrip_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<Days>("days");
    // Kept apart from the word read, since several spellings lead to one set of days but each set
    // is written in one way.
    QTest::addColumn<QString>("written");

    QTest::newRow("once") << "once" << Days{} << "once";
    QTest::newRow("daily") << "DAILY" << Days{Qt::Monday, Qt::Tuesday,  Qt::Wednesday, Qt::Thursday,
                                              Qt::Friday, Qt::Saturday, Qt::Sunday}
                           << "daily";
    QTest::newRow("weekdays") << "weekdays" << weekdays << "weekdays";
    // Five single names that make up the weekdays are written back as the one word.
    QTest::newRow("the days of the week in a list")
        << "mon,tue,wed,thu,fri" << weekdays << "weekdays";
    // The space and the capital are accepted, and the days are written in week order, not in the
    // order typed.
    QTest::newRow("single days") << "sun, Sat" << weekend << "sat,sun";
}

void tst_AlarmSet::daysWordsRoundTrip()
{
    QFETCH(QString, word);
    QFETCH(Days, days);
    QFETCH(QString, written);

    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    // The expected set is wrapped in an optional so that "once", an empty set, differs from a word
    // that was not understood.
    QCOMPARE(daysOfWord(word, english), std::optional<Days>(days));
    QCOMPARE(daysWord(days, english), written);
}

void tst_AlarmSet::listLinesKeepSixFields_data()
{
    QTest::addColumn<Alarm>("alarm");
    QTest::addColumn<ClockFace>("face");
    QTest::addColumn<QString>("line");

    Alarm work = alarm(1, "06:30", weekdays, onMonday(6, 30));
    work.label = QStringLiteral("Work");
    work.song = QStringLiteral("/music/Sunrise.flac");
    QTest::newRow("on, with a name and song")
        << work << twentyFour << "1\t06:30\tweekdays\ton\tWork\t/music/Sunrise.flac";
    // The list shows 24-hour time whatever the face: 07:05 PM becomes 19:05. The empty label and
    // song keep their tabs, so the line still splits into six fields.
    QTest::newRow("off, evening on a 12-hour clock")
        << alarm(7, "07:05 PM", {Qt::Saturday}, {}, false) << twelve << "7\t19:05\tsat\toff\t\t";
    // A tab or line break inside a field would add a field or a line, so each is expected to
    // become one space.
    Alarm awkward = alarm(2, "07:00", {});
    awkward.label = QStringLiteral("a\tb\nc");
    awkward.song = QStringLiteral("/x\ty.mp3");
    QTest::newRow("tabs and line breaks in the fields")
        << awkward << twentyFour << "2\t07:00\tonce\ton\ta b c\t/x y.mp3";
}

void tst_AlarmSet::listLinesKeepSixFields()
{
    // This local hides the helper function of the same name for the rest of the slot.
    QFETCH(Alarm, alarm);
    QFETCH(ClockFace, face);
    QFETCH(QString, line);

    QCOMPARE(alarmListLine(alarm, QLocale(QLocale::English, QLocale::UnitedKingdom), face), line);
}

// Runs the cases under a QCoreApplication, so no display is needed. The moc output included below
// must stay, as the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_AlarmSet)
#include "tst_alarmset.moc"
