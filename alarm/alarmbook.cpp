/*
 * Holds the alarms in a map by number, one session to an entry, and carries what a session reports
 * to the kept file, the shared outputs and the book's own signals. A change reaches
 * alarmChanged(), which writes the file, settles the outputs, tells listeners and then works out
 * the next ring. A few flags hold back that write while alarms are being loaded, built, armed
 * again or taken over from another writer. Calls are expected in the order load(),
 * keepFirstWith(), armKept(). Once load() has run there is at least one entry, and later code
 * dereferences firstSession() on that ground.
 */
#include "alarmbook.h"

#include "alarmnotices.h"
#include "alarmsession.h"
#include "keptalarm.h"
#include "keptalarms.h"
#include "keptwatch.h"
#include "otherplayers.h"
#include "repeat.h"
#include "ringschedule.h"
#include "songtitle.h"
#include "wakeshares.h"
#include "wakeup.h"

#include "files/atomicfile.h"
#include "ports/clock.h"
#include "ports/launcher.h"
#include "ports/notifier.h"
#include "ports/ticker.h"

#include <QLocale>
#include <QScopeGuard>

#include <algorithm>
#include <utility>

// Declared in the order they may go: the session before its shares and its own services.
struct AlarmBook::Entry
{
    // The key in m_entries again, so that alarmOf() and numberOf() can tell it from the entry
    // alone.
    int number = 0;
    OwnAlarmServices own;
    std::unique_ptr<WakeTimerShare> timer;
    // Made from the timer share, so it is declared after it and destroyed before it.
    std::unique_ptr<SleepHoldShare> hold;
    std::unique_ptr<AlarmSession> session;
    // Refers to the session and to own.notifier, so it comes last and is destroyed first. Stays
    // null when the alarm has no notifier of its own.
    std::unique_ptr<AlarmNotices> notices;
};

namespace {

// Worked out at each call and not stored, so that a clash check uses the clock's form of that
// moment.
ClockFace faceOf(const Clock &clock)
{
    return clockFaceOf(clock.timeText(0.25), clock.timeText(0.75));
}

// What is kept of an alarm whose time is only being typed: the time last kept.
QList<Alarm> withKeptTimes(QList<Alarm> alarms, const QList<Alarm> &kept)
{
    for (Alarm &alarm : alarms) {
        const auto earlier = std::find_if(kept.begin(), kept.end(), [&alarm](const Alarm &other) {
            return other.number == alarm.number;
        });
        // An alarm that is on keeps its own time, as does one with no earlier record. With 07:00
        // kept and "07:3" typed into an alarm that is off, the list for the file still says 07:00.
        if (!alarm.on && earlier != kept.end()) {
            alarm.wakeTime = earlier->wakeTime;
        }
    }
    return alarms;
}

// The pointer leads into the caller's list, so it holds only while that list lives unchanged;
// nullptr when no alarm has the number.
const Alarm *numbered(const QList<Alarm> &alarms, int number)
{
    const auto found = std::find_if(alarms.begin(), alarms.end(), [number](const Alarm &alarm) {
        return alarm.number == number;
    });
    return found == alarms.end() ? nullptr : &*found;
}

// What the user set: an alarm that only rang, or moved its ring on, is the same alarm.
bool sameSettings(Alarm first, Alarm second)
{
    first.ring = QDateTime();
    second.ring = QDateTime();
    return first == second;
}

} // namespace

// Days, label and snooze do not count: an alarm with a label but no time and no song is still
// blank while it is off.
bool isBlankAlarm(const Alarm &alarm)
{
    // A song dialog closed without a choice leaves its own name, which is no song either.
    return alarm.wakeTime.trimmed().isEmpty()
           && (alarm.song.isEmpty() || alarm.song == noSongFileName) && !alarm.on;
}

