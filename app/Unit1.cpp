#include "Unit1.h"

#include "accessibility.h"
#include "alarm/clocktext.h"
#include "alarm/repeat.h"
#include "alarm/songtitle.h"
#include "alarm/spoken.h"
#include "app/Unit2.h"
#include "app/dialogs/look.h"
#include "app/dialogs/messages.h"
#include "app/dialogs/modal.h"
#include "platform/activationtoken.h"
#include "pngimages.h"
#include "ports/clock.h"
#include "ports/programfolder.h"
#include "settings/playerpathfile.h"
#include "settings/playerpathplace.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QTimer>

#include <utility>

namespace {

const QString startCaption = QStringLiteral("Start Alarm");
const QString stopCaption = QStringLiteral("Stop Alarm");
const QString startMenuCaption = QStringLiteral("&Start Alarm");
const QString stopMenuCaption = QStringLiteral("&Stop Alarm");

using namespace look;

void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void fillWith(QWidget *widget, const QColor &colour)
{
    widget->setAutoFillBackground(true);
    setColour(widget, QPalette::Window, colour);
}

QLabel *makePanel(QWidget *parent, const QRect &geometry, const QColor &colour)
{
    auto *panel = new QLabel(parent);
    panel->setGeometry(geometry);
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setAlignment(Qt::AlignCenter);
    fillWith(panel, colour);
    return panel;
}

// Labels size themselves to their text from their left edge.
QLabel *makeLabel(QWidget *parent, QPoint position, const QString &caption)
{
    auto *label = new QLabel(caption, parent);
    label->move(position);
    label->adjustSize();
    return label;
}

QPushButton *makeButton(QWidget *parent, const QRect &geometry, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    return button;
}

QLineEdit *makeEdit(QWidget *parent, const QRect &geometry, const QColor &colour,
                    const QColor &text = textColour)
{
    auto *edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    setColour(edit, QPalette::Base, colour);
    setColour(edit, QPalette::Text, text);
    // The classic sunken two-pixel edge; Fusion's own frame is flat and rounded. A style
    // sheet border replaces the palette's fill, so the colours are named here too.
    edit->setStyleSheet(QStringLiteral("QLineEdit { border: 2px inset rgb(160, 160, 160); "
                                       "padding-left: 1px; background-color: %1; color: %2; }")
                            .arg(colour.name(), text.name()));
    return edit;
}

// Holds the alarm's trigger while a start or stop waits in a dialog, even when the click ends
// with an exception: ticks then must neither fire nor open the dialog again, and the click
// that is waiting disarms.
class TriggerHold
{
public:
    explicit TriggerHold(AlarmSession &session) : m_session(session) { m_session.holdTrigger(); }
    ~TriggerHold() { m_session.releaseTrigger(); }
    TriggerHold(const TriggerHold &) = delete;
    TriggerHold &operator=(const TriggerHold &) = delete;

private:
    AlarmSession &m_session;
};

} // namespace

