#include "keptalarm.h"

#include "autostart.h"
#include "files/atomicfile.h"
#include "files/boundedread.h"
#include "files/initext.h"
#include "keptwatch.h"

#include <QFile>
#include <QScopeGuard>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <utility>

namespace {

const QString group = QStringLiteral("alarm");
const QString versionKey = QStringLiteral("alarm/version");
const QString songKey = QStringLiteral("alarm/song");
const QString wakeTimeKey = QStringLiteral("alarm/wakeTime");
const QString snoozeKey = QStringLiteral("alarm/snooze");
const QString daysKey = QStringLiteral("alarm/days");
const QString armedKey = QStringLiteral("alarm/armed");
const QString ringKey = QStringLiteral("alarm/ring");
constexpr int keptVersion = 1;

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

KeptFileRead readKeptFile(const QString &fileName)
{
    using Read = KeptFileRead;
    using Outcome = BoundedRead::Outcome;
    const BoundedRead read = readBounded(fileName, maxKeptAlarmBytes, FileKinds::RegularOnly);
    switch (read.outcome) {
    case Outcome::Read:
        return Read{read.content, std::nullopt};
    case Outcome::Absent:
        return Read{{}, systemText(read.error), true};
    case Outcome::OpenFailed:
    case Outcome::ReadFailed:
        return Read{{}, systemText(read.error)};
    case Outcome::Folder:
        return Read{{}, systemText(EISDIR)};
    case Outcome::NotRegular:
        return Read{{}, QStringLiteral("not a regular file")};
    case Outcome::TooLong:
        break;
    }
    return Read{{}, QStringLiteral("larger than %1 bytes").arg(maxKeptAlarmBytes)};
}

std::optional<bool> keptFlag(const std::optional<QString> &value)
{
    if (value == QLatin1String("true")) {
        return true;
    }
    if (value == QLatin1String("false")) {
        return false;
    }
    return std::nullopt;
}

namespace {

// What the file says, read from the bytes already read as QSettings would read the file; or
// none when it is not an alarm this Korvel wrote.
std::optional<KeptAlarm> readSettings(const QByteArray &content)
{
    const auto settings = readIniText(content);
    if (!settings) {
        return std::nullopt;
    }
    const auto value = [&settings](const QString &key) {
        return settings->value(key, std::nullopt);
    };
    if (value(versionKey) != QString::number(keptVersion)) {
        return std::nullopt;
    }
    for (const QString &key : {songKey, wakeTimeKey, daysKey, ringKey}) {
        if (!value(key)) {
            return std::nullopt;
        }
    }
    const std::optional<bool> snooze = keptFlag(value(snoozeKey));
    const std::optional<bool> armed = keptFlag(value(armedKey));
    QList<int> numbers;
    for (const QString &word : value(daysKey)->split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool number = false;
        numbers << word.toInt(&number);
        if (!number) {
            return std::nullopt;
        }
    }
    const std::optional<RepeatDays> days = daysOfNumbers(numbers);
    const QString ringText = *value(ringKey);
    const QDateTime ring = QDateTime::fromString(ringText, Qt::ISODate);
    if (!snooze || !armed || !days || (!ringText.isEmpty() && !ring.isValid())) {
        return std::nullopt;
    }
    return KeptAlarm{*value(songKey), *value(wakeTimeKey), *snooze, *days, *armed, ring};
}

bool isLaterVersion(const QByteArray &content)
{
    const auto settings = readIniText(content);
    return isLaterVersionText(settings ? settings->value(versionKey, std::nullopt) : std::nullopt,
                              keptVersion);
}

} // namespace

bool isLaterVersionText(const std::optional<QString> &version, int known)
{
    if (!version || version->isEmpty() || version->startsWith(QLatin1Char('0'))
        || !std::all_of(version->cbegin(), version->cend(),
                        [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); })) {
        return false;
    }
    bool number = false;
    const qulonglong later = version->toULongLong(&number);
    return !number || later > qulonglong(known);
}

namespace {

void writeKept(const QString &fileName, const QByteArray &content)
{
    makeFolderOf(fileName);
    replaceFileContent(fileName, content);
}

} // namespace

QString asideName(const QString &fileName)
{
    for (int n = 0;; ++n) {
        const QString name = fileName + QStringLiteral(".damaged")
                             + (n == 0 ? QString() : QStringLiteral(".%1").arg(n));
        struct stat status
        {
        };
        if (::lstat(QFile::encodeName(name).constData(), &status) != 0) {
            return name;
        }
    }
}

