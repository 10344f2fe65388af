#include "fakes/alarmfakes.h"
#include "fakes/testfiles.h"

#include "alarm/alarmsession.h"
#include "alarm/arming.h"
#include "alarm/fade.h"
#include "alarm/snooze.h"
#include "alarm/spoken.h"
#include "alarm/waketimer.h"
#include "alarm/wakeup.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <ctime>
#include <memory>

namespace {

// Puts the process in another time zone for one scope.
class TimeZone
{
public:
    explicit TimeZone(const QByteArray &zone) : m_saved(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~TimeZone()
    {
        qputenv("TZ", m_saved);
        tzset();
    }
    TimeZone(const TimeZone &) = delete;
    TimeZone &operator=(const TimeZone &) = delete;

private:
    QByteArray m_saved;
};

} // namespace

class tst_AlarmSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void songEndFollowsTheStream_data();
    void songEndFollowsTheStream();
    void songThatCannotBeStoppedIsTold();

    void refusals_data();
    void refusals();
    void tryArmTellsWhatIsMissing_data();
    void tryArmTellsWhatIsMissing();
    void armingHoldsTheComputer();
    void wakeTimerFollowsTheClock_data();
    void wakeTimerFollowsTheClock();
    void countdown_data();
    void countdown();
    void ticksOnItsOwn();
    void firesOnceAtWakeMinute();
    void triggerAfterClockMoves_data();
    void triggerAfterClockMoves();
    void missedRepeatedAlarmMovesOn_data();
    void missedRepeatedAlarmMovesOn();
    void heldTriggerFiresOnceLetGo();
    void firingAsksBeforeTheLaunch();
    void stopGivesVolumesBack_data();
    void stopGivesVolumesBack();
    void alarmOverGivesTheUsersSound_data();
    void alarmOverGivesTheUsersSound();
    void fadeAfterRinging();
    void snoozeRounds();
    void snoozeRoundsKeepTheComputerAwake_data();
    void snoozeRoundsKeepTheComputerAwake();
    void failures_data();
    void failures();
    void oneFailureAtATime();
    void wakeNoticeFollowsTheAnswer();
    void songOnTheServer_data();
    void songOnTheServer();
    void mutedSongSoundsTheTone();
    void stoppedSongIsNotReplayedByTheFade();
    void wakeNoticeSaysTheFacts();

private:
    // The stream of the player started last, as the server would show it.
    void showStream(bool playing);
    void endStream();
    QString songFile(const QString &name);
    // The session's own beats, as its tickers give them: no window takes part.
    void tick() { m_fakes->clockTicker.tick(); }
    void fadeTicks(int count);
    void arm(const QString &wakeTime);

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<AlarmFakes> m_fakes;
    std::unique_ptr<AlarmSession> m_session;
    QString m_song;
    // What the session signalled, in order; the countdown's values are kept apart.
    QStringList m_events;
    QList<AlarmCountdown> m_countdowns;
};

void tst_AlarmSession::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_fakes = std::make_unique<AlarmFakes>();
    m_fakes->clock.set(7, 10, 15);
    m_session = std::make_unique<AlarmSession>(m_fakes->services());
    m_events.clear();
    m_countdowns.clear();
    AlarmSession *session = m_session.get();
    connect(session, &AlarmSession::armed, this,
            [this](const QString &time) { m_events << QStringLiteral("armed ") + time; });
    connect(session, &AlarmSession::disarmed, this, [this](bool rang) {
        m_events << (rang ? QStringLiteral("disarmed, rang") : QStringLiteral("disarmed"));
    });
    connect(session, &AlarmSession::countdown, this,
            [this](const AlarmCountdown &left) { m_countdowns << left; });
    connect(session, &AlarmSession::firing, this, [this] { m_events << QStringLiteral("firing"); });
    connect(session, &AlarmSession::snoozeStarted, this,
            [this] { m_events << QStringLiteral("snooze started"); });
    connect(session, &AlarmSession::rang, this, [this] { m_events << QStringLiteral("rang"); });
    connect(session, &AlarmSession::playerStarted, this,
            [this] { m_events << QStringLiteral("player started"); });
    connect(session, &AlarmSession::failed, this,
            [this](const QString &text) { m_events << QStringLiteral("failed: ") + text; });
    connect(session, &AlarmSession::wakeNoticeChanged, this,
            [this](const QString &notice) { m_events << QStringLiteral("notice: ") + notice; });
    connect(session, &AlarmSession::songChanged, this,
            [this](const QString &line) { m_events << QStringLiteral("song: ") + line; });
    connect(session, &AlarmSession::missed, this, [this](const QDateTime &ringAt) {
        m_events << QStringLiteral("missed ") + ringAt.toString(Qt::ISODate);
    });
}

void tst_AlarmSession::showStream(bool playing)
{
    PlaybackStream stream;
    stream.index = quint32(m_fakes->launcher.lastProcessId());
    stream.processes = {m_fakes->launcher.lastProcessId(), 1};
    stream.corked = !playing;
    m_fakes->streams.set({stream});
}

// Gone, and for longer than a stream that is only opened anew.
void tst_AlarmSession::endStream()
{
    m_fakes->streams.set({});
    QTest::qWait(songEndingMsecs + 200);
}

void tst_AlarmSession::cleanup()
{
    m_session.reset();
    m_fakes.reset();
    m_folder.reset();
}

// A song that can be read, in the test's own folder.
QString tst_AlarmSession::songFile(const QString &name)
{
    return readableSong(*m_folder, name);
}

void tst_AlarmSession::fadeTicks(int count)
{
    for (int i = 0; i < count; ++i) {
        m_fakes->fadeTicker.tick();
    }
}

void tst_AlarmSession::arm(const QString &wakeTime)
{
    m_song = songFile(QStringLiteral("Morning Song.mp3"));
    QVERIFY(!m_song.isEmpty());
    m_session->setSong(m_song);
    m_session->setPlayerPath(QStringLiteral("/usr/bin/player"));
    m_session->setWakeTime(wakeTime);
    QCOMPARE(m_session->refusals(), QStringList());
    m_session->arm();
    QVERIFY(m_session->isArmed());
    m_events.clear();
}

void tst_AlarmSession::refusals_data()
{
    QTest::addColumn<QString>("playerReason"); // empty: the player can start
    QTest::addColumn<QString>("song");         // "readable", "missing" or "folder"
    QTest::addColumn<QString>("wakeTime");
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<QStringList>("refusals"); // %song stands for the song's file name
    QTest::addColumn<QString>("armedAs");

    const QString player = QStringLiteral("/usr/bin/player");
    const QString missing = QStringLiteral("No such file or directory");
    const QString songMissing = songWarning(QStringLiteral("%song"), missing);
    QTest::newRow("all can ring") << ""
                                  << "readable"
                                  << "7:30" << false << QStringList{} << "07:30";
    QTest::newRow("12-hour, typed with PM") << ""
                                            << "readable"
                                            << "7:30pm" << true << QStringList{} << "07:30 PM";
    QTest::newRow("seconds kept") << ""
                                  << "readable"
                                  << "07:30:00 " << false << QStringList{} << "07:30:00";
    QTest::newRow("player cannot start")
        << missing << "readable"
        << "07:30" << false << QStringList{playerWarning(player, missing)} << "";
    QTest::newRow("song is a folder")
        << ""
        << "folder"
        << "07:30" << false << QStringList{songWarning("%song", "Is a directory")} << "";
    QTest::newRow("12-hour clock never shows 19:30")
        << ""
        << "readable"
        << "19:30" << true
        << QStringList{"       WARNING!!!\r\rTHE CLOCK NEVER SHOWS 19:30\r"
                       "Type the time as the clock shows it, for example 7:30 AM."}
        << "";
    QTest::newRow("all three, in order")
        << missing << "missing"
        << "7.30" << false
        << QStringList{playerWarning(player, missing), songMissing,
                       "       WARNING!!!\r\rTHE CLOCK NEVER SHOWS 7.30\r"
                       "Type the time as the clock shows it, for example 07:30."}
        << "";
}