AlarmBook::AlarmBook(const SharedAlarmServices &shared, std::function<OwnAlarmServices()> makeOwn,
                     QObject *parent)
    : QObject(parent), m_shared(shared), m_makeOwn(std::move(makeOwn)),
      m_outputs(std::make_unique<AlarmOutputs>()),
      m_otherPlayers(std::make_unique<OtherPlayers>([this](qint64 pid) {
          return std::any_of(m_entries.begin(), m_entries.end(), [pid](const auto &entry) {
              return entry.second->session->startedPlayer(pid);
          });
      })),
      m_wakeShares(std::make_unique<WakeShares>(shared.wakeAlarm, shared.sleepInhibitor))
{
    m_outputs->otherPlayers = m_otherPlayers.get();
}

AlarmBook::~AlarmBook()
{
    // The sessions go here, while the book's other members still live. Left to the members' own
    // destruction, m_folder, m_kept and m_next would go before the entries, and a late signal from
    // a session could still reach code that uses them.
    m_entries.clear();
}

// Builds an alarm's services, shares and session, wires them to the book and only then puts the
// entry into the map. Until that last step entryOf() does not find the session, so clashOf() has
// nothing to say about it. The number should be free, as an entry already held under it would be
// replaced.
AlarmBook::Entry &AlarmBook::make(int number)
{
    auto entry = std::make_unique<Entry>();
    entry->number = number;
    entry->own = m_makeOwn();
    entry->timer = m_wakeShares->makeTimer();
    entry->hold = m_wakeShares->makeHold(*entry->timer);
    // The launcher and both tickers are dereferenced here, so the factory must supply them; only
    // the notifier may be null. The entry owns these objects on the heap, so the references stay
    // good when the entry moves into the map.
    const AlarmServices services{
        m_shared.clock,          *entry->own.launcher,  m_shared.volume,    *entry->hold,
        *entry->timer,           m_shared.wakeAbility,  m_shared.alarmTone, m_shared.streams,
        *entry->own.clockTicker, *entry->own.fadeTicker};
    entry->session = std::make_unique<AlarmSession>(services);
    AlarmSession *session = entry->session.get();
    session->shareOutputs(*m_outputs);
    // The outputs have one stepper for all sessions. The first session made takes the part, and
    // remove() hands it on when that session goes.
    if (!m_outputs->stepper) {
        m_outputs->stepper = session;
    }
    // Set before playerPathChanged is connected below, so that giving a new alarm the common path
    // starts no round through the others.
    if (!m_playerPath.isEmpty()) {
        session->setPlayerPath(m_playerPath);
    }
    session->setRingCheck([this, session] { return clashOf(session); });
    if (entry->own.notifier) {
        entry->notices = std::make_unique<AlarmNotices>(*session, *entry->own.notifier);
        AlarmNotices *notices = entry->notices.get();
        // With the notices as the receiver, the connection ends when they are destroyed, which is
        // before the session is.
        connect(session, &AlarmSession::missed, notices, [notices](const QDateTime &ringAt) {
            notices->missed(missedText(ringAt, QLocale()));
        });
        connect(notices, &AlarmNotices::snoozeStopWanted, session, &AlarmSession::stopSnooze);
        connect(notices, &AlarmNotices::windowWanted, this, &AlarmBook::windowWanted);
    }
    connect(session, &AlarmSession::playerPathChanged, this, [this](const QString &path) {
        if (!m_spreadingPath) {
            setPlayerPath(path);
        }
    });
    // Captures the number and not the entry, so the handler looks the alarm up afresh each time.
    const auto changed = [this, number] { alarmChanged(number); };
    connect(session, &AlarmSession::keptChanged, this, changed);
    connect(session, &AlarmSession::rang, this, changed);
    connect(session, &AlarmSession::snoozeStopped, this, changed);
    // A snooze round is no part of what is kept, so it only moves the next ring and writes no
    // file.
    connect(session, &AlarmSession::nextRoundChanged, this, [this] { followNext(); });
    // Taken before the move below empties the pointer; the entry itself stays where it is on the
    // heap.
    Entry &made = *entry;
    m_entries[number] = std::move(entry);
    return made;
}

