#include "alarmcommands.h"

#include "languages.h"

#include "alarm/alarmcommand.h"
#include "alarm/alarmset.h"
#include "alarm/autostart.h"
#include "alarm/keptalarms.h"
#include "files/atomicfile.h"
#include "platform/process/executablefolder.h"
#include "platform/systemclock.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(AlarmCommands)
};

constexpr int refused = 2;
constexpr int failed = 1;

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
    QCommandLineParser parser;
    parser.setApplicationDescription(Texts::tr("Korvel, an alarm clock. With an alarm option it "
                                               "changes the kept alarms and opens no window."));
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

// The alarm's next ring from now, or none when it is off or the clock never shows its time.
QDateTime nextRingOf(const Alarm &alarm, const ClockFace &face)
{
    const std::optional<WakeMinute> wake = wakeMinute(alarm.wakeTime, face);
    if (!alarm.on || !wake) {
        return {};
    }
    return nextRing(QDateTime::currentDateTime(), *wake, alarm.days);
}

QString clashText(const Alarm &other, const ClockFace &face)
{
    const std::optional<WakeMinute> wake = wakeMinute(other.wakeTime, face);
    const QString time = wake ? twentyFourHourText(*wake) : other.wakeTime;
    return other.label.isEmpty() ? Texts::tr("Alarm %1 at %2 rings in the same minute.")
                                       .arg(QString::number(other.number), time)
                                 : Texts::tr("Alarm %1 at %2 (%3) rings in the same minute.")
                                       .arg(QString::number(other.number), time, other.label);
}

bool readableSong(const QString &song)
{
    QFile file(song);
    return QFileInfo(song).isFile() && file.open(QIODevice::ReadOnly);
}

// Whether the one alarm today's window keeps is armed: its login start stays while it is.
bool oneAlarmArmed(const QString &folder)
{
    const KeptFileRead read = readKeptFile(folder + keptAlarmFileName);
    const std::optional<KeptAlarm> kept = read.failure ? std::nullopt : keptAlarmOf(read.content);
    return kept && kept->armed;
}

class KeptAlarmsCommand
{
public:
    KeptAlarmsCommand()
        : m_folder(ExecutableFolder().userFolder()),
          m_face(clockFaceOf(m_clock.timeText(0.25), m_clock.timeText(0.75)))
    {}

    int run(const AlarmCommand &command)
    {
        const KeptAlarmsLoad load = loadKeptAlarms(m_folder);
        if (!load.note.isEmpty()) {
            printLine(stderr, load.note);
        }
        m_alarms = load.alarms;
        if (std::holds_alternative<ListAlarms>(command)) {
            for (const Alarm &alarm : std::as_const(m_alarms)) {
                printLine(stdout, alarmListLine(alarm, QLocale::system(), m_face));
            }
            return 0;
        }
        if (load.later) {
            return refuse(
                Texts::tr("The kept alarms are of a later Korvel: they stay as they are."));
        }
        if (const auto *add = std::get_if<AddAlarm>(&command)) {
            return added(*add);
        }
        return changed(std::get<ChangeAlarm>(command));
    }

private:
    int added(const AddAlarm &add)
    {
        if (!add.song.isEmpty() && !readableSong(add.song)) {
            return refuse(Texts::tr("The song %1 cannot be read.").arg(add.song));
        }
        Alarm alarm{nextAlarmNumber(m_alarms),
                    add.wakeTime,
                    add.days,
                    add.song.isEmpty() ? QString() : QFileInfo(add.song).absoluteFilePath(),
                    add.label,
                    add.snoozeMinutes,
                    true,
                    {}};
        alarm.ring = nextRingOf(alarm, m_face);
        if (const std::optional<Alarm> other = clashingAlarm(alarm, m_alarms, m_face)) {
            return refuse(clashText(*other, m_face));
        }
        m_alarms.append(alarm);
        const int status = kept();
        if (status == 0) {
            printLine(stdout, QString::number(alarm.number));
        }
        return status;
    }

    int changed(const ChangeAlarm &change)
    {
        const auto found = std::find_if(m_alarms.begin(), m_alarms.end(),
                                        [&](const Alarm &a) { return a.number == change.number; });
        if (found == m_alarms.end()) {
            return refuse(QCoreApplication::translate("AlarmCommand", "No alarm has the number %1.")
                              .arg(change.number));
        }
        switch (change.change) {
        case ChangeAlarm::Change::Remove:
            m_alarms.erase(found);
            break;
        case ChangeAlarm::Change::Enable: {
            Alarm alarm = *found;
            alarm.on = true;
            alarm.ring = nextRingOf(alarm, m_face);
            if (const std::optional<Alarm> other = clashingAlarm(alarm, m_alarms, m_face)) {
                return refuse(clashText(*other, m_face));
            }
            *found = alarm;
            break;
        }
        case ChangeAlarm::Change::Disable:
            found->on = false;
            found->ring = QDateTime();
            break;
        }
        return kept();
    }

    // Keeps the alarms, then the login start: on while any kept alarm is on.
    int kept()
    {
        try {
            saveKeptAlarms(m_folder, m_alarms);
            const bool anyOn = std::any_of(m_alarms.cbegin(), m_alarms.cend(),
                                           [](const Alarm &alarm) { return alarm.on; });
            setAutostart(QDir::cleanPath(m_folder + QStringLiteral("../autostart/korvel.desktop")),
                         QCoreApplication::applicationFilePath(), anyOn || oneAlarmArmed(m_folder));
        } catch (const FileError &error) {
            printLine(stderr, Texts::tr("The alarms cannot be kept in %1: %2")
                                  .arg(m_folder, QString::fromLocal8Bit(error.what())));
            return failed;
        }
        return 0;
    }

    SystemClock m_clock;
    QString m_folder;
    ClockFace m_face;
    QList<Alarm> m_alarms;
};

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
    if (!help && !untranslated.command && untranslated.refusal.isEmpty()) {
        return std::nullopt;
    }
    // No display is needed, nor touched: a script or a terminal without one sets alarms too.
    QCoreApplication application(argc, argv);
    Languages languages;
    languages.install(application, QLocale::system());
    if (help) {
        std::fputs(helpText().toLocal8Bit().constData(), stdout);
        return 0;
    }
    // Again, for the refusal in the user's language.
    const AlarmCommandParse parse = parseAlarmCommand(arguments, QLocale::system(), face);
    if (!parse.command) {
        return refuse(parse.refusal);
    }
    KeptAlarmsCommand command;
    return command.run(*parse.command);
}
