#pragma once

#include "alarm/alarmnotices.h"
#include "alarm/alarmsession.h"
#include "app/dialogs/filedialogs.h"
#include "app/dialogs/messages.h"
#include "app/services.h"

#include <QLocale>
#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

class AlarmBook;
class AlarmList;
class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QShortcut;
class TForm2;

// The main window: the clock, the wake-up time, the song, and the alarm's controls. It shows
// one alarm session at a time and hands it what the user does; of a book of alarms, the one
// chosen in the alarm list, by default the next to ring.
class TKorvel : public QMainWindow, private GuardedHandlers<TKorvel>
{
    Q_OBJECT

public:
    TKorvel(const Services &services, AlarmSession &session, QWidget *parent = nullptr);
    // A book's window, once the book is loaded and has its first alarm.
    TKorvel(const Services &services, AlarmBook &book, QWidget *parent = nullptr);
    ~TKorvel() override;
    TKorvel(const TKorvel &) = delete;
    TKorvel &operator=(const TKorvel &) = delete;

    // The player path dialog, created after this window; or what makes it, at the latest when
    // it is first asked for.
    void setPlayerPathDialog(TForm2 *dialog) { m_playerPathDialog = dialog; }
    void setPlayerPathDialog(std::function<TForm2 &()> make)
    {
        m_makePlayerPathDialog = std::move(make);
    }

    // The alarm shown; with a book, the alarm's number in it, otherwise 0.
    AlarmSession &session() { return *m_session; }
    int shownNumber() const { return m_shownNumber; }
    AlarmBook *book() const { return m_book; }
    // The shown alarm's notifications.
    AlarmNotices &notices() { return *noticesOf(m_session); }
    // Shows the book's alarm of that number in the window; false when there is none.
    bool showAlarm(int number);
    // Whether any alarm is armed, rings or snoozes: Korvel has something to do in the
    // background.
    bool anyAlarmBusy() const;
    // The alarm list, made at its first opening.
    AlarmList *alarmList() const { return m_list; }

    // Shows the window in front, also when it was minimised, as a notification's click asks;
    // on Wayland with the token the desktop gave for it, where there is one.
    void bringToFront(const QString &activationToken = {});

    // Shows the alarm another Korvel kept, armed through Start Alarm's checks if it is; returns
    // what this one then keeps.
    KeptAlarm showKept(const KeptAlarm &alarm);
    // The shown alarm's fields again, after the alarms were taken up from another's file.
    void showFollowed();

    void FormCreate();                      // the window made: clock and kept alarm shown
    void Quit1Click();                      // File > Quit: gives owed volumes back, ends
    void About1Click();                     // About: the About box
    void Timer1Timer(const QString &clock); // the clock box shows the clock's tick
    void In1Hour1Click();                   // wake-up box menu: "In 1 Hour"
    void In2Hours1Click();                  // wake-up box menu: "In 2 Hours"
    void Button1Click();                    // the "Load MP3..." button: the song dialog
    void ChooseMP31Click();                 // File > Load MP3...
    void edit1Click();                      // a click in the song box
    void edit1Enter();                      // Tab into the song box
    void Button2Click();                    // the Start Alarm / Stop Alarm button
    void Start1Click();                     // File > Start Alarm / Stop Alarm
    void Button3Click();                    // the "Set Player Path" button: the player dialog
    void SetPlayerPath1Click();             // Setup > Set Player Path...
    void AlarmList1Click();                 // File > Alarms...: the alarm list
    void Button4Click();                    // the Quit button: full volume, then ends
    void Button5Click();                    // the TEST button: the song now
    void Test1Click();                      // File > Test Alarm
    void StopSong1Click();                  // File > Stop the Song
    void StopSnoozeClick();                 // the "Stop The Snooze Mode" button
    void IsSnoozeClick();                   // the snooze mode check box changed
    void SnoozeClick();                     // Mode > Snooze
    void RegularClick();                    // Mode > Regular
    // The Repeat submenu: "Once", "Every Day", "Weekdays", or one day turned on or off.
    void RepeatClick(const RepeatDays &days);
    void RepeatDayClick(Qt::DayOfWeek day);

    // The About box text: nine blanks and the name, an empty line, then the version, the
    // credits, and what it says about waking from sleep.
    static QString aboutText(const QString &wakeText);

    QLabel *Image1 = nullptr;          // the title banner
    QLabel *Label1 = nullptr;          // "Current Time:"
    QLabel *Label2 = nullptr;          // "Wake up Time:"
    QLabel *Label3 = nullptr;          // "The Wake up Song"
    QLabel *Days1 = nullptr;           // the repeat days, beside the wake-up time
    QFrame *Panel2 = nullptr;          // the frame behind the four buttons
    QLabel *Panel1 = nullptr;          // the clock box
    QLineEdit *edit1 = nullptr;        // the song box
    QLineEdit *Edit2 = nullptr;        // the wake-up time box
    QPushButton *Button1 = nullptr;    // "Load MP3..."
    QPushButton *Button2 = nullptr;    // "Start Alarm" / "Stop Alarm"
    QPushButton *Button3 = nullptr;    // "Set Player Path"
    QPushButton *Button4 = nullptr;    // "Quit", at full volume
    QCheckBox *IsSnooze = nullptr;     // the snooze mode check box
    QPushButton *Button5 = nullptr;    // "TEST": the song now
    QPushButton *StopSnooze = nullptr; // "Stop The Snooze Mode", over the check box
    QPushButton *StopSong = nullptr;   // "Stop the Song", in the countdown's place while it plays
    QProgressBar *TimeBar = nullptr;   // the countdown bar, over the song box
    QLabel *TimerShow = nullptr;       // the time left, over "Load MP3..."
    QFrame *OnOff = nullptr;           // the armed indicator: red off, lime armed

