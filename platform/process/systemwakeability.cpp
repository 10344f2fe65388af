#include "systemwakeability.h"

#include <QDir>
#include <QFile>

#include <array>
#include <cerrno>

#include <linux/capability.h>
#include <sys/xattr.h>

namespace {

quint32 littleEndianWord(QByteArrayView bytes, qsizetype at)
{
    quint32 word = 0;
    for (int i = 3; i >= 0; --i) {
        word = word << 8 | static_cast<quint8>(bytes.at(at + i));
    }
    return word;
}

} // namespace

WakeClock wakeClockIn(const QString &sysfsRoot)
{
    const QDir clocks(sysfsRoot + QStringLiteral("/class/rtc"));
    WakeClock found = WakeClock::Absent;
    for (const QString &clock :
         clocks.entryList({QStringLiteral("rtc*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString folder = clocks.filePath(clock);
        if (!QFile::exists(folder + QStringLiteral("/wakealarm"))) {
            continue;
        }
        found = WakeClock::MayNotWake;
        QFile wakeup(folder + QStringLiteral("/device/power/wakeup"));
        if (wakeup.open(QIODevice::ReadOnly) && wakeup.read(64).trimmed() == "enabled") {
            return WakeClock::CanWake;
        }
    }
    return found;
}

std::optional<bool> grantsWakeAlarm(QByteArrayView attribute)
{
    if (attribute.size() < qsizetype(XATTR_CAPS_SZ_1)) {
        return std::nullopt;
    }
    const quint32 revision = littleEndianWord(attribute, 0) & VFS_CAP_REVISION_MASK;
    qsizetype words = 0;
    qsizetype size = 0;
    switch (revision) {
    case VFS_CAP_REVISION_1:
        words = VFS_CAP_U32_1;
        size = XATTR_CAPS_SZ_1;
        break;
    case VFS_CAP_REVISION_2:
        words = VFS_CAP_U32_2;
        size = XATTR_CAPS_SZ_2;
        break;
    case VFS_CAP_REVISION_3:
        words = VFS_CAP_U32_3;
        size = XATTR_CAPS_SZ_3;
        break;
    default:
        return std::nullopt;
    }
    if (attribute.size() != size) {
        return std::nullopt;
    }
    const qsizetype index = CAP_TO_INDEX(CAP_WAKE_ALARM);
    if (index >= words) {
        return false;
    }
    // Each word's permitted set, then its inheritable one. The helper raises its permitted
    // capability into its effective set itself, so the effective flag does not count.
    const quint32 permitted = littleEndianWord(attribute, 4 + index * 8);
    return (permitted & CAP_TO_MASK(CAP_WAKE_ALARM)) != 0;
}

SystemWakeAbility::SystemWakeAbility(const QString &sysfsRoot, const QString &helperPath)
    : m_sysfsRoot(sysfsRoot), m_helperPath(helperPath)
{}

WakeClock SystemWakeAbility::clock() const
{
    return wakeClockIn(m_sysfsRoot);
}

std::optional<bool> SystemWakeAbility::helperMayWake() const
{
    const QByteArray path = QFile::encodeName(m_helperPath);
    std::array<char, XATTR_CAPS_SZ_3 + 1> attribute{};
    const ssize_t size =
        ::getxattr(path.constData(), "security.capability", attribute.data(), attribute.size());
    if (size >= 0) {
        return grantsWakeAlarm(QByteArrayView(attribute.data(), size));
    }
    // A file without the attribute holds no capability; anything else says nothing.
    if (errno == ENODATA) {
        return false;
    }
    return std::nullopt;
}