// Arming is the caller's to refuse: the session says why, in order, and touches nothing.
void tst_AlarmSession::refusals()
{
    QFETCH(QString, playerReason);
    QFETCH(QString, song);
    QFETCH(QString, wakeTime);
    QFETCH(bool, twelveHour);
    QFETCH(QStringList, refusals);
    QFETCH(QString, armedAs);

    if (twelveHour) {
        m_fakes->clock.format = TimeFormat{true, false, "AM", "PM"};
    }
    QString songPath = songFile(QStringLiteral("a.mp3"));
    if (song == QLatin1String("missing")) {
        songPath = m_folder->filePath(QStringLiteral("gone/a.mp3"));
    } else if (song == QLatin1String("folder")) {
        songPath = m_folder->filePath(QStringLiteral("b.mp3"));
        QVERIFY(QDir().mkpath(songPath));
    }
    m_session->setSong(songPath);
    m_session->setPlayerPath(QStringLiteral("/usr/bin/player"));
    if (!playerReason.isEmpty()) {
        m_fakes->launcher.reasons.insert(QStringLiteral("/usr/bin/player"), playerReason);
    }
    m_session->setWakeTime(wakeTime);
    for (QString &refusal : refusals) {
        refusal.replace(QStringLiteral("%song"), songPath);
    }
    QCOMPARE(m_session->refusals(), refusals);
    QVERIFY(!m_session->isArmed());
    QVERIFY(m_fakes->sleepInhibitor.reasons.isEmpty());
    QVERIFY(m_fakes->wakeAlarm.arms.isEmpty());
    QVERIFY(m_fakes->volume.history.isEmpty());
    QVERIFY(m_events.isEmpty());
    if (armedAs.isEmpty()) {
        return;
    }
    m_session->arm();
    QCOMPARE(m_events.constLast(), QStringLiteral("armed ") + armedAs);
    QCOMPARE(m_session->armedTime(), armedAs);
    QCOMPARE(m_session->wakeTime(), wakeTime);
}

void tst_AlarmSession::tryArmTellsWhatIsMissing_data()
{
    QTest::addColumn<bool>("song");
    QTest::addColumn<bool>("player");
    QTest::addColumn<QString>("playerGiven"); // by the prompt, when it is asked for the player
    QTest::addColumn<QString>("wakeTime");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<bool>("armed");

    const QString noSong = QStringLiteral("song: ") + "       WARNING!!!\r\rNO MP3 WAS CHOSEN";
    const QString noTime = QStringLiteral("time: ") + "       WARNING!!!\r\rNO TIME WAS SET";
    QTest::newRow("nothing given") << false << false << ""
                                   << "" << QStringList{noSong, "player", noTime} << false;
    QTest::newRow("no song") << false << true << ""
                             << "07:30" << QStringList{noSong} << false;
    QTest::newRow("no player, none given") << true << false << ""
                                           << "07:30" << QStringList{"player"} << false;
    QTest::newRow("no player, one given in the dialog") << true << false << "/usr/bin/player"
                                                        << "07:30" << QStringList{"player"} << true;
    QTest::newRow("no time") << true << true << ""
                             << "" << QStringList{noTime} << false;
    QTest::newRow("a time the clock never shows")
        << true << true << ""
        << "24:00" << QStringList{"cannot ring: %clock"} << false;
    QTest::newRow("all given") << true << true << ""
                               << "07:30" << QStringList{} << true;
}

// The session words what a start lacks and asks for the player, with no window.
void tst_AlarmSession::tryArmTellsWhatIsMissing()
{
    QFETCH(bool, song);
    QFETCH(bool, player);
    QFETCH(QString, playerGiven);
    QFETCH(QString, wakeTime);
    QFETCH(QStringList, told);
    QFETCH(bool, armed);

    if (song) {
        m_session->setSong(songFile(QStringLiteral("a.mp3")));
    }
    if (player) {
        m_session->setPlayerPath(QStringLiteral("/usr/bin/player"));
    }
    m_session->setWakeTime(wakeTime);
    QStringList notices;
    m_session->setArmingPrompt([&](const ArmingNotice &notice) {
        switch (notice.kind) {
        case ArmingNotice::Kind::NoSong:
            notices << QStringLiteral("song: ") + notice.text;
            break;
        case ArmingNotice::Kind::NoPlayer:
            notices << QStringLiteral("player");
            QVERIFY(notice.text.isEmpty());
            m_session->setPlayerPath(playerGiven);
            break;
        case ArmingNotice::Kind::NoTime:
            notices << QStringLiteral("time: ") + notice.text;
            break;
        case ArmingNotice::Kind::CannotRing:
            notices << QStringLiteral("cannot ring: ") + notice.text;
            break;
        }
        // The wake-up minute comes while the user reads.
        m_fakes->clock.set(7, 30, 0);
        tick();
    });
    m_fakes->clock.set(7, 10, 15);
    const ClockFace face =
        clockFaceOf(m_fakes->clock.timeText(0.25), m_fakes->clock.timeText(0.75));
    told.replaceInStrings(QStringLiteral("%clock"), clockWarning(wakeTime, face));
    QCOMPARE(m_session->tryArm(), armed);
    QCOMPARE(notices, told);
    QCOMPARE(m_session->isArmed(), armed);
    QVERIFY(m_fakes->launcher.launches.isEmpty());
    if (armed) {
        // Stopped with the player gone: asked for it, and the wake-up minute that comes
        // meanwhile does not fire.
        m_session->setPlayerPath(QString());
        playerGiven.clear();
        notices.clear();
        QVERIFY(!m_session->tryArm());
        QCOMPARE(notices, QStringList{"player"});
        QVERIFY(!m_session->isArmed());
        QVERIFY(m_fakes->launcher.launches.isEmpty());
    }
}

void tst_AlarmSession::armingHoldsTheComputer()
{
    m_fakes->wakeAlarm.answerAtArming = WakeAlarm::Answer::NoPermission;
    m_session->setWakeTime(QStringLiteral("7:30"));
    m_session->arm();
    QCOMPARE(m_fakes->sleepInhibitor.held,
             std::optional<QString>(QStringLiteral("Korvel wakes you at 07:30")));
    const qint64 due = QDateTime(QDate(2026, 1, 15), QTime(7, 29, 30), Qt::UTC).toSecsSinceEpoch();
    QCOMPARE(m_fakes->wakeAlarm.held, std::optional<qint64>(due));
    // The wake timer's answer comes before the arming is told, so the view shows both at once.
    QCOMPARE(m_events,
             (QStringList{QStringLiteral("notice: ") + wakeNotice(WakeAlarm::Answer::NoPermission),
                          "armed 07:30"}));
    // Nothing is muted before the first tick.
    QVERIFY(m_fakes->volume.history.isEmpty());

    m_session->disarm();
    QVERIFY(!m_session->isArmed());
    QVERIFY(!m_fakes->sleepInhibitor.held);
    QVERIFY(!m_fakes->wakeAlarm.held);
    QCOMPARE(m_events.constLast(), QStringLiteral("disarmed"));
    // Kept for the next look at the indicator.
    QCOMPARE(m_session->currentWakeNotice(), wakeNotice(WakeAlarm::Answer::NoPermission));
    QCOMPARE(m_session->armedTime(), QStringLiteral("07:30"));
}