    QMenu *File1 = nullptr;        // the File menu
    QAction *ChooseMP31 = nullptr; // "&Load MP3..."
    QAction *Start1 = nullptr;     // "&Start Alarm" / "&Stop Alarm"
    QAction *Test1 = nullptr;      // "&Test Alarm"
    QAction *AlarmList1 = nullptr; // "&Alarms...", with a book of alarms
    QAction *StopSong1 = nullptr;  // "St&op the Song" that Korvel started
    QAction *Quit1 = nullptr;      // "&Quit"
    QMenu *Mode1 = nullptr;        // the Mode menu
    QAction *Snooze = nullptr;     // "S&nooze" mode
    QAction *Regular = nullptr;    // "&Regular" mode
    QMenu *Repeat1 = nullptr;      // the Repeat submenu
    QAction *Once1 = nullptr;      // "&Once"
    QAction *EveryDay1 = nullptr;  // "&Every Day"
    QAction *Weekdays1 = nullptr;  // "&Weekdays", the region's working days
    // The seven days, from the region's first day of the week.
    QList<QAction *> RepeatDays1;
    QMenu *Setup1 = nullptr;           // the Setup menu
    QAction *SetPlayerPath1 = nullptr; // "Set &Player Path..."
    QAction *About1 = nullptr;         // "&About", a top-level item
    QMenu *PopupMenu1 = nullptr;       // the wake-up time box's context menu
    QAction *In1Hour1 = nullptr;       // "In 1 Hour"
    QAction *In2Hours1 = nullptr;      // "In 2 Hours"

signals:
    // The close box of an armed Korvel minimised it: it goes on in the background.
    void keptRunning();
    // Another alarm is shown.
    void shownChanged();
    // An alarm was armed or disarmed, rang, its song or snooze started or ended.
    void alarmStateChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    TKorvel(const Services &services, AlarmBook *book, AlarmSession *session, QWidget *parent);

    void createControls();
    void describeControls();
    void createMenus();
    void setTabOrder();

    void connectSession();
    void watchSession(AlarmSession *session);
    AlarmNotices *noticesOf(AlarmSession *session);
    // `ringing`: the alarm turned to is ringing now.
    void showSession(AlarmSession *session, bool ringing = false);
    AlarmSession *defaultSession(int leaving) const;
    void showSnoozeCaption();
    void showRingState();
    void showAnyArmed();
    bool anyArmed() const;
    void alarmRemoving(int number);
    void forgetSession(const AlarmSession *session);

    void showArmingNotice(const ArmingNotice &notice);
    void setQuickTime(double offset);
    void showArmed(const QString &wakeTime);
    void showDisarmed(bool rang);
    void showCountdown(const AlarmCountdown &left);
    void showFailure(AlarmSession *session, const QString &text);
    void setIndicator(const QColor &colour);
    void showWakeNotice(const QString &notice);
    void showSongLine(const QString &line);
    void showSong(SongState state);
    void forgetRing();
    void showRang();
    void showMissed(AlarmSession *session, const QDateTime &ringAt);
    void quit();
    void showRepeatDays();
    void showIndicatorText(const QString &name);
    void showKeptFields();
    void showSongPlaying(bool playing);
    void showNextRound();
    void showPanelSmall(bool small);
    QString nextRoundLine() const;

    Services m_services;
    AlarmBook *m_book = nullptr;
    AlarmSession *m_session = nullptr;
    int m_shownNumber = 0;
    // The shown session's connections, undone when another is shown.
    QList<QMetaObject::Connection> m_links;
    // The notifications of the sessions for which the book makes none.
    std::map<const AlarmSession *, std::unique_ptr<AlarmNotices>> m_ownNotices;
    // The sessions whose Stop The Snooze Mode the window shows, from the ring to its click.
    std::set<const AlarmSession *> m_snoozeShown;
    // What the window said of an alarm's ring while another is shown.
    struct RingShown
    {
        std::optional<SongState> rang;
        QString songLine;
    };
    std::map<const AlarmSession *, RingShown> m_ringsShown;
    AlarmList *m_list = nullptr;
    TForm2 *m_playerPathDialog = nullptr;
    std::function<TForm2 &()> m_makePlayerPathDialog;
    OpenDialog OpenDialog1; // the song file dialog
    // What the window says since the alarm rang, until it is armed again or a failure's box
    // is closed.
    std::optional<SongState> m_rang;
    // Escape, while the song plays.
    QShortcut *m_stopSongKey = nullptr;
    // After the ring, the song's line for the indicator's tooltip, until the next arming.
    QString m_songLine;
    // The region's first day of the week, working days and day names.
    QLocale m_locale;
    QString m_wakeNotice;
    // The shown alarm's news for the indicator, which says the next one's while it is off.
    QString m_indicatorName;
    // Set by Quit: Qt closes every window first, and the close box's minimising must not stop it.
    bool m_quitting = false;
};
