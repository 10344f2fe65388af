/*
 * Turns the alarm options of a command line into one command or a refusal, and turns alarms back
 * into lines of text. Parsing changes no alarm: whether a number exists or a new alarm clashes is
 * for whoever carries the command out. When no alarm option is present the result is left empty,
 * so the caller can treat the arguments as an ordinary start. Times are converted to the form the
 * clock shows on the way in and to 24 hours on the way out, while the day words are the same both
 * ways.
 */
#include "alarmcommand.h"

#include "alarmset.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Gives the free functions below a tr() with a translation context of its own.
struct Refusal
{
    Q_DECLARE_TR_FUNCTIONS(AlarmCommand)
};

// In the order of Qt::DayOfWeek, where Monday is 1: a word's index plus one is its day. Both
// conversions below depend on this order.
const QStringList dayWords = {QStringLiteral("mon"), QStringLiteral("tue"), QStringLiteral("wed"),
                              QStringLiteral("thu"), QStringLiteral("fri"), QStringLiteral("sat"),
                              QStringLiteral("sun")};

RepeatDays everyDay()
{
    RepeatDays days;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        days.insert(Qt::DayOfWeek(day));
    }
    return days;
}

// "19:30" in the clock's own form: unchanged on 24 hours, "07:30 PM" on 12.
std::optional<QString> fromTwentyFourHours(const QString &text, const ClockFace &face)
{
    // The hour may have one digit, so "7:05" is taken and comes out as "07:05". A text with AM or
    // PM after it does not match and is left to the caller.
    static const QRegularExpression pattern(QStringLiteral("^([01]?[0-9]|2[0-3]):([0-5][0-9])$"));
    const QRegularExpressionMatch match = pattern.match(text.trimmed());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const int hour = match.captured(1).toInt();
    const QString minutes = match.captured(2);
    if (face.dial == Dial::TwentyFourHour) {
        return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minutes);
    }
    // Hours 0 and 12 both show as 12: 00:15 becomes 12:15 with the morning text, 12:15 the same
    // with the afternoon text, and 19:30 becomes 07:30 with the afternoon text.
    const int shown = hour % 12 == 0 ? 12 : hour % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(shown, 2, 10, QLatin1Char('0'))
        .arg(minutes, hour < 12 ? face.amText : face.pmText);
}

// The 24-hour reading is tried first, so "07:30" means the morning on a 12-hour clock too.
// Anything else, such as "07:30 PM", is read in the region's form.
std::optional<QString> commandWakeTime(const QString &text, const ClockFace &face)
{
    std::optional<QString> armed;
    if (const std::optional<QString> regional = fromTwentyFourHours(text, face)) {
        armed = armedWakeTime(*regional, face);
    } else {
        armed = armedWakeTime(text, face);
    }
    // A text may be put into the clock's form and still name no minute, so both are checked before
    // it is accepted.
    if (!armed || !wakeMinute(*armed, face)) {
        return std::nullopt;
    }
    return armed;
}

std::optional<int> alarmNumber(const QString &text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    // Text that is no number or too large for an int fails the conversion; 0 and negative numbers
    // are turned down as well.
    return ok && number > 0 ? std::optional<int>(number) : std::nullopt;
}

} // namespace

QString daysWord(const RepeatDays &days, const QLocale &locale)
{
    if (days.empty()) {
        return QStringLiteral("once");
    }
    if (days == everyDay()) {
        return QStringLiteral("daily");
    }
    // Which days these are depends on the locale, so the word has to be read back with the same
    // one to mean the same days.
    if (days == weekdaysOf(locale)) {
        return QStringLiteral("weekdays");
    }
    QStringList words;
    for (const Qt::DayOfWeek day : days) {
        words.append(dayWords.at(day - 1));
    }
    return words.join(QLatin1Char(','));
}