// Compares addresses and never follows the given pointer, so nullptr or a session from elsewhere
// simply gives nullptr.
const AlarmBook::Entry *AlarmBook::entryOf(const AlarmSession *session) const
{
    for (const auto &[number, entry] : m_entries) {
        if (entry->session.get() == session) {
            return entry.get();
        }
    }
    return nullptr;
}

QString AlarmBook::load(const QString &folder)
{
    // Signals sent while the sessions are filled would otherwise run alarmChanged() for a book
    // that is only partly read.
    m_loading = true;
    const KeptAlarmsLoad load = loadKeptAlarms(folder);
    m_laterFile = load.later;
    for (const Alarm &alarm : load.alarms) {
        AlarmSession &session = *make(alarm.number).session;
        session.restore(KeptAlarm{alarm.song, alarm.wakeTime, alarm.snoozeMinutes > 0, alarm.days,
                                  alarm.on, alarm.ring});
        session.setLabel(alarm.label);
        // A kept 0 means snooze is off and says nothing of its length, so the session keeps the
        // length it has.
        if (alarm.snoozeMinutes > 0) {
            session.setSnoozeMinutes(alarm.snoozeMinutes);
        }
    }
    if (m_entries.empty()) {
        make(1);
    }
    m_loading = false;
    m_folder = folder;
    // What later changes are compared with. With no alarm kept this is an empty list, and as
    // keep() leaves out an alarm without a time, the empty alarm 1 causes no write.
    m_kept = load.alarms;
    // alarmOf() reports an alarm as on only once its session is armed. A write before armKept()
    // would therefore record each alarm kept as on as being off.
    m_armingKept = std::any_of(load.alarms.begin(), load.alarms.end(),
                               [](const Alarm &alarm) { return alarm.on; });
    followOutputs();
    return load.note;
}

// Needs a first session, so it comes after load().
void AlarmBook::keepFirstWith(AlarmKeeper *keeper)
{
    m_firstKeeper = keeper;
    firstSession()->keepWith(keeper);
    followOutputs();
}

// The file is written once, after them all.
void AlarmBook::armKept()
{
    for (const auto &[number, entry] : m_entries) {
        entry->session->armKeptAlarm();
    }
    // Cleared only after the loop: the signals sent while arming find keep() held back, and the
    // call below writes the result. An alarm that did not arm is written as off.
    m_armingKept = false;
    keep(false);
}

QStringList AlarmBook::follow(const QList<Alarm> &kept)
{
    QStringList notes;
    // Stays set until the function is left, by whichever way, so the changes made here and the
    // signals they cause write nothing.
    m_following = true;
    const auto followed = qScopeGuard([this] { m_following = false; });
    // alarm.conf is the other's too, or not its business: the first alarm's keeper writes none.
    if (m_firstKeeper) {
        m_firstKeeper->follow([this, &kept, &notes] {
            notes = takeUp(kept);
            // Asked for after takeUp(), which may have added or removed the lowest number and so
            // changed which session is first.
            return firstSession()->kept();
        });
    } else {
        notes = takeUp(kept);
    }
    // Only now, since takeUp() needs the earlier list to see what changed. An alarm that was
    // refused is on in this list and off here, so the next write that keep() does records it as
    // off.
    m_kept = kept;
    // The file is of this Korvel's version again, and its own changes go into it.
    m_laterFile = false;
    followOutputs();
    followNext();
    return notes;
}

