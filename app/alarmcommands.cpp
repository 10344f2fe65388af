/*
 * Carries out the alarm options of a command line, either in the running Korvel or, when none
 * runs, on the alarms kept on disk. runCommandLine parses the arguments, prints help or a refusal
 * itself, and otherwise sends them to the running instance. That instance passes the words to
 * answerAlarmCommand, which parses them again and works on its live book. Without a running
 * instance the same runAlarmCommand works on a KeptAlarmsShelf, which writes each change to disk.
 * In both cases the result is a status with lines for stdout and stderr, printed by the process
 * the user started.
 */
#include "alarmcommands.h"

#include "languages.h"

#include "application.h"

#include "alarm/alarmcommand.h"
#include "alarm/alarmset.h"
#include "alarm/alarmshelf.h"
#include "alarm/autostart.h"
#include "alarm/keptalarms.h"
#include "files/atomicfile.h"
#include "platform/process/executablefolder.h"
#include "platform/session/singleinstance.h"
#include "platform/systemclock.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

// Lends tr() to the free functions and the shelf below, which are no QObjects; the macro's
// argument is the context their texts are looked up under.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(AlarmCommands)
};

// Exit statuses: 2 when the words give no command that can be run, 1 when a running Korvel stays
// silent.
constexpr int refused = 2;
constexpr int failed = 1;
// The running Korvel answers at once, from its event loop; one that takes longer hangs.
constexpr int answerMsecs = 5000;

void printLine(FILE *stream, const QString &line)
{
    std::fprintf(stream, "%s\n", line.toLocal8Bit().constData());
}

int refuse(const QString &why)
{
    printLine(stderr, why);
    return refused;
}

QString helpText()
{
    // The parser only lays out the help; parseAlarmCommand reads the real arguments, so an option
    // added here has no effect until it is known there too. helpText() needs the application
    // object to exist already.
    QCommandLineParser parser;
    parser.setApplicationDescription(Texts::tr("Korvel, an alarm clock. With an alarm option it "
                                               "changes the alarms of the running Korvel, or the "
                                               "kept ones, and opens no window."));
    parser.addOptions({
        {QStringLiteral("add-alarm"),
         Texts::tr("Adds an alarm that is on at HH:MM (24-hour) and prints its number."),
         QStringLiteral("HH:MM")},
        {QStringLiteral("days"),
         Texts::tr("With --add-alarm: once (the default), daily, weekdays, or days such as "
                   "mon,wed,fri."),
         QStringLiteral("DAYS")},
        {QStringLiteral("song"), Texts::tr("With --add-alarm: the song the alarm plays."),
         QStringLiteral("FILE")},
        {QStringLiteral("label"), Texts::tr("With --add-alarm: the alarm's name."),
         QStringLiteral("TEXT")},
        {QStringLiteral("snooze"),
         Texts::tr("With --add-alarm: minutes between snooze rounds, 0 (the default) to 60."),
         QStringLiteral("MINUTES")},
        {QStringLiteral("list-alarms"),
         Texts::tr("Prints each alarm: number, time, days, on or off, name and song.")},
        {QStringLiteral("remove-alarm"), Texts::tr("Removes alarm N."), QStringLiteral("N")},
        {QStringLiteral("enable-alarm"), Texts::tr("Switches alarm N on."), QStringLiteral("N")},
        {QStringLiteral("disable-alarm"), Texts::tr("Switches alarm N off."), QStringLiteral("N")},
        {{QStringLiteral("h"), QStringLiteral("help")}, Texts::tr("Shows this help.")},
    });
    return parser.helpText();
}

// Whether the one alarm today's window keeps is armed: its login start stays while it is.
bool oneAlarmArmed(const QString &folder)
{
    // A file that cannot be read counts as no armed alarm.
    const KeptFileRead read = readKeptFile(folder + keptAlarmFileName);
    const std::optional<KeptAlarm> kept = read.failure ? std::nullopt : keptAlarmOf(read.content);
    return kept && kept->armed;
}

// The kept alarms, when no Korvel runs: each change written at once, with the login start.
class KeptAlarmsShelf : public AlarmShelf
{
public:
    explicit KeptAlarmsShelf(const QString &folder) : m_folder(folder)
    {
        // Read once, at construction: later changes start from m_alarms and do not look at the
        // file again.
        const KeptAlarmsLoad load = loadKeptAlarms(m_folder);
        m_note = load.note;
        m_alarms = load.alarms;
        m_later = load.later;
    }

    QString note() const { return m_note; }

    QList<Alarm> alarms() const override { return m_alarms; }

    Change add(const Alarm &alarm) override
    {
        // Whatever number the caller's alarm carries is replaced, and the new one goes back in the
        // Change.
        Alarm numbered = alarm;
        numbered.number = nextAlarmNumber(m_alarms);
        return kept(m_alarms + QList<Alarm>{numbered}, numbered.number);
    }

    Change setOn(int number, bool on) override
    {
        QList<Alarm> alarms = m_alarms;
        for (Alarm &alarm : alarms) {
            if (alarm.number == number) {
                alarm.on = on;
                // Cleared whichever way the alarm is switched, so that no ring time worked out
                // before the switch is kept with it.
                alarm.ring = QDateTime();
            }
        }
        return kept(alarms, number);
    }