TKorvel::TKorvel(const Services &services, AlarmSession &session, QWidget *parent)
    : QMainWindow(parent), GuardedHandlers(this, services.messages), m_services(services),
      m_session(session), m_state(session.state()), OpenDialog1(services.fileDialogs, songFilter),
      m_notices(session, services.notifier)
{
    OpenDialog1.setInitialDir(musicFolder);
    setObjectName(QStringLiteral("Korvel"));
    setWindowTitle(QStringLiteral("Korvel"));
    setWindowIcon(pngIcon(QStringLiteral("korvel-window")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);

    createControls();
    createMenus();
    createTimers();
    setTabOrder();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(229, 110);
    Edit2->setFocus();
    connectSession();

    guarded([this] { FormCreate(); });
}

TKorvel::~TKorvel() = default;

void TKorvel::connectSession()
{
    connect(Edit2, &QLineEdit::textChanged, &m_session, &AlarmSession::setWakeTime);
    connect(&m_session, &AlarmSession::armed, this, &TKorvel::showArmed);
    connect(&m_session, &AlarmSession::disarmed, this, &TKorvel::showDisarmed);
    connect(&m_session, &AlarmSession::countdown, this, &TKorvel::showCountdown);
    // What a stop asks for, the alarm's own stop asks for too.
    connect(&m_session, &AlarmSession::firing, this, &TKorvel::askForWhatIsMissing);
    connect(&m_session, &AlarmSession::snoozeStarted, this, [this] {
        StopSnooze->show();
        IsSnooze->setEnabled(false);
    });
    // The box opens from the event loop, not inside a timer's tick, so that both timers keep
    // ticking while it waits.
    connect(&m_session, &AlarmSession::failed, this, &TKorvel::showFailure, Qt::QueuedConnection);
    connect(&m_session, &AlarmSession::wakeNoticeChanged, this, &TKorvel::showWakeNotice);
    connect(&m_session, &AlarmSession::songChanged, this, &TKorvel::showSongLine);
    // Queued as the failure's box is: the timers tick on while it waits.
    connect(&m_session, &AlarmSession::missed, this, &TKorvel::showMissed, Qt::QueuedConnection);
    connect(&m_session, &AlarmSession::keptChanged, this, &TKorvel::keepAlarm);
    showWakeNotice(m_session.currentWakeNotice());
    connect(&m_session, &AlarmSession::playerStarted, this, [this] {
        StopSong1->setEnabled(true);
        if (m_rang) {
            showSong(SongState::Playing);
        }
    });
    connect(&m_session, &AlarmSession::songEnded, this, [this](bool stopped) {
        StopSong1->setEnabled(false);
        if (m_rang) {
            showSong(stopped ? SongState::Stopped : SongState::Ended);
        }
    });
    connect(&m_session, &AlarmSession::rang, this, &TKorvel::showRang);
    connect(&m_session, &AlarmSession::failureEnded, this, &TKorvel::forgetRing);
    connect(&m_notices, &AlarmNotices::windowWanted, this, &TKorvel::bringToFront);
    connect(&m_notices, &AlarmNotices::snoozeStopWanted, this,
            [this] { guarded([this] { StopSnoozeClick(); }); });
}

void TKorvel::createControls()
{
    auto *client = new QWidget(this);
    client->setFixedSize(230, 268);
    fillWith(client, windowColour);
    // On the fixed colours a dark theme's light text would be unreadable; the children take
    // this text colour, except where a control names its own.
    setColour(client, QPalette::WindowText, textColour);
    const QFont font = windowFont();
    client->setFont(font);
    setCentralWidget(client);

    Image1 = new QLabel(client);
    Image1->setGeometry(4, 0, 225, 109);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(pngPixmap(QStringLiteral(":/art/banner.png")));

    Label1 = makeLabel(client, {20, 48}, QStringLiteral("Current Time:"));
    Label2 = makeLabel(client, {10, 76}, QStringLiteral("Wake up Time:"));
    Label3 = new QLabel(QStringLiteral("The Wake up Song"), client);
    QFont bold = font;
    bold.setBold(true);
    Label3->setFont(bold);
    Label3->move(36, 134);
    Label3->adjustSize();

    Panel2 = makePanel(client, {12, 184, 205, 73}, frameColour);
    Panel1 = makePanel(client, {88, 44, 77, 21}, panelColour);

    edit1 = makeEdit(client, {12, 152, 205, 21}, songBoxColour, Qt::white);
    edit1->setReadOnly(true);
    edit1->installEventFilter(this);

    Edit2 = makeEdit(client, {88, 72, 77, 21}, panelColour);
    Edit2->setContextMenuPolicy(Qt::CustomContextMenu);

    Button1 = makeButton(client, {20, 192, 89, 25}, QStringLiteral("Load MP3..."));
    Button2 = makeButton(client, {120, 192, 91, 25}, startCaption);
    Button3 = makeButton(client, {20, 224, 89, 25}, QStringLiteral("Set Player Path"));
    Button4 = makeButton(client, {120, 224, 91, 25}, QStringLiteral("Quit"));

    IsSnooze = new QCheckBox(QStringLiteral("Snooze Mode (Repeat every 5 min.)"), client);
    IsSnooze->setGeometry(24, 108, 213, 17);

    Button5 = makeButton(client, {154, 136, 41, 13}, QStringLiteral("TEST"));
    QFont small = font;
    small.setPixelSize(7);
    Button5->setFont(small);

    StopSnooze = makeButton(client, {20, 104, 201, 25}, QStringLiteral("Stop The Snooze Mode"));
    StopSnooze->hide();

    TimeBar = new QProgressBar(client);
    TimeBar->setGeometry(12, 152, 205, 21);
    TimeBar->setRange(0, 100);
    TimeBar->setValue(0);
    TimeBar->setTextVisible(false);
    TimeBar->hide();

    TimerShow = new QLabel(client);
    TimerShow->setGeometry(20, 192, 89, 25);
    TimerShow->setFrameStyle(QFrame::Panel | QFrame::Raised);
    TimerShow->setLineWidth(1);
    TimerShow->setAlignment(Qt::AlignCenter);
    TimerShow->setFont(bold);
    fillWith(TimerShow, silver);
    setColour(TimerShow, QPalette::WindowText, countdownTextColour);
    TimerShow->hide();

    OnOff = new QFrame(client);
    OnOff->setGeometry(203, 137, 11, 11);
    OnOff->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    fillWith(OnOff, disarmedColour);

    describeControls();

    connectHandler(Button1, &QPushButton::clicked, &TKorvel::Button1Click);
    connectHandler(Button2, &QPushButton::clicked, &TKorvel::Button2Click);
    connectHandler(Button3, &QPushButton::clicked, &TKorvel::Button3Click);
    connectHandler(Button4, &QPushButton::clicked, &TKorvel::Button4Click);
    connectHandler(Button5, &QPushButton::clicked, &TKorvel::Button5Click);
    connectHandler(StopSnooze, &QPushButton::clicked, &TKorvel::StopSnoozeClick);
    // toggled, not clicked: a change of the check made from code runs the handler too.
    connectHandler(IsSnooze, &QCheckBox::toggled, &TKorvel::IsSnoozeClick);
}

// What a screen reader needs and the window shows only in its layout, colours and digits.
void TKorvel::describeControls()
{
    Label1->setBuddy(Panel1);
    Label2->setBuddy(Edit2);
    Label3->setBuddy(edit1);
    Image1->setAccessibleName(QStringLiteral("Korvel"));
    leaveOutOfAccessibleTree(Panel2);
    TimeBar->setAccessibleName(QStringLiteral("Time left"));
    // A status bar is what a screen reader reads out on request; Qt would say "frame", which
    // on the accessibility bus means a window.
    setAccessibleRole(OnOff, QAccessible::StatusBar);
    OnOff->setAccessibleName(alarmOffName);
    Button5->setAccessibleDescription(QStringLiteral("Plays the song now"));
}

void TKorvel::createMenus()
{
    File1 = menuBar()->addMenu(QStringLiteral("&File"));
    ChooseMP31 = File1->addAction(QStringLiteral("&Load MP3..."));
    Start1 = File1->addAction(startMenuCaption);
    Test1 = File1->addAction(QStringLiteral("&Test Alarm"));
    StopSong1 = File1->addAction(QStringLiteral("St&op the Song"));
    // Only a song that Korvel started can be stopped.
    StopSong1->setEnabled(false);
    Quit1 = File1->addAction(QStringLiteral("&Quit"));

    Mode1 = menuBar()->addMenu(QStringLiteral("&Mode"));
    Snooze = Mode1->addAction(QStringLiteral("S&nooze"));
    Snooze->setCheckable(true);
    Regular = Mode1->addAction(QStringLiteral("&Regular"));
    Regular->setCheckable(true);
    Regular->setChecked(true);

    Repeat1 = Mode1->addMenu(QStringLiteral("Re&peat"));
    Once1 = Repeat1->addAction(QStringLiteral("&Once"));
    EveryDay1 = Repeat1->addAction(QStringLiteral("&Every Day"));
    Weekdays1 = Repeat1->addAction(QStringLiteral("&Weekdays"));
    Repeat1->addSeparator();
    for (const Qt::DayOfWeek day : daysInOrder(m_locale)) {
        QAction *item = Repeat1->addAction(m_locale.standaloneDayName(day, QLocale::LongFormat));
        item->setData(int(day));
        RepeatDays1 << item;
        connect(item, &QAction::triggered, this,
                [this, day] { guarded([this, day] { RepeatDayClick(day); }); });
    }
    const QList<std::pair<QAction *, RepeatDays>> choices{
        {Once1, RepeatDays{}},
        {EveryDay1, RepeatDays{Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday,
                               Qt::Saturday, Qt::Sunday}},
        {Weekdays1, weekdaysOf(m_locale)}};
    // Not a structured binding: clang 14, which scripts/tidy runs, cannot capture one.
    for (const auto &choice : choices) {
        const RepeatDays days = choice.second;
        connect(choice.first, &QAction::triggered, this,
                [this, days] { guarded([this, days] { RepeatClick(days); }); });
    }
    for (QAction *item : Repeat1->actions()) {
        item->setCheckable(!item->isSeparator());
    }
    showRepeatDays();

    Setup1 = menuBar()->addMenu(QStringLiteral("&Setup"));
    SetPlayerPath1 = Setup1->addAction(QStringLiteral("Set &Player Path..."));

    About1 = menuBar()->addAction(QStringLiteral("&About"));

    PopupMenu1 = new QMenu(this);
    In1Hour1 = PopupMenu1->addAction(QStringLiteral("In 1 Hour"));
    In2Hours1 = PopupMenu1->addAction(QStringLiteral("In 2 Hours"));
    connect(Edit2, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { PopupMenu1->exec(Edit2->mapToGlobal(at)); });
    // The keys of every desktop program's context menu; a custom context menu gets neither.
    for (const QKeySequence &keys :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)}) {
        auto *shortcut = new QShortcut(keys, Edit2, nullptr, nullptr, Qt::WidgetShortcut);
        connect(shortcut, &QShortcut::activated, this,
                [this] { PopupMenu1->exec(Edit2->mapToGlobal(QPoint(0, Edit2->height()))); });
    }

    connectHandler(ChooseMP31, &QAction::triggered, &TKorvel::ChooseMP31Click);
    connectHandler(Start1, &QAction::triggered, &TKorvel::Start1Click);
    connectHandler(Test1, &QAction::triggered, &TKorvel::Test1Click);
    connectHandler(StopSong1, &QAction::triggered, &TKorvel::StopSong1Click);
    connectHandler(Quit1, &QAction::triggered, &TKorvel::Quit1Click);
    connectHandler(SetPlayerPath1, &QAction::triggered, &TKorvel::SetPlayerPath1Click);
    connectHandler(About1, &QAction::triggered, &TKorvel::About1Click);
    connectHandler(In1Hour1, &QAction::triggered, &TKorvel::In1Hour1Click);
    connectHandler(In2Hours1, &QAction::triggered, &TKorvel::In2Hours1Click);
    // Qt flips a checkable item before it reports the click; the Mode handlers set both
    // check marks themselves, so the flip is undone first.
    for (const auto &entry :
         {std::pair{Snooze, &TKorvel::SnoozeClick}, std::pair{Regular, &TKorvel::RegularClick}}) {
        QAction *item = entry.first;
        void (TKorvel::*handler)() = entry.second;
        connect(item, &QAction::triggered, this, [this, item, handler](bool checked) {
            item->setChecked(!checked);
            guarded([this, handler] { (this->*handler)(); });
        });
    }
}