void tst_AlarmSession::wakeTimerFollowsTheClock_data()
{
    QTest::addColumn<QDateTime>("changed");
    QTest::addColumn<QDateTime>("due");
    const QDate day(2026, 1, 15);
    const auto at = [](const QDate &date, int hour, int minute, const char *zone) {
        return QDateTime(date, QTime(hour, minute, 15), QTimeZone(zone));
    };
    QTest::newRow("UTC to New York: five hours later")
        << at(day, 2, 10, "America/New_York")
        << QDateTime(day, QTime(7, 29, 30), QTimeZone("America/New_York"));
    QTest::newRow("UTC to Tokyo: later the same day")
        << at(day, 16, 10, "Asia/Tokyo")
        << QDateTime(day.addDays(1), QTime(7, 29, 30), QTimeZone("Asia/Tokyo"));
    QTest::newRow("the clock set past the wake-up minute: tomorrow")
        << at(day, 8, 0, "UTC") << QDateTime(day.addDays(1), QTime(7, 29, 30), QTimeZone::utc());
    QTest::newRow("the clock set back an hour: still today")
        << at(day, 6, 10, "UTC") << QDateTime(day, QTime(7, 29, 30), QTimeZone::utc());
}

void tst_AlarmSession::wakeTimerFollowsTheClock()
{
    QFETCH(QDateTime, changed);
    QFETCH(QDateTime, due);
    m_session->setWakeTime(QStringLiteral("7:30"));
    m_session->arm();
    QCOMPARE(m_fakes->wakeAlarm.held,
             std::optional<qint64>(
                 QDateTime(QDate(2026, 1, 15), QTime(7, 29, 30), Qt::UTC).toSecsSinceEpoch()));

    m_fakes->clock.set(changed);
    m_session->clockChanged();
    QCOMPARE(m_fakes->wakeAlarm.held, std::optional<qint64>(due.toSecsSinceEpoch()));
    QCOMPARE(m_fakes->wakeAlarm.arms.size(), 2);

    // Off, the change arms nothing.
    m_session->disarm();
    m_session->clockChanged();
    QVERIFY(!m_fakes->wakeAlarm.held);
    QCOMPARE(m_fakes->wakeAlarm.arms.size(), 2);
}

void tst_AlarmSession::countdown_data()
{
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QString>("wakeTime");
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("words");
    QTest::addColumn<int>("barMaximum");

    QTest::newRow("twenty minutes") << QTime(7, 10, 15) << "07:30" << false << "00:19:45"
                                    << "19 minutes left" << 20;
    QTest::newRow("12-hour, dial wraps") << QTime(10, 0, 30) << "09:30" << true << "11:29:30"
                                         << "11 hours 29 minutes left" << 11 * 60 + 29 + 1;
    QTest::newRow("12-hour, PM from the morning")
        << QTime(6, 0, 0) << "07:30 PM" << true << "13:29:60"
        << "13 hours 30 minutes left" << 13 * 60 + 29 + 1;
    QTest::newRow("24-hour, evening for the morning")
        << QTime(17, 5, 0) << "07:30" << false << "14:24:60"
        << "14 hours 25 minutes left" << 14 * 60 + 24 + 1;
}

// The first tick of an arming mutes every device and sets the bar; later ones only count.
void tst_AlarmSession::countdown()
{
    QFETCH(QTime, now);
    QFETCH(QString, wakeTime);
    QFETCH(bool, twelveHour);
    QFETCH(QString, text);
    QFETCH(QString, words);
    QFETCH(int, barMaximum);

    if (twelveHour) {
        m_fakes->clock.format = TimeFormat{true, false, "AM", "PM"};
    }
    m_fakes->volume.levels = {{0, 0xFFFFFFFF}, {1, 0xFFFFFFFF}};
    m_fakes->clock.set(now.hour(), now.minute(), now.second());
    arm(wakeTime);
    tick();
    QCOMPARE(m_countdowns.size(), 1);
    QCOMPARE(m_countdowns.constLast().text, text);
    QCOMPARE(m_countdowns.constLast().words, words);
    QCOMPARE(m_countdowns.constLast().barMaximum, barMaximum);
    QCOMPARE(m_countdowns.constLast().barValue, barMaximum);
    QCOMPARE(m_fakes->volume.levels, (QMap<int, quint32>{{0, 0}, {1, 0}}));
    QVERIFY(m_session->fade().FadeArmed);

    m_fakes->volume.history.clear();
    m_fakes->clock.advanceSeconds(60);
    tick();
    QCOMPARE(m_countdowns.constLast().barMaximum, barMaximum);
    QCOMPARE(m_countdowns.constLast().barValue, barMaximum - 1);
    QVERIFY(m_fakes->volume.history.isEmpty());

    // Off, no countdown; a new arming sets the bar anew at its first tick.
    m_session->disarm();
    tick();
    QCOMPARE(m_countdowns.size(), 2);
    m_session->arm();
    tick();
    QCOMPARE(m_countdowns.constLast().barMaximum, barMaximum - 1);
    QCOMPARE(m_fakes->volume.history.size(), 2);
}

void tst_AlarmSession::firesOnceAtWakeMinute()
{
    m_fakes->volume.levels = {{0, 0xFFFFFFFF}};
    arm(QStringLiteral("7:30"));
    m_fakes->clock.set(7, 29, 59);
    tick();
    QVERIFY(m_fakes->launcher.launches.isEmpty());
    QVERIFY(m_events.isEmpty());

    m_fakes->clock.advanceSeconds(1);
    tick();
    QCOMPARE(m_fakes->launcher.launches, (QList<QStringList>{{"/usr/bin/player", m_song}}));
    // Still armed while the view asks; no snooze rounds outside snooze mode.
    QCOMPARE(m_events, (QStringList{"firing", "disarmed, rang", "rang", "player started"}));
    QVERIFY(!m_session->isArmed());
    QVERIFY(m_session->fade().FadeActive);
    QVERIFY(m_session->state().SnoozeRunning);
    QVERIFY(!m_fakes->sleepInhibitor.held);
    QVERIFY(!m_fakes->wakeAlarm.held);
    // The fade, not the user's settings, brings the sound back.
    QVERIFY(m_fakes->volume.restores.isEmpty());

    for (int i = 0; i < 30; ++i) {
        m_fakes->clock.advanceSeconds(1);
        tick();
    }
    QCOMPARE(m_fakes->launcher.launches.size(), 1);
}

