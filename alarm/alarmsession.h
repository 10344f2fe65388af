#pragma once

#include "fade.h"
#include "keptalarm.h"
#include "otherplayers.h"
#include "programstate.h"
#include "ringschedule.h"
#include "snooze.h"
#include "songstream.h"

#include "ports/wakealarm.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class AlarmSession;
class AlarmTone;
class Clock;
class DeviceVolume;
class Launcher;
class MediaPlayers;
class ProgramFolder;
class SleepInhibitor;
class SoundStreams;
class Ticker;
class WakeAbility;
struct ClockFace;
struct ProgramEnd;

// What the alarm needs from the system, handed in at construction.
struct AlarmServices
{
    Clock &clock;
    Launcher &launcher;
    DeviceVolume &volume;
    SleepInhibitor &sleepInhibitor;
    WakeAlarm &wakeAlarm;
    WakeAbility &wakeAbility;
    AlarmTone &alarmTone;
    SoundStreams &streams;
    // The clock's beat (the countdown and the trigger) and the sound's (the fade and snooze).
    Ticker &clockTicker;
    Ticker &fadeTicker;
};

// What the countdown shows at a tick of an armed alarm.
struct AlarmCountdown
{
    QString text;  // "hh:mm:ss" left
    QString words; // the time left for a screen reader, to the minute
    int barMaximum = 0;
    int barValue = 0;
};

// What a start tells the user before it goes on, in the order it tells them.
struct ArmingNotice
{
    enum class Kind {
        NoSong,
        NoPlayer,
        NoTime,
        CannotRing,
    };
    Kind kind;
    // The message box's text; none for NoPlayer, where the player path dialog asks.
    QString text;
};

// The outputs' fade and the volumes owed to the user. A session has its own; the alarms of a
// book share one, so that the outputs fade once and what is owed stays one record.
struct AlarmOutputs
{
    Fade fade;
    UserVolumes userVolumes;
    // The session whose silence or fade the outputs are in; none before the first.
    const AlarmSession *owner = nullptr;
    // The session whose sound ticks step the fade; none: each steps its own.
    const AlarmSession *stepper = nullptr;
    // The sessions that rang in this silence and fade and whose alarm is not over yet.
    QList<const AlarmSession *> ringing;
    // The other media players, paused once for all these rings and played again once the last
    // is over; none: each session pauses its own.
    OtherPlayers *otherPlayers = nullptr;
};

// Shows a notice, and returns once the user has seen it or, for NoPlayer, answered the dialog.
using ArmingPrompt = std::function<void(const ArmingNotice &)>;

// The alarm from its arming to its ringing and its snooze rounds, without widgets: the program
// state, the wake-up time, the song and the mode, the launches and their failures, the fade,
// the user's saved volumes, the wake timer and the sleep hold. It runs on its own tickers, so
// it rings with no window at all; a window shows what it signals.
class AlarmSession : public QObject
{
    Q_OBJECT

public:
    explicit AlarmSession(const AlarmServices &services, QObject *parent = nullptr);
    ~AlarmSession() override;
    AlarmSession(const AlarmSession &) = delete;
    AlarmSession &operator=(const AlarmSession &) = delete;

    // The program state and the fade, to read: they change only through the session's calls.
    const ProgramState &state() const { return m_state; }
    const Fade &fade() const { return m_outputs->fade; }

    // From now on the fade and the owed volumes are `outputs`, shared with other sessions.
    void shareOutputs(AlarmOutputs &outputs) { m_outputs = &outputs; }
    // Beside other alarms that are on, a one-shot alarm silences the outputs just before its
    // ring, as a repeated one does, instead of at its arming; a silence in force goes. An armed
    // alarm goes back to the silence at arming only at its next arming.
    void setSilenceAtRing(bool atRing);

    // The user's own name for the alarm; empty by default.
    void setLabel(const QString &label);
    const QString &label() const { return m_label; }
    // The alarm's name as the user reads it: its label, or its time when it has none.
    QString shownName() const;

    // Asked at each start after the other checks: why the alarm may not ring as it is (another
    // alarm rings in the same minute), told as a CannotRing notice; empty when it may.
    void setRingCheck(std::function<QString()> check) { m_ringCheck = std::move(check); }