// Reads what daysWord() writes, in either case and with spaces around the parts. An empty part is
// no day word, so "mon," is refused as a whole, and so is "once" or "daily" inside a list. A day
// given twice counts once.
std::optional<RepeatDays> daysOfWord(const QString &word, const QLocale &locale)
{
    const QString lower = word.trimmed().toLower();
    if (lower == QLatin1String("once")) {
        return RepeatDays();
    }
    if (lower == QLatin1String("daily")) {
        return everyDay();
    }
    if (lower == QLatin1String("weekdays")) {
        return weekdaysOf(locale);
    }
    RepeatDays days;
    for (const QString &part : lower.split(QLatin1Char(','))) {
        const qsizetype index = dayWords.indexOf(part.trimmed());
        if (index < 0) {
            return std::nullopt;
        }
        days.insert(Qt::DayOfWeek(index + 1));
    }
    return days;
}

QString twentyFourHourText(const WakeMinute &wake)
{
    // Brings the minute within one turn of the dial before it is split: a remainder of 450 gives
    // 07:30.
    const int minute = wake.minute % dialMinutes(wake.dial);
    return QStringLiteral("%1:%2")
        .arg(minute / 60, 2, 10, QLatin1Char('0'))
        .arg(minute % 60, 2, 10, QLatin1Char('0'));
}

