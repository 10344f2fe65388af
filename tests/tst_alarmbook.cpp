/*
 * Drives an AlarmBook through rings, snoozes, fades, removals and restarts with a fake clock,
 * outputs, players and notifiers. makeBook builds the book on services shared by its alarms and
 * passes a factory that gives each alarm its own launcher, tickers and notifier, noting them in
 * m_own. Time moves when second() advances the clock and then ticks the alarms, and runTo()
 * repeats that up to a time of day. Tests act on the book or a session, run the clock and read the
 * fakes, or load the kept files again from a temporary folder. The book has to be destroyed before
 * the fakes it uses.
 */
#include "fakes/alarmfakes.h"
#include "fakes/fakemediaplayers.h"
#include "fakes/testfiles.h"

#include "alarm/alarmbook.h"
#include "alarm/alarmsession.h"
#include "alarm/fade.h"
#include "alarm/keptalarm.h"
#include "alarm/keptalarms.h"
#include "alarm/keptwatch.h"
#include "alarm/waketimer.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// What makeOwn gave one alarm, to tick and to look into.
struct OwnFakes
{
    // Plain pointers to objects that the book owns. They end with their alarm, so an entry of
    // m_own must not be ticked or read once its alarm has been removed.
    FakeLauncher *launcher = nullptr;
    FakeTicker *clockTicker = nullptr;
    FakeTicker *fadeTicker = nullptr;
    FakeNotifier *notifier = nullptr;
};

const RepeatDays weekdays{Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday};
const RepeatDays everyDay{Qt::Monday, Qt::Tuesday,  Qt::Wednesday, Qt::Thursday,
                          Qt::Friday, Qt::Saturday, Qt::Sunday};

// Any other name, "once" among them, gives no days at all, which makes the alarm a one-shot.
RepeatDays daysNamed(const QString &name)
{
    if (name == QLatin1String("weekdays")) {
        return weekdays;
    }
    if (name == QLatin1String("daily")) {
        return everyDay;
    }
    if (name == QLatin1String("sat")) {
        return {Qt::Saturday};
    }
    if (name == QLatin1String("mon")) {
        return {Qt::Monday};
    }
    return {};
}

// Records what the outputs' guardian is told is owed.
class FakeOwedKeeper : public OwedVolumesKeeper
{
public:
    // Each report is appended as a list of its own, so told.constLast() is what is owed now and an
    // empty last list means that nothing is. The levels by name are ignored.
    void keep(const QList<DeviceSettings> &owed, const KorvelLevelsByName &) override
    {
        told << owed;
    }
    QList<QList<DeviceSettings>> told;
};

// Above what the fade reaches in the two minutes the tests run it.
constexpr quint32 userLevel = 0xC000C000;

} // namespace

// Numbers matter throughout: a new book already holds a blank alarm 1, so the first alarm a test
// adds is number 2 and the second number 3. Times are counted from 07:10:15 on a Thursday, where
// makeBook sets the clock.
class tst_AlarmBook : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nextRing_data();
    void nextRing();
    void sameMinuteRefused_data();
    void sameMinuteRefused();
    void startAlarmToldTheClash();
    void changedWhileOnThenStartedAgain_data();
    void changedWhileOnThenStartedAgain();
    void eachRingsItsOwnSong();
    void snoozeByItsOwnLength();
    void ringLeavesTheOtherAlarmsPlayer();
    void otherPlayersPausedOnceForAllRings_data();
    void otherPlayersPausedOnceForAllRings();
    void missedToldWithItsName();
    void outputsSilenced_data();
    void outputsSilenced();
    void secondRingDuringTheFade();
    void soundBackOnceTheLastRingIsOver();
    void oneShotBesideAnotherLeavesItsRingAlone();
    void quitGivesTheUserLevels_data();
    void quitGivesTheUserLevels();
    void firstOffWhileTheSecondRings_data();
    void firstOffWhileTheSecondRings();
    void removedWhileItGoesOn_data();
    void removedWhileItGoesOn();
    void wakeTimerFollowsTheEarliest();
    void wakeTimerAfterTheClockIsSet_data();
    void wakeTimerAfterTheClockIsSet();
    void keptAndLoaded();
    void lastRemovedLeavesABlank();
    void keptAlarmTakenUpOnce_data();
    void keptAlarmTakenUpOnce();
    void autostartWhileAnyIsOn();
    void anotherKorvelsFirstAlarmFollowed();
    void damagedEntrySetAside();
    void followsAnotherWriter_data();
    void followsAnotherWriter();

private:
    // A second of the clock: every alarm's beats, the clock's and the sound's.
    void makeBook();
    void second();
    void runTo(const QTime &time);
    AlarmBookChange add(const QString &time, const QString &days, int snooze = 0,
                        const QString &song = QStringLiteral("a.mp3"), const QString &label = {});
    // Position and number agree because the book asks for services in the order it makes its
    // alarms. They part when an alarm is removed: after remove(2) and m_own.removeAt(1), own(2)
    // gives the fakes of alarm 3.
    OwnFakes own(int number) const { return m_own.at(number - 1); }

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<AlarmFakes> m_fakes;
    FakeNotifier m_notifier;
    // The book's own fakes, in the order it asked for them.
    std::vector<std::unique_ptr<OwnFakes>> m_made;
    QList<OwnFakes> m_own;
    // Declared after the folder, the fakes and the shared notifier, so it is destroyed before them
    // even if cleanup() did not run.
    std::unique_ptr<AlarmBook> m_book;
};

void tst_AlarmBook::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    makeBook();
}

// Replaces the fakes, so a test that already has a book must reset it first; otherwise the old
// book would be left with services that are gone. The folder stays, which is how a test plays a
// second start on the same files.
void tst_AlarmBook::makeBook()
{
    m_fakes = std::make_unique<AlarmFakes>();
    // Thursday, 15 January 2026.
    m_fakes->clock.set(7, 10, 15);
    // One output, number 0, at the user's level. Tests read it back as levels.value(0).
    m_fakes->volume.count = 1;
    m_fakes->volume.levels[0] = userLevel;
    // The entries of an earlier book point to fakes that ended with it.
    m_own.clear();
    AlarmFakes &fakes = *m_fakes;
    m_book = std::make_unique<AlarmBook>(
        SharedAlarmServices{fakes.clock, fakes.volume, fakes.sleepInhibitor, fakes.wakeAlarm,
                            fakes.wakeAbility, fakes.alarmTone, fakes.streams, m_notifier},
        [this] {
            OwnAlarmServices services;
            auto launcher = std::make_unique<FakeLauncher>();
            auto clockTicker = std::make_unique<FakeTicker>();
            auto fadeTicker = std::make_unique<FakeTicker>();
            auto notifier = std::make_unique<FakeNotifier>();
            // The pointers are noted before the moves below, after which the unique_ptrs here are
            // empty.
            m_own << OwnFakes{launcher.get(), clockTicker.get(), fadeTicker.get(), notifier.get()};
            services.launcher = std::move(launcher);
            services.clockTicker = std::move(clockTicker);
            services.fadeTicker = std::move(fadeTicker);
            services.notifier = std::move(notifier);
            return services;
        });
    // load() returns a note about what it could not take up, so an empty string means a clean load
    // or an empty folder. The folder is passed with its closing slash, as file names are appended
    // to it directly.
    QCOMPARE(m_book->load(m_folder->path() + QLatin1Char('/')), QString());
    m_book->setPlayerPath(QStringLiteral("player"));
}

// The book goes first because it still refers to the fakes' services while it is being destroyed.
void tst_AlarmBook::cleanup()
{
    m_book.reset();
    m_fakes.reset();
}

// Clock ticks come before fade ticks, so an alarm that rings in this second gets its first sound
// tick in the same second. That is why snooze rounds fall a second early: a five-minute round
// after 07:12:00 comes at 07:16:59.
void tst_AlarmBook::second()
{
    m_fakes->clock.advanceSeconds(1);
    for (const OwnFakes &alarm : std::as_const(m_own)) {
        alarm.clockTicker->tick();
    }
    for (const OwnFakes &alarm : std::as_const(m_own)) {
        alarm.fadeTicker->tick();
    }
}

// Compares the time of day alone: a time already reached runs nothing, and the run cannot cross
// midnight. From 07:10:15, a run to 07:10:16 is a single second.
void tst_AlarmBook::runTo(const QTime &time)
{
    while (m_fakes->clock.now().time() < time) {
        second();
    }
}

// Adds an alarm that is switched on and has a readable song, so a refusal can come from its time
// and days and not from the file. The caller has to look at the refusal; on success, number is the
// new alarm's.
AlarmBookChange tst_AlarmBook::add(const QString &time, const QString &days, int snooze,
                                   const QString &song, const QString &label)
{
    const QString path = readableSong(*m_folder, song);
    return m_book->add({time, daysNamed(days), path, label, snooze, true});
}