    Change remove(int number) override
    {
        QList<Alarm> alarms = m_alarms;
        alarms.removeIf([&](const Alarm &alarm) { return alarm.number == number; });
        return kept(alarms, number);
    }

private:
    // Keeps the alarms, then the login start: on while any kept alarm is on.
    Change kept(const QList<Alarm> &alarms, int number)
    {
        // Checked before anything is written, as saving would replace the later version's file
        // with what this one understands of it.
        if (m_later) {
            return {number,
                    Texts::tr("The kept alarms are of a later Korvel: they stay as they are.")};
        }
        // The save comes first: if it throws, m_alarms still holds the list from before the
        // change. The true in the Change below marks this failure apart from the refusal above.
        try {
            saveKeptAlarms(m_folder, alarms);
            m_alarms = alarms;
            const bool anyOn = std::any_of(alarms.cbegin(), alarms.cend(),
                                           [](const Alarm &alarm) { return alarm.on; });
            // The folder must end in a slash, as the path is simply appended: "/c/korvel/" gives
            // "/c/korvel/../autostart/korvel.desktop", cleaned to "/c/autostart/korvel.desktop".
            // The one alarm's file is read only when no alarm in the list is on.
            setAutostart(QDir::cleanPath(m_folder + QStringLiteral("../autostart/korvel.desktop")),
                         QCoreApplication::applicationFilePath(), anyOn || oneAlarmArmed(m_folder));
        } catch (const FileError &error) {
            return {number,
                    Texts::tr("The alarms cannot be kept in %1: %2")
                        .arg(m_folder, QString::fromLocal8Bit(error.what())),
                    true};
        }
        return {number, {}};
    }

    QString m_folder;
    QString m_note;
    QList<Alarm> m_alarms;
    bool m_later = false;
};

int printed(const AlarmCommandReply &reply)
{
    for (const QString &line : reply.out) {
        printLine(stdout, line);
    }
    for (const QString &line : reply.err) {
        printLine(stderr, line);
    }
    return reply.status;
}

// The song as a path the running Korvel finds too, whatever its working folder.
QStringList withAbsoluteSong(QStringList arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        for (const QString &name : {QStringLiteral("--song"), QStringLiteral("-song")}) {
            QString &argument = arguments[i];
            // Both spellings are handled: started in /music, "--song a.mp3" becomes "--song
            // /music/a.mp3", and "--song=a.mp3" becomes "--song=/music/a.mp3". An empty value
            // stays empty, since making it absolute would turn it into a folder's path.
            if (argument == name && i + 1 < arguments.size() && !arguments[i + 1].isEmpty()) {
                arguments[i + 1] = QFileInfo(arguments[i + 1]).absoluteFilePath();
            } else if (argument.startsWith(name + QLatin1Char('='))
                       && argument.size() > name.size() + 1) {
                argument = name + QLatin1Char('=')
                           + QFileInfo(argument.mid(name.size() + 1)).absoluteFilePath();
            }
        }
    }
    return arguments;
}

} // namespace

std::optional<int> runCommandLine(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    const bool help =
        arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"));
    const SystemClock clock;
    const ClockFace face = clockFaceOf(clock.timeText(0.25), clock.timeText(0.75));
    const AlarmCommandParse untranslated = parseAlarmCommand(arguments, QLocale::system(), face);
    // Neither help, a command nor a refusal means a plain start, left before an application object
    // is made here. A refusal found by this first parse is not printed, as no translation is
    // installed yet.
    if (!help && !untranslated.command && untranslated.refusal.isEmpty()) {
        return std::nullopt;
    }
    // No display is needed, nor touched: a script or a terminal without one sets alarms too.
    QCoreApplication application(argc, argv);
    Languages languages;
    languages.install(application, QLocale::system());
    // Help wins over everything else on the line, even an option that would be refused, and ends
    // with status 0.
    if (help) {
        std::fputs(helpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    // Again, for the refusal in the user's language.
    const AlarmCommandParse parse = parseAlarmCommand(arguments, QLocale::system(), face);
    if (!parse.command) {
        return refuse(parse.refusal);
    }
    // The running Korvel of this user and display does it, so that its window shows it at once.
    const InstanceAnswer answer = SingleInstance::ask(KorvelApplication::instanceName(),
                                                      withAbsoluteSong(arguments), answerMsecs);
    if (answer.from == InstanceAnswer::From::Korvel) {
        return printed({answer.reply.status, answer.reply.out, answer.reply.err});
    }
    // Falling through to the files here could change them behind an instance that still holds its
    // own alarms, so only the absence of a running Korvel leads to the shelf below.
    if (answer.from == InstanceAnswer::From::Silence) {
        printLine(stderr,
                  Texts::tr("The running Korvel did not answer: nothing was changed here."));
        return failed;
    }
    KeptAlarmsShelf shelf(ExecutableFolder().userFolder());
    // The note from loading is shown, but the command still runs.
    if (!shelf.note().isEmpty()) {
        printLine(stderr, shelf.note());
    }
    return printed(runAlarmCommand(*parse.command, shelf, QLocale::system(), face,
                                   QDateTime::currentDateTime()));
}

InstanceReply answerAlarmCommand(const QStringList &words, AlarmBook &book, const Clock &clock)
{
    const ClockFace face = clockFaceOf(clock.timeText(0.25), clock.timeText(0.75));
    const AlarmCommandParse parse = parseAlarmCommand(words, QLocale::system(), face);
    if (!parse.command) {
        // The refusal is empty when the words hold no alarm option at all; the general sentence
        // then stands in, so the asker never gets a bare status 2.
        return {refused,
                {},
                {parse.refusal.isEmpty() ? QCoreApplication::translate(
                     "AlarmCommand", "Give one alarm option at a time.")
                                         : parse.refusal}};
    }
    // The shelf puts the live book behind the interface KeptAlarmsShelf also has, so one
    // runAlarmCommand serves both. Nothing is printed here: the lines travel back in the reply.
    BookShelf shelf(book);
    const AlarmCommandReply reply =
        runAlarmCommand(*parse.command, shelf, QLocale::system(), face, clock.now());
    return {reply.status, reply.out, reply.err};
}
