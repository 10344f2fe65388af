#include "volumestate.h"

#include "files/atomicfile.h"
#include "files/boundedread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray headerName = QByteArrayLiteral("Korvel owed volumes ");
// The second version adds the levels Korvel may have left, which the fade needs.
constexpr quint32 version = 2;
const QByteArray header = headerName + QByteArray::number(1);
const QByteArray fadeHeader = headerName + QByteArray::number(version);
// The sound servers' own limits: 32 channels, and the largest volume they take.
constexpr qsizetype maxChannels = 32;
constexpr quint64 maxVolume = 0x7FFFFFFF;
// Twice full (0x10000): past what any desktop's volume control sets (150 %, 153 %), so never a
// user's level that Korvel kept; a larger one would blast the output at the next start.
constexpr quint64 maxLevel = 2 * 0x10000;

std::optional<quint32> parseNumber(const QByteArray &field, quint64 max)
{
    if (field.isEmpty() || field.size() > 10
        || !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const quint64 value = field.toULongLong();
    if (value > max) {
        return std::nullopt;
    }
    return static_cast<quint32>(value);
}

std::optional<DeviceSettings> parseLine(const QList<QByteArray> &fields)
{
    if (fields.size() < 3 || fields.size() > 2 + maxChannels) {
        return std::nullopt;
    }
    const QByteArray name = QByteArray::fromPercentEncoding(fields.at(0));
    const QString decoded = QString::fromUtf8(name);
    // Only what volumeStateContent writes: a name re-encoded must give the field back.
    if (decoded.isEmpty() || decoded.toUtf8() != name
        || QUrl::toPercentEncoding(decoded) != fields.at(0)) {
        return std::nullopt;
    }
    const auto muted = parseNumber(fields.at(1), 1);
    if (!muted) {
        return std::nullopt;
    }
    DeviceSettings device{decoded, {}, *muted == 1};
    for (qsizetype i = 2; i < fields.size(); ++i) {
        const auto volume = parseNumber(fields.at(i), maxLevel);
        if (!volume) {
            return std::nullopt;
        }
        device.channels << *volume;
    }
    return device;
}

// Why the read gave no text (Kind::Absent when no file stands there), or nothing once it did.
std::optional<StoredVolumes> unread(const QString &path, const BoundedRead &read)
{
    using Outcome = BoundedRead::Outcome;
    const auto damaged = [](const QString &problem) {
        return StoredVolumes{StoredVolumes::Kind::Damaged, {}, problem, {}};
    };
    switch (read.outcome) {
    case Outcome::Read:
        return std::nullopt;
    case Outcome::Absent: {
        // A link to nothing is no file, but stands in the file's place.
        struct stat link;
        if (::lstat(QFile::encodeName(path).constData(), &link) != 0) {
            return StoredVolumes{};
        }
        return damaged(QString::fromLocal8Bit(std::strerror(read.error)));
    }
    case Outcome::OpenFailed:
    case Outcome::ReadFailed:
        return damaged(QString::fromLocal8Bit(std::strerror(read.error)));
    case Outcome::Folder:
    case Outcome::NotRegular:
        return damaged(QStringLiteral("not a plain file"));
    case Outcome::TooLong:
        break;
    }
    return damaged(QStringLiteral("too long"));
}

// A line of the second version: the name, LOW-HIGH, then the first version's fields.
std::optional<DeviceSettings> parseFadeLine(const QByteArray &line, KorvelLevels &korvel)
{
    QList<QByteArray> fields = line.split(' ');
    const QList<QByteArray> levels =
        fields.size() > 1 ? fields.at(1).split('-') : QList<QByteArray>();
    const auto low = levels.size() == 2 ? parseNumber(levels.at(0), maxVolume) : std::nullopt;
    const auto high = levels.size() == 2 ? parseNumber(levels.at(1), maxVolume) : std::nullopt;
    if (!low || !high || *low > *high) {
        return std::nullopt;
    }
    korvel = {*low, *high};
    fields.removeAt(1);
    return parseLine(fields);
}

} // namespace