// Each row: the alarms added ("time days snooze"), the time the clock runs to, and which
// alarm comes next at what moment.
void tst_AlarmBook::nextRing_data()
{
    QTest::addColumn<QStringList>("alarms");
    QTest::addColumn<QTime>("runTo");
    QTest::addColumn<int>("number");
    QTest::addColumn<QDateTime>("at");

    const QDate thursday(2026, 1, 15);
    // The expected number follows the order of the list: the first entry becomes alarm 2, the
    // second alarm 3. Here 07:30 is listed second, hence 3.
    QTest::newRow("the earlier of two today")
        << QStringList{"08:00 once 0", "07:30 once 0"} << QTime(7, 10, 16) << 3
        << QDateTime(thursday, QTime(7, 30));
    QTest::newRow("a weekday alarm before a Saturday one")
        << QStringList{"09:00 sat 0", "06:30 weekdays 0"} << QTime(7, 10, 16) << 3
        << QDateTime(thursday.addDays(1), QTime(6, 30));
    QTest::newRow("of two at the same moment, the lower number")
        << QStringList{"07:30 sat 0", "07:30 weekdays 0"} << QTime(7, 10, 16) << 3
        << QDateTime(thursday, QTime(7, 30));
    // By 07:11:30 alarm 2 has rung, and its round is due at 07:11 plus 5 minutes, 07:16, well
    // before 07:30. A one-shot that has rung still comes next while it snoozes.
    QTest::newRow("a snooze round before the other's ring")
        << QStringList{"07:11 once 5", "07:30 once 0"} << QTime(7, 11, 30) << 2
        << QDateTime(thursday, QTime(7, 16));
    // The round would come at 07:21, so the other alarm's 07:15 is earlier and alarm 3 is next.
    QTest::newRow("a ten-minute round after the other's ring")
        << QStringList{"07:11 once 10", "07:15 once 0"} << QTime(7, 11, 30) << 3
        << QDateTime(thursday, QTime(7, 15));
    QTest::newRow("the round of a ten-minute snooze")
        << QStringList{"07:11 once 10", "07:30 once 0"} << QTime(7, 11, 30) << 2
        << QDateTime(thursday, QTime(7, 21));
    // Number 0 with an invalid moment stands for no next ring: a one-shot without snooze is off
    // once it has rung.
    QTest::newRow("none on after a one-shot rang")
        << QStringList{"07:11 once 0"} << QTime(7, 11, 30) << 0 << QDateTime();
}

void tst_AlarmBook::nextRing()
{
    QFETCH(QStringList, alarms);
    QFETCH(QTime, runTo);
    QFETCH(int, number);
    QFETCH(QDateTime, at);

    for (const QString &alarm : std::as_const(alarms)) {
        const QStringList fields = alarm.split(QLatin1Char(' '));
        // A row's "07:11 once 5" splits into the time, the name for daysNamed and the snooze
        // minutes.
        const AlarmBookChange change = add(fields.at(0), fields.at(1), fields.at(2).toInt());
        QVERIFY2(change.refusal.isEmpty(), qPrintable(change.refusal));
    }
    this->runTo(runTo);
    const std::optional<Alarm> next = m_book->nextToRing();
    QCOMPARE(next ? next->number : 0, number);
    if (!next) {
        // With nothing left to ring, the computer need neither be woken nor kept from sleeping, so
        // both holds must have been let go.
        QVERIFY(!m_fakes->wakeAlarm.held);
        QVERIFY(!m_fakes->sleepInhibitor.held);
        return;
    }
    // A round's timer comes a little before it, by the count of the sound's ticks.
    QCOMPARE(next->ring.toSecsSinceEpoch() / 60, at.toSecsSinceEpoch() / 60);
    QVERIFY(m_fakes->wakeAlarm.held);
    // The timer is set wakeTimerLeadSecs before the ring, to have the computer awake in time. The
    // check allows a minute either way because a round's moment is counted in ticks.
    QVERIFY2(qAbs(*m_fakes->wakeAlarm.held - (at.toSecsSinceEpoch() - wakeTimerLeadSecs)) <= 60,
             qPrintable(QString::number(*m_fakes->wakeAlarm.held - at.toSecsSinceEpoch())));
    QVERIFY(m_fakes->sleepInhibitor.held);
}

void tst_AlarmBook::sameMinuteRefused_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("label");
    // What the refusal must name, or empty where both alarms may be on together.
    QTest::addColumn<QString>("named");

    QTest::newRow("weekdays and Saturday") << "06:30 weekdays"
                                           << "06:30 sat"
                                           << ""
                                           << "";
    // Monday is one of the weekdays, so both would ring at 06:30 that day. The first has no label,
    // and the refusal names it by its time.
    QTest::newRow("weekdays and Monday") << "06:30 weekdays"
                                         << "06:30 mon"
                                         << ""
                                         << "06:30";
    // At 07:10 on a Thursday a one-shot for 07:30 rings the same day, and so does the daily one.
    // The first has a label, so the refusal names that and not the time.
    QTest::newRow("once today and every day") << "07:30 once"
                                              << "07:30 daily"
                                              << "Work"
                                              << "Work";
    QTest::newRow("every day and once") << "07:30 daily"
                                        << "07:30 once"
                                        << ""
                                        << "07:30";
    // The one-shot falls on Thursday and the other on Saturday, so the same time of day is no
    // clash.
    QTest::newRow("once today and Saturday") << "07:30 once"
                                             << "07:30 sat"
                                             << ""
                                             << "";
    QTest::newRow("a minute apart") << "07:30 daily"
                                    << "07:31 daily"
                                    << ""
                                    << "";
}

void tst_AlarmBook::sameMinuteRefused()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, label);
    QFETCH(QString, named);

    // Splits "06:30 weekdays" at its last space into the time and the name for daysNamed.
    const qsizetype firstSplit = first.lastIndexOf(QLatin1Char(' '));
    const AlarmBookChange one =
        add(first.left(firstSplit), first.mid(firstSplit + 1), 0, QStringLiteral("a.mp3"), label);
    QVERIFY2(one.refusal.isEmpty(), qPrintable(one.refusal));
    const qsizetype secondSplit = second.lastIndexOf(QLatin1Char(' '));
    const AlarmBookChange other = add(second.left(secondSplit), second.mid(secondSplit + 1));
    if (named.isEmpty()) {
        QVERIFY2(other.refusal.isEmpty(), qPrintable(other.refusal));
        // The blank alarm 1 and the two just added.
        QCOMPARE(m_book->alarms().size(), 3);
        return;
    }
    QVERIFY(other.refusal.contains(QLatin1String("the same minute")));
    QVERIFY2(other.refusal.contains(named), qPrintable(other.refusal));
    // A refused alarm is given no number; 0 is no alarm's.
    QCOMPARE(other.number, 0);
    // Nothing changed: alarm 1, empty, and the first one added.
    QCOMPARE(m_book->alarms().size(), 2);
    // Off, it is taken; on again, refused.
    const AlarmBookChange off =
        m_book->add({second.left(secondSplit), daysNamed(second.mid(secondSplit + 1)),
                     readableSong(*m_folder, QStringLiteral("b.mp3")), QString(), 0, false});
    QVERIFY(off.refusal.isEmpty());
    // The clash is checked on switching on as well as on adding; otherwise an alarm added while
    // off could get round it.
    QVERIFY(m_book->setOn(off.number, true).refusal.contains(named));
    QVERIFY(!m_book->session(off.number)->isArmed());
}

void tst_AlarmBook::startAlarmToldTheClash()
{
    QVERIFY(add(QStringLiteral("07:30"), QStringLiteral("weekdays"), 0, QStringLiteral("a.mp3"),
                QStringLiteral("Work"))
                .refusal.isEmpty());
    // The blank alarm 1, which the window would show. It is armed through its session here and not
    // through the book's add() or setOn(), so the clash has to reach the session's own arming
    // check.
    AlarmSession &shown = *m_book->firstSession();
    QList<ArmingNotice> told;
    shown.setArmingPrompt([&told](const ArmingNotice &notice) { told << notice; });
    shown.setSong(readableSong(*m_folder, QStringLiteral("b.mp3")));
    shown.setWakeTime(QStringLiteral("07:30"));
    // A refused arming leaves the reason to the prompt: one notice of the kind CannotRing, whose
    // text names the other alarm by its label.
    QVERIFY(!shown.tryArm());
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().kind, ArmingNotice::Kind::CannotRing);
    QVERIFY2(told.first().text.contains(QLatin1String("Work")), qPrintable(told.first().text));
    // One minute on there is no common moment, and the same session arms.
    shown.setWakeTime(QStringLiteral("07:31"));
    QVERIFY(shown.tryArm());
}

