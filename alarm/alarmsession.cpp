#include "alarmsession.h"

#include "alarmset.h"
#include "arming.h"
#include "clocktext.h"
#include "countdown.h"
#include "snooze.h"
#include "songtitle.h"
#include "spoken.h"
#include "waketimer.h"
#include "wakeup.h"

#include "files/atomicfile.h"
#include "settings/playerpathplace.h"

#include "ports/alarmtone.h"
#include "ports/clock.h"
#include "ports/launcher.h"
#include "ports/programfolder.h"
#include "ports/sleepinhibitor.h"
#include "ports/ticker.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <algorithm>
#include <exception>
#include <utility>

AlarmSession::AlarmSession(const AlarmServices &services, QObject *parent)
    : QObject(parent), m_services(services), m_follower(services.streams)
{
    connect(&m_follower, &SongFollower::stateChanged, this, &AlarmSession::streamStateChanged);
    connect(&m_follower, &SongFollower::unheard, this, &AlarmSession::notHeard);
    connect(&m_follower, &SongFollower::songStreamFound, this,
            [this](const QList<qint64> &processes) {
                m_ownPlayers << processes;
                otherPlayers().songFoundIn(processes);
                m_services.launcher.followSong(processes);
            });
    connect(&m_follower, &SongFollower::handOverClosed, this, &AlarmSession::followSongEnd);
    m_services.launcher.setEndHandler([this](const ProgramEnd &end) { playerEnded(end); });
    m_services.launcher.setStartHandler([this](qint64 pid, const std::optional<QString> &failure) {
        playerStartedLater(pid, failure);
    });
    m_services.launcher.setCannotStopHandler([this] {
        emit songCannotStop(tr("The song plays on in a player that Korvel did not start and "
                               "cannot stop. Stop it in that player."));
    });
    connect(&m_services.wakeAlarm, &WakeAlarm::answerChanged, this,
            [this] { emit wakeNoticeChanged(currentWakeNotice()); });
    // Letting go as the event loop ends covers every way of quitting.
    if (QCoreApplication *application = QCoreApplication::instance()) {
        connect(application, &QCoreApplication::aboutToQuit, this, &AlarmSession::release);
    }
    m_services.clockTicker.start([this] { guardedTick([this] { clockTick(); }); });
    m_services.fadeTicker.start([this] { guardedTick([this] { fadeTick(); }); });
}

AlarmSession::~AlarmSession()
{
    // An alarm removed while its failure sounds takes the tone with it: its box can no longer
    // stop it.
    if (m_failureOpen && m_lastLaunchSounds) {
        m_services.alarmTone.stop();
    }
    m_services.clockTicker.stop();
    m_services.fadeTicker.stop();
    m_services.launcher.setEndHandler({});
    m_services.launcher.setStartHandler({});
    m_services.launcher.setCannotStopHandler({});
}

// An error ends only the tick that met it, and is told; the alarm goes on with the next one.
template<typename Stage>
void AlarmSession::guardedTick(Stage &&stage)
{
    try {
        stage();
    } catch (const std::exception &error) {
        emit tickFailed(QString::fromLocal8Bit(error.what()) + QLatin1Char('.'));
    } catch (...) {
        emit tickFailed(tr("Unknown error."));
    }
}

void AlarmSession::clockTick()
{
    // One reading of the clock serves the clock and the alarm, so they agree on the minute.
    const QDateTime now = m_services.clock.now();
    emit clockTicked(m_services.clock.shortTimeText(timeOfDayOf(now)));
    tick(now);
}

QString AlarmSession::currentWakeNotice() const
{
    return wakeNotice(m_services.wakeAbility.clock(), m_services.wakeAbility.helperMayWake(),
                      m_services.wakeAlarm.answer());
}

QString AlarmSession::wakeAbout(const QString &programFolder) const
{
    return wakeAboutText(programFolder, m_services.wakeAbility.clock(),
                         m_services.wakeAbility.helperMayWake());
}

// The clock's own texts of a morning and of an evening tell its dial and designators.
ClockFace AlarmSession::face() const
{
    return clockFaceOf(m_services.clock.timeText(0.25), m_services.clock.timeText(0.75));
}

