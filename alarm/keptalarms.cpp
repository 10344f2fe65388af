/*
 * Stores several alarms in one INI file, a "General" group with the version and then a group
 * "alarm-N" for each alarm, and reads them back with damage confined to the group it is in.
 * loadKeptAlarms tries that file first and turns to the single alarm's file only when it is
 * absent. Content goes through keptAlarmsOf, which sorts groups into alarms and damaged names; a
 * file with both is copied aside and rewritten with the good ones. Problems found in loading come
 * back as a note beside whatever alarms could be used.
 */
#include "keptalarms.h"

#include "alarmcommand.h"
#include "files/atomicfile.h"
#include "files/initext.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr int keptAlarmsVersion = 1;
// Has no group in front of it, because keys of an INI file's "General" group are looked up by
// their bare name.
const QString versionKey = QStringLiteral("version");
// Must agree with the pattern in keptAlarmsOf, or the groups written here would be read back as
// damaged.
const QString groupPrefix = QStringLiteral("alarm-");

// The C locale's working days, Monday to Friday, so that "weekdays" in the file means the same
// days wherever it is read.
const QLocale fileLocale = QLocale::c();

// The offset from UTC is written out, so the ring stays the same moment if the time zone changes.
// No ring becomes empty text, which alarmOfGroup reads as none.
QString ringText(const QDateTime &ring)
{
    return ring.isValid() ? ring.toOffsetFromUtc(ring.offsetFromUtc()).toString(Qt::ISODate)
                          : QString();
}

// Gives none as soon as one of the seven values is missing or out of form, so a group is taken
// whole or reported as damaged, and no default is filled in for a person's slip.
std::optional<Alarm> alarmOfGroup(int number, const QMap<QString, std::optional<QString>> &values,
                                  const QString &group)
{
    const auto value = [&](const char *key) {
        return values.value(group + QLatin1Char('/') + QLatin1String(key), std::nullopt);
    };
    const std::optional<QString> time = value("time");
    const std::optional<QString> daysText = value("days");
    const std::optional<QString> song = value("song");
    const std::optional<QString> label = value("label");
    const std::optional<QString> snoozeText = value("snooze");
    const std::optional<QString> ringValue = value("ring");
    const std::optional<bool> on = keptFlag(value("on"));
    // Song, label and ring may be empty but must be there. The time must hold more than blanks;
    // its form is not checked here, and it is kept as written, blanks included.
    if (!time || time->trimmed().isEmpty() || !daysText || !song || !label || !snoozeText
        || !ringValue || !on) {
        return std::nullopt;
    }
    const std::optional<RepeatDays> days = daysOfWord(*daysText, fileLocale);
    bool whole = false;
    const int snooze = snoozeText->toInt(&whole);
    const QDateTime ring = QDateTime::fromString(*ringValue, Qt::ISODate);
    // Zero minutes is a valid snooze: alarmOfKept uses it for an alarm whose snooze is off. An
    // empty ring passes, while ring text that does not parse does not.
    if (!days || !whole || snooze < 0 || snooze > maxSnoozeMinutes
        || (!ringValue->isEmpty() && !ring.isValid())) {
        return std::nullopt;
    }
    return Alarm{number, *time, *days, *song, *label, snooze, *on, ring};
}

void writeAlarms(const QString &fileName, const QByteArray &content)
{
    makeFolderOf(fileName);
    replaceFileContent(fileName, content);
}

} // namespace

// None means that the file as a whole is not of this version; a bad group only adds its name to
// `damaged`. A file with the right version and no groups gives an empty list, which is a valid
// state.
std::optional<KeptAlarmsRead> keptAlarmsOf(const QByteArray &content)
{
    const auto values = readIniText(content);
    if (!values || values->value(versionKey, std::nullopt) != QString::number(keptAlarmsVersion)) {
        return std::nullopt;
    }
    // At most nine digits, so the number fits an int. With no leading zero allowed, "alarm-01"
    // cannot become a second alarm 1, and "alarm-0" is refused too.
    static const QRegularExpression groupName(QStringLiteral("^alarm-([1-9][0-9]{0,8})$"));
    QStringList groups;
    for (auto it = values->cbegin(); it != values->cend(); ++it) {
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        // The version has no slash in its key and is passed over. Any other group counts, so one
        // with a foreign name ends up among the damaged ones and is not dropped silently.
        if (slash > 0 && !groups.contains(it.key().left(slash))) {
            groups.append(it.key().left(slash));
        }
    }
    KeptAlarmsRead read;
    for (const QString &group : std::as_const(groups)) {
        const QRegularExpressionMatch match = groupName.match(group);
        const std::optional<Alarm> alarm =
            match.hasMatch() ? alarmOfGroup(match.captured(1).toInt(), *values, group)
                             : std::nullopt;
        if (alarm) {
            read.alarms.append(*alarm);
        } else {
            read.damaged.append(group);
        }
    }
    // The map yields its keys in text order, where "alarm-10" comes before "alarm-2".
    std::sort(read.alarms.begin(), read.alarms.end(),
              [](const Alarm &a, const Alarm &b) { return a.number < b.number; });
    return read;
}