// The shown alarm is on at 07:31 on Saturdays beside another at 07:30 on weekdays; its time
// or days are changed while it is on, and Stop Alarm and Start Alarm arm it again.
void tst_AlarmBook::changedWhileOnThenStartedAgain_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("days");
    QTest::addColumn<bool>("refused");
    QTest::newRow("the other's time") << "07:30"
                                      << "sat" << false;
    QTest::newRow("the other's time and a common day") << "07:30"
                                                       << "mon" << true;
    QTest::newRow("the other's days") << "07:31"
                                      << "weekdays" << false;
    QTest::newRow("the other's time and days") << "07:30"
                                               << "weekdays" << true;
}

void tst_AlarmBook::changedWhileOnThenStartedAgain()
{
    QFETCH(QString, time);
    QFETCH(QString, days);
    QFETCH(bool, refused);

    QVERIFY(add(QStringLiteral("07:30"), QStringLiteral("weekdays"), 0, QStringLiteral("a.mp3"),
                QStringLiteral("Work"))
                .refusal.isEmpty());
    AlarmSession &shown = *m_book->firstSession();
    QList<ArmingNotice> told;
    shown.setArmingPrompt([&told](const ArmingNotice &notice) { told << notice; });
    shown.setSong(readableSong(*m_folder, QStringLiteral("b.mp3")));
    shown.setWakeTime(QStringLiteral("07:31"));
    shown.setRepeatDays({Qt::Saturday});
    QVERIFY(shown.tryArm());
    shown.setWakeTime(time);
    shown.setRepeatDays(daysNamed(days));
    // Lets the armed alarm tick for five seconds with its changed settings before it is stopped.
    runTo(QTime(7, 10, 20));
    // tryArm() on an alarm that is on switches it off and returns false. The call after it arms
    // again, now by the changed time and days, and that is where a clash is refused.
    QVERIFY(!shown.tryArm());
    QVERIFY(!shown.isArmed());
    QCOMPARE(shown.tryArm(), !refused);
    // Stopping tells nothing, so the prompt has at most the one notice, from the refused second
    // arming.
    QCOMPARE(told.size(), refused ? 1 : 0);
    if (refused) {
        QVERIFY2(told.first().text.contains(QLatin1String("Work")), qPrintable(told.first().text));
    }
    // The clash is settled at the cost of the alarm being armed; the one already on stays on.
    QVERIFY(m_book->alarm(2)->on);
}

void tst_AlarmBook::eachRingsItsOwnSong()
{
    QVERIFY(add(QStringLiteral("07:11"), QStringLiteral("once"), 0, QStringLiteral("a.mp3"))
                .refusal.isEmpty());
    QVERIFY(add(QStringLiteral("07:12"), QStringLiteral("weekdays"), 0, QStringLiteral("b.mp3"),
                QStringLiteral("Gym"))
                .refusal.isEmpty());
    // One player for all: the window's choice goes to every alarm.
    m_book->firstSession()->setPlayerPath(QStringLiteral("mpv"));
    // The path was set on the first alarm's session, and alarm 3 must have it too, since a player
    // is chosen for the whole book.
    QCOMPARE(m_book->session(3)->playerPath(), QStringLiteral("mpv"));
    // One second past 07:11, so alarm 2 has rung and alarm 3, due at 07:12, has not. A launch is a
    // list with the player first and the song second.
    runTo(QTime(7, 11, 1));
    QCOMPARE(own(2).launcher->launches.size(), 1);
    QCOMPARE(own(2).launcher->launches.first().at(0), QStringLiteral("mpv"));
    QVERIFY(own(2).launcher->launches.first().at(1).endsWith(QLatin1String("a.mp3")));
    QVERIFY(own(3).launcher->launches.isEmpty());
    QVERIFY(own(2).notifier->current);
    QVERIFY(!own(3).notifier->current);
    runTo(QTime(7, 12, 1));
    QCOMPARE(own(2).launcher->launches.size(), 1);
    QCOMPARE(own(3).launcher->launches.size(), 1);
    QVERIFY(own(3).launcher->launches.first().at(1).endsWith(QLatin1String("b.mp3")));
    QVERIFY(own(3).notifier->current);
    QCOMPARE(own(2).notifier->current->summary, QStringLiteral("Alarm 07:11"));
    QCOMPARE(own(3).notifier->current->summary, QStringLiteral("Alarm 07:12: Gym"));
    // The repeated one waits for tomorrow; the one-shot is off.
    QVERIFY(!m_book->alarm(2)->on);
    // Alarm 3 repeats on weekdays and the day is a Thursday, so its next ring is on Friday.
    QCOMPARE(m_book->nextToRing()->number, 3);
}

void tst_AlarmBook::snoozeByItsOwnLength()
{
    QVERIFY(add(QStringLiteral("07:11"), QStringLiteral("once"), 10, QStringLiteral("a.mp3"))
                .refusal.isEmpty());
    QVERIFY(add(QStringLiteral("07:12"), QStringLiteral("once"), 5, QStringLiteral("b.mp3"))
                .refusal.isEmpty());
    // The sound's first tick comes in the ring's own second: each round a second early here.
    runTo(QTime(7, 17, 5));
    // Alarm 3 rang at 07:12:00 and again at 07:16:59, hence two launches. Alarm 2 rang at 07:11
    // and has its first ten-minute round still ahead, at 07:20:59.
    QCOMPARE(own(2).launcher->launches.size(), 1);
    QCOMPARE(own(3).launcher->launches.size(), 2);
    // The next round is 300 ticks after 07:16:59, at 07:21:59, which the notification shows in
    // whole minutes as 07:21.
    QVERIFY2(own(3).notifier->current->body.contains(QLatin1String("Next round at 07:21")),
             qPrintable(own(3).notifier->current->body));
    runTo(QTime(7, 21, 5));
    QCOMPARE(own(2).launcher->launches.size(), 2);
    QVERIFY(own(2).notifier->current->body.contains(QLatin1String("Next round at 07:30")));
    // Stopped on its own, from its notification: the other's rounds go on.
    own(2).notifier->choose(QStringLiteral("stop-snooze"));
    // An invalid moment means that no round is to come.
    QVERIFY(!m_book->session(2)->nextRound().isValid());
    runTo(QTime(7, 27, 5));
    // Alarm 3's launches are at 07:12:00, 07:16:59, 07:21:59 and 07:26:59.
    QCOMPARE(own(3).launcher->launches.size(), 4);
    runTo(QTime(7, 31, 5));
    // Had it gone on, alarm 2 would have rung a third time at 07:30:59.
    QCOMPARE(own(2).launcher->launches.size(), 2);
}

void tst_AlarmBook::ringLeavesTheOtherAlarmsPlayer()
{
    FakeMediaPlayers players;
    m_book->pauseOtherPlayersWith(players);
    // Added first but rings second: alarm 2 is due at 07:12 and alarm 3 at 07:11, so the test does
    // not lean on the lower number ringing first.
    QVERIFY(add(QStringLiteral("07:12"), QStringLiteral("once")).refusal.isEmpty());
    QVERIFY(add(QStringLiteral("07:11"), QStringLiteral("once"), 0, QStringLiteral("b.mp3"))
                .refusal.isEmpty());
    // Gives the two launchers different process ids, since an alarm's own player is told from the
    // user's by its process.
    own(3).launcher->firstPid = 5000;
    players.players.insert(QStringLiteral("org.mpris.MediaPlayer2.user"),
                           {9000, QStringLiteral("Playing")});
    runTo(QTime(7, 11, 1));
    // The fake players hold back their answers until this call, so nothing is paused before it.
    players.answerAll();
    QCOMPARE(players.players.value(QStringLiteral("org.mpris.MediaPlayer2.user")).status,
             QStringLiteral("Paused"));
    // The first ring's song plays in a media player of its own.
    players.players.insert(QStringLiteral("org.mpris.MediaPlayer2.first"),
                           {own(3).launcher->lastProcessId(), QStringLiteral("Playing")});
    runTo(QTime(7, 12, 1));
    players.answerAll();
    QCOMPARE(own(2).launcher->launches.size(), 1);
    // The player runs under the process id that alarm 3's launcher gave, which marks it as an
    // alarm's song. Paused by the second ring, the first alarm would fall silent.
    QCOMPARE(players.players.value(QStringLiteral("org.mpris.MediaPlayer2.first")).status,
             QStringLiteral("Playing"));
}