    // Start-up: the program folder, and the player path that its player path file keeps. The
    // file is read at the first call only, and throws FileError as loadPlayerPath() does.
    void loadPlayerPath(const ProgramFolder &folder);
    // What that read found: nothing when the file was absent, or not read.
    const std::optional<QString> &storedPlayerPath() const
    {
        return m_state.StoredPlayerPath.found();
    }
    bool playerPathReadFailed() const { return m_state.StoredPlayerPath.readFailed(); }
    const QString &programFolder() const { return m_state.ProgramFolder; }

    // The player program, as its file or the player path dialog gives it.
    void setPlayerPath(const QString &path);
    const QString &playerPath() const { return m_state.PlayerPath; }

    // The wake-up time as the user typed it.
    void setWakeTime(const QString &typed);
    const QString &wakeTime() const { return m_typedTime; }
    // The wake-up time as arming wrote it, kept after the alarm is off.
    const QString &armedTime() const { return m_armedTime; }
    // The armed time as the window and the notification write it: a time armed with its AM or
    // PM in the region's short form ("7:30 PM"), any other as armed.
    QString shownArmedTime() const;

    void setSong(const QString &path);
    const QString &song() const { return m_state.SongPath; }

    // In snooze mode the song plays again every few minutes (five unless set) after it rang.
    void setSnoozeMode(bool on);
    bool snoozeMode() const { return m_snoozeMode; }
    // The minutes between snooze rounds, 1 to 60; taken from the next round on.
    void setSnoozeMinutes(int minutes);
    int snoozeMinutes() const { return m_snoozeSecs / 60; }
    // When the next snooze round plays, and that time as the window and the notification
    // write it ("07:35"); nothing while no round is to come.
    QDateTime nextRound() const;
    QString shownRoundTime() const;

    // The days a repeated alarm rings on; none rings once. Taken at the next arming.
    void setRepeatDays(const RepeatDays &days);
    const RepeatDays &repeatDays() const { return m_schedule.days(); }

    // When the armed alarm rings next; nothing while it is off.
    QDateTime nextRing() const { return m_armed ? m_schedule.ring() : QDateTime(); }

    // What Korvel keeps of the alarm between runs.
    KeptAlarm kept() const;
    // The alarm as an earlier run kept it. An armed one is armed by the start's own checks,
    // which the caller runs; its kept ring then counts, so that a late start rings or tells.
    void restore(const KeptAlarm &alarm);
    // The kept alarm was armed when the last run ended.
    bool keptArmed() const { return m_keptArmed; }
    // After start-up: a kept alarm that was armed arms again, through Start Alarm's checks.
    void armKeptAlarm();
    // Keeps the alarm through `keeper` from now on, at each change; a failure is signalled
    // once, until keeping works again.
    void keepWith(AlarmKeeper *keeper);
    // The wake-up time as typed so far is kept too: the user has left its box, or Korvel ends.
    void keepSettled();

    bool isArmed() const { return m_armed; }

    // What the armed indicator says now about waking a sleeping computer.
    QString currentWakeNotice() const;
    // What the About box says about it, for the wake helper in this program folder.
    QString wakeAbout(const QString &programFolder) const;

    // Why an alarm armed now could not ring, one warning each, in the order the user is told:
    // the player, the song, the wake-up time. Empty when it can ring.
    QStringList refusals() const;

    // Who tells the user what a start lacks; without one nothing is told or asked.
    void setArmingPrompt(ArmingPrompt prompt) { m_prompt = std::move(prompt); }

    // Start Alarm and Stop Alarm in one: tells what is missing (the song, the player, which the
    // prompt asks for, the wake-up time), then arms an alarm that is off when nothing is
    // missing and it can ring (each reason it cannot is told); otherwise it stops. Returns
    // whether it armed. While the user is asked, ticks count down but do not fire.
    bool tryArm();

    // Arms for the wake-up time as typed; the caller has heard no refusals.
    void arm();
    // Stops the alarm; a start that was refused does this too.
    void disarm();

    // While the user is asked something at a start or stop, ticks count down but do not fire.
    void holdTrigger() { ++m_triggerHolds; }
    void releaseTrigger() { --m_triggerHolds; }