void tst_AlarmSession::triggerAfterClockMoves_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<QDateTime>("armedAt"); // in UTC
    QTest::addColumn<QString>("wakeTime");
    QTest::addColumn<QList<int>>("steps");    // seconds the clock moves before each tick
    QTest::addColumn<QList<int>>("launches"); // launches counted after each tick
    QTest::addColumn<bool>("missed");         // more than an hour late: told, not rung

    const QByteArray utc("UTC");
    const QByteArray berlin("Europe/Berlin");
    const QDate day(2026, 1, 15);
    const int hour = 3600;
    QTest::newRow("asleep over the wake-up minute")
        << utc << false << QDateTime(day, QTime(7, 10, 15), Qt::UTC) << "07:30"
        << QList<int>{hour, 1, 60} << QList<int>{1, 1, 1} << false;
    QTest::newRow("first tick after arming comes late")
        << utc << false << QDateTime(day, QTime(7, 29, 59), Qt::UTC) << "07:30" << QList<int>{61}
        << QList<int>{1} << false;
    QTest::newRow("armed in the minute, first tick after it")
        << utc << false << QDateTime(day, QTime(7, 30, 20), Qt::UTC) << "07:30" << QList<int>{45}
        << QList<int>{1} << false;
    QTest::newRow("forward, short of the minute")
        << utc << false << QDateTime(day, QTime(7, 10, 15), Qt::UTC) << "07:30"
        << QList<int>{1000, 1} << QList<int>{0, 0} << false;
    QTest::newRow("set back over the minute never fires early")
        << utc << false << QDateTime(day, QTime(7, 40, 0), Qt::UTC) << "07:30"
        << QList<int>{-20 * 60, 1, 10 * 60 - 1} << QList<int>{0, 0, 1} << false;
    QTest::newRow("12-hour, set back over the minute")
        << utc << true << QDateTime(day, QTime(7, 40, 0), Qt::UTC) << "07:30"
        << QList<int>{-20 * 60} << QList<int>{0} << false;
    QTest::newRow("set back, then forward over the minute")
        << utc << false << QDateTime(day, QTime(7, 20, 0), Qt::UTC) << "07:30"
        << QList<int>{-hour, 2 * hour} << QList<int>{0, 1} << false;
    QTest::newRow("over midnight") << utc << false << QDateTime(day, QTime(23, 50, 0), Qt::UTC)
                                   << "00:10" << QList<int>{hour} << QList<int>{1} << false;
    QTest::newRow("24-hour, a gap longer than the dial: the next day's minute, 40 minutes late")
        << utc << false << QDateTime(day, QTime(7, 10, 0), Qt::UTC) << "07:30"
        << QList<int>{25 * hour, 1} << QList<int>{1, 1} << false;
    QTest::newRow("24-hour, asleep for the weekend, Friday 22:00 to Sunday 09:00: missed")
        << utc << false << QDateTime(QDate(2026, 1, 16), QTime(22, 0, 0), Qt::UTC) << "07:00"
        << QList<int>{35 * hour} << QList<int>{0} << true;
    QTest::newRow("24-hour, asleep for weeks: missed")
        << utc << false << QDateTime(day, QTime(7, 10, 0), Qt::UTC) << "07:30"
        << QList<int>{21 * 24 * hour} << QList<int>{0} << true;
    QTest::newRow("12-hour, eleven hours and 55 minutes reach the evening")
        << utc << true << QDateTime(day, QTime(7, 40, 0), Qt::UTC) << "07:30"
        << QList<int>{11 * hour + 55 * 60} << QList<int>{1} << false;
    QTest::newRow("12-hour, a gap longer than the dial: the evening's showing, 40 minutes late")
        << utc << true << QDateTime(day, QTime(7, 10, 0), Qt::UTC) << "07:30"
        << QList<int>{13 * hour} << QList<int>{1} << false;
    QTest::newRow("12-hour, lid closed at 8:05 PM, opened at 8:10 AM: 70 minutes late, missed")
        << utc << true << QDateTime(day, QTime(20, 5, 0), Qt::UTC) << "07:00"
        << QList<int>{12 * hour + 5 * 60} << QList<int>{0} << true;
    QTest::newRow("12-hour, PM: asleep over the morning's time, then the evening's")
        << utc << true << QDateTime(day, QTime(6, 0, 0), Qt::UTC) << "07:30 PM"
        << QList<int>{hour, hour, 11 * hour, hour} << QList<int>{0, 0, 0, 1} << false;
    QTest::newRow("12-hour, AM: asleep from the evening's time to the morning's")
        << utc << true << QDateTime(day, QTime(19, 0, 0), Qt::UTC) << "07:30 AM"
        << QList<int>{hour, 12 * hour} << QList<int>{0, 1} << false;
    // 29 March 2026, 01:50 CET: 02:00 CET is followed by 03:00 CEST, so 02:30 never shows.
    QTest::newRow("the hour daylight saving skips")
        << berlin << false << QDateTime(QDate(2026, 3, 29), QTime(0, 50, 0), Qt::UTC) << "02:30"
        << QList<int>{599, 1, 1} << QList<int>{0, 1, 1} << false;
    // 25 October 2026, from 02:45 or 02:29:59 CEST: 03:00 CEST is followed by 02:00 CET, so
    // 02:00 to 02:59 show twice. Only the first pass rings, as the wake timer is set for it:
    // armed after it, the alarm waits for the next day.
    QTest::newRow("the hour repeated, armed in its first pass: the next day")
        << berlin << false << QDateTime(QDate(2026, 10, 25), QTime(0, 45, 0), Qt::UTC) << "02:30"
        << QList<int>{899, 1, 29 * 60 + 59, 1} << QList<int>{0, 0, 0, 0} << false;
    QTest::newRow("the hour repeated, fires once")
        << berlin << false << QDateTime(QDate(2026, 10, 25), QTime(0, 29, 59), Qt::UTC) << "02:30"
        << QList<int>{1, hour} << QList<int>{1, 1} << false;
    QTest::newRow("12-hour, AM: the hour repeated, fires once")
        << berlin << true << QDateTime(QDate(2026, 10, 25), QTime(0, 29, 59), Qt::UTC) << "2:30 am"
        << QList<int>{1, hour} << QList<int>{1, 1} << false;
    QTest::newRow("12-hour, AM: the hour repeated, armed in its first pass: the next day")
        << berlin << true << QDateTime(QDate(2026, 10, 25), QTime(0, 45, 0), Qt::UTC) << "2:30 AM"
        << QList<int>{899, 1, 29 * 60 + 59, 1} << QList<int>{0, 0, 0, 0} << false;
}

// Ticks come once a second, but the clock may move by more in between, or back.
void tst_AlarmSession::triggerAfterClockMoves()
{
    QFETCH(QByteArray, zone);
    QFETCH(bool, twelveHour);
    QFETCH(QDateTime, armedAt);
    QFETCH(QString, wakeTime);
    QFETCH(QList<int>, steps);
    QFETCH(QList<int>, launches);
    QFETCH(bool, missed);

    const TimeZone inZone(zone);
    if (twelveHour) {
        m_fakes->clock.format = TimeFormat{true, false, "AM", "PM"};
    }
    m_fakes->clock.set(armedAt.toLocalTime());
    QVERIFY(m_fakes->clock.now().isValid());
    arm(wakeTime);
    m_fakes->volume.levels = {{0, 0xFFFFFFFF}, {1, 0xFFFFFFFF}};
    for (qsizetype i = 0; i < steps.size(); ++i) {
        m_fakes->clock.advanceSeconds(steps.at(i));
        tick();
        QVERIFY2(m_fakes->launcher.launches.size() == launches.at(i),
                 qPrintable(QStringLiteral("tick %1 at %2: %3 launches")
                                .arg(i + 1)
                                .arg(m_fakes->clock.now().toString(Qt::ISODate))
                                .arg(m_fakes->launcher.launches.size())));
    }
    const Fade &fade = m_session->fade();
    if (launches.constLast() == 1) {
        // Late, but with every step of the trigger: the computer may sleep again, and the
        // fade, not the user's settings, brings the sound back.
        QVERIFY(!m_session->isArmed());
        QCOMPARE(m_events.count(QStringLiteral("rang")), 1);
        QVERIFY(fade.FadeActive);
        QVERIFY(m_session->state().SnoozeRunning);
        QVERIFY(!m_fakes->sleepInhibitor.held);
        QVERIFY(m_fakes->volume.restores.isEmpty());
        fadeTicks(2);
        QCOMPARE(m_fakes->volume.levels, (QMap<int, quint32>{{0, fadeStep}, {1, fadeStep}}));
    } else if (missed) {
        // Not rung, and told: the user's sound comes back as at a stop.
        QVERIFY(!m_session->isArmed());
        QVERIFY(!m_events.contains(QStringLiteral("rang")));
        QCOMPARE(m_events.filter(QStringLiteral("missed ")).size(), 1);
        QVERIFY(!fade.FadeActive);
        QVERIFY(!m_fakes->sleepInhibitor.held);
        QVERIFY(!m_fakes->wakeAlarm.held);
        QCOMPARE(m_fakes->volume.levels, (QMap<int, quint32>{{0, 0xFFFFFFFF}, {1, 0xFFFFFFFF}}));
    } else {
        QVERIFY(m_session->isArmed());
        QVERIFY(!m_events.contains(QStringLiteral("rang")));
        QVERIFY(!fade.FadeActive);
        QVERIFY(m_fakes->sleepInhibitor.held);
        QCOMPARE(m_fakes->volume.levels, (QMap<int, quint32>{{0, 0}, {1, 0}}));
    }
}