// Each row: how many alarms ring (the first at 07:11, the second at 07:12 during the first's
// song), which is over first, the user's player before the first ring, when the user starts it
// again (and pauses it again after the checks), and its status once both have rung, once the
// first is over, and once the last is over.
void tst_AlarmBook::otherPlayersPausedOnceForAllRings_data()
{
    QTest::addColumn<int>("alarms");
    QTest::addColumn<int>("firstOver");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("userStarts");
    QTest::addColumn<QString>("afterRings");
    QTest::addColumn<QString>("afterFirstOver");
    QTest::addColumn<QString>("atEnd");

    const QString playing = QStringLiteral("Playing");
    const QString paused = QStringLiteral("Paused");
    // With one alarm, firstOver is 2, the alarm itself, and its end is the last one: the player
    // goes on right after it.
    QTest::newRow("one alarm alone") << 1 << 2 << playing << "" << paused << playing << playing;
    QTest::newRow("two, the first to ring over first")
        << 2 << 2 << playing << "" << paused << paused << playing;
    // The order in which the rings end makes no difference: the player waits for the last of them,
    // here alarm 2.
    QTest::newRow("two, the second to ring over first")
        << 2 << 3 << playing << "" << paused << paused << playing;
    // The book resumes what it paused itself; a player that was already paused stays so at the
    // end.
    QTest::newRow("two, paused before the first ring")
        << 2 << 2 << paused << "" << paused << paused << paused;
    // The second ring leaves a player alone that the user has started since the first, hence
    // "Playing" after both rings. The test then pauses it as the user would, and it must stay
    // paused to the end.
    QTest::newRow("two, started again before the second ring")
        << 2 << 2 << playing << "before the second ring" << playing << paused << paused;
    QTest::newRow("two, started again during the second ring")
        << 2 << 3 << playing << "during the second ring" << playing << paused << paused;
}

void tst_AlarmBook::otherPlayersPausedOnceForAllRings()
{
    QFETCH(int, alarms);
    QFETCH(int, firstOver);
    QFETCH(QString, before);
    QFETCH(QString, userStarts);
    QFETCH(QString, afterRings);
    QFETCH(QString, afterFirstOver);
    QFETCH(QString, atEnd);

    FakeMediaPlayers players;
    m_book->pauseOtherPlayersWith(players);
    const QString podcast = QStringLiteral("org.mpris.MediaPlayer2.podcast");
    const QString korvels = QStringLiteral("org.mpris.MediaPlayer2.korvel");
    const auto status = [&players](const QString &name) {
        return players.players.value(name).status;
    };
    // In this row alarm 3 snoozes by one minute, so that it has a round at 07:12:59, after the
    // user has started the player again.
    const bool roundAfterStart = userStarts == QLatin1String("during the second ring");
    QVERIFY(add(QStringLiteral("07:11"), QStringLiteral("once")).refusal.isEmpty());
    if (alarms == 2) {
        QVERIFY(add(QStringLiteral("07:12"), QStringLiteral("once"), roundAfterStart ? 1 : 0,
                    QStringLiteral("b.mp3"))
                    .refusal.isEmpty());
        own(3).launcher->firstPid = 5000;
        own(3).launcher->playersKeepRunning = true;
    }
    // The songs must last, or a ring would be over on its own before the test ends it.
    own(2).launcher->playersKeepRunning = true;
    players.players.insert(podcast, {9000, before});

    runTo(QTime(7, 11, 1));
    players.answerAll();
    QCOMPARE(status(podcast), QStringLiteral("Paused"));
    // The first ring's song plays in a media player of its own.
    players.players.insert(korvels, {own(2).launcher->lastProcessId(), QStringLiteral("Playing")});
    if (userStarts == QLatin1String("before the second ring")) {
        players.players[podcast].status = QStringLiteral("Playing");
    }
    if (alarms == 2) {
        runTo(QTime(7, 12, 1));
        QCOMPARE(own(3).launcher->launches.size(), 1);
        players.answerAll();
    }
    if (roundAfterStart) {
        players.players[podcast].status = QStringLiteral("Playing");
        // A round while its song still plays: no new launch, but a ring all the same.
        const QDateTime round = m_book->session(3)->nextRound();
        runTo(QTime(7, 13, 5));
        // A round that finds its song still playing launches nothing, so the launch count cannot
        // show it. The next round moving on does.
        QVERIFY(m_book->session(3)->nextRound() > round);
        players.answerAll();
    }
    QCOMPARE(status(podcast), afterRings);
    QCOMPARE(status(korvels), QStringLiteral("Playing"));
    // Paused by the user now, so that a player wrongly resumed when a ring ends would show up as
    // "Playing".
    if (!userStarts.isEmpty()) {
        players.players[podcast].status = QStringLiteral("Paused");
    }

    // Ends a ring the way its alarm needs: a snoozing one by stopping the snooze, the other by
    // stopping its song. The players' answers are let through at once, so the status can be read
    // right after.
    const auto over = [this, &players](int number) {
        AlarmSession &session = *m_book->session(number);
        if (session.snoozeMode()) {
            session.stopSnooze();
        } else {
            session.stopSong();
        }
        players.answerAll();
    };
    over(firstOver);
    QCOMPARE(status(podcast), afterFirstOver);
    if (alarms == 2) {
        // The alarm that is still ringing: 3 if alarm 2 was over first, otherwise 2.
        over(firstOver == 2 ? 3 : 2);
        QCOMPARE(status(podcast), atEnd);
    }
    QCOMPARE(status(korvels), QStringLiteral("Playing"));
}

void tst_AlarmBook::missedToldWithItsName()
{
    QVERIFY(add(QStringLiteral("07:11"), QStringLiteral("once"), 0, QStringLiteral("a.mp3"),
                QStringLiteral("Gym"))
                .refusal.isEmpty());
    QVERIFY(add(QStringLiteral("09:00"), QStringLiteral("once")).refusal.isEmpty());
    // The computer slept through the ring and woke more than an hour after it.
    m_fakes->clock.set(8, 20, 0);
    // The tick comes at 08:20:01, 69 minutes after the ring was due. The alarm is then told as
    // missed and not rung late.
    second();
    QVERIFY(own(2).launcher->launches.isEmpty());
    QVERIFY(own(2).notifier->current);
    QCOMPARE(own(2).notifier->current->summary, QStringLiteral("Alarm missed: Gym"));
    QVERIFY2(own(2).notifier->current->body.contains(QLatin1String("07:11")),
             qPrintable(own(2).notifier->current->body));
    // A missed one-shot is spent and goes off, while the alarm still ahead stays on and rings at
    // its time.
    QVERIFY(!m_book->alarm(2)->on);
    QVERIFY(m_book->alarm(3)->on);
    runTo(QTime(9, 0, 1));
    QCOMPARE(own(3).launcher->launches.size(), 1);
}

void tst_AlarmBook::outputsSilenced_data()
{
    QTest::addColumn<bool>("two");
    // An alarm that is alone has its output silent from arming on, so the level just before the
    // ring is already 0. With a second alarm on, the user's level stays until the ring itself.
    QTest::newRow("one alarm: at arming") << false;
    QTest::newRow("two alarms: just before each ring") << true;
}

void tst_AlarmBook::outputsSilenced()
{
    QFETCH(bool, two);

    QVERIFY(add(QStringLiteral("07:12"), QStringLiteral("once")).refusal.isEmpty());
    if (two) {
        QVERIFY(add(QStringLiteral("09:00"), QStringLiteral("once")).refusal.isEmpty());
    }
    runTo(QTime(7, 11, 59));
    QCOMPARE(m_fakes->volume.levels.value(0), two ? userLevel : 0u);
    second();
    QCOMPARE(own(2).launcher->launches.size(), 1);
    // Silent for the player's start, and faded in from there.
    QVERIFY(m_fakes->volume.history.contains(qMakePair(0, 0u)));
    // The ring's own second already had a sound tick, yet the level is still 0; the first fadeStep
    // arrives with the next second.
    QCOMPARE(m_fakes->volume.levels.value(0), 0u);
    second();
    QCOMPARE(m_fakes->volume.levels.value(0), fadeStep);
}