QString volumeStatePath(const QString &stateHome, const QString &home)
{
    // XDG_STATE_HOME counts only as an absolute path: a relative or empty one falls back.
    const QString base = !stateHome.isEmpty() && QDir::isAbsolutePath(stateHome)
                             ? stateHome
                             : home + QStringLiteral("/.local/state");
    return base + QStringLiteral("/korvel/volumes");
}

QStringList volumeStatePlaces(const QString &stateHome, const QString &home,
                              const QString &runtimeDir)
{
    QStringList places{volumeStatePath(stateHome, home)};
    if (!runtimeDir.isEmpty() && QDir::isAbsolutePath(runtimeDir)) {
        places << runtimeDir + QStringLiteral("/korvel/volumes");
    }
    return places;
}

QByteArray volumeStateContent(const QList<DeviceSettings> &owed, const KorvelLevelsByName &korvel)
{
    const bool fading = std::any_of(korvel.begin(), korvel.end(),
                                    [](const KorvelLevels &levels) { return levels.high > 0; });
    QByteArray content = (fading ? fadeHeader : header) + '\n';
    for (const DeviceSettings &device : owed) {
        content += QUrl::toPercentEncoding(device.name);
        if (fading) {
            const KorvelLevels levels = korvel.value(device.name);
            content += ' ' + QByteArray::number(levels.low) + '-' + QByteArray::number(levels.high);
        }
        content += QByteArray(" ") + (device.muted ? '1' : '0');
        for (const quint32 volume : device.channels) {
            content += ' ' + QByteArray::number(volume);
        }
        content += '\n';
    }
    return content;
}

std::optional<QList<DeviceSettings>> parseVolumeState(const QByteArray &content,
                                                      KorvelLevelsByName *korvel)
{
    // A file cut short loses its last line end.
    if (!content.endsWith('\n')) {
        return std::nullopt;
    }
    QList<QByteArray> lines = content.split('\n');
    lines.removeLast();
    if (lines.isEmpty() || (lines.first() != header && lines.first() != fadeHeader)) {
        return std::nullopt;
    }
    const bool fading = lines.first() == fadeHeader;
    QList<DeviceSettings> owed;
    KorvelLevelsByName levelsByName;
    QSet<QString> names;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        KorvelLevels levels;
        const auto device =
            fading ? parseFadeLine(lines.at(i), levels) : parseLine(lines.at(i).split(' '));
        if (!device || names.contains(device->name)) {
            return std::nullopt;
        }
        names.insert(device->name);
        owed << *device;
        if (levels.high > 0) {
            levelsByName.insert(device->name, levels);
        }
    }
    if (korvel) {
        *korvel = levelsByName;
    }
    return owed;
}

bool isLaterVersion(const QByteArray &content)
{
    const QByteArray first = content.left(content.indexOf('\n'));
    if (!content.contains('\n') || !first.startsWith(headerName)) {
        return false;
    }
    const QByteArray number = first.mid(headerName.size());
    // A leading zero is no version Korvel writes.
    const auto later = number.startsWith('0') ? std::nullopt : parseNumber(number, maxVolume);
    return later && *later > version;
}

QList<DeviceSettings>::const_iterator findDevice(const QList<DeviceSettings> &devices,
                                                 const QString &name)
{
    return std::find_if(devices.cbegin(), devices.cend(),
                        [&](const DeviceSettings &d) { return d.name == name; });
}

bool atKorvelSilence(const DeviceSettings &device)
{
    return !device.channels.isEmpty()
           && std::all_of(device.channels.begin(), device.channels.end(),
                          [](quint32 volume) { return volume == 0; });
}

bool atKorvelLevel(const DeviceSettings &device, const KorvelLevels &korvel)
{
    if (korvel.high == 0) {
        return atKorvelSilence(device);
    }
    // A server may give back a level a little off what it was asked for.
    constexpr quint32 tolerance = 8;
    const quint32 floor = korvel.low > tolerance ? korvel.low - tolerance : 0;
    return !device.muted && !device.channels.isEmpty()
           && std::all_of(device.channels.begin(), device.channels.end(), [&](quint32 volume) {
                  return volume >= floor && volume <= korvel.high + tolerance;
              });
}