void tst_AlarmSession::missedRepeatedAlarmMovesOn_data()
{
    QTest::addColumn<QList<int>>("days");
    QTest::addColumn<QDateTime>("armedAt"); // in UTC
    QTest::addColumn<int>("asleep");        // seconds
    QTest::addColumn<QDateTime>("missedRing");
    QTest::addColumn<QDateTime>("nextRing");

    const int hour = 3600;
    QTest::newRow("every day, woken six hours late: tomorrow's")
        << QList<int>{1, 2, 3, 4, 5, 6, 7} << QDateTime(QDate(2026, 1, 15), QTime(7, 10), Qt::UTC)
        << 6 * hour << QDateTime(QDate(2026, 1, 15), QTime(7, 30), Qt::UTC)
        << QDateTime(QDate(2026, 1, 16), QTime(7, 30), Qt::UTC);
    QTest::newRow("weekdays, lid closed Friday night, opened Monday noon: Tuesday's")
        << QList<int>{1, 2, 3, 4, 5} << QDateTime(QDate(2026, 1, 16), QTime(22, 0), Qt::UTC)
        << 62 * hour << QDateTime(QDate(2026, 1, 19), QTime(7, 30), Qt::UTC)
        << QDateTime(QDate(2026, 1, 20), QTime(7, 30), Qt::UTC);
}

// A repeated alarm that was missed is told once, and waits armed for its next ring, with the
// computer set to wake for it.
void tst_AlarmSession::missedRepeatedAlarmMovesOn()
{
    QFETCH(QList<int>, days);
    QFETCH(QDateTime, armedAt);
    QFETCH(int, asleep);
    QFETCH(QDateTime, missedRing);
    QFETCH(QDateTime, nextRing);

    m_session->setRepeatDays(*daysOfNumbers(days));
    m_fakes->clock.set(armedAt.toLocalTime());
    arm(QStringLiteral("07:30"));
    m_fakes->clock.advanceSeconds(asleep);
    for (const int step : {0, 1, 1, 60}) {
        m_fakes->clock.advanceSeconds(step);
        tick();
    }
    QCOMPARE(
        m_events.filter(QStringLiteral("missed ")),
        QStringList{QStringLiteral("missed ") + missedRing.toLocalTime().toString(Qt::ISODate)});
    QVERIFY(m_fakes->launcher.launches.isEmpty());
    QVERIFY(m_session->isArmed());
    QCOMPARE(m_session->nextRing(), nextRing);
    QCOMPARE(m_fakes->wakeAlarm.held,
             std::optional<qint64>(nextRing.toSecsSinceEpoch() - wakeTimerLeadSecs));
    QVERIFY(m_fakes->sleepInhibitor.held);
}

// While the user is asked something at a start or stop, the minute may pass; the alarm fires
// at the first tick after, as after a sleep.
void tst_AlarmSession::heldTriggerFiresOnceLetGo()
{
    arm(QStringLiteral("07:30"));
    m_session->holdTrigger();
    m_fakes->clock.set(7, 30, 0);
    tick();
    m_fakes->clock.set(7, 31, 5);
    tick();
    QVERIFY(m_fakes->launcher.launches.isEmpty());
    QCOMPARE(m_countdowns.size(), 2);
    m_session->releaseTrigger();
    tick();
    QCOMPARE(m_fakes->launcher.launches.size(), 1);
}

// What the view asks for while the alarm fires (a player path) is what the launch uses, and
// ticks meanwhile fire no second time.
void tst_AlarmSession::firingAsksBeforeTheLaunch()
{
    arm(QStringLiteral("07:30"));
    m_session->setPlayerPath(QString());
    connect(m_session.get(), &AlarmSession::firing, this, [this] {
        QVERIFY(m_session->isArmed());
        for (int i = 0; i < 3; ++i) {
            m_fakes->clock.advanceSeconds(1);
            tick();
        }
        m_session->setPlayerPath(QStringLiteral("/usr/bin/other"));
    });
    m_fakes->clock.set(7, 30, 0);
    tick();
    QCOMPARE(m_events.count(QStringLiteral("firing")), 1);
    QCOMPARE(m_fakes->launcher.launches, (QList<QStringList>{{"/usr/bin/other", m_song}}));
}

void tst_AlarmSession::stopGivesVolumesBack_data()
{
    QTest::addColumn<bool>("muted");
    QTest::addColumn<bool>("fired");
    QTest::addColumn<bool>("restored");

    QTest::newRow("stopped after the first tick muted") << true << false << true;
    QTest::newRow("stopped before the first tick muted") << false << false << false;
    QTest::newRow("stopped after it rang, mid-fade") << true << true << true;
}

void tst_AlarmSession::stopGivesVolumesBack()
{
    QFETCH(bool, muted);
    QFETCH(bool, fired);
    QFETCH(bool, restored);

    FakeVolume &volume = m_fakes->volume;
    volume.levels = {{0, 0x12345678}, {1, 0x0000FFFF}};
    volume.muted = {{0, false}, {1, true}};
    arm(QStringLiteral("07:30"));
    if (muted) {
        tick();
    }
    if (fired) {
        m_fakes->clock.set(7, 30, 0);
        tick();
        fadeTicks(3);
    }
    const QMap<int, quint32> levelsBefore = volume.levels;
    m_session->disarm();
    QCOMPARE(volume.restores.size(), restored ? 1 : 0);
    QCOMPARE(volume.levels,
             restored ? (QMap<int, quint32>{{0, 0x12345678}, {1, 0x0000FFFF}}) : levelsBefore);
    // Given back once: a later quit leaves what the user set since.
    volume.levels[0] = 0x42424242;
    m_session->giveVolumesBack();
    QCOMPARE(volume.restores.size(), restored ? 1 : 0);
    QCOMPARE(volume.levels.value(0), 0x42424242u);
}

void tst_AlarmSession::alarmOverGivesTheUsersSound_data()
{
    QTest::addColumn<bool>("snooze");
    QTest::addColumn<bool>("streams");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("byHand");
    QTest::addColumn<bool>("over");

    // Ten ticks take the fade past the first output's level; the second is muted, never reached.
    QTest::newRow("Stop the Song mid-fade") << false << true << 10 << "stop song" << false << true;
    QTest::newRow("Stop the Song after the fade")
        << false << false << 130 << "stop song" << false << true;
    QTest::newRow("Stop the Song, rounds to come: the fade ends, the round must be heard")
        << true << true << 10 << "stop song" << false << false;
    QTest::newRow("Stop The Snooze Mode mid-fade")
        << true << true << 10 << "stop snooze" << false << true;
    QTest::newRow("the song ended after the fade")
        << false << true << 130 << "end" << false << true;
    QTest::newRow("the player ended after the fade, no streams to see")
        << false << false << 130 << "end" << false << true;
    QTest::newRow("the song ended, rounds to come")
        << true << true << 130 << "end" << false << false;
    QTest::newRow("the player ended mid-fade, no streams to see: it may have handed over")
        << false << false << 10 << "end" << false << false;
    QTest::newRow("the song plays on after the fade")
        << false << true << 130 << "none" << false << false;
    QTest::newRow("turned down by hand mid-fade: the user's")
        << false << true << 10 << "stop song" << true << true;
    QTest::newRow("turned down by hand after the fade: the user's")
        << false << true << 130 << "stop song" << true << true;
}