QString AlarmSession::shownArmedTime() const
{
    const ClockFace clockFace = face();
    if (clockFace.dial != Dial::TwelveHour || designatorOf(m_armedTime).isEmpty()) {
        return m_armedTime;
    }
    const std::optional<WakeMinute> wake = wakeMinute(m_armedTime, clockFace);
    if (!wake || wake->dial != Dial::TwentyFourHour) {
        return m_armedTime;
    }
    return m_services.clock.shortTimeText(wake->minute / (24.0 * 60));
}

QStringList AlarmSession::refusals() const
{
    QStringList warnings;
    if (const auto reason = m_services.launcher.cannotStart(m_state.PlayerPath)) {
        warnings << playerWarning(m_state.PlayerPath, *reason);
    }
    if (const auto reason = cannotRead(m_state.SongPath)) {
        warnings << songWarning(m_state.SongPath, *reason);
    }
    if (!armedWakeTime(m_typedTime, face())) {
        warnings << clockWarning(m_typedTime, face());
    }
    return warnings;
}

void AlarmSession::loadPlayerPath(const ProgramFolder &folder)
{
    m_state.ProgramFolder = folder.path();
    if (const auto path =
            m_state.StoredPlayerPath.load(playerPathFiles(m_state.ProgramFolder, folder).load)) {
        setPlayerPath(*path);
    }
}

void AlarmSession::setPlayerPath(const QString &path)
{
    m_state.PlayerPath = path;
    emit playerPathChanged(path);
}

bool AlarmSession::tryArm()
{
    holdTrigger();
    const auto held = qScopeGuard([this] { releaseTrigger(); });
    tellWhatIsMissing();
    if (!m_armed && !m_state.PlayerPath.isEmpty() && !m_state.SongPath.isEmpty()
        && !m_typedTime.isEmpty() && canRing()) {
        arm();
        return true;
    }
    disarm();
    return false;
}

// Each is read again after the last was told: a box or the dialog lets the ticks run.
void AlarmSession::tellWhatIsMissing()
{
    if (!m_prompt) {
        return;
    }
    //: The heading of a box that stops the arming; keep the blanks before it and the line ends.
    const QString warning = tr("       WARNING!!!\r\r");
    if (m_state.SongPath.isEmpty()) {
        m_prompt({ArmingNotice::Kind::NoSong, warning + tr("NO MP3 WAS CHOSEN")});
    }
    if (m_state.PlayerPath.isEmpty()) {
        m_prompt({ArmingNotice::Kind::NoPlayer, QString()});
    }
    if (m_typedTime.isEmpty()) {
        m_prompt({ArmingNotice::Kind::NoTime, warning + tr("NO TIME WAS SET")});
    }
}

// Each input that would leave the alarm silent gets its warning, in the order of refusals().
bool AlarmSession::canRing()
{
    QStringList warnings = refusals();
    if (warnings.isEmpty() && m_ringCheck) {
        if (const QString clash = m_ringCheck(); !clash.isEmpty()) {
            warnings << clash;
        }
    }
    if (m_prompt) {
        for (const QString &warning : warnings) {
            m_prompt({ArmingNotice::Kind::CannotRing, warning});
        }
    }
    return warnings.isEmpty();
}

void AlarmSession::setWakeTime(const QString &typed)
{
    m_typedTime = typed;
    emit keptChanged();
}

void AlarmSession::setSong(const QString &path)
{
    m_state.SongPath = path;
    emit keptChanged();
}

void AlarmSession::setSnoozeMode(bool on)
{
    m_snoozeMode = on;
    emit keptChanged();
    tellRound();
}

void AlarmSession::setSnoozeMinutes(int minutes)
{
    m_snoozeSecs = std::clamp(minutes, 1, maxSnoozeMinutes) * 60;
    if (m_state.SnoozeRunning) {
        countRound();
        if (m_roundsComing) {
            wakeForNextRound();
        }
    }
    emit keptChanged();
    tellRound();
}

void AlarmSession::setLabel(const QString &label)
{
    m_label = label;
    emit keptChanged();
}

QString AlarmSession::shownName() const
{
    if (!m_label.isEmpty()) {
        return m_label;
    }
    return m_armed ? shownArmedTime() : m_typedTime;
}