GiveBack planGiveBack(const QList<DeviceSettings> &owed, const QList<DeviceSettings> &current,
                      const KorvelLevelsByName &korvel)
{
    GiveBack plan;
    for (const DeviceSettings &entry : owed) {
        const auto device = findDevice(current, entry.name);
        if (device == current.cend()) {
            plan.owed << entry;
            continue;
        }
        if (!atKorvelLevel(*device, korvel.value(entry.name)) || entry.channels.isEmpty()) {
            continue;
        }
        if (entry.channels.size() == device->channels.size()) {
            plan.apply << entry;
        } else {
            const quint32 loudest = *std::max_element(entry.channels.begin(), entry.channels.end());
            plan.apply << DeviceSettings{
                entry.name, QList<quint32>(device->channels.size(), loudest), entry.muted};
        }
    }
    return plan;
}

std::optional<QString> storeVolumeState(const QString &path, const QList<DeviceSettings> &owed,
                                        const KorvelLevelsByName &korvel)
{
    if (owed.isEmpty()) {
        if (QFileInfo(path).isDir()) {
            return QString::fromLocal8Bit(std::strerror(EISDIR));
        }
        QFile file(path);
        if (file.exists() && !file.remove()) {
            return file.errorString();
        }
        return std::nullopt;
    }
    try {
        makeFolderOf(path);
        replaceFileContent(path, volumeStateContent(owed, korvel));
    } catch (const FileError &error) {
        return QString::fromLocal8Bit(error.what());
    }
    return std::nullopt;
}

StoredVolumes readVolumeState(const QString &path)
{
    const BoundedRead read = readBounded(path, maxVolumeStateBytes, FileKinds::RegularOnly);
    if (const auto failed = unread(path, read)) {
        return *failed;
    }
    const QByteArray &content = read.content;
    if (isLaterVersion(content)) {
        return {StoredVolumes::Kind::NotUnderstood, {}, QStringLiteral("not understood"), {}};
    }
    KorvelLevelsByName korvel;
    const auto owed = parseVolumeState(content, &korvel);
    if (!owed) {
        return {StoredVolumes::Kind::Damaged, {}, QStringLiteral("not a volume list"), {}};
    }
    return {StoredVolumes::Kind::Read, *owed, {}, korvel};
}

GiveBack giveBack(DeviceVolume &volume, const QList<DeviceSettings> &owed,
                  const KorvelLevelsByName &korvel)
{
    if (owed.isEmpty()) {
        return {};
    }
    const QList<DeviceSettings> current = volume.settings();
    GiveBack plan = planGiveBack(owed, current, korvel);
    if (!plan.apply.isEmpty()) {
        plan.owed << volume.restore(plan.apply);
    }
    return plan;
}

StartUp giveBackStored(DeviceVolume &volume, const QString &path)
{
    const StoredVolumes stored = readVolumeState(path);
    if (stored.kind == StoredVolumes::Kind::Absent) {
        return {};
    }
    // A Korvel of a later version wrote it: what it owes is not this one's to throw away.
    if (stored.kind == StoredVolumes::Kind::NotUnderstood) {
        return {{},
                QStringLiteral("korvel: %1 is %2, as a later Korvel wrote it; it is kept as it is")
                    .arg(path, stored.problem),
                false};
    }
    if (stored.kind == StoredVolumes::Kind::Damaged) {
        QFile::remove(path);
        return {{},
                QStringLiteral("korvel: removed %1, which cannot be read as a volume list: %2")
                    .arg(path, stored.problem)};
    }
    StartUp started{giveBack(volume, stored.owed, stored.korvel).owed, {}};
    if (const auto problem = storeVolumeState(path, started.owed, stored.korvel)) {
        started.warning = QStringLiteral("korvel: cannot update %1: %2").arg(path, *problem);
    }
    return started;
}

PlaceClaim claimVolumeState(QLockFile &lock, const QString &path)
{
    try {
        makeFolderOf(path);
    } catch (const FileError &error) {
        return {Claim::Unwritable, QString::fromLocal8Bit(error.what())};
    }
    if (lock.tryLock(0)) {
        return {Claim::Held, {}};
    }
    if (lock.error() == QLockFile::LockFailedError) {
        return {Claim::HeldByAnother, {}};
    }
    // QLockFile names no cause: the folder is asked directly.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).path());
    if (::access(folder.constData(), W_OK) != 0) {
        return {Claim::Unwritable, QString::fromLocal8Bit(std::strerror(errno))};
    }
    return {Claim::Unwritable, QStringLiteral("its lock file cannot be made")};
}

