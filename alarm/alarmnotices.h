#pragma once

#include "ports/notifier.h"

#include <QObject>

class AlarmSession;

// What became of the song since the alarm rang.
enum class SongState { Starting, Playing, Ended, Stopped };

// What the window says after the ring: "Rang at 07:30", then the song's state on a line of
// its own.
QString rangText(const QString &wakeTime, SongState state);

// While snooze rounds are to come: "Next round at 07:35".
QString nextRoundText(const QString &roundTime);

// The alarm's news on the desktop, for a user who is not looking at Korvel's window: at the
// ring a notification with the song and Stop the Song, and while snooze runs Stop The Snooze
// Mode; at a failure that sounds the tone, the failure and Stop the Tone; a missed alarm. The
// ring's stays until the song has ended with no snooze round to come, or the user has stopped
// both; each goes when the alarm is armed again, and with Korvel.
class AlarmNotices : public QObject
{
    Q_OBJECT

public:
    AlarmNotices(AlarmSession &session, Notifier &notifier, QObject *parent = nullptr);
    ~AlarmNotices() override;
    AlarmNotices(const AlarmNotices &) = delete;
    AlarmNotices &operator=(const AlarmNotices &) = delete;

    // Korvel could not ring on time, for this reason.
    void missed(const QString &text);
    // The window was closed while armed: Korvel goes on in the background, and File > Quit
    // ends it. Said over nothing else that is shown; whether it was said.
    bool keepsRunning();

signals:
    // The notification itself was clicked; with the desktop's token for the window to come to
    // the front with, where it gave one.
    void windowWanted(const QString &activationToken);
    // Its Stop The Snooze Mode was chosen: the window stops the snooze as its button does.
    void snoozeStopWanted();

private:
    enum class Shown { Nothing, Ring, Failure, Missed, KeepsRunning };

    void rang();
    void failed(const QString &text);
    void songEnded();
    void snoozeStopped();
    void failureEnded();
    void chosen(const QString &key);
    void showRing();
    QString heading() const;
    void close();
    bool roundComing() const;
    void roundMoved();

    AlarmSession &m_session;
    Notifier &m_notifier;
    Shown m_shown = Shown::Nothing;
    bool m_snooze = false; // the ring's notification offers Stop The Snooze Mode
    QString m_round;       // the next round's time it says
};