void tst_AlarmBook::secondRingDuringTheFade()
{
    FakeOwedKeeper guardian;
    m_book->guardVolumesWith(guardian);
    QVERIFY(add(QStringLiteral("07:11"), QStringLiteral("once")).refusal.isEmpty());
    QVERIFY(add(QStringLiteral("07:12"), QStringLiteral("weekdays"), 0, QStringLiteral("b.mp3"))
                .refusal.isEmpty());
    runTo(QTime(7, 11, 59));
    // The level 59 seconds into the first alarm's fade. The check below it makes sure that the
    // fade is really under way and still under the user's level, or the rest would show nothing.
    const quint32 before = m_fakes->volume.levels.value(0);
    QVERIFY2(before > 0 && before < userLevel, qPrintable(QString::number(before, 16)));
    QCOMPARE(guardian.told.constLast().size(), 1);
    // Marks where the second ring's changes begin, so the loop below looks at those and not at the
    // first ring's silence.
    const qsizetype settings = m_fakes->volume.history.size();
    second();
    QCOMPARE(own(3).launcher->launches.size(), 1);
    // On from where it was, not from silence again.
    for (qsizetype step = settings; step < m_fakes->volume.history.size(); ++step) {
        QVERIFY(m_fakes->volume.history.at(step).second >= before);
    }
    // One record, owed the user's level, never the fade's.
    QVERIFY(!guardian.told.isEmpty());
    for (const QList<DeviceSettings> &owed : std::as_const(guardian.told)) {
        for (const DeviceSettings &device : owed) {
            // A second ring that recorded the output anew would take the half-faded level for the
            // user's, and the wrong sound would come back at the end.
            QCOMPARE(device.channels, QList<quint32>{userLevel});
        }
    }
    QCOMPARE(guardian.told.constLast().size(), 1);
    // The fade steps once a second, not once for each alarm.
    const quint32 level = m_fakes->volume.levels.value(0);
    second();
    // Both alarms have a fade ticker that second() ticks, so a fade run by each of them would rise
    // by two steps here.
    QCOMPARE(m_fakes->volume.levels.value(0), level + fadeStep);
}

void tst_AlarmBook::soundBackOnceTheLastRingIsOver()
{
    QVERIFY(add(QStringLiteral("07:11"), QStringLiteral("once")).refusal.isEmpty());
    QVERIFY(add(QStringLiteral("07:12"), QStringLiteral("once"), 0, QStringLiteral("b.mp3"))
                .refusal.isEmpty());
    own(2).launcher->playersKeepRunning = true;
    own(3).launcher->playersKeepRunning = true;
    // Past the fade's end, with both songs playing.
    runTo(QTime(7, 14));
    // Where the fade ends. It is above userLevel, so the level coming back at the end is a visible
    // change.
    QCOMPARE(m_fakes->volume.levels.value(0), 0xFCFCFCFCu);
    own(2).launcher->end(0);
    second();
    // Alarm 2's song has ended but alarm 3's still plays, so the level must not drop to the user's
    // yet.
    QCOMPARE(m_fakes->volume.levels.value(0), 0xFCFCFCFCu);
    own(3).launcher->end(0);
    second();
    // The second song's end is noticed at the next tick, and no ring is left that needs the fade's
    // level.
    QCOMPARE(m_fakes->volume.levels.value(0), userLevel);
}

// The later alarm, armed beside the first, is the only one on once the first has rung: the first
// one's song still plays after its fade, and the user is awake from then on.
void tst_AlarmBook::oneShotBesideAnotherLeavesItsRingAlone()
{
    QVERIFY(add(QStringLiteral("07:11"), QStringLiteral("once")).refusal.isEmpty());
    QVERIFY(add(QStringLiteral("07:30"), QStringLiteral("once"), 0, QStringLiteral("b.mp3"))
                .refusal.isEmpty());
    own(2).launcher->playersKeepRunning = true;
    runTo(QTime(7, 14));
    QCOMPARE(m_fakes->volume.levels.value(0), 0xFCFCFCFCu);
    own(2).launcher->end(0);
    runTo(QTime(7, 29, 59));
    // One second before the ring the user's level is still there, although alarm 3 is now the sole
    // alarm on. A lone alarm is silenced at arming, but this one was armed beside another.
    QCOMPARE(m_fakes->volume.levels.value(0), userLevel);
    second();
    QCOMPARE(own(3).launcher->launches.size(), 1);
    QCOMPARE(m_fakes->volume.levels.value(0), 0u);
}

// Korvel ends (File > Quit, the window closed) with the song still playing: during the fade
// or after it, with one alarm rung or two.
void tst_AlarmBook::quitGivesTheUserLevels_data()
{
    QTest::addColumn<bool>("two");
    QTest::addColumn<QTime>("endAt");
    QTest::newRow("one alarm, during the fade") << false << QTime(7, 12, 30);
    QTest::newRow("one alarm, after the fade") << false << QTime(7, 14);
    QTest::newRow("two alarms, during the fade") << true << QTime(7, 12, 30);
    QTest::newRow("two alarms, after the fade") << true << QTime(7, 15);
}

void tst_AlarmBook::quitGivesTheUserLevels()
{
    QFETCH(bool, two);
    QFETCH(QTime, endAt);

    FakeOwedKeeper guardian;
    m_book->guardVolumesWith(guardian);
    QVERIFY(add(QStringLiteral("07:11"), QStringLiteral("once")).refusal.isEmpty());
    own(2).launcher->playersKeepRunning = true;
    if (two) {
        QVERIFY(add(QStringLiteral("07:12"), QStringLiteral("weekdays"), 0, QStringLiteral("b.mp3"))
                    .refusal.isEmpty());
        own(3).launcher->playersKeepRunning = true;
    }
    runTo(endAt);
    // Makes sure that there is something to give back; with the level already the user's, the
    // check after it would prove nothing.
    QVERIFY(m_fakes->volume.levels.value(0) != userLevel);
    m_book->giveVolumesBack();
    QCOMPARE(m_fakes->volume.levels.value(0), userLevel);
    // An empty last report tells the guardian that nothing is owed any more, so it has no level
    // left to put back.
    QVERIFY(guardian.told.constLast().isEmpty());
}

// Alarm 2 rang at 07:11 and alarm 3 joined its fade at 07:12; alarm 2 is switched off or
// removed while both songs play: the fade goes on for alarm 3, and the user's levels stay owed
// until its ring is over.
void tst_AlarmBook::firstOffWhileTheSecondRings_data()
{
    QTest::addColumn<bool>("remove");
    QTest::newRow("switched off") << false;
    QTest::newRow("removed") << true;
}

void tst_AlarmBook::firstOffWhileTheSecondRings()
{
    QFETCH(bool, remove);

    FakeOwedKeeper guardian;
    m_book->guardVolumesWith(guardian);
    QVERIFY(add(QStringLiteral("07:11"), QStringLiteral("daily")).refusal.isEmpty());
    QVERIFY(add(QStringLiteral("07:12"), QStringLiteral("daily"), 0, QStringLiteral("b.mp3"))
                .refusal.isEmpty());
    own(2).launcher->playersKeepRunning = true;
    own(3).launcher->playersKeepRunning = true;
    // Ten seconds after alarm 3 joined, with the fade of 07:11 still rising.
    runTo(QTime(7, 12, 10));
    if (remove) {
        QVERIFY(m_book->remove(2));
        // Drops the pointers to the removed alarm's fakes, which second() would otherwise tick.
        // From here own(2) is alarm 3.
        m_own.removeAt(1);
    } else {
        QVERIFY(m_book->setOn(2, false).refusal.isEmpty());
    }
    quint32 level = m_fakes->volume.levels.value(0);
    for (int tick = 0; tick < 5; ++tick) {
        second();
        // A rise at every one of five ticks shows that the fade did not stop with the alarm that
        // began it. The output stays owed meanwhile.
        QVERIFY2(m_fakes->volume.levels.value(0) > level,
                 qPrintable(QString::number(m_fakes->volume.levels.value(0), 16)));
        level = m_fakes->volume.levels.value(0);
        QCOMPARE(guardian.told.constLast().size(), 1);
    }
    // The user's level has not been set at any point so far, not even briefly when alarm 2 went.
    QCOMPARE(m_fakes->volume.history.count(qMakePair(0, userLevel)), 0);
    runTo(QTime(7, 15));
    QCOMPARE(m_fakes->volume.levels.value(0), 0xFCFCFCFCu);
    // The songs still playing end: alarm 2's too when it is only off.
    for (int number = 2; number <= m_own.size(); ++number) {
        // Switched off, alarm 2 still has its fakes and the loop ends songs 2 and 3. Removed,
        // m_own holds two entries, so the loop runs once, with own(2) standing for alarm 3.
        own(number).launcher->end(0);
    }
    second();
    QCOMPARE(m_fakes->volume.levels.value(0), userLevel);
}

