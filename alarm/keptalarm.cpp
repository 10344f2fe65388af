#include "keptalarm.h"

#include "autostart.h"
#include "files/atomicfile.h"
#include "files/boundedread.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {

const QString versionKey = QStringLiteral("alarm/version");
const QString songKey = QStringLiteral("alarm/song");
const QString wakeTimeKey = QStringLiteral("alarm/wakeTime");
const QString snoozeKey = QStringLiteral("alarm/snooze");
const QString daysKey = QStringLiteral("alarm/days");
const QString armedKey = QStringLiteral("alarm/armed");
const QString ringKey = QStringLiteral("alarm/ring");
constexpr int keptVersion = 1;

// The content of a plain, small, readable file, or why the name holds none.
struct Read
{
    QByteArray content;
    std::optional<QString> failure;
    bool absent = false;
};

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

Read readKept(const QString &fileName)
{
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

std::optional<bool> flag(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString) {
        if (value.toString() == QLatin1String("true")) {
            return true;
        }
        if (value.toString() == QLatin1String("false")) {
            return false;
        }
    }
    return std::nullopt;
}

// QSettings reads only files: a private copy of the content checked, under a name of its own,
// since QSettings keeps what it read of a name and may miss a rewrite of the same size.
std::optional<KeptAlarm> readSettings(const QByteArray &content)
{
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/korvel-alarm-XXXXXX.conf"));
    if (!copy.open() || copy.write(content) != content.size() || !copy.flush()) {
        throw FileError(copy.errorString().toStdString());
    }
    const QSettings settings(copy.fileName(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError
        || settings.value(versionKey).toString() != QString::number(keptVersion)) {
        return std::nullopt;
    }
    for (const QString &key : {songKey, wakeTimeKey, daysKey, ringKey}) {
        if (settings.value(key).typeId() != QMetaType::QString) {
            return std::nullopt;
        }
    }
    const std::optional<bool> snooze = flag(settings.value(snoozeKey));
    const std::optional<bool> armed = flag(settings.value(armedKey));
    QList<int> numbers;
    for (const QString &word :
         settings.value(daysKey).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool number = false;
        numbers << word.toInt(&number);
        if (!number) {
            return std::nullopt;
        }
    }
    const std::optional<RepeatDays> days = daysOfNumbers(numbers);
    const QString ringText = settings.value(ringKey).toString();
    const QDateTime ring = QDateTime::fromString(ringText, Qt::ISODate);
    if (!snooze || !armed || !days || (!ringText.isEmpty() && !ring.isValid())) {
        return std::nullopt;
    }
    return KeptAlarm{settings.value(songKey).toString(),
                     settings.value(wakeTimeKey).toString(),
                     *snooze,
                     *days,
                     *armed,
                     ring};
}

// A free name beside the file, so that an earlier damaged file is not lost either.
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
    const Read read = readKept(fileName);
    if (read.failure) {
        return read.absent ? KeptAlarmLoad{}
                           : KeptAlarmLoad{std::nullopt, setAside(fileName, *read.failure)};
    }
    try {
        if (std::optional<KeptAlarm> alarm = readSettings(read.content)) {
            return KeptAlarmLoad{std::move(alarm), QString()};
        }
    } catch (const FileError &error) {
        // The file may be fine: it stays for the next start.
        return KeptAlarmLoad{std::nullopt,
                             QStringLiteral("korvel: the kept alarm %1 cannot be read (%2); "
                                            "starting without it")
                                 .arg(fileName, QString::fromLocal8Bit(error.what()))};
    }
    return KeptAlarmLoad{std::nullopt, setAside(fileName, QStringLiteral("damaged"))};
}

QByteArray keptAlarmContent(const KeptAlarm &alarm)
{
    // QSettings writes only to a file: a private one, read back and removed.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/korvel-alarm-XXXXXX.conf"));
    if (!file.open()) {
        throw FileError(file.errorString().toStdString());
    }
    file.close();
    {
        QSettings settings(file.fileName(), QSettings::IniFormat);
        settings.setValue(versionKey, QString::number(keptVersion));
        settings.setValue(songKey, alarm.song);
        settings.setValue(wakeTimeKey, alarm.wakeTime);
        settings.setValue(snoozeKey,
                          alarm.snooze ? QStringLiteral("true") : QStringLiteral("false"));
        QStringList days;
        for (const int day : dayNumbers(alarm.days)) {
            days << QString::number(day);
        }
        settings.setValue(daysKey, days.join(QLatin1Char(' ')));
        settings.setValue(armedKey, alarm.armed ? QStringLiteral("true") : QStringLiteral("false"));
        // With its offset from UTC, so that a change of time zone or time does not move it.
        settings.setValue(
            ringKey,
            alarm.ring.isValid()
                ? alarm.ring.toOffsetFromUtc(alarm.ring.offsetFromUtc()).toString(Qt::ISODate)
                : QString());
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            throw FileError(std::strerror(EIO));
        }
    }
    QFile written(file.fileName());
    if (!written.open(QIODevice::ReadOnly)) {
        throw FileError(written.errorString().toStdString());
    }
    return written.readAll();
}

void saveKeptAlarm(const QString &fileName, const KeptAlarm &alarm)
{
    const QByteArray content = keptAlarmContent(alarm);
    makeFolderOf(fileName);
    replaceFileContent(fileName, content);
}

AlarmKeeper::AlarmKeeper(const QString &keptFile, const QString &autostartFile,
                         const QString &program)
    : m_keptFile(keptFile), m_autostartFile(autostartFile), m_program(program)
{}

void AlarmKeeper::keep(const KeptAlarm &alarm)
{
    if (m_kept != alarm) {
        saveKeptAlarm(m_keptFile, alarm);
        m_kept = alarm;
    }
    if (m_autostart != alarm.armed) {
        setAutostart(m_autostartFile, m_program, alarm.armed);
        m_autostart = alarm.armed;
    }
}