namespace {

QString setAside(const QString &fileName, const QString &reason)
{
    const QString aside = asideName(fileName);
    if (::rename(QFile::encodeName(fileName).constData(), QFile::encodeName(aside).constData())
        != 0) {
        return QStringLiteral("korvel: the kept alarm %1 cannot be read (%2) nor set aside (%3); "
                              "starting without it")
            .arg(fileName, reason, QString::fromLocal8Bit(std::strerror(errno)));
    }
    return QStringLiteral("korvel: the kept alarm %1 cannot be read (%2); set aside as %3, "
                          "starting without it")
        .arg(fileName, reason, aside);
}

} // namespace

KeptAlarmLoad loadKeptAlarm(const QString &fileName)
{
    const KeptFileRead read = readKeptFile(fileName);
    if (read.failure) {
        return read.absent ? KeptAlarmLoad{}
                           : KeptAlarmLoad{std::nullopt, setAside(fileName, *read.failure)};
    }
    if (std::optional<KeptAlarm> alarm = readSettings(read.content)) {
        return KeptAlarmLoad{std::move(alarm), QString()};
    }
    // A later Korvel's alarm is not this one's to set aside: after a downgrade and an upgrade it
    // still rings.
    if (isLaterVersion(read.content)) {
        return KeptAlarmLoad{std::nullopt,
                             QStringLiteral("korvel: the kept alarm %1 is of a later Korvel; "
                                            "it is kept as it is, starting without it")
                                 .arg(fileName),
                             true};
    }
    return KeptAlarmLoad{std::nullopt, setAside(fileName, QStringLiteral("damaged"))};
}

std::optional<KeptAlarm> keptAlarmOf(const QByteArray &content)
{
    return readSettings(content);
}

QByteArray keptAlarmContent(const KeptAlarm &alarm)
{
    QStringList days;
    for (const int day : dayNumbers(alarm.days)) {
        days << QString::number(day);
    }
    const auto flagText = [](bool on) {
        return on ? QStringLiteral("true") : QStringLiteral("false");
    };
    // In QSettings' order, so that a file it rewrote reads the same. The ring with its offset
    // from UTC, so that a change of time zone or time does not move it.
    return iniGroupText(
        group, {{QStringLiteral("armed"), flagText(alarm.armed)},
                {QStringLiteral("days"), days.join(QLatin1Char(' '))},
                {QStringLiteral("ring"),
                 alarm.ring.isValid()
                     ? alarm.ring.toOffsetFromUtc(alarm.ring.offsetFromUtc()).toString(Qt::ISODate)
                     : QString()},
                {QStringLiteral("snooze"), flagText(alarm.snooze)},
                {QStringLiteral("song"), alarm.song},
                {QStringLiteral("version"), QString::number(keptVersion)},
                {QStringLiteral("wakeTime"), alarm.wakeTime}});
}

void saveKeptAlarm(const QString &fileName, const KeptAlarm &alarm)
{
    writeKept(fileName, keptAlarmContent(alarm));
}

AlarmKeeper::AlarmKeeper(const QString &keptFile, const QString &autostartFile,
                         const QString &program, Write write)
    : m_keptFile(keptFile), m_autostartFile(autostartFile), m_program(program),
      m_write(write ? std::move(write) : Write(writeKept))
{}

void AlarmKeeper::found(const KeptAlarm &alarm, bool laterFile)
{
    m_kept = alarm;
    m_laterFile = laterFile;
}

void AlarmKeeper::keep(const KeptAlarm &alarm, bool settled)
{
    // The time as typed so far is no alarm yet: it goes with the next change that matters.
    const auto matters = [&alarm](KeptAlarm kept) {
        kept.wakeTime = alarm.wakeTime;
        return kept != alarm;
    };
    if (m_following) {
        return;
    }
    if (!m_kept || (m_kept != alarm && (settled || matters(*m_kept)))) {
        const QByteArray content = keptAlarmContent(alarm);
        m_write(m_keptFile, content);
        if (m_watch) {
            m_watch->known(content);
        }
        m_kept = alarm;
        m_laterFile = false;
    }
    followAutostart(alarm.armed);
}

void AlarmKeeper::followAutostart(bool armed)
{
    const bool wanted = armed || m_othersOn;
    if (!m_laterFile && m_autostart != wanted) {
        setAutostart(m_autostartFile, m_program, wanted);
        m_autostart = wanted;
    }
}

void AlarmKeeper::setOthersOn(bool on)
{
    if (std::exchange(m_othersOn, on) != on && m_kept) {
        followAutostart(m_kept->armed);
    }
}

void AlarmKeeper::follow(const std::function<KeptAlarm()> &show)
{
    m_following = true;
    const auto followed = qScopeGuard([this] { m_following = false; });
    const KeptAlarm shown = show();
    m_kept = shown;
    m_autostart = shown.armed;
    m_laterFile = false;
}