bool AlarmSession::ownsOutputs() const
{
    return m_outputs->owner == nullptr || m_outputs->owner == this;
}

void AlarmSession::setSilenceAtRing(bool atRing)
{
    // An arming beside others keeps to its ring while it lasts: a silence from then on, once
    // the others have rung or gone, would fall on their songs and on the day they woke to.
    if (!atRing && m_armed) {
        return;
    }
    m_silenceAtRing = atRing;
    if (atRing && std::exchange(m_silencedAtArming, false) && ownsOutputs()
        && m_outputs->userVolumes.muteInForce(m_outputs->fade)) {
        m_outputs->userVolumes.restoreIfMuted(m_outputs->fade, m_services.volume);
        m_outputs->fade.FadeArmed = false;
    }
}

// Just before the player starts, faded in from here, as a ring during the alarm's own last fade
// is too. Another alarm's fade that still rises goes on as it is: the outputs neither drop to
// silence again nor is its level taken for the user's. Returns whether this ring silenced them.
bool AlarmSession::silenceForRing()
{
    Fade &fade = m_outputs->fade;
    if (fade.FadeActive && fade.FadeArmed && !ownsOutputs()) {
        return false;
    }
    m_outputs->userVolumes.save(m_services.volume);
    fade.arm(m_services.volume);
    fade.FadeActive = true;
    m_outputs->owner = this;
    return true;
}

QDateTime AlarmSession::nextRound() const
{
    return m_snoozeMode && m_state.SnoozeRunning ? m_nextRound : QDateTime();
}

QString AlarmSession::shownRoundTime() const
{
    const QDateTime round = nextRound();
    if (!round.isValid()) {
        return {};
    }
    // In the form the armed time is shown in: the region's with its AM or PM, or as typed.
    if (shownArmedTime() != m_armedTime) {
        return m_services.clock.shortTimeText(round.time().msecsSinceStartOfDay()
                                              / (24.0 * 60 * 60 * 1000));
    }
    return round.toString(QStringLiteral("hh:mm"));
}

void AlarmSession::countRound()
{
    m_nextRound = m_services.clock.now().addSecs(m_snoozeSecs - m_state.SnoozeTicks);
}

void AlarmSession::tellRound()
{
    const QDateTime round = nextRound();
    if (round != m_toldRound) {
        m_toldRound = round;
        emit nextRoundChanged(round);
    }
}

void AlarmSession::setRepeatDays(const RepeatDays &days)
{
    m_schedule.setDays(days);
    emit keptChanged();
}

KeptAlarm AlarmSession::kept() const
{
    return KeptAlarm{m_state.SongPath, m_typedTime, m_snoozeMode,
                     repeatDays(),     m_armed,     nextRing()};
}

void AlarmSession::restore(const KeptAlarm &alarm)
{
    m_state.SongPath = alarm.song;
    m_typedTime = alarm.wakeTime;
    m_snoozeMode = alarm.snooze;
    m_schedule.setDays(alarm.days);
    m_keptArmed = alarm.armed;
    m_keptRing = alarm.armed ? alarm.ring : QDateTime();
}

void AlarmSession::armKeptAlarm()
{
    if (m_keptArmed) {
        tryArm();
    }
}

void AlarmSession::keepWith(AlarmKeeper *keeper)
{
    m_keeper = keeper;
    connect(this, &AlarmSession::keptChanged, this, &AlarmSession::keepChange,
            Qt::UniqueConnection);
}

void AlarmSession::keepChange()
{
    keep(false);
}

void AlarmSession::keepSettled()
{
    keep(true);
}

void AlarmSession::keep(bool settled)
{
    if (!m_keeper) {
        return;
    }
    try {
        m_keeper->keep(kept(), settled);
        m_keepingFailed = false;
    } catch (const FileError &error) {
        // Said once, until a write succeeds again.
        if (!std::exchange(m_keepingFailed, true)) {
            emit keepingFailed(QString::fromLocal8Bit(error.what()) + QLatin1Char('.'));
        }
    }
}