// Once the alarm is over, the outputs get the settings they had before the arming, whatever
// the fade did with them, except one the user has turned by hand since.
void tst_AlarmSession::alarmOverGivesTheUsersSound()
{
    QFETCH(bool, snooze);
    QFETCH(bool, streams);
    QFETCH(int, ticks);
    QFETCH(QString, ending);
    QFETCH(bool, byHand);
    QFETCH(bool, over);

    FakeVolume &volume = m_fakes->volume;
    const QMap<int, quint32> user{{0, 0x12345678}, {1, 0x0000FFFF}};
    volume.levels = user;
    volume.muted = {{0, false}, {1, true}};
    m_fakes->streams.shown = streams;
    m_fakes->launcher.playersKeepRunning = true;
    arm(QStringLiteral("07:30"));
    m_session->setSnoozeMode(snooze);
    tick();
    m_fakes->clock.set(7, 30, 0);
    tick();
    if (streams) {
        showStream(true);
    }
    fadeTicks(ticks);
    const quint32 handLevel = 0x01010101;
    if (byHand) {
        volume.levels[0] = handLevel;
        fadeTicks(1);
    }
    if (ending == QLatin1String("stop song")) {
        m_session->stopSong();
        QVERIFY(!m_session->fade().FadeActive);
    } else if (ending == QLatin1String("stop snooze")) {
        m_session->stopSnooze();
    } else if (ending == QLatin1String("end")) {
        m_fakes->launcher.end(0);
        if (streams) {
            endStream();
        }
    }
    fadeTicks(1);
    const QMap<int, quint32> after = volume.levels;
    fadeTicks(5);
    const QMap<int, quint32> userBack{{0, byHand ? handLevel : user.value(0)}, {1, user.value(1)}};
    if (!over) {
        QVERIFY(volume.levels != userBack);
        QVERIFY(!volume.muted.value(1));
        // A fade ended by the user rises no further.
        if (!m_session->fade().FadeActive) {
            QCOMPARE(volume.levels, after);
        }
        if (snooze) {
            m_session->stopSnooze();
        } else {
            m_session->stopSong();
        }
        fadeTicks(1);
    }
    QCOMPARE(volume.levels, userBack);
    QCOMPARE(volume.muted, (QMap<int, bool>{{0, false}, {1, true}}));
    QVERIFY(!m_session->fade().FadeActive);
    // Given back once: what the user sets afterwards stays, and nothing is owed.
    volume.levels[0] = 0x42424242;
    fadeTicks(2);
    m_session->giveVolumesBack();
    QCOMPARE(volume.levels.value(0), 0x42424242u);
}

// The clock's beat shows the time armed or not; an error ends one tick, and the session's end
// ends its beats.
void tst_AlarmSession::ticksOnItsOwn()
{
    QStringList clock;
    QStringList errors;
    connect(m_session.get(), &AlarmSession::clockTicked, this,
            [&clock](const QString &text) { clock << text; });
    connect(m_session.get(), &AlarmSession::tickFailed, this,
            [&errors](const QString &text) { errors << text; });
    tick();
    m_fakes->clock.failNextReadings(1);
    m_fakes->clock.set(7, 11, 0);
    tick();
    tick();
    QCOMPARE(clock, (QStringList{"07:10", "07:11"}));
    QCOMPARE(errors, QStringList{"The clock cannot be read."});
    QVERIFY(m_events.isEmpty());

    arm(QStringLiteral("07:30"));
    tick();
    QCOMPARE(m_countdowns.size(), 1);
    QCOMPARE(m_countdowns.constLast().text, QStringLiteral("00:18:60"));
    QVERIFY(m_fakes->clockTicker.started() && m_fakes->fadeTicker.started());
    m_session.reset();
    QVERIFY(!m_fakes->clockTicker.started() && !m_fakes->fadeTicker.started());
}

void tst_AlarmSession::fadeAfterRinging()
{
    arm(QStringLiteral("07:30"));
    m_fakes->clock.set(7, 30, 0);
    tick();
    m_fakes->volume.history.clear();
    fadeTicks(130);
    // Two devices, 127 levels each, then idle.
    QCOMPARE(m_fakes->volume.history.size(), 2 * 127);
    QCOMPARE(m_fakes->volume.history.first().second, 0u);
    QCOMPARE(m_fakes->volume.history.at(2).second, fadeStep);
    QCOMPARE(m_fakes->volume.history.last().second, 0xFCFCFCFCu);
    QVERIFY(!m_session->fade().FadeActive);
    QVERIFY(!m_session->fade().FadeArmed);
}

void tst_AlarmSession::snoozeRounds()
{
    m_session->setSnoozeMode(true);
    arm(QStringLiteral("07:30"));
    m_fakes->launcher.playersKeepRunning = true;
    m_fakes->clock.set(7, 30, 0);
    tick();
    QCOMPARE(m_events,
             (QStringList{"firing", "disarmed, rang", "snooze started", "rang", "player started"}));
    QCOMPARE(m_fakes->launcher.launches.size(), 1);

    // The last round's player still plays: no second copy, and the count goes on.
    fadeTicks(300);
    QCOMPARE(m_fakes->launcher.launches.size(), 1);
    QCOMPARE(m_session->state().SnoozeTicks, 0);
    m_fakes->launcher.end(0, 0, 400000);
    fadeTicks(299);
    QCOMPARE(m_fakes->launcher.launches.size(), 1);
    fadeTicks(1);
    QCOMPARE(m_fakes->launcher.launches.size(), 2);

    // Stopped, the rounds end; TEST starts the count again where it stood.
    m_fakes->launcher.end(0, 0, 400000);
    fadeTicks(100);
    m_session->stopSnooze();
    m_session->setSnoozeMode(false);
    fadeTicks(600);
    QCOMPARE(m_fakes->launcher.launches.size(), 2);
    QCOMPARE(m_session->state().SnoozeTicks, 100);
    m_session->setSnoozeMode(true);
    m_session->playSong();
    QCOMPARE(m_fakes->launcher.launches.size(), 3);
    m_fakes->launcher.end(0, 0, 400000);
    fadeTicks(199);
    QCOMPARE(m_fakes->launcher.launches.size(), 3);
    fadeTicks(1);
    QCOMPARE(m_fakes->launcher.launches.size(), 4);
    QCOMPARE(m_fakes->alarmTone.starts, 0);
    QVERIFY(!m_events.join(QLatin1Char('\n')).contains(QStringLiteral("failed")));
}

void tst_AlarmSession::snoozeRoundsKeepTheComputerAwake_data()
{
    QTest::addColumn<bool>("snoozeMode");
    QTest::addColumn<bool>("everyDay");
    QTest::addColumn<QString>("end"); // how the rounds end: "stop snooze", "mode off", "arm"

    QTest::newRow("no snooze: let go at the ring") << false << false << "";
    QTest::newRow("kept until Stop Snooze") << true << false << "stop snooze";
    QTest::newRow("kept until snooze mode is switched off") << true << false << "mode off";
    QTest::newRow("armed again: the new alarm's") << true << false << "arm";
    QTest::newRow("every day, no snooze: tomorrow's") << false << true << "";
    QTest::newRow("every day: the rounds', then tomorrow's") << true << true << "stop snooze";
}