    // The clock's tick with one reading of the clock: the countdown, and the alarm fires in the
    // wake-up minute or at the first tick after it was passed over. The clock's ticker calls it
    // once a second with the clock's reading.
    void tick(const QDateTime &now);
    // What the countdown shows at the clock's reading now, as a tick would, without a tick's
    // ring or silence; none while the alarm is off. A window that turns to the alarm shows it
    // at once.
    std::optional<AlarmCountdown> currentCountdown() const;
    // The sound's tick, which its ticker calls once a second: the fade, the snooze rounds, and
    // volumes still owed.
    void fadeTick();

    // The clock was set or the time zone changed: the wake timer follows the next ring, as the
    // countdown does at its next tick, or the next snooze round.
    void clockChanged();

    // TEST: the song now, not as an alarm; it starts the snooze rounds' count.
    void playSong();
    void stopSnooze();
    // Ends the song Korvel started, on the user's command; snooze rounds still to come play.
    void stopSong();
    // Whether the song Korvel started last goes on: its stream plays (in whichever process it
    // was handed to), or, where streams cannot be seen, the player runs.
    bool songPlaying() const;

    // The error box that failed() asked for was closed: the tone stops.
    void failureClosed();
    // The tone stops, while the error box stays.
    void stopTone();
    // Whether the last failure sounds the tone: one at the alarm or a snooze round, where
    // nobody may be awake to read the box.
    bool failureSounds() const { return m_lastLaunchSounds; }

    // Where the volumes owed to the user are kept, and what an earlier run still owed.
    // `cannotKeep` says, once, that no place can keep them.
    void keepVolumesIn(VolumeStateFile stateFile, const QList<DeviceSettings> &owed,
                       std::function<void(const QString &)> cannotKeep);
    // Gives back the user's volumes while Korvel's silence is in force, and those of an alarm
    // that has rung: Korvel ends, and the alarm with it.
    void giveVolumesBack();

    // Tells `keeper`, which outlives the session, what is owed, each time that changes.
    // The media players of the session, which the ring pauses (all but Korvel's own) and the
    // end of the alarm plays again.
    void pauseOtherPlayersWith(MediaPlayers &players) { otherPlayers().setPlayers(&players); }
    // Whether this process is one of the players this session started since its ring.
    bool startedPlayer(qint64 pid) const { return m_ownPlayers.contains(pid); }
    void guardVolumesWith(OwedVolumesKeeper &keeper);
    // The Quit button: every output whose volume Korvel keeps gets the user's back, every other
    // full volume, which the saved volumes then must not undo; those of the outputs that did
    // not take theirs (a sound server that does not answer) stay owed.
    void setFullVolume();

signals:
    // The player program changed.
    void playerPathChanged(const QString &path);
    // At each tick of the clock, armed or not: the clock text of that reading.
    void clockTicked(const QString &clockText);
    // A tick ended early with this error; text is the error box's. The next tick goes on.
    void tickFailed(const QString &text);
    // Armed for this wake-up time, as arming wrote it.
    void armed(const QString &wakeTime);
    // Off again; rang: the alarm fired, otherwise it was stopped or not started.
    void disarmed(bool rang);
    // At each clock tick while armed.
    void countdown(const AlarmCountdown &left);
    // The alarm fires now, still armed; the prompt is asked for what is missing, as at a stop.
    void firing();
    // The alarm fired and snooze mode is on: its rounds begin.
    void snoozeStarted();
    // The alarm fired: disarmed, and its song is being started.
    void rang();
    // The player was started with the song (at the alarm, a snooze round or TEST).
    void playerStarted();
    // The song cannot be heard; text is the error box's. One at a time until failureClosed().
    void failed(const QString &text);
    // The error box was closed.
    void failureEnded();
    // The song Korvel started is over (songPlaying() no longer holds); stopped: on the user's
    // command.
    void songEnded(bool stopped);
    // "Stop the Song" left the song playing in a player Korvel did not start and cannot ask to
    // stop; text says so.
    void songCannotStop(const QString &text);
    // No more snooze rounds.
    void snoozeStopped();
    // The next snooze round moved, or none is to come (an invalid time).
    void nextRoundChanged(const QDateTime &at);
    // What the armed indicator says about waking a sleeping computer.
    void wakeNoticeChanged(const QString &notice);
    // After the ring, what the armed indicator says of the song: "Playing: ..." or its end.
    void songChanged(const QString &line);
    // The alarm could not ring for more than an hour after `ringAt`: a one-shot alarm is off,
    // a repeated one is armed for its next day.
    void missed(const QDateTime &ringAt);
    // Something that Korvel keeps changed.
    void keptChanged();
    // The alarm could not be kept; text is the error box's.
    void keepingFailed(const QString &text);

private:
    void clockTick();
    void keepChange();
    void keep(bool settled);
    void tellWhatIsMissing();
    bool canRing();
    template<typename Stage>
    void guardedTick(Stage &&stage);
    ClockFace face() const;
    void countdownStage(const QString &timeText, const ClockFace &face, const QDateTime &now);
    AlarmCountdown countdownAt(const QString &timeText, const ClockFace &face,
                               const QDateTime &now) const;
    void triggerStage(const QDateTime &now);
    void followRing(const QDateTime &now);
    void fire(const QDateTime &now);
    void miss(const QDateTime &now);
    void stop(bool rang);
    void play(bool asAlarm);
    void launch(bool asAlarm);
    void playerEnded(const ProgramEnd &end);
    void playerStartedLater(qint64 pid, const std::optional<QString> &failure);
    void followSongEnd();
    void fail(const QString &text);
    void release();
    void streamStateChanged(StreamState state);
    void notHeard(Unheard why);
    void wakeForNextRound();
    void endRounds();
    void countRound();
    void tellRound();
    void songMayBeOver();
    // The user stopped the song or the snooze, or the song ended with no round to come: the
    // fade ends and the user's volumes come back.
    void alarmOver();