VolumeStateFile::VolumeStateFile(QStringList places) : m_places(std::move(places)) {}
VolumeStateFile::VolumeStateFile(VolumeStateFile &&) noexcept = default;
VolumeStateFile &VolumeStateFile::operator=(VolumeStateFile &&) noexcept = default;
VolumeStateFile::~VolumeStateFile() = default;

// A place another Korvel holds is no problem of this one's: it then keeps the list in memory.
bool VolumeStateFile::hold(qsizetype place, QString *problem)
{
    auto lock = std::make_unique<QLockFile>(m_places.at(place) + QStringLiteral(".lock"));
    const PlaceClaim claimed = claimVolumeState(*lock, m_places.at(place));
    if (claimed.claim != Claim::Held) {
        *problem = claimed.problem;
        return false;
    }
    m_lock = std::move(lock);
    m_held = place;
    return true;
}

Resumed VolumeStateFile::claim(DeviceVolume &volume)
{
    Resumed resumed;
    QStringList notHeld;
    for (qsizetype place = 0; place < m_places.size(); ++place) {
        const QString &path = m_places.at(place);
        auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
        const PlaceClaim claimed = claimVolumeState(*lock, path);
        if (claimed.claim == Claim::HeldByAnother) {
            notHeld << QStringLiteral("korvel: another Korvel keeps %1").arg(path);
            continue;
        }
        if (claimed.claim == Claim::Unwritable) {
            notHeld << QStringLiteral("korvel: cannot keep the owed volumes in %1: %2")
                           .arg(path, claimed.problem);
            continue;
        }
        const StartUp started = giveBackStored(volume, path);
        resumed.owed << started.owed;
        if (!started.warning.isEmpty()) {
            resumed.warnings << started.warning;
        }
        if (!started.keepsFile) {
            m_laterVersions << path;
            continue;
        }
        if (m_held < 0) {
            m_lock = std::move(lock);
            m_held = place;
        } else if (!started.owed.isEmpty() && !store(resumed.owed).has_value()) {
            // Gathered into the place held, so that one file holds the list.
            QFile::remove(path);
        }
    }
    resumed.warnings << notHeld;
    if (m_held < 0 && !m_places.isEmpty()) {
        resumed.warnings << QStringLiteral("korvel: this Korvel keeps what it owes in memory only");
    } else if (m_held > 0) {
        resumed.warnings << QStringLiteral("korvel: this Korvel keeps what it owes in %1")
                                .arg(m_places.at(m_held));
    }
    return resumed;
}

std::optional<QString> VolumeStateFile::store(const QList<DeviceSettings> &owed,
                                              const KorvelLevelsByName &korvel)
{
    QStringList problems;
    for (qsizetype place = std::max<qsizetype>(m_held, 0); place < m_places.size(); ++place) {
        if (place != m_held) {
            if (owed.isEmpty() || m_laterVersions.contains(m_places.at(place))) {
                continue;
            }
            const QString left = heldPlace();
            QString problem;
            if (!hold(place, &problem)) {
                if (!problem.isEmpty()) {
                    problems << QStringLiteral("%1: %2").arg(m_places.at(place), problem);
                }
                continue;
            }
            // An older list left behind would be given back at the next start.
            if (!left.isEmpty()) {
                QFile::remove(left);
            }
        }
        if (const auto failed = storeVolumeState(m_places.at(place), owed, korvel)) {
            problems << QStringLiteral("%1: %2").arg(m_places.at(place), *failed);
            continue;
        }
        return std::nullopt;
    }
    if (problems.isEmpty()) {
        return std::nullopt;
    }
    return problems.join(QStringLiteral("; "));
}

QList<DeviceSettings> VolumeStateFile::keptInAnyPlace() const
{
    QList<DeviceSettings> kept;
    for (const QString &place : m_places) {
        const StoredVolumes stored = readVolumeState(place);
        if (stored.kind == StoredVolumes::Kind::Read) {
            kept << stored.owed;
        }
    }
    return kept;
}

QString VolumeStateFile::heldPlace() const
{
    return m_held >= 0 ? m_places.at(m_held) : QString();
}