// Compares the new list with the one last kept or followed, not with the sessions. An alarm the
// other writer left alone is skipped, and what has been typed into it here since is not
// overwritten.
QStringList AlarmBook::takeUp(const QList<Alarm> &kept)
{
    const QList<Alarm> before = m_kept.value_or(QList<Alarm>());
    const QDateTime now = m_shared.clock.now();
    QList<int> toSwitchOn;
    // Added before any goes, so that the last one removed leaves no blank in its place.
    for (const Alarm &alarm : kept) {
        const Alarm *earlier = numbered(before, alarm.number);
        if (earlier && sameSettings(*earlier, alarm)) {
            continue;
        }
        AlarmSession *changed = session(alarm.number);
        if (!changed) {
            // Holds alarmChanged() back during the making, so that listeners hear of the new
            // number through added() before any changed().
            m_loading = true;
            changed = make(alarm.number).session.get();
            m_loading = false;
            emit added(alarm.number);
        } else if (changed->isArmed() && changed->nextRing().isValid()
                   && changed->nextRing() <= now) {
            // Due now: it rings here as it did there.
            continue;
        }
        // A new song, label or snooze leaves the alarm armed; a new time or other days need a
        // fresh start. Going from 07:00 to 07:30 while on, it is disarmed here, given the new
        // time, and armed again in the last loop.
        if (changed->isArmed()
            && (!alarm.on || changed->armedTime() != alarm.wakeTime
                || changed->repeatDays() != alarm.days)) {
            changed->disarm();
        }
        changed->setWakeTime(alarm.wakeTime);
        changed->setSong(alarm.song);
        changed->setRepeatDays(alarm.days);
        changed->setLabel(alarm.label);
        if (alarm.snoozeMinutes > 0) {
            changed->setSnoozeMinutes(alarm.snoozeMinutes);
        }
        changed->setSnoozeMode(alarm.snoozeMinutes > 0);
        if (alarm.on && !changed->isArmed()) {
            toSwitchOn << alarm.number;
        }
        // Tells listeners even if the setters sent no signal; the write inside is held back by
        // m_following.
        alarmChanged(alarm.number);
    }
    for (const Alarm &alarm : before) {
        if (!numbered(kept, alarm.number)) {
            remove(alarm.number);
        }
    }
    // Once all are as the file has them, so that a clash is with what the file says.
    QStringList notes;
    for (const int number : std::as_const(toSwitchOn)) {
        // Never null: the numbers come from the new list, and the loop above removed only alarms
        // that are not in it.
        AlarmSession *alarmSession = session(number);
        if (const QString refusal = switchOn(*alarmSession); !refusal.isEmpty()) {
            // All three texts go in with one arg() call, so a percent sign in the folder or the
            // refusal is not taken for a place marker. Line breaks become spaces to keep the note
            // on one line.
            notes << QStringLiteral("korvel: alarm %1 of the kept alarms %2 stays off: %3")
                         .arg(QString::number(number), m_folder + keptAlarmsFileName,
                              QString(refusal)
                                  .replace(QLatin1Char('\n'), QLatin1Char(' '))
                                  .simplified());
        }
    }
    return notes;
}

Alarm AlarmBook::alarmOf(const Entry &entry) const
{
    const AlarmSession &session = *entry.session;
    Alarm alarm;
    alarm.number = entry.number;
    // For an alarm that is on, the time it was armed with counts, not what has been typed into it
    // since.
    alarm.wakeTime = session.isArmed() ? session.armedTime() : session.wakeTime();
    alarm.days = session.repeatDays();
    alarm.song = session.song();
    alarm.label = session.label();
    // Snooze mode and length share one number, so the length of a snooze that is off is not
    // carried along.
    alarm.snoozeMinutes = session.snoozeMode() ? session.snoozeMinutes() : 0;
    alarm.on = session.isArmed();
    alarm.ring = session.nextRing();
    return alarm;
}

QList<Alarm> AlarmBook::alarms() const
{
    QList<Alarm> all;
    for (const auto &[number, entry] : m_entries) {
        all << alarmOf(*entry);
    }
    return all;
}

std::optional<Alarm> AlarmBook::alarm(int number) const
{
    const auto found = m_entries.find(number);
    if (found == m_entries.end()) {
        return std::nullopt;
    }
    return alarmOf(*found->second);
}

AlarmSession *AlarmBook::session(int number) const
{
    const auto found = m_entries.find(number);
    return found == m_entries.end() ? nullptr : found->second->session.get();
}