    OtherPlayers &otherPlayers();
    bool ownsOutputs() const;
    bool ringsBeside() const;
    bool silenceForRing();

    AlarmServices m_services;
    ArmingPrompt m_prompt;
    std::function<QString()> m_ringCheck;
    ProgramState m_state;
    AlarmOutputs m_ownOutputs;
    AlarmOutputs *m_outputs = &m_ownOutputs;
    QString m_label;
    int m_snoozeSecs = snoozeInterval;
    bool m_silenceAtRing = false;
    // This arming's silence is in force, since its first countdown tick.
    bool m_silencedAtArming = false;
    QString m_typedTime;
    QString m_armedTime;
    bool m_snoozeMode = false;
    bool m_armed = false;
    int m_triggerHolds = 0;
    int m_barMaximum = 0;
    RingSchedule m_schedule;
    // The ring an earlier run kept, for the next arming.
    QDateTime m_keptRing;
    bool m_keptArmed = false;
    AlarmKeeper *m_keeper = nullptr;
    bool m_keepingFailed = false;
    // A launch for the alarm or a snooze round: only its failure sounds the tone, since
    // nobody may be awake to read the box.
    bool m_lastLaunchSounds = false;
    bool m_failureOpen = false;
    SongFollower m_follower;
    // The alarm rang and the snooze was not stopped since: the song plays until heard whole at
    // the fade's last level. The song last started while the fade was still rising: once it
    // ends, it plays again.
    bool m_ringing = false;
    bool m_startedDuringFade = false;
    // songPlaying() as last told, and whether the user stopped the song since its launch.
    bool m_songOn = false;
    bool m_songStopped = false;
    int m_playedTicks = 0;
    // The ring's song is followed on the indicator until the next arming.
    bool m_showsSong = false;
    // Snooze rounds are coming: the wake timer and the sleep hold are kept for them.
    bool m_roundsComing = false;
    // Counted when the snooze count starts or restarts, not at each tick: the clock's beat and
    // the sound's differ by part of a second, and the minute shown must not flicker.
    QDateTime m_nextRound;
    QDateTime m_toldRound;
    // The processes of Korvel's players since the ring: the ones it started and the streams'.
    QList<qint64> m_ownPlayers;
    OtherPlayers m_otherPlayers{[this](qint64 pid) { return m_ownPlayers.contains(pid); }};
};