void AlarmSession::arm()
{
    alarmOver();
    const ClockFace clockFace = face();
    m_armedTime = armedWakeTime(m_typedTime, clockFace).value_or(m_typedTime);
    m_armed = true;
    m_showsSong = false;
    m_ringing = false;
    m_follower.stop();
    m_roundsComing = false;
    m_state.CountdownReady = false;
    // A start ends the last alarm's fade, which would otherwise raise the outputs that this
    // arming keeps silent until it rings; another alarm's fade is left to rise.
    if (ownsOutputs()) {
        m_outputs->fade.FadeActive = false;
        m_outputs->fade.FadeArmed = false;
    }
    m_silencedAtArming = false;
    const QDateTime now = m_services.clock.now();
    const QDateTime keptRing = std::exchange(m_keptRing, QDateTime());
    if (const auto wake = wakeMinute(m_armedTime, clockFace)) {
        m_schedule.arm(now, *wake, keptRing);
    } else {
        m_schedule.clear();
    }
    followRing(now);
    emit armed(m_armedTime);
    emit keptChanged();
}

// The sleep hold and the wake timer, for the ring the alarm waits for now.
void AlarmSession::followRing(const QDateTime &now)
{
    m_services.sleepInhibitor.inhibit(
        //: Why Korvel holds the computer awake, as the desktop shows it; %1 is the wake-up time.
        tr("Korvel wakes you at %1").arg(m_armedTime));
    const QDateTime ring = m_schedule.ring();
    // Within the wake-up minute the alarm fires at the next tick.
    if (ring.isValid() && ring > now) {
        m_services.wakeAlarm.arm(wakeTimerDueFor(ring, now));
    } else {
        m_services.wakeAlarm.release();
    }
}

void AlarmSession::clockChanged()
{
    if (m_state.SnoozeRunning) {
        countRound();
        tellRound();
    }
    if (!m_armed) {
        if (m_roundsComing) {
            wakeForNextRound();
        }
        return;
    }
    const QDateTime now = m_services.clock.now();
    m_schedule.clockChanged(now);
    const QDateTime ring = m_schedule.ring();
    // A ring the clock was set past comes at the next tick, late or missed; the computer wakes
    // for the one after it.
    if (ring.isValid()) {
        m_services.wakeAlarm.arm(wakeTimerDueFor(ring > now ? ring : m_schedule.after(now), now));
    }
    // The next snooze round comes before a repeated alarm's next day.
    if (m_roundsComing) {
        wakeForNextRound();
    }
}

void AlarmSession::disarm()
{
    stop(false);
}

void AlarmSession::stop(bool rang)
{
    // Stopped while another alarm rings in its fade: the fade rises on for that one, and the
    // user's levels wait for the end of its ring.
    if (ownsOutputs() && (rang || !ringsBeside())) {
        m_outputs->userVolumes.restoreIfMuted(m_outputs->fade, m_services.volume);
    }
    m_armed = false;
    m_state.CountdownReady = true;
    // A lid closed after the first ring must not sleep through the rounds.
    m_roundsComing = rang && m_snoozeMode;
    if (m_roundsComing) {
        wakeForNextRound();
    } else {
        release();
    }
    emit disarmed(rang);
    emit keptChanged();
}

// The rounds count the sound's ticks, which stand still while the computer sleeps.
void AlarmSession::wakeForNextRound()
{
    const qint64 now = m_services.clock.now().toSecsSinceEpoch();
    const qint64 round = now + m_snoozeSecs - m_state.SnoozeTicks;
    m_services.wakeAlarm.arm(std::max(round - wakeTimerLeadSecs, now + 1));
}

// A repeated alarm, still armed, keeps the hold and the timer for its next ring.
void AlarmSession::endRounds()
{
    m_roundsComing = false;
    if (m_armed) {
        followRing(m_services.clock.now());
    } else {
        release();
    }
    songMayBeOver();
}

// The song ended with no round to come and no replay for the fade.
void AlarmSession::songMayBeOver()
{
    if (m_roundsComing
        || replaysForFade(m_follower.visible(), StreamState::Ended, m_startedDuringFade,
                          m_playedTicks)) {
        return;
    }
    // A player that handed the song over has ended while the song plays on; without streams to
    // see, an end during the fade may be such a hand-over, and the fade runs on to its end.
    if (m_follower.visible()
            ? m_follower.state() == StreamState::Ended
            : !m_services.launcher.lastIsRunning() && !m_outputs->fade.FadeActive) {
        alarmOver();
    }
}