// A lid closed after the first ring must not sleep through the rounds: the wake timer follows
// the next round, and the hold on idle sleep stays, until the rounds end.
void tst_AlarmSession::snoozeRoundsKeepTheComputerAwake()
{
    QFETCH(bool, snoozeMode);
    QFETCH(bool, everyDay);
    QFETCH(QString, end);

    FakeSleepInhibitor &hold = m_fakes->sleepInhibitor;
    FakeWakeAlarm &wake = m_fakes->wakeAlarm;
    m_session->setSnoozeMode(snoozeMode);
    if (everyDay) {
        m_session->setRepeatDays({Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday,
                                  Qt::Saturday, Qt::Sunday});
    }
    arm(QStringLiteral("07:30"));
    m_fakes->launcher.playersKeepRunning = false;
    m_fakes->clock.set(7, 30, 0);
    const qint64 ring = m_fakes->clock.now().toSecsSinceEpoch();
    tick();
    QCOMPARE(m_session->isArmed(), everyDay);
    // Tomorrow's ring, as the wake timer takes it for a repeated alarm.
    const qint64 tomorrow = ring + 24 * 60 * 60 - wakeTimerLeadSecs;
    if (!snoozeMode) {
        QCOMPARE(bool(hold.held), everyDay);
        QCOMPARE(wake.held, everyDay ? std::optional<qint64>(tomorrow) : std::nullopt);
        return;
    }
    QCOMPARE(hold.held, std::optional<QString>(QStringLiteral("Korvel wakes you at 07:30")));
    QCOMPARE(wake.held, std::optional<qint64>(ring + snoozeInterval - wakeTimerLeadSecs));
    // Each round that plays sets the timer for the one after it.
    m_fakes->clock.set(7, 35, 0);
    const qint64 round = m_fakes->clock.now().toSecsSinceEpoch();
    fadeTicks(snoozeInterval);
    QCOMPARE(m_fakes->launcher.launches.size(), 2);
    QCOMPARE(wake.held, std::optional<qint64>(round + snoozeInterval - wakeTimerLeadSecs));
    QVERIFY(hold.held);
    fadeTicks(10);
    QCOMPARE(wake.held, std::optional<qint64>(round + snoozeInterval - wakeTimerLeadSecs));
    // The clock set an hour on: the next round is as many ticks away as before.
    m_fakes->clock.set(8, 35, 10);
    m_session->clockChanged();
    QCOMPARE(wake.held, std::optional<qint64>(m_fakes->clock.now().toSecsSinceEpoch()
                                              + snoozeInterval - 10 - wakeTimerLeadSecs));

    if (end == QLatin1String("stop snooze")) {
        m_session->stopSnooze();
    } else if (end == QLatin1String("mode off")) {
        m_session->setSnoozeMode(false);
        fadeTicks(1);
    } else {
        m_fakes->clock.set(7, 36, 0);
        arm(QStringLiteral("08:00"));
        QCOMPARE(hold.held, std::optional<QString>(QStringLiteral("Korvel wakes you at 08:00")));
        m_session->disarm();
    }
    if (everyDay) {
        QVERIFY(hold.held);
        QCOMPARE(wake.held, std::optional<qint64>(tomorrow));
        m_session->disarm();
    }
    QVERIFY(!hold.held);
    QVERIFY(!wake.held);
    // Nothing takes them again until the next arming.
    fadeTicks(snoozeInterval);
    QVERIFY(!hold.held);
    QVERIFY(!wake.held);
}

void tst_AlarmSession::failures_data()
{
    QTest::addColumn<QString>("playback"); // "trigger", "replay" (snooze) or "TEST"
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("error"); // empty: none
    QTest::addColumn<bool>("tone");

    const QString cannotStart = "Cannot start /usr/bin/player: No such file or directory.";
    const QString cannotRead = "Cannot read %1: No such file or directory.";
    const QString status = "/usr/bin/player ended at once with status 1.";
    const QString signal = "/usr/bin/player ended at once on signal 11: Segmentation fault.";
    for (const QString playback : {"trigger", "replay"}) {
        const auto row = [&](const char *name) -> QTestData & {
            return QTest::addRow("%s: %s", qPrintable(playback), name) << playback;
        };
        row("player cannot start") << "launch" << cannotStart << true;
        row("song gone") << "song" << cannotRead << true;
        row("ended at once with status 1") << "status" << status << true;
        row("ended at once on a signal") << "signal" << signal << true;
        row("ended at once with status 0") << "clean"
                                           << "" << false;
        row("ended with status 1 after playing a while") << "late"
                                                         << "" << false;
    }
    QTest::newRow("TEST: player cannot start") << "TEST"
                                               << "launch" << cannotStart << false;
    QTest::newRow("TEST: song gone, the player is left to say so") << "TEST"
                                                                   << "song"
                                                                   << "" << false;
    QTest::newRow("TEST: ended at once with status 1") << "TEST"
                                                       << "status" << status << false;
}

// The song cannot be heard: the session says so at once, with the box's text, and sounds the
// tone only for the alarm and its rounds, since nobody may be awake to read the box.
void tst_AlarmSession::failures()
{
    QFETCH(QString, playback);
    QFETCH(QString, failure);
    QFETCH(QString, error);
    QFETCH(bool, tone);

    m_session->setSnoozeMode(playback == QLatin1String("replay"));
    arm(QStringLiteral("07:30"));
    tick();
    const auto fail = [&] {
        if (failure == QLatin1String("launch")) {
            m_fakes->launcher.reasons.insert(QStringLiteral("/usr/bin/player"),
                                             QStringLiteral("No such file or directory"));
        } else if (failure == QLatin1String("song")) {
            QVERIFY(QFile::remove(m_song));
        }
    };
    int launchesBefore = 0;
    if (playback == QLatin1String("trigger")) {
        fail();
        m_fakes->clock.set(7, 30, 0);
        tick();
    } else if (playback == QLatin1String("replay")) {
        m_fakes->clock.set(7, 30, 0);
        tick();
        m_fakes->launcher.end(0, 0, 60000);
        launchesBefore = 1;
        fail();
        fadeTicks(300);
    } else {
        fail();
        m_session->playSong();
    }
    // A song that cannot be read is not handed to the player when it is to wake the user.
    const bool songChecked = failure == QLatin1String("song") && playback != QLatin1String("TEST");
    QCOMPARE(m_fakes->launcher.launches.size(), launchesBefore + (songChecked ? 0 : 1));
    m_fakes->launcher.endAs(failure);

    const QStringList failed = m_events.filter(QStringLiteral("failed: "));
    if (error.isEmpty()) {
        QCOMPARE(failed, QStringList());
        QCOMPARE(m_fakes->alarmTone.starts, 0);
        return;
    }
    QCOMPARE(failed, QStringList{QStringLiteral("failed: ")
                                 + (failure == QLatin1String("song") ? error.arg(m_song) : error)});
    QCOMPARE(m_fakes->alarmTone.playing, tone);
    QCOMPARE(m_fakes->alarmTone.starts, tone ? 1 : 0);
    m_session->failureClosed();
    QVERIFY(!m_fakes->alarmTone.playing);
}

// While one box is open, more failing rounds sound the tone again but ask for no second box.
void tst_AlarmSession::oneFailureAtATime()
{
    m_session->setSnoozeMode(true);
    arm(QStringLiteral("07:30"));
    m_fakes->launcher.reasons.insert(QStringLiteral("/usr/bin/player"),
                                     QStringLiteral("No such file or directory"));
    m_fakes->clock.set(7, 30, 0);
    tick();
    fadeTicks(600);
    QCOMPARE(m_fakes->launcher.launches.size(), 3);
    QCOMPARE(m_events.filter(QStringLiteral("failed: ")).size(), 1);
    QCOMPARE(m_fakes->alarmTone.starts, 3);

    m_session->failureClosed();
    QVERIFY(!m_fakes->alarmTone.playing);
    fadeTicks(300);
    QCOMPARE(m_events.filter(QStringLiteral("failed: ")).size(), 2);
    QVERIFY(m_fakes->alarmTone.playing);
}

// The wake timer answers some time after arming; the session passes it on when it comes.
void tst_AlarmSession::wakeNoticeSaysTheFacts()
{
    // As on the machines here: no real-time clock, whatever the timer says.
    m_fakes->wakeAbility.wakeClock = WakeClock::Absent;
    arm(QStringLiteral("07:30"));
    QCOMPARE(m_fakes->wakeAlarm.answer(), WakeAlarm::Answer::Yes);
    QCOMPARE(m_session->currentWakeNotice(),
             wakeNotice(WakeClock::Absent, true, WakeAlarm::Answer::Yes));
    QVERIFY(m_session->currentWakeNotice().startsWith(
        QStringLiteral("This computer will not wake from sleep for the alarm")));
    m_fakes->wakeAbility.wakeClock = WakeClock::CanWake;
    m_fakes->wakeAbility.mayWake = true;
    QVERIFY(!m_session->wakeAbout(QStringLiteral("/usr/lib/korvel/")).contains("setcap"));
    m_fakes->wakeAbility.mayWake = false;
    QVERIFY(m_session->wakeAbout(QStringLiteral("/usr/lib/korvel/"))
                .endsWith(QStringLiteral("sudo setcap cap_wake_alarm+ep "
                                         "/usr/lib/korvel/korvel-wake")));
}