// With no alarms the version is still written, so the file reads back as an empty list and not as
// damage.
QByteArray keptAlarmsContent(const QList<Alarm> &alarms)
{
    QByteArray content =
        iniGroupText(QStringLiteral("General"), {{versionKey, QString::number(keptAlarmsVersion)}});
    for (const Alarm &alarm : alarms) {
        content += '\n';
        content += iniGroupText(
            groupPrefix + QString::number(alarm.number),
            {{QStringLiteral("time"), alarm.wakeTime},
             {QStringLiteral("days"), daysWord(alarm.days, fileLocale)},
             {QStringLiteral("song"), alarm.song},
             {QStringLiteral("label"), alarm.label},
             {QStringLiteral("snooze"), QString::number(alarm.snoozeMinutes)},
             {QStringLiteral("on"), alarm.on ? QStringLiteral("true") : QStringLiteral("false")},
             {QStringLiteral("ring"), ringText(alarm.ring)}});
    }
    return content;
}

// The single alarm knew snooze only as on or off, so on becomes the default length and off becomes
// 0. A ring is carried over only while the alarm is armed.
Alarm alarmOfKept(const KeptAlarm &kept)
{
    return Alarm{1,          kept.wakeTime,
                 kept.days,  kept.song,
                 QString(),  kept.snooze ? defaultSnoozeMinutes : 0,
                 kept.armed, kept.armed ? kept.ring : QDateTime()};
}

KeptAlarmsLoad loadKeptAlarms(const QString &folder)
{
    const QString fileName = folder + keptAlarmsFileName;
    const KeptFileRead read = readKeptFile(fileName);
    // Absence alone leads to the single alarm's file. A damaged alarms.conf does not, as that
    // could bring back an old alarm in place of the newer ones. Nothing is written to alarms.conf
    // here; it first appears when the alarms are saved.
    if (read.absent) {
        const KeptAlarmLoad one = loadKeptAlarm(folder + keptAlarmFileName);
        KeptAlarmsLoad load;
        load.note = one.setAside;
        if (one.alarm) {
            load.alarms = {alarmOfKept(*one.alarm)};
        }
        return load;
    }
    // Returns a line for either outcome of the rename. The name in use is free again only when it
    // succeeded.
    const auto setAside = [&fileName](const QString &reason) {
        const QString aside = asideName(fileName);
        if (::rename(QFile::encodeName(fileName).constData(), QFile::encodeName(aside).constData())
            != 0) {
            return QStringLiteral("korvel: the kept alarms %1 cannot be read (%2) nor set aside "
                                  "(%3)")
                .arg(fileName, reason, QString::fromLocal8Bit(std::strerror(errno)));
        }
        return QStringLiteral("korvel: the kept alarms %1 cannot be read (%2); set aside as %3")
            .arg(fileName, reason, aside);
    };
    if (read.failure) {
        return KeptAlarmsLoad{{}, setAside(*read.failure)};
    }
    const std::optional<KeptAlarmsRead> alarms = keptAlarmsOf(read.content);
    if (!alarms) {
        // keptAlarmsOf does not say why it gave none, so the version is looked at once more before
        // the file is judged damaged and moved.
        const auto values = readIniText(read.content);
        if (values
            && isLaterVersionText(values->value(versionKey, std::nullopt), keptAlarmsVersion)) {
            return KeptAlarmsLoad{{},
                                  QStringLiteral("korvel: the kept alarms %1 are of a later "
                                                 "Korvel; they are kept as they are")
                                      .arg(fileName),
                                  true};
        }
        return KeptAlarmsLoad{{}, setAside(QStringLiteral("damaged"))};
    }
    if (alarms->damaged.isEmpty()) {
        return KeptAlarmsLoad{alarms->alarms, QString()};
    }
    // The whole file goes beside it as it was, so a person can take up what Korvel could not.
    const QString aside = asideName(fileName);
    const QString names = alarms->damaged.join(QStringLiteral(", "));
    try {
        // The copy comes before the rewrite, so the damaged groups exist in one file or the other
        // at each moment. If the copy fails, alarms.conf has not been touched. In both failing
        // cases the good alarms are still returned and used.
        writeAlarms(aside, read.content);
        writeAlarms(fileName, keptAlarmsContent(alarms->alarms));
    } catch (const FileError &error) {
        return KeptAlarmsLoad{alarms->alarms,
                              QStringLiteral("korvel: in the kept alarms %1, %2 cannot be read "
                                             "and are left out (%3)")
                                  .arg(fileName, names, QString::fromLocal8Bit(error.what()))};
    }
    return KeptAlarmsLoad{alarms->alarms,
                          QStringLiteral("korvel: in the kept alarms %1, %2 cannot be read; the "
                                         "file as it was is set aside as %3")
                              .arg(fileName, names, aside)};
}

// Does not look at what it replaces. A caller has to heed `later` from loadKeptAlarms itself, or a
// later Korvel's alarms would be overwritten.
void saveKeptAlarms(const QString &folder, const QList<Alarm> &alarms)
{
    writeAlarms(folder + keptAlarmsFileName, keptAlarmsContent(alarms));
}
