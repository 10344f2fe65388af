/*
 * Notices when another Korvel, or a person, changes a kept file, and passes on the alarms it then
 * holds. Each signal of the file system watcher leads to look(), which renews the watch, compares
 * the content with m_known and emits `written` only for news that parses. followKeptAlarm joins
 * this to AlarmKeeper, whose own writes are made known to the watch and so raise no signal.
 */
#include "keptwatch.h"

#include "keptalarms.h"

#include "files/boundedread.h"
#include "ports/clock.h"

#include <QFileInfo>

KeptAlarmWatch::KeptAlarmWatch(const QString &keptFile, QObject *parent)
    : QObject(parent), m_file(keptFile)
{
    const BoundedRead read = readBounded(m_file, maxKeptAlarmBytes, FileKinds::RegularOnly);
    // What stands there at the start is no news, so the look() below serves to set up the watch.
    m_known = read.content;
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &KeptAlarmWatch::look);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &KeptAlarmWatch::look);
    look();
}

namespace {

// The folder may come only with the first alarm kept, so the nearest folder there is stands in
// for it; and the file goes at each rename, as a replaced file is a new one.
void watchFile(QFileSystemWatcher &watcher, const QString &file)
{
    QString folder = QFileInfo(file).path();
    // Climbs until a folder exists; at the root, path() returns the same folder and the loop ends.
    // When a nearer folder appears, the change signal brings look() back here to watch that one.
    while (!QFileInfo(folder).isDir() && QFileInfo(folder).path() != folder) {
        folder = QFileInfo(folder).path();
    }
    if (!watcher.directories().contains(folder)) {
        watcher.addPath(folder);
    }
    if (!watcher.files().contains(file) && QFileInfo(file).isFile()) {
        watcher.addPath(file);
    }
}

// The file's content when it is news: readable and other than `known`.
std::optional<QByteArray> newContent(const QString &file, const QByteArray &known)
{
    const BoundedRead read = readBounded(file, maxKeptAlarmBytes, FileKinds::RegularOnly);
    if (read.outcome != BoundedRead::Outcome::Read || read.content == known) {
        return std::nullopt;
    }
    return read.content;
}

} // namespace

void KeptAlarmWatch::look()
{
    // Watching comes before reading, so that a change made in between still raises a signal.
    watchFile(m_watcher, m_file);
    const std::optional<QByteArray> content = newContent(m_file, m_known);
    if (!content) {
        return;
    }
    // Content that does not parse is not remembered, so it is tried again at the next signal.
    // m_known is set before the signal goes out, so a look() during it finds nothing new.
    if (const std::optional<KeptAlarm> alarm = keptAlarmOf(*content)) {
        m_known = *content;
        emit written(*alarm);
    }
}

KeptAlarmsWatch::KeptAlarmsWatch(const QString &keptFile, QObject *parent)
    : QObject(parent), m_file(keptFile)
{
    m_known = readBounded(m_file, maxKeptAlarmBytes, FileKinds::RegularOnly).content;
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &KeptAlarmsWatch::look);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &KeptAlarmsWatch::look);
    look();
}

void KeptAlarmsWatch::look()
{
    watchFile(m_watcher, m_file);
    const std::optional<QByteArray> content = newContent(m_file, m_known);
    if (!content) {
        return;
    }
    const std::optional<KeptAlarmsRead> read = keptAlarmsOf(*content);
    // A file with even one damaged group is not passed on, so a half-finished edit does not take
    // alarms away.
    if (read && read->damaged.isEmpty()) {
        m_known = *content;
        emit written(read->alarms);
    }
}

// An armed alarm whose ring is due, at 07:00 exactly for a 07:00 ring, is not replaced under the
// user. Otherwise a differing ring alone is no reason to follow, so it is evened out before
// comparing.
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
    // The connection lasts as long as `watch`, so `keeper` and `clock`, held by reference, must
    // outlive it.
    QObject::connect(&watch, &KeptAlarmWatch::written, &watch,
                     [&keeper, &clock, shown = std::move(shown),
                      show = std::move(show)](const KeptAlarm &alarm) {
                         if (followsKept(shown(), alarm, clock.now())) {
                             keeper.follow([&show, &alarm] { return show(alarm); });
                         }
                     });
}