void tst_AlarmSession::wakeNoticeFollowsTheAnswer()
{
    m_fakes->wakeAlarm.answerAtArming = WakeAlarm::Answer::Unknown;
    QCOMPARE(m_session->currentWakeNotice(), wakeNotice(WakeAlarm::Answer::Unknown));
    arm(QStringLiteral("07:30"));
    tick();
    QVERIFY(m_events.isEmpty());
    m_fakes->wakeAlarm.answerLater(WakeAlarm::Answer::Failed);
    QCOMPARE(m_events,
             QStringList{QStringLiteral("notice: ") + wakeNotice(WakeAlarm::Answer::Failed)});
    QCOMPARE(m_session->currentWakeNotice(), wakeNotice(WakeAlarm::Answer::Failed));
}

void tst_AlarmSession::songOnTheServer_data()
{
    QTest::addColumn<bool>("snoozeMode");
    QTest::addColumn<int>("songTicks"); // how long each play of the song lasts, in fade ticks
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("launches");

    // Its process still runs; the song has ended, so the round plays it again.
    QTest::newRow("a window player left open gets its snooze round") << true << 200 << 300 << 2;
    QTest::newRow("a long song gets no second copy") << true << 1000 << 300 << 1;
    // Started at 0, 50 and 100 ticks; the third started during the fade (which ends at 127),
    // so a fourth plays whole at the last level, and then nothing more without snooze mode.
    QTest::newRow("a short song plays again until heard whole at the last level")
        << false << 50 << 400 << 4;
}

// The player's process never ends here: only its stream on the server tells what is heard.
void tst_AlarmSession::songOnTheServer()
{
    QFETCH(bool, snoozeMode);
    QFETCH(int, songTicks);
    QFETCH(int, ticks);
    QFETCH(int, launches);

    m_fakes->streams.shown = true;
    m_fakes->launcher.playersKeepRunning = true;
    m_session->setSnoozeMode(snoozeMode);
    arm(QStringLiteral("07:30"));
    m_fakes->clock.set(7, 30, 0);
    tick();
    QCOMPARE(m_fakes->launcher.launches.size(), 1);
    showStream(true);
    QCOMPARE(m_events.last(), QStringLiteral("song: Playing: Morning Song"));
    int playing = 0;
    for (int i = 0; i < ticks; ++i) {
        const qsizetype before = m_fakes->launcher.launches.size();
        m_fakes->fadeTicker.tick();
        if (m_fakes->launcher.launches.size() > before) {
            showStream(true);
            playing = 0;
        } else if (++playing == songTicks) {
            endStream();
        }
    }
    QCOMPARE(m_fakes->launcher.launches.size(), launches);
    // Each launch's stream is the song that Stop the Song follows.
    QCOMPARE(m_fakes->launcher.songs.size(), launches);
    QCOMPARE(m_fakes->launcher.songs.constLast(),
             (QList<qint64>{m_fakes->launcher.lastProcessId(), 1}));
    QVERIFY(m_events.contains(QStringLiteral("song: Playing: Morning Song")));
    QCOMPARE(m_events.contains(QStringLiteral("song: The song has ended")), songTicks < ticks);
    QCOMPARE(m_fakes->alarmTone.starts, 0);
}

void tst_AlarmSession::songEndFollowsTheStream_data()
{
    QTest::addColumn<QString>("player");
    QTest::addColumn<bool>("stopped"); // what the song's end says
    QTest::addColumn<int>("launches"); // once the fade has gone on

    // The program ends at once; the song plays on in a copy that was open.
    QTest::newRow("hands the song over") << QStringLiteral("hands over") << false << 2;
    // Left open once its song is over: the song has ended, though the player runs.
    QTest::newRow("stays open") << QStringLiteral("stays open") << false << 2;
    QTest::newRow("closed by the user while its song played: the user's stop")
        << QStringLiteral("closed") << true << 1;
}

// The notification and Stop the Song follow the song's stream, not the program Korvel started;
// the fade plays a short song again unless the user ended it.
void tst_AlarmSession::songEndFollowsTheStream()
{
    QFETCH(QString, player);
    QFETCH(bool, stopped);
    QFETCH(int, launches);

    QSignalSpy ended(m_session.get(), &AlarmSession::songEnded);
    m_fakes->streams.shown = true;
    m_fakes->launcher.playersKeepRunning = player != QLatin1String("hands over");
    arm(QStringLiteral("07:30"));
    m_fakes->clock.set(7, 30, 0);
    tick();
    QVERIFY(m_session->songPlaying());
    PlaybackStream stream;
    stream.index = 7;
    stream.processes = {m_fakes->launcher.lastProcessId(), 1};
    if (player == QLatin1String("hands over")) {
        m_fakes->launcher.end(0, 0, 10);
        QVERIFY(m_session->songPlaying());
        stream.processes = {9999, 1};
    }
    m_fakes->streams.set({stream});
    QVERIFY(m_session->songPlaying());
    if (player == QLatin1String("closed")) {
        m_fakes->launcher.endCutShort();
    }
    QVERIFY(ended.isEmpty());
    endStream();
    QCOMPARE(ended.size(), 1);
    QCOMPARE(ended.constFirst().constFirst().toBool(), stopped);
    QVERIFY(!m_session->songPlaying());
    QCOMPARE(m_fakes->launcher.lastIsRunning(), player == QLatin1String("stays open"));
    fadeTicks(5);
    QCOMPARE(m_fakes->launcher.launches.size(), launches);
    QCOMPARE(m_events.filter(QStringLiteral("failed")), QStringList());
}

// A stop that left the song playing in a player Korvel did not start says so.
void tst_AlarmSession::songThatCannotBeStoppedIsTold()
{
    QSignalSpy told(m_session.get(), &AlarmSession::songCannotStop);
    arm(QStringLiteral("07:30"));
    m_fakes->clock.set(7, 30, 0);
    tick();
    m_session->stopSong();
    m_fakes->launcher.cannotStop();
    QCOMPARE(told.size(), 1);
    QVERIFY(!told.constFirst().constFirst().toString().isEmpty());
}

// Stop the Song ends the song for good: the fade does not start a short song again.
void tst_AlarmSession::stoppedSongIsNotReplayedByTheFade()
{
    m_fakes->streams.shown = true;
    m_fakes->launcher.playersKeepRunning = true;
    arm(QStringLiteral("07:30"));
    m_fakes->clock.set(7, 30, 0);
    tick();
    showStream(true);
    fadeTicks(10);
    m_session->stopSong();
    QCOMPARE(m_fakes->launcher.stops, 1);
    endStream();
    fadeTicks(100);
    QCOMPARE(m_fakes->launcher.launches.size(), 1);
    QCOMPARE(m_fakes->alarmTone.starts, 0);
}

// A stream that stays muted says why in the box, with the player's last words, and sounds
// the tone; the TEST button's launch gets the box alone.
void tst_AlarmSession::mutedSongSoundsTheTone()
{
    m_fakes->streams.shown = true;
    m_fakes->launcher.playersKeepRunning = true;
    m_fakes->launcher.words = {QStringLiteral("player: volume at 0")};
    arm(QStringLiteral("07:30"));
    m_fakes->clock.set(7, 30, 0);
    tick();
    PlaybackStream stream;
    stream.index = 7;
    stream.processes = {m_fakes->launcher.lastProcessId(), 1};
    stream.muted = true;
    m_fakes->streams.set({stream});
    QTest::qWait(songQuietMsecs + 300);
    QCOMPARE(m_events.filter(QStringLiteral("failed: ")),
             QStringList{QStringLiteral("failed: /usr/bin/player plays ") + m_song
                         + QStringLiteral(" muted.\n\nplayer: volume at 0")});
    QVERIFY(m_fakes->alarmTone.playing);
}

QTEST_GUILESS_MAIN(tst_AlarmSession)
#include "tst_alarmsession.moc"