AlarmCommandParse parseAlarmCommand(const QStringList &arguments, const QLocale &locale,
                                    const ClockFace &face)
{
    const QCommandLineOption add(QStringLiteral("add-alarm"), QString(), QStringLiteral("HH:MM"));
    const QCommandLineOption days(QStringLiteral("days"), QString(), QStringLiteral("DAYS"));
    const QCommandLineOption song(QStringLiteral("song"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption label(QStringLiteral("label"), QString(), QStringLiteral("TEXT"));
    const QCommandLineOption snooze(QStringLiteral("snooze"), QString(), QStringLiteral("MINUTES"));
    const QCommandLineOption list(QStringLiteral("list-alarms"));
    const QCommandLineOption remove(QStringLiteral("remove-alarm"), QString(), QStringLiteral("N"));
    const QCommandLineOption enable(QStringLiteral("enable-alarm"), QString(), QStringLiteral("N"));
    const QCommandLineOption disable(QStringLiteral("disable-alarm"), QString(),
                                     QStringLiteral("N"));
    const QList<QCommandLineOption> actions = {add, list, remove, enable, disable};
    const QList<QCommandLineOption> addDetails = {days, song, label, snooze};

    AlarmCommandParse parse;
    // Looked for by hand before the parser runs, as the parser would refuse options that are not
    // alarm options. Both "--days mon" and "--days=mon" are noticed. Once one is found, the whole
    // line must consist of alarm options.
    const bool anyAlarmOption =
        std::any_of(arguments.begin(), arguments.end(), [&](const QString &a) {
            for (const QCommandLineOption &option : actions + addDetails) {
                const QString name = QStringLiteral("--") + option.names().constFirst();
                if (a == name || a.startsWith(name + QLatin1Char('='))) {
                    return true;
                }
            }
            return false;
        });
    if (!anyAlarmOption) {
        return parse;
    }

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(actions + addDetails);
    // parse() skips the first entry as the program's name, so one is put in front. Unlike
    // process(), it returns on an error and leaves the text to be passed on.
    if (!parser.parse(QStringList{QStringLiteral("korvel")} + arguments)) {
        parse.refusal = parser.errorText();
        return parse;
    }
    if (!parser.positionalArguments().isEmpty()) {
        parse.refusal =
            Refusal::tr("Unexpected argument: %1").arg(parser.positionalArguments().constFirst());
        return parse;
    }
    QList<QCommandLineOption> given;
    for (const QCommandLineOption &action : actions) {
        if (parser.isSet(action)) {
            given.append(action);
        }
    }
    // Exactly one action, with at most one value: "--remove-alarm 1 --remove-alarm 2" is a single
    // action with two values and is refused. The size is tested first, so constFirst() is not
    // reached on an empty list.
    if (given.size() != 1 || parser.values(given.constFirst()).size() > 1) {
        parse.refusal =
            given.isEmpty()
                ? Refusal::tr("--days, --song, --label and --snooze go with --add-alarm.")
                : Refusal::tr("Give one alarm option at a time.");
        return parse;
    }
    const QCommandLineOption &action = given.constFirst();
    // Options have no comparison of their own, so they are told apart by their names.
    if (action.names() != add.names()) {
        for (const QCommandLineOption &detail : addDetails) {
            if (parser.isSet(detail)) {
                parse.refusal = Refusal::tr("--%1 goes with --add-alarm only.")
                                    .arg(detail.names().constFirst());
                return parse;
            }
        }
    }

    if (action.names() == list.names()) {
        parse.command = ListAlarms{};
        return parse;
    }
    if (action.names() != add.names()) {
        // From here the action is remove, enable or disable, each of which takes a number. Only
        // its form is checked, not whether there is such an alarm.
        const std::optional<int> number = alarmNumber(parser.value(action));
        if (!number) {
            parse.refusal = Refusal::tr("No alarm has the number %1.").arg(parser.value(action));
            return parse;
        }
        const auto change = action.names() == remove.names()   ? ChangeAlarm::Change::Remove
                            : action.names() == enable.names() ? ChangeAlarm::Change::Enable
                                                               : ChangeAlarm::Change::Disable;
        parse.command = ChangeAlarm{change, *number};
        return parse;
    }

    for (const QCommandLineOption &detail : addDetails) {
        // value() would quietly take the last of several, so a repeated detail is refused instead.
        if (parser.values(detail).size() > 1) {
            parse.refusal =
                Refusal::tr("--%1 is given more than once.").arg(detail.names().constFirst());
            return parse;
        }
    }
    AddAlarm alarm;
    const std::optional<QString> wakeTime = commandWakeTime(parser.value(add), face);
    if (!wakeTime) {
        parse.refusal =
            Refusal::tr("The clock never shows %1: give the time as HH:MM.").arg(parser.value(add));
        return parse;
    }
    // The time in the clock's own form, not the text as given.
    alarm.wakeTime = *wakeTime;
    // Without --days the alarm keeps the days a new AddAlarm starts with.
    if (parser.isSet(days)) {
        const std::optional<RepeatDays> chosen = daysOfWord(parser.value(days), locale);
        if (!chosen) {
            parse.refusal =
                Refusal::tr("Unknown days \"%1\": give once, daily, weekdays or days such as "
                            "mon,wed,fri.")
                    .arg(parser.value(days));
            return parse;
        }
        alarm.days = *chosen;
    }
    // Song and label are empty when their option was not given.
    alarm.song = parser.value(song);
    alarm.label = parser.value(label);
    if (parser.isSet(snooze)) {
        bool ok = false;
        alarm.snoozeMinutes = parser.value(snooze).toInt(&ok);
        // 0 is accepted and means no snooze. Text that is not a number is refused here too, with
        // the text as given in the message.
        if (!ok || alarm.snoozeMinutes < 0 || alarm.snoozeMinutes > maxSnoozeMinutes) {
            parse.refusal = Refusal::tr("The snooze is 0 to %1 minutes, not %2.")
                                .arg(maxSnoozeMinutes)
                                .arg(parser.value(snooze));
            return parse;
        }
    }
    parse.command = alarm;
    return parse;
}

// Makes six fields with tabs between them: number, time, days, on or off, label and song. A time
// that names no minute on this clock is shown as it was typed.
QString alarmListLine(const Alarm &alarm, const QLocale &locale, const ClockFace &face)
{
    // A tab or line break inside a text would shift the fields or split the line, so each becomes
    // a space: a label of "Gym", a tab and "bag" is listed as "Gym bag".
    const auto oneField = [](QString text) {
        for (QChar &c : text) {
            if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
                c = QLatin1Char(' ');
            }
        }
        return text;
    };
    const std::optional<WakeMinute> wake = wakeMinute(alarm.wakeTime, face);
    return QStringList{
        QString::number(alarm.number), wake ? twentyFourHourText(*wake) : oneField(alarm.wakeTime),
        daysWord(alarm.days, locale),  alarm.on ? QStringLiteral("on") : QStringLiteral("off"),
        oneField(alarm.label),         oneField(alarm.song)}
        .join(QLatin1Char('\t'));
}
