#include "alarmshelf.h"

#include "alarmbook.h"
#include "ringschedule.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(AlarmCommands)
};

// A refusal is one line on standard error, whatever the box text it came from.
QString oneLine(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.simplified();
}

AlarmCommandReply refused(const QString &why)
{
    return {2, {}, {oneLine(why)}};
}

AlarmCommandReply ofChange(const AlarmShelf::Change &change, QStringList out = {})
{
    if (change.refusal.isEmpty()) {
        return {0, std::move(out), {}};
    }
    return {change.failed ? 1 : 2, {}, {oneLine(change.refusal)}};
}

// As arming schedules it: a one-shot alarm rings only at its next showing.
QDateTime nextRingOf(const Alarm &alarm, const ClockFace &face, const QDateTime &now)
{
    const std::optional<WakeMinute> wake = wakeMinute(alarm.wakeTime, face);
    if (!wake) {
        return {};
    }
    RingSchedule schedule;
    schedule.setDays(alarm.days);
    schedule.arm(now, *wake);
    return schedule.ring();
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

} // namespace

AlarmCommandReply runAlarmCommand(const AlarmCommand &command, AlarmShelf &shelf,
                                  const QLocale &locale, const ClockFace &face,
                                  const QDateTime &now)
{
    // An alarm with no time yet is the window's blank one, which is not kept either.
    QList<Alarm> alarms = shelf.alarms();
    alarms.removeIf([](const Alarm &alarm) { return alarm.wakeTime.trimmed().isEmpty(); });
    if (std::holds_alternative<ListAlarms>(command)) {
        AlarmCommandReply reply;
        for (const Alarm &alarm : alarms) {
            reply.out.append(alarmListLine(alarm, locale, face));
        }
        return reply;
    }
    if (const auto *add = std::get_if<AddAlarm>(&command)) {
        if (!add->song.isEmpty() && !readableSong(add->song)) {
            return refused(Texts::tr("The song %1 cannot be read.").arg(add->song));
        }
        Alarm alarm{
            0,          add->wakeTime,
            add->days,  add->song.isEmpty() ? QString() : QFileInfo(add->song).absoluteFilePath(),
            add->label, add->snoozeMinutes,
            true,       {}};
        alarm.ring = nextRingOf(alarm, face, now);
        if (const std::optional<Alarm> other = clashingAlarm(alarm, alarms, face)) {
            return refused(clashText(*other, face));
        }
        const AlarmShelf::Change change = shelf.add(alarm);
        return ofChange(change, {QString::number(change.number)});
    }
    const auto &change = std::get<ChangeAlarm>(command);
    const auto found = std::find_if(alarms.cbegin(), alarms.cend(),
                                    [&](const Alarm &a) { return a.number == change.number; });
    if (found == alarms.cend()) {
        return refused(QCoreApplication::translate("AlarmCommand", "No alarm has the number %1.")
                           .arg(change.number));
    }
    switch (change.change) {
    case ChangeAlarm::Change::Remove:
        return ofChange(shelf.remove(change.number));
    case ChangeAlarm::Change::Enable: {
        Alarm alarm = *found;
        alarm.on = true;
        alarm.ring = nextRingOf(alarm, face, now);
        if (!found->on) {
            if (const std::optional<Alarm> other = clashingAlarm(alarm, alarms, face)) {
                return refused(clashText(*other, face));
            }
        }
        return ofChange(shelf.setOn(change.number, true));
    }
    case ChangeAlarm::Change::Disable:
        return ofChange(shelf.setOn(change.number, false));
    }
    return {};
}

QList<Alarm> BookShelf::alarms() const
{
    return m_book.alarms();
}

AlarmShelf::Change BookShelf::add(const Alarm &alarm)
{
    const AlarmBookChange change = m_book.add(
        AlarmDraft{alarm.wakeTime, alarm.days, alarm.song, alarm.label, alarm.snoozeMinutes, true});
    return {change.number, change.refusal};
}

AlarmShelf::Change BookShelf::setOn(int number, bool on)
{
    const AlarmBookChange change = m_book.setOn(number, on);
    return {number, change.refusal};
}

AlarmShelf::Change BookShelf::remove(int number)
{
    if (m_book.remove(number)) {
        return {number, {}};
    }
    return {number, Texts::tr("Alarm %1 cannot be removed.").arg(number)};
}