void TKorvel::createTimers()
{
    Timer1 = new QTimer(this);
    Timer2 = new QTimer(this);
    for (QTimer *timer : {Timer1, Timer2}) {
        // A coarse timer drifts up to 5 %, so the clock could skip or repeat a second.
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(1000);
    }
    connectHandler(Timer1, &QTimer::timeout, &TKorvel::Timer1Timer);
    connectHandler(Timer2, &QTimer::timeout, &TKorvel::Timer2Timer);
    Timer1->start();
    Timer2->start();
}

void TKorvel::setTabOrder()
{
    for (QWidget *passive : std::initializer_list<QWidget *>{Image1, Label1, Label2, Label3, Panel1,
                                                             Panel2, TimeBar, TimerShow, OnOff}) {
        passive->setFocusPolicy(Qt::NoFocus);
    }
    const QList<QWidget *> order{Edit2,   edit1,    Button2, Button1,   Button3,
                                 Button4, IsSnooze, Button5, StopSnooze};
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        QWidget::setTabOrder(order.at(i), order.at(i + 1));
    }
}

bool TKorvel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edit1) {
        // Queued, so the song dialog opens after the edit has finished taking the focus.
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
                QMetaObject::invokeMethod(
                    this, [this] { guarded([this] { edit1Enter(); }); }, Qt::QueuedConnection);
            }
        } else if (event->type() == QEvent::MouseButtonRelease) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton
                && edit1->rect().contains(mouse->position().toPoint())) {
                QMetaObject::invokeMethod(
                    this, [this] { guarded([this] { edit1Click(); }); }, Qt::QueuedConnection);
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TKorvel::FormCreate()
{
    clockStage(clockText(m_services.clock.timeText(m_services.clock.timeOfDay())));
    m_state.ProgramFolder = m_services.programFolder.path();
    if (const auto path = m_state.StoredPlayerPath.load(
            playerPathFiles(m_state.ProgramFolder, m_services.programFolder).load)) {
        m_state.PlayerPath = *path;
    }
    // What an earlier run kept, as the user left it.
    Edit2->setText(m_session.wakeTime());
    if (!m_session.song().isEmpty()) {
        edit1->setText(songTitle(m_session.song()));
    }
    IsSnooze->setChecked(m_session.snoozeMode());
    showRepeatDays();
}

void TKorvel::keepAlarmWith(AlarmKeeper *keeper)
{
    m_keeper = keeper;
}

void TKorvel::armKeptAlarm()
{
    if (m_session.keptArmed()) {
        guarded([this] { Button2Click(); });
    }
}

void TKorvel::keepAlarm()
{
    if (!m_keeper) {
        return;
    }
    try {
        m_keeper->keep(m_session.kept());
        m_keepingFailed = false;
    } catch (const FileError &error) {
        // Said once: each key typed into the wake-up box changes what is kept.
        if (!std::exchange(m_keepingFailed, true)) {
            m_services.messages.showError(QString::fromLocal8Bit(error.what()) + QLatin1Char('.'));
        }
    }
}

void TKorvel::Quit1Click()
{
    m_session.giveVolumesBack();
    quit();
}

void TKorvel::quit()
{
    m_quitting = true;
    QCoreApplication::quit();
}

void TKorvel::closeEvent(QCloseEvent *event)
{
    // An armed alarm clock that closes with its window costs the morning's alarm: it goes on
    // minimised, and File > Quit ends it.
    if (m_session.isArmed() && !m_quitting) {
        event->ignore();
        showMinimized();
        return;
    }
    guarded([this] { m_session.giveVolumesBack(); });
    QMainWindow::closeEvent(event);
}

QString TKorvel::aboutText(const QString &wakeText)
{
    return QStringLiteral("         Korvel\r\r"
                          "Version " KORVEL_VERSION "\r"
                          "An alarm clock that wakes you with a song of your own.\r"
                          "Written by the Korvel developers.\r\r")
           + wakeText;
}

void TKorvel::About1Click()
{
    m_services.messages.showMessage(aboutText(m_session.wakeAbout(m_state.ProgramFolder)));
}

void TKorvel::Timer1Timer()
{
    // One reading of the clock serves the clock and the alarm, so they agree on the minute.
    const QDateTime now = m_services.clock.now();
    clockStage(clockText(m_services.clock.timeText(timeOfDayOf(now))));
    m_session.tick(now);
}

void TKorvel::clockStage(const QString &clock)
{
    Panel1->setText(clock);
}

void TKorvel::showCountdown(const AlarmCountdown &left)
{
    TimeBar->setRange(0, left.barMaximum);
    TimeBar->setValue(left.barValue);
    // Named before the text changes: a label without a name of its own says every new text.
    setSpokenName(TimerShow, left.words);
    if (TimeBar->accessibleDescription() != left.words) {
        TimeBar->setAccessibleDescription(left.words);
    }
    TimerShow->setText(left.text);
}

// A failure while a box is open or due adds no second box.
void TKorvel::showFailure(const QString &text)
{
    guarded([this, &text] {
        const auto closed = qScopeGuard([this] { m_session.failureClosed(); });
        m_services.messages.showError(text);
    });
}

void TKorvel::Timer2Timer()
{
    m_session.fadeTick();
}

void TKorvel::setQuickTime(double offset)
{
    const double now = m_services.clock.timeOfDay();
    Edit2->setText(clockText(m_services.clock.timeText(now + offset)));
}

void TKorvel::In1Hour1Click()
{
    setQuickTime(inOneHourOffset);
}

void TKorvel::In2Hours1Click()
{
    setQuickTime(inTwoHoursOffset);
}

void TKorvel::Button1Click()
{
    // Not a file: the dialog opens in the music folder again.
    if (OpenDialog1.fileName() == noSongFileName) {
        OpenDialog1.setFileName(QString());
    }
    OpenDialog1.execute();
    if (OpenDialog1.fileName().isEmpty()) {
        OpenDialog1.setFileName(noSongFileName);
    }
    m_session.setSong(OpenDialog1.fileName());
    edit1->setText(songTitle(m_session.song()));
}

void TKorvel::ChooseMP31Click()
{
    Button1Click();
}

void TKorvel::edit1Click()
{
    Button1Click();
}

void TKorvel::edit1Enter()
{
    Button1Click();
}

void TKorvel::Button2Click()
{
    const TriggerHold held(m_session);
    askForWhatIsMissing();
    if (!m_session.isArmed() && !m_state.PlayerPath.isEmpty() && !m_session.song().isEmpty()
        && !m_session.wakeTime().isEmpty() && canRing()) {
        m_session.arm();
    } else {
        m_session.disarm();
    }
}

void TKorvel::askForWhatIsMissing()
{
    const QString warning = QStringLiteral("       WARNING!!!\r\r");
    if (m_session.song().isEmpty()) {
        m_services.messages.showMessage(warning + QStringLiteral("NO MP3 WAS CHOSEN"));
        edit1->setText(QStringLiteral("Choose MP3 to play!"));
    }
    if (m_state.PlayerPath.isEmpty()) {
        Button3Click();
    }
    if (m_session.wakeTime().isEmpty()) {
        m_services.messages.showMessage(warning + QStringLiteral("NO TIME WAS SET"));
    }
}

// Each input that would leave the alarm silent gets its warning, in the session's order.
bool TKorvel::canRing()
{
    const QStringList refusals = m_session.refusals();
    for (const QString &refusal : refusals) {
        m_services.messages.showMessage(refusal);
    }
    return refusals.isEmpty();
}

void TKorvel::showArmed(const QString &wakeTime)
{
    m_songLine.clear();
    // The countdown takes the ring time's place at its first tick.
    if (std::exchange(m_rang, std::nullopt)) {
        TimerShow->clear();
    }
    Button2->setText(stopCaption);
    setIndicator(armedColour);
    Edit2->setText(wakeTime);
    showIndicatorText(alarmSetName(wakeTime, m_session.repeatDays(), m_locale));
    Repeat1->setEnabled(false);
    // The song box first: disabling the focused wake-time box moves the focus on, and it
    // must not land in the song box, whose focus opens the song dialog.
    edit1->setEnabled(false);
    Edit2->setEnabled(false);
    TimerShow->show();
    TimeBar->show();
    // Covered by the countdown: out of the Tab order. The menu item still loads a song.
    Button1->setEnabled(false);
}

void TKorvel::showDisarmed(bool rang)
{
    Button2->setText(startCaption);
    setIndicator(disarmedColour);
    showIndicatorText(rang ? alarmRangName(m_session.armedTime()) : alarmOffName);
    Repeat1->setEnabled(true);
    Button1->setEnabled(true);
    edit1->setEnabled(true);
    Edit2->setEnabled(true);
    TimerShow->hide();
    TimeBar->hide();
}

// For a user who comes to the window later: when it rang, the song, and what became of it. An
// alarm that repeats is armed again already, and its countdown keeps its place.
void TKorvel::showRang()
{
    edit1->setText(songTitle(m_session.song()));
    if (!m_session.isArmed()) {
        setSpokenName(TimerShow, rangText(m_session.armedTime(), SongState::Starting));
        TimerShow->setText(QStringLiteral("Rang ") + m_session.armedTime());
        TimerShow->show();
        // Covered by the time it rang, as by the countdown; the menu item still loads a song.
        Button1->setEnabled(false);
    }
    showSong(SongState::Starting);
}

void TKorvel::showSong(SongState state)
{
    m_rang = state;
    showIndicatorText(OnOff->accessibleName());
}

void TKorvel::forgetRing()
{
    if (!m_rang) {
        return;
    }
    m_rang.reset();
    if (!m_session.isArmed()) {
        TimerShow->hide();
        Button1->setEnabled(true);
    }
    showIndicatorText(OnOff->accessibleName());
}

void TKorvel::bringToFront(const QString &activationToken)
{
    if (isMinimized()) {
        showNormal();
    }
    show();
    raise();
    const OfferedActivationToken offered(QGuiApplication::platformName(), activationToken);
    activateWindow();
}

void TKorvel::showWakeNotice(const QString &notice)
{
    m_wakeNotice = notice;
    showIndicatorText(OnOff->accessibleName());
}

// The indicator's name, and its tooltip: the name's news, or since the ring its time and the
// song's state, the next ring's date, and whether the computer wakes for it.
void TKorvel::showIndicatorText(const QString &name)
{
    setSpokenName(OnOff, name);
    QStringList lines;
    if (m_rang) {
        // What the sound server tells of the song is surer than the player's process.
        lines << (m_songLine.isEmpty() ? rangText(m_session.armedTime(), *m_rang)
                                       : rangText(m_session.armedTime(), SongState::Starting));
    } else if (name != alarmOffName) {
        lines << name;
    }
    if (!m_songLine.isEmpty()) {
        lines << m_songLine;
    }
    if (const QDateTime ring = m_session.nextRing(); ring.isValid()) {
        lines << nextRingText(ring, m_locale);
    }
    lines << m_wakeNotice;
    const QString tip = lines.join(QLatin1Char('\n'));
    if (OnOff->toolTip() != tip) {
        OnOff->setToolTip(tip);
    }
}

void TKorvel::showMissed(const QDateTime &ringAt)
{
    showIndicatorText(alarmMissedName(m_session.armedTime()));
    const QString text = missedText(ringAt, m_locale);
    m_notices.missed(text);
    guarded([this, &text] { m_services.messages.showMessage(text); });
}

void TKorvel::RepeatClick(const RepeatDays &days)
{
    m_session.setRepeatDays(days);
    showRepeatDays();
}

void TKorvel::RepeatDayClick(Qt::DayOfWeek day)
{
    RepeatDays days = m_session.repeatDays();
    if (!days.erase(day)) {
        days.insert(day);
    }
    RepeatClick(days);
}

// Qt flips a checkable item before it reports the click: every mark is set from the days.
void TKorvel::showRepeatDays()
{
    const RepeatDays &days = m_session.repeatDays();
    Once1->setChecked(days.empty());
    EveryDay1->setChecked(days.size() == 7);
    Weekdays1->setChecked(!days.empty() && days == weekdaysOf(m_locale));
    for (QAction *item : std::as_const(RepeatDays1)) {
        item->setChecked(days.contains(Qt::DayOfWeek(item->data().toInt())));
    }
}

void TKorvel::showSongLine(const QString &line)
{
    m_songLine = line;
    showIndicatorText(OnOff->accessibleName());
}

void TKorvel::setIndicator(const QColor &colour)
{
    setColour(OnOff, QPalette::Window, colour);
}

void TKorvel::Start1Click()
{
    Button2Click();
    m_startItemStops = !m_startItemStops;
    Start1->setText(m_startItemStops ? stopMenuCaption : startMenuCaption);
}

void TKorvel::Button3Click()
{
    if (m_form2) {
        m_services.modal.showModal(*m_form2);
    }
}

void TKorvel::SetPlayerPath1Click()
{
    Button3Click();
}

void TKorvel::Button4Click()
{
    m_session.setFullVolume();
    quit();
}

void TKorvel::Button5Click()
{
    m_session.playSong();
}

void TKorvel::Test1Click()
{
    Button5Click();
}

void TKorvel::StopSong1Click()
{
    m_session.stopSong();
}

void TKorvel::StopSnoozeClick()
{
    StopSnooze->hide();
    IsSnooze->setEnabled(true);
    m_session.stopSnooze();
    IsSnooze->setChecked(false);
}

void TKorvel::IsSnoozeClick()
{
    m_session.setSnoozeMode(IsSnooze->isChecked());
    Snooze->setChecked(m_session.snoozeMode());
    Regular->setChecked(!m_session.snoozeMode());
}

void TKorvel::SnoozeClick()
{
    if (!m_session.snoozeMode()) {
        IsSnooze->setChecked(true);
        Regular->setChecked(false);
        Snooze->setChecked(true);
    }
}

void TKorvel::RegularClick()
{
    if (m_session.snoozeMode()) {
        IsSnooze->setChecked(false);
        Regular->setChecked(true);
        Snooze->setChecked(false);
    }
}
