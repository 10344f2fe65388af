#pragma once

#include "alarm/alarmnotices.h"
#include "alarm/alarmsession.h"
#include "app/dialogs/filedialogs.h"
#include "app/dialogs/messages.h"
#include "app/services.h"

#include <QLocale>
#include <QMainWindow>

#include <optional>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;
class TForm2;

// The main window: the clock, the wake-up time, the song, and the alarm's controls. It shows
// the alarm session and hands it what the user does.
class TKorvel : public QMainWindow, private GuardedHandlers<TKorvel>
{
    Q_OBJECT

public:
    TKorvel(const Services &services, AlarmSession &session, QWidget *parent = nullptr);
    ~TKorvel() override;
    TKorvel(const TKorvel &) = delete;
    TKorvel &operator=(const TKorvel &) = delete;

    // The player path dialog, created after this window.
    void setPlayerPathDialog(TForm2 *dialog) { m_form2 = dialog; }

    AlarmSession &session() { return m_session; }

    // Shows the window in front, also when it was minimised, as a notification's click asks;
    // on Wayland with the token the desktop gave for it, where there is one.
    void bringToFront(const QString &activationToken = {});

    // Keeps the alarm through `keeper` from now on; the first failure to keep it is shown.
    void keepAlarmWith(AlarmKeeper *keeper);
    // After start-up: a kept alarm that was armed arms again, through Start Alarm's checks.
    void armKeptAlarm();
    // Shows the alarm another Korvel kept, armed through Start Alarm's checks if it is; returns
    // what this one then keeps.
    KeptAlarm showKept(const KeptAlarm &alarm);

    void FormCreate();
    void Quit1Click();
    void About1Click();
    void Timer1Timer();
    void Timer2Timer();
    void In1Hour1Click();
    void In2Hours1Click();
    void Button1Click();
    void ChooseMP31Click();
    void edit1Click();
    void edit1Enter();
    void Button2Click();
    void Start1Click();
    void Button3Click();
    void SetPlayerPath1Click();
    void Button4Click();
    void Button5Click();
    void Test1Click();
    void StopSong1Click();
    void StopSnoozeClick();
    void IsSnoozeClick();
    void SnoozeClick();
    void RegularClick();
    // The Repeat submenu: "Once", "Every Day", "Weekdays", or one day turned on or off.
    void RepeatClick(const RepeatDays &days);
    void RepeatDayClick(Qt::DayOfWeek day);

    // The About box text: nine blanks and the name, an empty line, then the version, the
    // credits, and what it says about waking from sleep.
    static QString aboutText(const QString &wakeText);

    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QFrame *Panel2 = nullptr;
    QLabel *Panel1 = nullptr;
    QLineEdit *edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button4 = nullptr;
    QCheckBox *IsSnooze = nullptr;
    QPushButton *Button5 = nullptr;
    QPushButton *StopSnooze = nullptr;
    QProgressBar *TimeBar = nullptr;
    QLabel *TimerShow = nullptr;
    QFrame *OnOff = nullptr;

    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;

    QMenu *File1 = nullptr;
    QAction *ChooseMP31 = nullptr;
    QAction *Start1 = nullptr;
    QAction *Test1 = nullptr;
    QAction *StopSong1 = nullptr;
    QAction *Quit1 = nullptr;
    QMenu *Mode1 = nullptr;
    QAction *Snooze = nullptr;
    QAction *Regular = nullptr;
    QMenu *Repeat1 = nullptr;
    QAction *Once1 = nullptr;
    QAction *EveryDay1 = nullptr;
    QAction *Weekdays1 = nullptr;
    // The seven days, from the region's first day of the week.
    QList<QAction *> RepeatDays1;
    QMenu *Setup1 = nullptr;
    QAction *SetPlayerPath1 = nullptr;
    QAction *About1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *In1Hour1 = nullptr;
    QAction *In2Hours1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void describeControls();
    void createMenus();
    void createTimers();
    void setTabOrder();

    void connectSession();
    void clockStage(const QString &clock);
    void askForWhatIsMissing();
    bool canRing();
    void setQuickTime(double offset);
    void showArmed(const QString &wakeTime);
    void showDisarmed(bool rang);
    void showCountdown(const AlarmCountdown &left);
    void showFailure(const QString &text);
    void setIndicator(const QColor &colour);
    void showWakeNotice(const QString &notice);
    void showSongLine(const QString &line);
    void showSong(SongState state);
    void forgetRing();
    void showRang();
    void showMissed(const QDateTime &ringAt);
    void quit();
    void showRepeatDays();
    void showIndicatorText(const QString &name);
    // Once the user has left the wake-up box, settled, the time typed there is kept too.
    void keepAlarm(bool settled = false);
    void showKeptFields();

    Services m_services;
    AlarmSession &m_session;
    ProgramState &m_state;
    TForm2 *m_form2 = nullptr;
    OpenDialog OpenDialog1;
    AlarmNotices m_notices;
    // What the window says since the alarm rang, until it is armed again or a failure's box
    // is closed.
    std::optional<SongState> m_rang;
    // The File menu's item flips its caption at each choice, whether the alarm armed or not.
    bool m_startItemStops = false;
    // After the ring, the song's line for the indicator's tooltip, until the next arming.
    QString m_songLine;
    // The region's first day of the week, working days and day names.
    QLocale m_locale;
    QString m_wakeNotice;
    AlarmKeeper *m_keeper = nullptr;
    bool m_keepingFailed = false;
    // Set by Quit: Qt closes every window first, and the close box's minimising must not stop it.
    bool m_quitting = false;
};
