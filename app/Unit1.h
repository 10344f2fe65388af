#pragma once

#include "alarm/fade.h"
#include "alarm/programstate.h"
#include "alarm/wakeup.h"
#include "platform/dialogs/filedialogs.h"
#include "platform/process/launcher.h"
#include "platform/dialogs/messages.h"
#include "platform/services.h"

#include <QMainWindow>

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

// The main window: the clock, the wake-up time, the song, and the alarm's controls.
class TKorvel : public QMainWindow, private GuardedHandlers<TKorvel>
{
    Q_OBJECT

public:
    TKorvel(const Services &services, ProgramState &state, QWidget *parent = nullptr);
    ~TKorvel() override;
    TKorvel(const TKorvel &) = delete;
    TKorvel &operator=(const TKorvel &) = delete;

    // The player path dialog, created after this window.
    void setPlayerPathDialog(TForm2 *dialog) { m_form2 = dialog; }

    ProgramState &state() { return m_state; }

    // Where the settings owed to the user are kept, and what an earlier run still owed.
    void keepVolumesIn(VolumeStateFile stateFile, const QList<DeviceSettings> &owed,
                       std::function<void(const QString &)> cannotKeep)
    {
        m_userVolumes.keepIn(std::move(stateFile), owed, std::move(cannotKeep));
    }

    // For an end that the event loop does not survive; Quit1Click does this and more.
    void giveVolumesBack() { m_userVolumes.restoreIfMuted(m_state, m_services.volume); }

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
    void StopSnoozeClick();
    void IsSnoozeClick();
    void SnoozeClick();
    void RegularClick();

    // The About box text: nine blanks and the name, an empty line, then the version, the
    // credits, and the command that lets the wake helper in this program folder wake the computer.
    static QString aboutText(const QString &programFolder);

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
    QAction *Quit1 = nullptr;
    QMenu *Mode1 = nullptr;
    QAction *Snooze = nullptr;
    QAction *Regular = nullptr;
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

    void clockStage(const QString &clock);
    void countdownStage(const QString &timeText, const ClockFace &face);
    void triggerStage(const QString &timeText, qint64 wallNow, const ClockFace &face);
    void launchPlayer();
    void playerEnded(const ProgramEnd &end);
    void showFailure(const QString &text);
    void setQuickTime(double offset);
    bool canRing();
    void arm();
    void disarm();
    void setIndicator(const QColor &colour);
    void showWakeNotice();

    Services m_services;
    ProgramState &m_state;
    TForm2 *m_form2 = nullptr;
    OpenDialog OpenDialog1;
    // Set while Button2Click waits in a dialog: ticks then must neither fire nor open the
    // dialog again; the click that is waiting disarms.
    int m_startStopDepth = 0;
    // Set by the trigger for the disarm it runs, so the indicator says the alarm rang.
    bool m_ringing = false;
    UserVolumes m_userVolumes;
    // The wall clock at the last tick the trigger looked at, or at the arming.
    qint64 m_previousReading = 0;
    // Set while the trigger or a snooze replay launches: only then does a failure sound the
    // tone, since nobody may be awake to read the box.
    bool m_alarmLaunch = false;
    bool m_lastLaunchSounds = false;
    bool m_failureShown = false;
};