void AlarmSession::release()
{
    m_services.sleepInhibitor.release();
    m_services.wakeAlarm.release();
}

void AlarmSession::tick(const QDateTime &now)
{
    if (!m_armed) {
        return;
    }
    const QString timeText = m_services.clock.timeText(timeOfDayOf(now));
    const ClockFace clockFace = face();
    countdownStage(timeText, clockFace, now);
    triggerStage(now);
}

std::optional<AlarmCountdown> AlarmSession::currentCountdown() const
{
    if (!m_armed) {
        return std::nullopt;
    }
    const QDateTime now = m_services.clock.now();
    return countdownAt(m_services.clock.timeText(timeOfDayOf(now)), face(), now);
}

// Until the first tick of an arming, the bar's maximum is the time left then.
AlarmCountdown AlarmSession::countdownAt(const QString &timeText, const ClockFace &face,
                                         const QDateTime &now) const
{
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int total = 0;
    if (m_schedule.repeats()) {
        // Days ahead, counted to the ring itself.
        const TimeLeft left = timeLeft(now, m_schedule.ring());
        hours = left.hours;
        minutes = left.minutes;
        seconds = left.seconds;
        total = left.total;
    } else {
        const Countdown left = wakeCountdown(timeText, m_armedTime, face);
        hours = left.hours;
        minutes = left.minutes;
        seconds = secondsLeft(timeText);
        total = left.total;
    }
    const int maximum = m_state.CountdownReady ? m_barMaximum : total + 1;
    // A value past the bar's maximum shows a full bar.
    return {countdownText(hours, minutes, seconds), timeLeftInWords(hours, minutes, seconds),
            maximum, std::min(total + 1, maximum)};
}

void AlarmSession::countdownStage(const QString &timeText, const ClockFace &face,
                                  const QDateTime &now)
{
    const AlarmCountdown left = countdownAt(timeText, face, now);
    if (!m_state.CountdownReady) {
        m_barMaximum = left.barMaximum;
        m_state.CountdownReady = true;
    }
    // Alone, a one-shot alarm keeps the outputs silent from its arming; never over a fade. A
    // repeated one leaves them as they are until it rings. The sound server may be reached only
    // on arming: the outputs are read once they are known.
    if (!m_schedule.repeats() && !m_silenceAtRing && !m_silencedAtArming
        && !m_outputs->fade.FadeActive && m_services.volume.known()) {
        m_outputs->userVolumes.save(m_services.volume);
        m_outputs->fade.arm(m_services.volume);
        m_outputs->owner = this;
        m_silencedAtArming = true;
    }
    emit countdown(left);
}

void AlarmSession::triggerStage(const QDateTime &now)
{
    if (m_triggerHolds > 0) {
        return;
    }
    switch (m_schedule.tick(now)) {
    case RingSchedule::Step::Wait:
        break;
    case RingSchedule::Step::Ring:
        fire(now);
        break;
    case RingSchedule::Step::Missed:
        miss(now);
        break;
    }
}

void AlarmSession::fire(const QDateTime &now)
{
    m_state.SnoozeRunning = true;
    countRound();
    holdTrigger();
    const auto held = qScopeGuard([this] { releaseTrigger(); });
    emit firing();
    tellWhatIsMissing();
    if (m_schedule.repeats()) {
        if (silenceForRing()) {
            m_outputs->userVolumes.restoreIfMuted(m_outputs->fade, m_services.volume);
        }
        m_schedule.advance(now);
        m_state.CountdownReady = false;
        followRing(now);
        m_roundsComing = m_snoozeMode;
        if (m_roundsComing) {
            wakeForNextRound();
        }
        emit armed(m_armedTime);
        emit keptChanged();
    } else {
        if (m_silencedAtArming) {
            m_outputs->fade.FadeActive = true;
        } else {
            silenceForRing();
        }
        stop(true);
    }
    if (m_snoozeMode) {
        emit snoozeStarted();
    }
    if (!m_outputs->ringing.contains(this)) {
        m_outputs->ringing.append(this);
    }
    emit rang();
    m_showsSong = true;
    m_ringing = true;
    launch(true);
    tellRound();
    otherPlayers().ring();
}

