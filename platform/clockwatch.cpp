#include "clockwatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSocketNotifier>

#include <cerrno>
#include <ctime>
#include <limits>
#include <sys/stat.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

// glibc reads the zone file again at tzset() only when TZ's text has changed since it last
// read it, or for /etc/localtime when that file has: a changed TZ=:FILE needs another text
// in between. The variable is back before any child can be started.
void readZoneAgain()
{
    const QByteArray tz = qgetenv("TZ");
    if (!tz.isNull()) {
        qputenv("TZ", "UTC0");
        ::tzset();
        qputenv("TZ", tz);
    }
    ::tzset();
}

} // namespace

ClockWatch::ClockWatch(QObject *parent) : QObject(parent), m_zoneFile(zoneFile(qgetenv("TZ")))
{
    m_timer = ::timerfd_create(CLOCK_REALTIME, TFD_CLOEXEC | TFD_NONBLOCK);
    if (m_timer >= 0) {
        m_notifier = new QSocketNotifier(m_timer, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &ClockWatch::clockSet);
        armTimer();
    }
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &ClockWatch::zoneTouched);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &ClockWatch::zoneTouched);
    m_identity = zoneIdentity();
    watchZone();
}

ClockWatch::~ClockWatch()
{
    if (m_timer >= 0) {
        ::close(m_timer);
    }
}

QString ClockWatch::zoneFile(const QByteArray &tz)
{
    if (tz.isNull()) {
        return QStringLiteral("/etc/localtime");
    }
    const QString name = QFile::decodeName(tz.startsWith(':') ? tz.mid(1) : tz);
    if (name.isEmpty()) {
        return QStringLiteral("/usr/share/zoneinfo/UTC");
    }
    if (QDir::isAbsolutePath(name)) {
        return name;
    }
    const QByteArray folder = qgetenv("TZDIR");
    return (folder.isEmpty() ? QStringLiteral("/usr/share/zoneinfo") : QFile::decodeName(folder))
           + QLatin1Char('/') + name;
}

// Due at the end of time, so that it never expires: only a clock set cancels it.
void ClockWatch::armTimer()
{
    itimerspec due{};
    due.it_value.tv_sec = std::numeric_limits<time_t>::max() / 2;
    ::timerfd_settime(m_timer, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &due, nullptr);
}

void ClockWatch::clockSet()
{
    quint64 expirations = 0;
    // ECANCELED: the clock was set; the timer must be set again to hear the next time.
    while (::read(m_timer, &expirations, sizeof expirations) > 0) {
    }
    armTimer();
    emit changed();
}

void ClockWatch::zoneTouched()
{
    watchZone();
    const QByteArray identity = zoneIdentity();
    if (identity == m_identity) {
        return;
    }
    m_identity = identity;
    readZoneAgain();
    emit changed();
}

// A replaced file is a new file: the watch on the old one ends with it.
void ClockWatch::watchZone()
{
    const QString folder = QFileInfo(m_zoneFile).path();
    if (!m_watcher->directories().contains(folder)) {
        m_watcher->addPath(folder);
    }
    if (!m_watcher->files().contains(m_zoneFile) && QFileInfo::exists(m_zoneFile)) {
        m_watcher->addPath(m_zoneFile);
    }
}

// What the zone file is now, through any link: a folder's other entries change nothing.
QByteArray ClockWatch::zoneIdentity() const
{
    struct stat link
    {
    };
    struct stat target
    {
    };
    const QByteArray name = QFile::encodeName(m_zoneFile);
    if (::lstat(name.constData(), &link) != 0) {
        return QByteArray();
    }
    const bool resolved = ::stat(name.constData(), &target) == 0;
    return QFile::encodeName(QFileInfo(m_zoneFile).symLinkTarget()) + ' '
           + QByteArray::number(quint64(link.st_ino)) + ' '
           + QByteArray::number(qint64(link.st_mtim.tv_sec)) + '.'
           + QByteArray::number(qint64(link.st_mtim.tv_nsec)) + ' '
           + (resolved ? QByteArray::number(quint64(target.st_ino)) + ' '
                             + QByteArray::number(qint64(target.st_mtim.tv_sec)) + '.'
                             + QByteArray::number(qint64(target.st_mtim.tv_nsec)) + ' '
                             + QByteArray::number(qint64(target.st_size))
                       : QByteArray());
}
