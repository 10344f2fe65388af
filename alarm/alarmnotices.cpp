#include "alarmnotices.h"

#include "alarmsession.h"
#include "songtitle.h"

namespace {

const QString stopSong = QStringLiteral("stop-song");
const QString stopSnooze = QStringLiteral("stop-snooze");
const QString stopTone = QStringLiteral("stop-tone");

Notification::Action showKorvel()
{
    return {QString::fromLatin1(Notifier::defaultAction), AlarmNotices::tr("Show Korvel")};
}

} // namespace

QString rangText(const QString &wakeTime, SongState state)
{
    //: What the countdown panel says after the ring; %1 is the wake-up time.
    const QString rang = AlarmNotices::tr("Rang at %1").arg(wakeTime);
    switch (state) {
    case SongState::Starting:
        break;
    case SongState::Playing:
        return rang + QLatin1Char('\n') + AlarmNotices::tr("The song is playing.");
    case SongState::Ended:
        return rang + QLatin1Char('\n') + AlarmNotices::tr("The song has ended.");
    case SongState::Stopped:
        return rang + QLatin1Char('\n') + AlarmNotices::tr("The song was stopped.");
    }
    return rang;
}

QString nextRoundText(const QString &roundTime)
{
    //: While the snooze goes on, when the song plays again; %1 is that time.
    return AlarmNotices::tr("Next round at %1").arg(roundTime);
}

AlarmNotices::AlarmNotices(AlarmSession &session, Notifier &notifier, QObject *parent)
    : QObject(parent), m_session(session), m_notifier(notifier)
{
    connect(&m_session, &AlarmSession::armed, this, &AlarmNotices::close);
    connect(&m_session, &AlarmSession::rang, this, &AlarmNotices::rang);
    connect(&m_session, &AlarmSession::failed, this, &AlarmNotices::failed);
    connect(&m_session, &AlarmSession::songEnded, this, [this] { songEnded(); });
    connect(&m_session, &AlarmSession::snoozeStopped, this, &AlarmNotices::snoozeStopped);
    connect(&m_session, &AlarmSession::failureEnded, this, &AlarmNotices::failureEnded);
    connect(&m_session, &AlarmSession::nextRoundChanged, this, &AlarmNotices::roundMoved);
    m_notifier.setActionHandler([this](const QString &key) { chosen(key); });
}

AlarmNotices::~AlarmNotices()
{
    m_notifier.setActionHandler({});
    close();
}

void AlarmNotices::rang()
{
    m_snooze = m_session.snoozeMode();
    showRing();
}

QString AlarmNotices::heading() const
{
    //: The notification's heading when the alarm rings; %1 is the wake-up time.
    const QString alarm = tr("Alarm %1").arg(m_session.shownArmedTime());
    if (m_session.label().isEmpty()) {
        return alarm;
    }
    //: The notification's heading of an alarm with a name; %1 is "Alarm 07:30", %2 its name.
    return tr("%1: %2").arg(alarm, m_session.label());
}

void AlarmNotices::showRing()
{
    Notification ring;
    ring.summary = heading();
    m_round = m_session.shownRoundTime();
    ring.body = songTitle(m_session.song());
    if (!m_round.isEmpty()) {
        ring.body += QLatin1Char('\n') + nextRoundText(m_round);
    }
    ring.urgency = Notification::Urgency::Critical;
    ring.resident = true;
    // The song is the sound.
    ring.silent = true;
    ring.actions = {showKorvel(), {stopSong, tr("Stop the Song")}};
    if (m_snooze) {
        ring.actions.append({stopSnooze, tr("Stop The Snooze Mode")});
    }
    m_notifier.show(ring);
    m_shown = Shown::Ring;
}

// Only a failure that sounds the tone: one of a test playback is seen in the window.
void AlarmNotices::failed(const QString &text)
{
    if (!m_session.failureSounds()) {
        return;
    }
    Notification failure;
    failure.summary = heading();
    failure.body = text;
    failure.urgency = Notification::Urgency::Critical;
    failure.resident = true;
    failure.silent = true;
    failure.actions = {showKorvel(), {stopTone, tr("Stop the Tone")}};
    m_notifier.show(failure);
    m_shown = Shown::Failure;
}

void AlarmNotices::missed(const QString &text)
{
    Notification missed;
    //: The heading of a missed alarm with a name; %1 is its name.
    const QString named = tr("Alarm missed: %1").arg(m_session.label());
    missed.summary = m_session.label().isEmpty() ? tr("Alarm missed") : named;
    missed.body = text;
    missed.actions = {showKorvel()};
    m_notifier.show(missed);
    m_shown = Shown::Missed;
}

bool AlarmNotices::roundComing() const
{
    return m_session.snoozeMode() && m_session.state().SnoozeRunning;
}

void AlarmNotices::roundMoved()
{
    if (m_shown == Shown::Ring && m_session.shownRoundTime() != m_round) {
        showRing();
    }
}

void AlarmNotices::songEnded()
{
    if (m_shown == Shown::Ring && !roundComing()) {
        close();
    }
}

void AlarmNotices::snoozeStopped()
{
    if (m_shown != Shown::Ring) {
        return;
    }
    if (m_session.songPlaying()) {
        m_snooze = false;
        showRing();
    } else {
        close();
    }
}

bool AlarmNotices::keepsRunning()
{
    if (m_shown != Shown::Nothing && m_shown != Shown::KeepsRunning) {
        return false;
    }
    Notification running;
    running.summary = tr("Korvel keeps running");
    running.body = tr("Korvel keeps running so that the alarm can ring. File > Quit ends it.");
    running.actions = {showKorvel()};
    m_notifier.show(running);
    m_shown = Shown::KeepsRunning;
    return true;
}

void AlarmNotices::failureEnded()
{
    if (m_shown == Shown::Failure) {
        close();
    }
}

void AlarmNotices::chosen(const QString &key)
{
    if (key == QLatin1String(Notifier::defaultAction)) {
        emit windowWanted(m_notifier.activationToken());
    } else if (key == stopSong) {
        m_session.stopSong();
    } else if (key == stopSnooze) {
        emit snoozeStopWanted();
    } else if (key == stopTone) {
        m_session.stopTone();
        close();
    }
}

void AlarmNotices::close()
{
    m_notifier.close();
    m_shown = Shown::Nothing;
}