AlarmSession *AlarmBook::firstSession() const
{
    return m_entries.empty() ? nullptr : m_entries.begin()->second->session.get();
}

int AlarmBook::numberOf(const AlarmSession *session) const
{
    const Entry *entry = entryOf(session);
    return entry ? entry->number : 0;
}

AlarmNotices *AlarmBook::notices(int number) const
{
    const auto found = m_entries.find(number);
    return found == m_entries.end() ? nullptr : found->second->notices.get();
}

std::optional<Alarm> AlarmBook::nextToRing() const
{
    QList<Alarm> coming;
    for (const auto &[number, entry] : m_entries) {
        Alarm alarm = alarmOf(*entry);
        // A snooze round to come counts as a ring, before or without the alarm's next one.
        const QDateTime round = entry->session->nextRound();
        // An alarm due tomorrow at 07:00 with a snooze round today at 07:05 counts as 07:05. One
        // that has gone off after its ring has no next ring, so the round is used and the copy is
        // marked as on to be considered.
        if (round.isValid() && (!alarm.ring.isValid() || round < alarm.ring)) {
            alarm.ring = round;
            alarm.on = true;
        }
        coming << alarm;
    }
    // The scope marks pick the free function; without them the member of the same name would be
    // found.
    return ::nextToRing(coming);
}

// Treats a copy of the alarm as though it were armed this moment and compares that with the alarms
// as they stand. The session itself is not changed, so it can be asked at any time.
QString AlarmBook::clashOf(const AlarmSession *session) const
{
    const Entry *entry = entryOf(session);
    if (!entry) {
        return {};
    }
    const ClockFace face = faceOf(m_shared.clock);
    Alarm candidate = alarmOf(*entry);
    // The time as typed, even when the session is armed with another one. If it cannot be read as
    // a time, the text stays as it is and the ring below stays unset.
    candidate.wakeTime = armedWakeTime(session->wakeTime(), face).value_or(session->wakeTime());
    candidate.on = true;
    candidate.ring = QDateTime();
    if (const auto wake = wakeMinute(candidate.wakeTime, face)) {
        // A throwaway schedule finds the ring that arming now would give, from the days, the
        // present time and the wake minute.
        RingSchedule schedule;
        schedule.setDays(candidate.days);
        schedule.arm(m_shared.clock.now(), *wake);
        candidate.ring = schedule.ring();
    }
    const std::optional<Alarm> other = clashingAlarm(candidate, alarms(), face);
    if (!other) {
        return {};
    }
    //: Why an alarm is not switched on; %1 is the other alarm's name, or its time.
    return tr("Two alarms that are on may not ring at the same minute on a common day: %1 "
              "rings then.")
        .arg(this->session(other->number)->shownName());
}

// An empty answer means done, also when the alarm was on already. The session's own reasons come
// before a clash, and only the first is told.
QString AlarmBook::switchOn(AlarmSession &session)
{
    if (session.isArmed()) {
        return {};
    }
    if (const QStringList refusals = session.refusals(); !refusals.isEmpty()) {
        return refusals.constFirst();
    }
    if (QString clash = clashOf(&session); !clash.isEmpty()) {
        return clash;
    }
    session.arm();
    return {};
}

AlarmBookChange AlarmBook::add(const AlarmDraft &draft)
{
    if (draft.snoozeMinutes < 0 || draft.snoozeMinutes > maxSnoozeMinutes) {
        //: %1 is the longest snooze, in minutes.
        return {0, tr("A snooze lasts 1 to %1 minutes.").arg(maxSnoozeMinutes)};
    }
    const int number = nextAlarmNumber(alarms());
    // Holds back writes and signals until the alarm is complete. A refused one is erased again
    // without added() or removed() having been sent.
    m_loading = true;
    AlarmSession &session = *make(number).session;
    session.setWakeTime(draft.wakeTime);
    session.setSong(draft.song);
    session.setRepeatDays(draft.days);
    session.setLabel(draft.label);
    session.setSnoozeMode(draft.snoozeMinutes > 0);
    if (draft.snoozeMinutes > 0) {
        session.setSnoozeMinutes(draft.snoozeMinutes);
    }
    if (draft.on) {
        if (const QString refusal = switchOn(session); !refusal.isEmpty()) {
            // Has to be cleared on this way out too, or the book would stop writing and reporting
            // changes.
            m_loading = false;
            m_entries.erase(number);
            return {0, refusal};
        }
    }
    m_loading = false;
    // Sent before alarmChanged(), so that listeners know the number when changed() arrives.
    emit added(number);
    alarmChanged(number);
    return {number, {}};
}