void AlarmSession::miss(const QDateTime &now)
{
    const QDateTime ringAt = m_schedule.ring();
    if (m_schedule.repeats()) {
        m_schedule.advance(now);
        m_state.CountdownReady = false;
        followRing(now);
        emit armed(m_armedTime);
        emit keptChanged();
    } else {
        stop(false);
    }
    emit missed(ringAt);
}

void AlarmSession::fadeTick()
{
    // Shared outputs step once a tick, on one session's beat.
    const bool steps = m_outputs->stepper == nullptr || m_outputs->stepper == this;
    if (steps) {
        m_outputs->fade.step(m_services.volume);
        m_outputs->userVolumes.followFade(m_outputs->fade);
    }
    const bool visible = m_follower.visible();
    ++m_playedTicks;
    // A song shorter than the fade plays again until it has been heard whole at the last level.
    if (m_ringing && m_lastLaunchSounds
        && replaysForFade(visible, m_follower.state(), m_startedDuringFade, m_playedTicks)) {
        launch(true);
    }
    if (snoozeStage(m_state, m_snoozeMode, m_snoozeSecs)) {
        // A song still playing from the last round is left alone, and the count goes on.
        if (replaysRound(visible, m_follower.state(), m_services.launcher.lastIsRunning())) {
            play(true);
        }
        otherPlayers().ring();
        snoozePlayed(m_state);
        countRound();
        if (m_roundsComing) {
            wakeForNextRound();
        }
    }
    if (m_roundsComing && !(m_snoozeMode && m_state.SnoozeRunning)) {
        endRounds();
    }
    // An error box still open, with its tone, is the alarm still going. Without streams to
    // see, a player that handed the song over has ended too: the fade goes on to its end.
    if (m_outputs->userVolumes.keepsRing() && !m_roundsComing && !m_failureOpen
        && (visible || !m_outputs->fade.FadeActive)
        && songOver(visible, m_follower.state(), m_services.launcher.lastIsRunning())) {
        alarmOver();
    }
    if (steps) {
        m_outputs->userVolumes.giveBackOwed(m_services.volume);
    }
    tellRound();
}

void AlarmSession::playSong()
{
    play(false);
    tellRound();
}

void AlarmSession::play(bool asAlarm)
{
    if (!m_state.SongPath.isEmpty()) {
        launch(asAlarm);
        m_state.SnoozeRunning = true;
        countRound();
    } else {
        m_state.SongPath = QStringLiteral("No Song was chosen!");
    }
}

void AlarmSession::launch(bool asAlarm)
{
    m_lastLaunchSounds = asAlarm;
    if (asAlarm) {
        if (const auto reason = cannotRead(m_state.SongPath)) {
            fail(songError(m_state.SongPath, *reason));
            return;
        }
    }
    if (const auto reason = m_services.launcher.launch(m_state.PlayerPath, m_state.SongPath)) {
        fail(launchError(m_state.PlayerPath, *reason));
        return;
    }
    m_startedDuringFade = m_outputs->fade.FadeActive;
    m_playedTicks = 0;
    m_ownPlayers << m_services.launcher.lastProcessId();
    m_follower.follow(m_services.launcher.lastProcessId());
    m_songOn = true;
    m_songStopped = false;
    emit playerStarted();
}

// The copy of the player before it has ended, and this one was started in its place.
void AlarmSession::playerStartedLater(qint64 pid, const std::optional<QString> &failure)
{
    if (failure) {
        fail(launchError(m_state.PlayerPath, *failure));
        m_follower.stop();
        followSongEnd();
        return;
    }
    m_ownPlayers << pid;
    m_follower.follow(pid);
}

// The notification and "Stop the Song" follow the song, not the process that was started.
void AlarmSession::followSongEnd()
{
    if (m_songOn && !songPlaying()) {
        m_songOn = false;
        emit songEnded(m_songStopped);
    }
}

void AlarmSession::streamStateChanged(StreamState state)
{
    followSongEnd();
    if (state == StreamState::Ended) {
        songMayBeOver();
    }
    if (!m_showsSong) {
        return;
    }
    if (const auto line = songLine(state, songTitle(m_state.SongPath))) {
        emit songChanged(*line);
    }
}

