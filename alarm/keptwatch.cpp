#include "keptwatch.h"

#include "files/boundedread.h"
#include "ports/clock.h"

#include <QFileInfo>

KeptAlarmWatch::KeptAlarmWatch(const QString &keptFile, QObject *parent)
    : QObject(parent), m_file(keptFile)
{
    const BoundedRead read = readBounded(m_file, maxKeptAlarmBytes, FileKinds::RegularOnly);
    m_known = read.content;
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &KeptAlarmWatch::look);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &KeptAlarmWatch::look);
    look();
}

void KeptAlarmWatch::look()
{
    // The folder may come only with the first alarm kept, so the nearest folder there is
    // stands in for it; and the file goes at each rename.
    QString folder = QFileInfo(m_file).path();
    while (!QFileInfo(folder).isDir() && QFileInfo(folder).path() != folder) {
        folder = QFileInfo(folder).path();
    }
    if (!m_watcher.directories().contains(folder)) {
        m_watcher.addPath(folder);
    }
    if (!m_watcher.files().contains(m_file) && QFileInfo(m_file).isFile()) {
        m_watcher.addPath(m_file);
    }
    const BoundedRead read = readBounded(m_file, maxKeptAlarmBytes, FileKinds::RegularOnly);
    if (read.outcome != BoundedRead::Outcome::Read || read.content == m_known) {
        return;
    }
    if (const std::optional<KeptAlarm> alarm = keptAlarmOf(read.content)) {
        m_known = read.content;
        emit written(*alarm);
    }
}

bool followsKept(const KeptAlarm &shown, const KeptAlarm &written, const QDateTime &now)
{
    if (shown.armed && shown.ring.isValid() && shown.ring <= now) {
        return false;
    }
    KeptAlarm settings = written;
    settings.ring = shown.ring;
    return settings != shown;
}

void followKeptAlarm(KeptAlarmWatch &watch, AlarmKeeper &keeper, const Clock &clock,
                     std::function<KeptAlarm()> shown,
                     std::function<KeptAlarm(const KeptAlarm &)> show)
{
    keeper.watchedBy(&watch);
    QObject::connect(&watch, &KeptAlarmWatch::written, &watch,
                     [&keeper, &clock, shown = std::move(shown),
                      show = std::move(show)](const KeptAlarm &alarm) {
                         if (followsKept(shown(), alarm, clock.now())) {
                             keeper.follow([&show, &alarm] { return show(alarm); });
                         }
                     });
}