AlarmBookChange AlarmBook::setOn(int number, bool on)
{
    AlarmSession *alarmSession = session(number);
    if (!alarmSession) {
        //: %1 is the number the command line gave.
        return {number, tr("There is no alarm %1.").arg(number)};
    }
    if (!on) {
        if (alarmSession->isArmed()) {
            alarmSession->disarm();
        }
        return {number, {}};
    }
    return {number, switchOn(*alarmSession)};
}

bool AlarmBook::setLabel(int number, const QString &label)
{
    AlarmSession *alarmSession = session(number);
    if (alarmSession) {
        alarmSession->setLabel(label);
    }
    return alarmSession != nullptr;
}

bool AlarmBook::setSnoozeMinutes(int number, int minutes)
{
    AlarmSession *alarmSession = session(number);
    // Checked before anything is set, so a refused length leaves the snooze as it was.
    if (!alarmSession || minutes < 0 || minutes > maxSnoozeMinutes) {
        return false;
    }
    if (minutes > 0) {
        alarmSession->setSnoozeMinutes(minutes);
    }
    alarmSession->setSnoozeMode(minutes > 0);
    return true;
}

bool AlarmBook::remove(int number)
{
    const auto found = m_entries.find(number);
    if (found == m_entries.end()) {
        return false;
    }
    // The blank goes in before the last alarm goes out, so the map is never empty below. Adding to
    // a std::map leaves the iterator "found" valid.
    if (m_entries.size() == 1) {
        if (isBlankAlarm(alarmOf(*found->second))) {
            return false;
        }
        AlarmDraft blank;
        // A draft is on by default, and this one has no time to ring at.
        blank.on = false;
        add(blank);
    }
    emit removing(number);
    AlarmSession *gone = found->second->session.get();
    if (gone->isArmed()) {
        gone->disarm();
    }
    gone->stopSnooze();
    // Taken out of the map before it is destroyed, so that code run by its last signals does not
    // come across a session that is going.
    auto entry = std::move(found->second);
    m_entries.erase(found);
    // The shared outputs hold plain pointers to sessions, so both are turned away from this one
    // before it is destroyed.
    if (m_outputs->owner == gone) {
        m_outputs->owner = nullptr;
    }
    if (m_outputs->stepper == gone) {
        m_outputs->stepper = firstSession();
    }
    entry.reset();
    // alarm.conf holds the first alarm, for a Korvel of one alarm.
    if (m_firstKeeper && number < m_entries.begin()->first) {
        firstSession()->keepWith(m_firstKeeper);
        firstSession()->keepSettled();
    }
    emit removed(number);
    keep(false);
    followOutputs();
    followNext();
    return true;
}

void AlarmBook::alarmChanged(int number)
{
    if (m_loading) {
        return;
    }
    // Written before changed() goes out, so a listener that reads the file finds the new state,
    // unless keep() was held back or failed.
    keep(false);
    followOutputs();
    emit changed(number);
    followNext();
}