// Removed from the list while it rings, snoozes, or its failure sounds the tone: nothing of it
// goes on, and the outputs are the user's again.
void tst_AlarmBook::removedWhileItGoesOn_data()
{
    QTest::addColumn<QString>("days");
    QTest::addColumn<int>("snooze");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QTime>("removeAt");
    QTest::newRow("ringing") << "once" << 0 << false << QTime(7, 11, 30);
    QTest::newRow("a repeated one ringing") << "daily" << 0 << false << QTime(7, 11, 30);
    // 07:14 lies between the ring at 07:11 and the round at 07:16, so the alarm is removed while
    // it waits.
    QTest::newRow("snoozing") << "once" << 5 << false << QTime(7, 14);
    QTest::newRow("a repeated one snoozing") << "daily" << 5 << false << QTime(7, 14);
    QTest::newRow("its failure's tone") << "once" << 0 << true << QTime(7, 11, 30);
    // 07:17:30 is past the first round, so the launch has failed at the ring and again at the
    // round when the alarm is removed.
    QTest::newRow("a snoozing one's failure") << "daily" << 5 << true << QTime(7, 17, 30);
}

void tst_AlarmBook::removedWhileItGoesOn()
{
    QFETCH(QString, days);
    QFETCH(int, snooze);
    QFETCH(bool, fails);
    QFETCH(QTime, removeAt);

    QVERIFY(add(QStringLiteral("07:11"), days, snooze).refusal.isEmpty());
    own(2).launcher->playersKeepRunning = !fails;
    if (fails) {
        // The key is the player path that makeBook sets, so each launch by this alarm fails with
        // the reason given.
        own(2).launcher->reasons.insert(QStringLiteral("player"), QStringLiteral("gone"));
    }
    runTo(removeAt);
    QVERIFY(own(2).notifier->current);
    QCOMPARE(m_fakes->alarmTone.playing, fails);
    // A repeated alarm has its next ring to wake for. A one-shot may have none left, so for it
    // either state is accepted.
    QVERIFY(m_fakes->wakeAlarm.held || days == QLatin1String("once"));
    QVERIFY(m_book->remove(2));
    m_own.removeAt(1);
    QVERIFY(!m_fakes->alarmTone.playing);
    QVERIFY(!m_fakes->wakeAlarm.held);
    QVERIFY(!m_fakes->sleepInhibitor.held);
    second();
    // Checked after one more tick, so a fade that went on after the removal would show as well.
    QCOMPARE(m_fakes->volume.levels.value(0), userLevel);
    QVERIFY(!m_book->nextToRing());
}

void tst_AlarmBook::wakeTimerFollowsTheEarliest()
{
    const QDate thursday(2026, 1, 15);
    // The moment the timer should be held for: the ring less the lead, on the clock's own day.
    const auto dueFor = [&thursday](int hour, int minute) {
        return QDateTime(thursday, QTime(hour, minute)).toSecsSinceEpoch() - wakeTimerLeadSecs;
    };
    QVERIFY(add(QStringLiteral("09:00"), QStringLiteral("once")).refusal.isEmpty());
    QCOMPARE(m_fakes->wakeAlarm.held, std::optional<qint64>(dueFor(9, 0)));
    QVERIFY(add(QStringLiteral("08:00"), QStringLiteral("once")).refusal.isEmpty());
    QCOMPARE(m_fakes->wakeAlarm.held, std::optional<qint64>(dueFor(8, 0)));
    QVERIFY(add(QStringLiteral("10:00"), QStringLiteral("once")).refusal.isEmpty());
    // Alarm 4 at 10:00 is later than alarm 3 at 08:00, so adding it must not move the timer.
    QCOMPARE(m_fakes->wakeAlarm.held, std::optional<qint64>(dueFor(8, 0)));
    // With alarm 3 off, alarm 2 at 09:00 is the earliest; with alarm 2 removed, alarm 4 at 10:00
    // is. The hold against sleep stays until the last alarm is off.
    QVERIFY(m_book->setOn(3, false).refusal.isEmpty());
    QCOMPARE(m_fakes->wakeAlarm.held, std::optional<qint64>(dueFor(9, 0)));
    // m_own is not trimmed here, as no tick and no own() follows in this test.
    QVERIFY(m_book->remove(2));
    QCOMPARE(m_fakes->wakeAlarm.held, std::optional<qint64>(dueFor(10, 0)));
    QVERIFY(m_fakes->sleepInhibitor.held);
    QVERIFY(m_book->setOn(4, false).refusal.isEmpty());
    QVERIFY(!m_fakes->wakeAlarm.held);
    QVERIFY(!m_fakes->sleepInhibitor.held);
}

// Alarm 2 snoozes by five minutes from 07:11, alarm 3 rings at the time given; at 07:12 the
// clock is set by some minutes, or the snoozing alarm is removed. The timer is set for the
// earlier of the round and the ring, as they fall by the new clock.
void tst_AlarmBook::wakeTimerAfterTheClockIsSet_data()
{
    QTest::addColumn<QString>("other");
    QTest::addColumn<int>("setBy");
    QTest::addColumn<bool>("removeSnoozing");
    QTest::addColumn<QTime>("due");
    // A round keeps the time still to wait and not its time of day: at 07:12 four minutes are
    // left, so with the clock at 08:12 it falls at 08:16, before the 09:00 ring.
    QTest::newRow("set on: the round first") << "09:00" << 60 << false << QTime(8, 16);
    QTest::newRow("set on: the ring first") << "08:14" << 60 << false << QTime(8, 14);
    // The clock goes from 07:12 to 06:42 and the round to 06:46. The daily ring at 07:10, already
    // past by the old clock, lies ahead again but comes later.
    QTest::newRow("set back: the round first") << "07:10" << -30 << false << QTime(6, 46);
    // By the old clock 06:45 was tomorrow's ring. At 06:42 it is three minutes away and so comes
    // before the round at 06:46.
    QTest::newRow("set back: the ring first") << "06:45" << -30 << false << QTime(6, 45);
    QTest::newRow("the snoozing one removed") << "09:00" << 0 << true << QTime(9, 0);
}

void tst_AlarmBook::wakeTimerAfterTheClockIsSet()
{
    QFETCH(QString, other);
    QFETCH(int, setBy);
    QFETCH(bool, removeSnoozing);
    QFETCH(QTime, due);

    QVERIFY(add(QStringLiteral("07:11"), QStringLiteral("once"), 5).refusal.isEmpty());
    // A daily alarm has a ring on the clock's day whether the clock goes forward or back, as long
    // as its time is still ahead.
    QVERIFY(add(other, QStringLiteral("daily"), 0, QStringLiteral("b.mp3")).refusal.isEmpty());
    runTo(QTime(7, 12));
    m_fakes->clock.advanceSeconds(setBy * 60);
    // The book is told of the jump, as it would be by a system notice, and must work out the timer
    // again without waiting for a tick.
    m_book->clockChanged();
    if (removeSnoozing) {
        QVERIFY(m_book->remove(2));
        m_own.removeAt(1);
    }
    const qint64 at = QDateTime(m_fakes->clock.now().date(), due).toSecsSinceEpoch();
    QVERIFY(m_fakes->wakeAlarm.held);
    // A round's timer comes a little before it, by the count of the sound's ticks.
    QVERIFY2(qAbs(*m_fakes->wakeAlarm.held - (at - wakeTimerLeadSecs)) <= 60,
             qPrintable(QString::number(*m_fakes->wakeAlarm.held - at)));
    QVERIFY(m_fakes->sleepInhibitor.held);
    QVERIFY(qAbs(m_book->nextToRing()->ring.toSecsSinceEpoch() - at) <= 60);
}

void tst_AlarmBook::keptAndLoaded()
{
    QVERIFY(add(QStringLiteral("06:30"), QStringLiteral("weekdays"), 10, QStringLiteral("a.mp3"),
                QStringLiteral("Work"))
                .refusal.isEmpty());
    QVERIFY(m_book
                ->add({QStringLiteral("09:00"),
                       {Qt::Saturday},
                       readableSong(*m_folder, QStringLiteral("b.mp3")),
                       QString(),
                       0,
                       false})
                .refusal.isEmpty());
    // Alarm 1, which the book made empty for the window, has nothing to keep yet.
    const KeptAlarmsLoad kept = loadKeptAlarms(m_folder->path() + QLatin1Char('/'));
    QVERIFY2(kept.note.isEmpty(), qPrintable(kept.note));
    QCOMPARE(kept.alarms.size(), 2);
    // The number is kept with the alarm, so alarm 2 stays 2 in the file although it is the first
    // entry there.
    QCOMPARE(kept.alarms.at(0).number, 2);
    QCOMPARE(kept.alarms.at(0).label, QStringLiteral("Work"));
    QCOMPARE(kept.alarms.at(0).snoozeMinutes, 10);
    QVERIFY(kept.alarms.at(0).on);
    QVERIFY(!kept.alarms.at(1).on);

    // The old book ends before makeBook replaces the fakes, and the new one then reads the same
    // folder.
    m_book.reset();
    makeBook();
    // Two and not three: with alarms in the file, the book makes no blank one for the window.
    QCOMPARE(m_book->alarms().size(), 2);
    AlarmSession &work = *m_book->session(2);
    QCOMPARE(work.label(), QStringLiteral("Work"));
    QCOMPARE(work.snoozeMinutes(), 10);
    // Loading does not arm. An alarm kept as on waits with keptArmed() true until armKept() arms
    // it; the one kept as off stays off.
    QVERIFY(work.keptArmed());
    m_book->armKept();
    QVERIFY(work.isArmed());
    QVERIFY(!m_book->session(3)->isArmed());
}