void AlarmSession::notHeard(Unheard why)
{
    fail(unheardText(why, m_state.PlayerPath, m_state.SongPath, m_services.launcher.lastWords()));
}

void AlarmSession::playerEnded(const ProgramEnd &end)
{
    const bool last = !m_services.launcher.lastIsRunning();
    if (endedAtOnce(end)) {
        fail(endedError(end));
        // A player that failed handed no song over.
        if (last && m_follower.state() == StreamState::Waiting) {
            m_follower.stop();
        }
    }
    // An earlier copy that ended while the last plays says nothing of the last one's song.
    if (last) {
        m_songStopped |= end.stopped;
    }
    // A player the user closed while its song played is the user's stop, as Stop the Song is:
    // the fade does not start it again.
    if (last && end.cutShort) {
        m_startedDuringFade = false;
        m_songStopped = true;
        alarmOver();
    }
    followSongEnd();
    if (!m_services.launcher.lastIsRunning()) {
        songMayBeOver();
    }
}

void AlarmSession::fail(const QString &text)
{
    if (m_lastLaunchSounds) {
        m_services.alarmTone.start();
    }
    if (std::exchange(m_failureOpen, true)) {
        return;
    }
    emit failed(text);
}

void AlarmSession::failureClosed()
{
    m_failureOpen = false;
    m_services.alarmTone.stop();
    emit failureEnded();
}

void AlarmSession::stopTone()
{
    m_services.alarmTone.stop();
}

void AlarmSession::stopSnooze()
{
    m_state.SnoozeRunning = false;
    m_ringing = false;
    if (m_roundsComing) {
        endRounds();
    }
    alarmOver();
    emit snoozeStopped();
    tellRound();
}

void AlarmSession::stopSong()
{
    // The user ended this song: the fade must not start it again.
    m_startedDuringFade = false;
    m_songStopped = true;
    m_services.launcher.stop();
    // Another alarm ringing in the same fade keeps it rising.
    if (m_outputs->fade.FadeActive && !ringsBeside()) {
        m_outputs->fade.end();
        m_outputs->userVolumes.fadeEnded();
    }
    // A round still to come must be heard: the outputs wait for the snooze's end.
    if (!m_roundsComing) {
        alarmOver();
    }
}

bool AlarmSession::ringsBeside() const
{
    return std::any_of(m_outputs->ringing.begin(), m_outputs->ringing.end(),
                       [this](const AlarmSession *other) { return other != this; });
}

OtherPlayers &AlarmSession::otherPlayers()
{
    return m_outputs->otherPlayers ? *m_outputs->otherPlayers : m_otherPlayers;
}

void AlarmSession::alarmOver()
{
    m_ownPlayers.clear();
    m_outputs->ringing.removeAll(this);
    // The outputs' alarm is over with the last of the rings in its silence and fade.
    if (!m_outputs->ringing.isEmpty()) {
        return;
    }
    otherPlayers().over();
    if (!m_outputs->userVolumes.keepsRing()) {
        return;
    }
    m_outputs->fade.end();
    m_outputs->userVolumes.alarmOver(m_services.volume);
}

bool AlarmSession::songPlaying() const
{
    return songGoesOn(m_follower.visible(), m_follower.state(), m_services.launcher.lastIsRunning(),
                      m_follower.handOverOpen());
}

void AlarmSession::keepVolumesIn(VolumeStateFile stateFile, const QList<DeviceSettings> &owed,
                                 std::function<void(const QString &)> cannotKeep)
{
    m_outputs->userVolumes.keepIn(std::move(stateFile), owed, std::move(cannotKeep));
}

void AlarmSession::guardVolumesWith(OwedVolumesKeeper &keeper)
{
    m_outputs->userVolumes.guardWith(&keeper);
}

void AlarmSession::giveVolumesBack()
{
    alarmOver();
    m_outputs->userVolumes.restoreIfMuted(m_outputs->fade, m_services.volume);
}

void AlarmSession::setFullVolume()
{
    m_outputs->userVolumes.giveBackOrFull(m_services.volume);
}