void AlarmBook::keep(bool settled)
{
    if (m_folder.isEmpty() || m_loading || m_following || m_laterFile || m_armingKept) {
        return;
    }
    // The Korvel whose first alarm this one takes up wrote alarms.conf with it, and with the
    // alarms it has that this one does not know of.
    if (m_firstKeeper && m_firstKeeper->following()) {
        return;
    }
    QList<Alarm> now = alarms();
    // An alarm with no time yet, as the window's first one starts, is nothing to keep.
    now.removeIf([](const Alarm &alarm) { return alarm.wakeTime.isEmpty(); });
    // Settled writes take the times as typed. Otherwise an alarm that is off keeps its last kept
    // time, so typing alone writes no unfinished times.
    const QList<Alarm> kept = settled || !m_kept ? now : withKeptTimes(now, *m_kept);
    if (m_kept && kept == *m_kept) {
        return;
    }
    try {
        saveKeptAlarms(m_folder, kept);
        // The watch gets the very content just saved, by which it can tell this write from someone
        // else's.
        if (m_watch) {
            m_watch->known(keptAlarmsContent(kept));
        }
        m_kept = kept;
        m_keepingFailed = false;
    } catch (const FileError &error) {
        // Reports the first failure and stays quiet until a write succeeds. m_kept is left alone,
        // so the next change tries again.
        if (!std::exchange(m_keepingFailed, true)) {
            emit keepingFailed(QString::fromLocal8Bit(error.what()) + QLatin1Char('.'));
        }
    }
}

// One alarm alone keeps the outputs as Korvel of one alarm does; beside others each silences
// them just before its ring. The autostart entry stays while any alarm is on.
void AlarmBook::followOutputs()
{
    const auto on = std::count_if(m_entries.begin(), m_entries.end(), [](const auto &entry) {
        return entry.second->session->isArmed();
    });
    for (const auto &[number, entry] : m_entries) {
        entry->session->setSilenceAtRing(on > 1);
    }
    if (m_firstKeeper) {
        AlarmSession *first = firstSession();
        // With the first alarm on and one more, 2 > 1 says others are on. The first alone gives 1
        // > 1, which is false, and one other while the first is off gives 1 > 0.
        m_firstKeeper->setOthersOn(on > (first->isArmed() ? 1 : 0));
    }
}

void AlarmBook::followNext()
{
    const std::optional<Alarm> next = nextToRing();
    // Compares the whole alarm and not just its time, so the signal also goes out when another
    // alarm takes over the same time.
    if (next != m_next) {
        m_next = next;
        emit nextChanged();
    }
}

void AlarmBook::setPlayerPath(const QString &path)
{
    // Remembered for alarms made later, which get it in make().
    m_playerPath = path;
    // Each session given the path may report it as changed; the flag keeps those reports from
    // starting another round.
    m_spreadingPath = true;
    for (const auto &[number, entry] : m_entries) {
        if (entry->session->playerPath() != path) {
            entry->session->setPlayerPath(path);
        }
    }
    m_spreadingPath = false;
}

void AlarmBook::pauseOtherPlayersWith(MediaPlayers &players)
{
    m_otherPlayers->setPlayers(&players);
}

void AlarmBook::guardVolumesWith(OwedVolumesKeeper &keeper)
{
    // The record of volumes belongs to the outputs all sessions share, so alarms added later are
    // covered without another call.
    m_outputs->userVolumes.guardWith(&keeper);
}

void AlarmBook::keepVolumesIn(VolumeStateFile stateFile, const QList<DeviceSettings> &owed,
                              std::function<void(const QString &)> cannotKeep)
{
    m_outputs->userVolumes.keepIn(std::move(stateFile), owed, std::move(cannotKeep));
}

// Each alarm's ring ends with Korvel, as a Korvel of one alarm ends its own: the user's levels
// come back after the fade too, not only the ones it still owes.
void AlarmBook::giveVolumesBack()
{
    for (const auto &[number, entry] : m_entries) {
        entry->session->giveVolumesBack();
    }
}

void AlarmBook::keepSettled()
{
    // Writes times still being typed, but under the same holds as other writes: nothing goes out
    // before armKept() or over a later version's file.
    keep(true);
}

void AlarmBook::clockChanged()
{
    // The sessions go first, since the next ring is read from them.
    for (const auto &[number, entry] : m_entries) {
        entry->session->clockChanged();
    }
    followNext();
}