// The window always has an alarm to show: the last one removed leaves a blank one, which is not
// kept, and a blank alone stays.
void tst_AlarmBook::lastRemovedLeavesABlank()
{
    QVERIFY(isBlankAlarm(*m_book->alarm(1)));
    // A blank that stands alone cannot be removed, and neither can a number that no alarm has.
    QVERIFY(!m_book->remove(1));
    QVERIFY(!m_book->remove(7));
    QCOMPARE(add(QStringLiteral("07:30"), QStringLiteral("weekdays")).number, 2);
    QVERIFY(!isBlankAlarm(*m_book->alarm(2)));
    // The blank can go now, since alarm 2 is there for the window to show.
    QVERIFY(m_book->remove(1));
    QVERIFY(m_fakes->wakeAlarm.held);

    QVERIFY(m_book->remove(2));

    const QList<Alarm> left = m_book->alarms();
    QCOMPARE(left.size(), 1);
    QVERIFY(isBlankAlarm(left.constFirst()));
    // The first session follows to the new blank, whatever number that was given.
    QCOMPARE(m_book->firstSession(), m_book->session(left.constFirst().number));
    QVERIFY(!m_fakes->wakeAlarm.held);
    QVERIFY(!m_fakes->sleepInhibitor.held);
    const KeptAlarmsLoad kept = loadKeptAlarms(m_folder->path() + QLatin1Char('/'));
    QVERIFY2(kept.note.isEmpty(), qPrintable(kept.note));
    QVERIFY(kept.alarms.isEmpty());
    QVERIFY(!m_book->remove(left.constFirst().number));
}

// The first start of this version finds only alarm.conf; the second finds alarms.conf too.
void tst_AlarmBook::keptAlarmTakenUpOnce_data()
{
    QTest::addColumn<bool>("armed");
    QTest::addColumn<bool>("addOne");
    QTest::newRow("armed") << true << false;
    QTest::newRow("off") << false << false;
    QTest::newRow("off, another added") << false << true;
    QTest::newRow("armed, another added") << true << true;
}

void tst_AlarmBook::keptAlarmTakenUpOnce()
{
    QFETCH(bool, armed);
    QFETCH(bool, addOne);

    const QString folder = m_folder->path() + QLatin1Char('/');
    const QString song = readableSong(*m_folder, QStringLiteral("kept.mp3"));
    // The book made by init() has already loaded the empty folder, so this file is found by the
    // book that the loop makes next.
    writeFile(folder + keptAlarmFileName,
              keptAlarmContent({song, QStringLiteral("08:00"), true, weekdays, armed, {}}));
    // The kept alarm must come up as alarm 1 at both starts, once and not twice, although the
    // second start has two files that could offer it.
    for (int start = 0; start < 2; ++start) {
        m_book.reset();
        makeBook();
        m_book->armKept();
        // The extra alarm is added during the first start, so it is there from the second on.
        QCOMPARE(m_book->alarms().size(), addOne && start > 0 ? 2 : 1);
        const Alarm first = m_book->alarms().constFirst();
        QCOMPARE(first.number, 1);
        QCOMPARE(first.wakeTime, QStringLiteral("08:00"));
        QCOMPARE(first.song, song);
        QCOMPARE(first.days, weekdays);
        QCOMPARE(first.on, armed);
        if (addOne && start == 0) {
            QVERIFY(add(QStringLiteral("09:00"), QStringLiteral("sat")).refusal.isEmpty());
        }
    }
}

void tst_AlarmBook::autostartWhileAnyIsOn()
{
    const QString entry = m_folder->filePath(QStringLiteral("autostart/korvel.desktop"));
    const QString keptFile = m_folder->filePath(keptAlarmFileName);
    AlarmKeeper keeper(keptFile, entry, QStringLiteral("/usr/bin/korvel"));
    // Tells the keeper what the first alarm looks like at the start, before the book begins to use
    // it for later changes.
    keeper.found(m_book->firstSession()->kept());
    m_book->keepFirstWith(&keeper);
    QVERIFY(add(QStringLiteral("07:30"), QStringLiteral("weekdays")).refusal.isEmpty());
    // Alarm 2 alone calls for the autostart entry; the first alarm, whose file the keeper writes,
    // is still blank and off.
    QVERIFY(QFileInfo::exists(entry));
    // The first alarm on too, then off: the entry stays for the other.
    AlarmSession &first = *m_book->firstSession();
    first.setSong(readableSong(*m_folder, QStringLiteral("b.mp3")));
    first.setWakeTime(QStringLiteral("08:00"));
    QVERIFY(first.tryArm());
    // The keeper's file speaks for the first alarm and no other, so it follows that alarm's arming
    // while the entry depends on the whole book.
    QVERIFY(loadKeptAlarm(keptFile).alarm->armed);
    first.disarm();
    QVERIFY(!loadKeptAlarm(keptFile).alarm->armed);
    QVERIFY(QFileInfo::exists(entry));
    QVERIFY(m_book->setOn(2, false).refusal.isEmpty());
    QVERIFY(!QFileInfo::exists(entry));
    // The keeper is a local that the book points to, so the book must end before it does and not
    // later in cleanup().
    m_book.reset();
}

// Another Korvel of the user's, on another display, switched the first alarm on and added a
// third: this one shows the first as the other left it, and keeps the third in the file.
void tst_AlarmBook::anotherKorvelsFirstAlarmFollowed()
{
    const QString folder = m_folder->path() + QLatin1Char('/');
    const QString keptFile = folder + keptAlarmFileName;
    AlarmKeeper keeper(keptFile, m_folder->filePath(QStringLiteral("autostart/korvel.desktop")),
                       QStringLiteral("/usr/bin/korvel"));
    keeper.found(m_book->firstSession()->kept());
    m_book->keepFirstWith(&keeper);
    QVERIFY(add(QStringLiteral("07:30"), QStringLiteral("weekdays")).refusal.isEmpty());
    KeptAlarmWatch watch(keptFile);
    AlarmSession &first = *m_book->firstSession();
    // As the window shows what the other Korvel kept.
    followKeptAlarm(
        watch, keeper, m_fakes->clock, [&first] { return first.kept(); },
        [&first](const KeptAlarm &alarm) {
            // An alarm that is on is switched off before the other's settings are put in, and then
            // armed anew if they say so. What it holds in the end is returned, and may differ from
            // what was asked if arming is refused.
            if (first.isArmed()) {
                first.disarm();
            }
            first.restore(alarm);
            first.armKeptAlarm();
            return first.kept();
        });

    const QString song = readableSong(*m_folder, QStringLiteral("b.mp3"));
    QList<Alarm> others = loadKeptAlarms(folder).alarms;
    // Alarm 2 alone: the blank first alarm is not kept.
    QCOMPARE(others.size(), 1);
    others.prepend({1, QStringLiteral("08:00"), {}, song, {}, 0, true, {}});
    others.append({3,
                   QStringLiteral("09:00"),
                   {Qt::Saturday},
                   song,
                   QStringLiteral("Weekend"),
                   0,
                   false,
                   {}});
    // The list is written before the first alarm's file because the watch is on the latter: when
    // this Korvel wakes up to the change, the third alarm is already there to be found.
    saveKeptAlarms(folder, others);
    writeFile(keptFile, keptAlarmContent({song, QStringLiteral("08:00"), false, {}, true, {}}));
    // The watch reports through the event loop, which QTRY keeps running while it waits.
    QTRY_VERIFY(first.isArmed());
    QCOMPARE(first.armedTime(), QStringLiteral("08:00"));
    const QList<Alarm> kept = loadKeptAlarms(folder).alarms;
    // In taking up the first alarm this Korvel must not write back its own list of two, or the
    // other's third alarm would be lost.
    QCOMPARE(kept.size(), 3);
    QCOMPARE(kept.constLast().label, QStringLiteral("Weekend"));
    QVERIFY(kept.constFirst().on);
    m_book.reset();
}

void tst_AlarmBook::damagedEntrySetAside()
{
    const QString folder = m_folder->path() + QLatin1Char('/');
    QList<Alarm> alarms{
        {1, QStringLiteral("06:30"), weekdays, QStringLiteral("/a.mp3"), {}, 0, false, {}},
        {3,
         QStringLiteral("09:00"),
         {Qt::Saturday},
         QStringLiteral("/b.mp3"),
         QStringLiteral("Weekend"),
         5,
         false,
         {}}};
    // Two sound entries, 1 and 3, and after them an alarm-2 whose "on" is neither yes nor no.
    writeFile(folder + keptAlarmsFileName,
              keptAlarmsContent(alarms) + "\n[alarm-2]\ntime=07:00\non=perhaps\n");
    m_book.reset();
    // The pointers ended with the book that was just reset.
    m_own.clear();
    m_fakes = std::make_unique<AlarmFakes>();
    AlarmFakes &fakes = *m_fakes;
    // A book of the test's own, because its factory leaves the notifier out, which makeBook's does
    // not.
    AlarmBook book(SharedAlarmServices{fakes.clock, fakes.volume, fakes.sleepInhibitor,
                                       fakes.wakeAlarm, fakes.wakeAbility, fakes.alarmTone,
                                       fakes.streams, m_notifier},
                   [] {
                       OwnAlarmServices services;
                       services.launcher = std::make_unique<FakeLauncher>();
                       services.clockTicker = std::make_unique<FakeTicker>();
                       services.fadeTicker = std::make_unique<FakeTicker>();
                       return services;
                   });
    const QString note = book.load(folder);
    QVERIFY2(note.contains(QLatin1String("alarm-2")), qPrintable(note));
    // The damaged entry costs itself and nothing else. The alarm after it keeps its number 3 and
    // does not move up to 2.
    QCOMPARE(book.alarms().size(), 2);
    QCOMPARE(book.alarms().at(1).number, 3);
    QCOMPARE(book.session(3)->label(), QStringLiteral("Weekend"));
    // Without a notifier of its own, an alarm's news is someone else's to tell.
    QVERIFY(!book.notices(1));
}

// Another Korvel, or an alarm option where none runs, wrote alarms.conf: this book takes up what
// changed there, arming through a start's checks, and writes nothing back.
void tst_AlarmBook::followsAnotherWriter_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QTime>("at");
    QTest::addColumn<bool>("refused");
    const QTime now(7, 10, 15);
    QTest::newRow("added") << "add" << now << false;
    QTest::newRow("removed") << "remove" << now << false;
    QTest::newRow("changed") << "change" << now << false;
    QTest::newRow("switched off") << "off" << now << false;
    QTest::newRow("switched on") << "on" << now << false;
    QTest::newRow("switched on at another's minute") << "clash" << now << true;
    QTest::newRow("switched on, its song unreadable") << "unreadable" << now << true;
    // Half a minute into alarm 2's ring at 07:30.
    QTest::newRow("removed while it rings") << "remove" << QTime(7, 30, 30) << false;
    // Between the ring at 07:30 and the first five-minute round, so the alarm is waiting when it
    // is removed.
    QTest::newRow("removed while it snoozes") << "remove" << QTime(7, 33) << false;
    QTest::newRow("only its ring moved on") << "ring" << now << false;
}

void tst_AlarmBook::followsAnotherWriter()
{
    QFETCH(QString, change);
    QFETCH(QTime, at);
    QFETCH(bool, refused);

    const QString folder = m_folder->path() + QLatin1Char('/');
    QVERIFY(add(QStringLiteral("07:30"), QStringLiteral("weekdays"), 5).refusal.isEmpty());
    QVERIFY(m_book
                ->add({QStringLiteral("08:00"), weekdays,
                       readableSong(*m_folder, QStringLiteral("b.mp3")), QString(), 0, false})
                .refusal.isEmpty());
    own(2).launcher->playersKeepRunning = true;
    runTo(at);
    QList<Alarm> other = loadKeptAlarms(folder).alarms;
    QCOMPARE(other.size(), 2);
    // Both refer to entries inside the list. Adding to it or removing from it can move them, so
    // the branches that do so do not use either afterwards.
    Alarm &work = other[0];
    Alarm &third = other[1];
    if (change == QLatin1String("add")) {
        other << Alarm{4, QStringLiteral("09:15"), {Qt::Saturday}, work.song, "Market", 10, true,
                       {}};
    } else if (change == QLatin1String("remove")) {
        other.removeFirst();
    } else if (change == QLatin1String("change")) {
        work.wakeTime = QStringLiteral("07:45");
        work.days = everyDay;
        work.song = third.song;
        work.label = QStringLiteral("Work");
        work.snoozeMinutes = 10;
    } else if (change == QLatin1String("off")) {
        work.on = false;
    } else if (change == QLatin1String("on")) {
        third.on = true;
    } else if (change == QLatin1String("clash")) {
        // Alarm 2 rings at 07:30 on the same weekdays, so switching alarm 3 on at that time is
        // refused.
        third.wakeTime = QStringLiteral("07:30");
        third.on = true;
    } else if (change == QLatin1String("unreadable")) {
        // No such file is made, so the check for a readable song fails on arming.
        third.song = m_folder->filePath(QStringLiteral("gone.mp3"));
        third.on = true;
    } else {
        // The remaining row, "ring": every setting stays as it is and just the next ring moves by
        // a day.
        work.ring = work.ring.addDays(1);
    }
    saveKeptAlarms(folder, other);
    // Taken after the other writer's save, so any write by this book while it follows would show
    // as a difference.
    const QByteArray written = fileBytes(folder + keptAlarmsFileName);
    const bool wasRinging = at > QTime(7, 30);
    QCOMPARE(bool(own(2).notifier->current), wasRinging);

    // Returns one note for each alarm that could not be switched on as the file says, and nothing
    // for changes taken up in full.
    const QStringList notes = m_book->follow(other);

    if (change == QLatin1String("remove")) {
        m_own.removeAt(1);
    }
    QCOMPARE(notes.size(), refused ? 1 : 0);
    QCOMPARE(fileBytes(folder + keptAlarmsFileName), written);
    QList<Alarm> shown = m_book->alarms();
    // The blank alarm 1 is in the book but not in the file, so it is left out before the two are
    // compared.
    shown.removeIf([](const Alarm &alarm) { return isBlankAlarm(alarm); });
    // Works on a copy of the list and clears the ring moments, which each book reckons for itself,
    // so that the settings alone are compared.
    const auto settings = [](QList<Alarm> alarms) {
        for (Alarm &alarm : alarms) {
            alarm.ring = QDateTime();
        }
        return alarms;
    };
    if (refused) {
        QVERIFY(!m_book->alarm(3)->on);
        QVERIFY2(notes.constFirst().startsWith(QLatin1String("korvel: alarm 3 ")),
                 qPrintable(notes.constFirst()));
        // A refused alarm still takes up its new time or song; it just stays off. The expected
        // list is changed to match.
        third.on = false;
    }
    QCOMPARE(settings(shown), settings(other));
    if (change == QLatin1String("change")) {
        QCOMPARE(m_book->alarm(2)->ring.time(), QTime(7, 45));
        QCOMPARE(m_book->session(2)->snoozeMinutes(), 10);
    }
    if (change == QLatin1String("add")) {
        QVERIFY(m_book->alarm(4)->ring.isValid());
    }
    if (change == QLatin1String("ring")) {
        // The other's moment, a day later, is not copied: the time and days are the same, so this
        // book's own next ring is still today's.
        QCOMPARE(m_book->alarm(2)->ring.date(), m_fakes->clock.now().date());
    }
    if (wasRinging) {
        // The removed alarm was the one that was on, so with it go the tone, the wake timer and
        // the hold against sleep, and the output returns to the user's level.
        QVERIFY(!m_fakes->alarmTone.playing);
        QVERIFY(!m_fakes->wakeAlarm.held);
        QVERIFY(!m_fakes->sleepInhibitor.held);
        second();
        QCOMPARE(m_fakes->volume.levels.value(0), userLevel);
    }
    // This book's own next change keeps what the other wrote beside it.
    QVERIFY(add(QStringLiteral("10:00"), QStringLiteral("sat")).refusal.isEmpty());
    QList<Alarm> keptNow = loadKeptAlarms(folder).alarms;
    // What the other wrote, and the alarm just added. The new one is last in the file, so taking
    // it off leaves the other's alarms to compare.
    QCOMPARE(keptNow.size(), other.size() + 1);
    keptNow.removeLast();
    QCOMPARE(settings(keptNow), settings(other));
}

// No window is needed, but a QCoreApplication is: the test of the kept file's watch waits for it
// on the event loop.
QTEST_GUILESS_MAIN(tst_AlarmBook)
#include "tst_alarmbook.moc"
