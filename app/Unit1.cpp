#include "Unit1.h"

#include "accessibility.h"
#include "alarm/alarmbook.h"
#include "alarm/clocktext.h"
#include "alarm/repeat.h"
#include "alarm/songtitle.h"
#include "alarm/spoken.h"
#include "alarmlist.h"
#include "app/Unit2.h"
#include "app/dialogs/look.h"
#include "app/dialogs/messages.h"
#include "app/dialogs/modal.h"
#include "languages.h"
#include "platform/activationtoken.h"
#include "pngimages.h"
#include "ports/clock.h"
#include "ports/programfolder.h"
#include "settings/playerpathfile.h"
#include "staysset.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <utility>

namespace {

// Read when shown, so that they come in the language of the installed catalogue.
//: The button that arms the alarm.
const char *const startCaption = QT_TRANSLATE_NOOP("TKorvel", "Start Alarm");
//: The button that disarms the armed alarm.
const char *const stopCaption = QT_TRANSLATE_NOOP("TKorvel", "Stop Alarm");
//: The File menu's item that arms the alarm.
const char *const startMenuCaption = QT_TRANSLATE_NOOP("TKorvel", "&Start Alarm");
//: The File menu's item that disarms the armed alarm.
const char *const stopMenuCaption = QT_TRANSLATE_NOOP("TKorvel", "&Stop Alarm");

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

} // namespace

TKorvel::TKorvel(const Services &services, AlarmSession &session, QWidget *parent)
    : TKorvel(services, nullptr, &session, parent)
{}

TKorvel::TKorvel(const Services &services, AlarmBook &book, QWidget *parent)
    : TKorvel(services, &book, nullptr, parent)
{}

TKorvel::TKorvel(const Services &services, AlarmBook *book, AlarmSession *session, QWidget *parent)
    : QMainWindow(parent), GuardedHandlers(this, services.messages), m_services(services),
      m_book(book), m_session(book ? defaultSession(0) : session),
      OpenDialog1(services.fileDialogs, songFilter())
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
    setTabOrder();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(229, 110);
    Edit2->setFocus();
    if (m_book) {
        for (const Alarm &alarm : m_book->alarms()) {
            watchSession(m_book->session(alarm.number));
        }
        connect(m_book, &AlarmBook::added, this, [this](int number) {
            watchSession(m_book->session(number));
            showAnyArmed();
        });
        connect(m_book, &AlarmBook::removing, this, &TKorvel::alarmRemoving);
        connect(m_book, &AlarmBook::removed, this, &TKorvel::showAnyArmed);
        connect(m_book, &AlarmBook::changed, this, [this](int number) {
            if (number == m_shownNumber) {
                showSnoozeCaption();
            }
            showAnyArmed();
        });
        connect(m_book, &AlarmBook::nextChanged, this, &TKorvel::showAnyArmed);
    } else {
        watchSession(m_session);
    }
    showSession(m_session);

    guarded([this] { FormCreate(); });
}

TKorvel::~TKorvel()
{
    m_session->setArmingPrompt({});
    // The wake-up box loses the focus as the window's children go, when this is a window no
    // more.
    disconnect(Edit2, &QLineEdit::editingFinished, this, nullptr);
    for (const QMetaObject::Connection &link : std::as_const(m_links)) {
        disconnect(link);
    }
}

// What the window tells of every alarm, shown or not: its failures, a missed ring, its
// notifications' wishes; and a ring brings its alarm into the window.
void TKorvel::watchSession(AlarmSession *session)
{
    if (!session) {
        return;
    }
    connect(session, &QObject::destroyed, this, [this, session] { forgetSession(session); });
    for (const auto failure : {&AlarmSession::tickFailed, &AlarmSession::keepingFailed}) {
        connect(session, failure, this,
                [this](const QString &text) { m_services.messages.tellError(text); });
    }
    // The box opens from the event loop, not inside a timer's tick, so that both timers keep
    // ticking while it waits.
    connect(
        session, &AlarmSession::failed, this,
        [this, session](const QString &text) { showFailure(session, text); }, Qt::QueuedConnection);
    // Queued as the failure's box is: the timers tick on while it waits.
    connect(
        session, &AlarmSession::missed, this,
        [this, session](const QDateTime &ringAt) { showMissed(session, ringAt); },
        Qt::QueuedConnection);
    connect(session, &AlarmSession::firing, this, [this, session] {
        if (session != m_session) {
            showSession(session, true);
        }
    });
    connect(session, &AlarmSession::snoozeStarted, this,
            [this, session] { m_snoozeShown.insert(session); });
    for (const auto change :
         {&AlarmSession::playerStarted, &AlarmSession::snoozeStarted, &AlarmSession::snoozeStopped,
          &AlarmSession::rang, &AlarmSession::keptChanged}) {
        connect(session, change, this, &TKorvel::alarmStateChanged);
    }
    connect(session, &AlarmSession::armed, this, &TKorvel::alarmStateChanged);
    connect(session, &AlarmSession::disarmed, this, &TKorvel::alarmStateChanged);
    connect(session, &AlarmSession::songEnded, this, &TKorvel::alarmStateChanged);
    AlarmNotices *notices = noticesOf(session);
    connect(notices, &AlarmNotices::windowWanted, this,
            [this, session](const QString &activationToken) {
                if (session != m_session) {
                    showSession(session);
                }
                bringToFront(activationToken);
            });
    connect(notices, &AlarmNotices::snoozeStopWanted, this, [this, session] {
        guarded([this, session] {
            if (session != m_session) {
                showSession(session);
            }
            StopSnoozeClick();
        });
    });
}

AlarmNotices *TKorvel::noticesOf(AlarmSession *session)
{
    if (m_book) {
        if (AlarmNotices *notices = m_book->notices(m_book->numberOf(session))) {
            return notices;
        }
    }
    std::unique_ptr<AlarmNotices> &notices = m_ownNotices[session];
    if (!notices) {
        notices = std::make_unique<AlarmNotices>(*session, m_services.notifier);
    }
    return notices.get();
}

// The next to ring; with none on, the first, but not `leaving`.
AlarmSession *TKorvel::defaultSession(int leaving) const
{
    std::optional<Alarm> next = m_book->nextToRing();
    QList<Alarm> others = m_book->alarms();
    if (next && next->number == leaving) {
        others.removeIf([leaving](const Alarm &alarm) { return alarm.number == leaving; });
        next = nextToRing(others);
    }
    if (next) {
        return m_book->session(next->number);
    }
    for (const Alarm &alarm : std::as_const(others)) {
        if (alarm.number != leaving) {
            return m_book->session(alarm.number);
        }
    }
    return nullptr;
}

bool TKorvel::showAlarm(int number)
{
    AlarmSession *session = m_book ? m_book->session(number) : nullptr;
    if (!session) {
        return false;
    }
    if (session != m_session) {
        showSession(session);
    }
    return true;
}

// The shown alarm's session is about to go: another takes its place.
void TKorvel::alarmRemoving(int number)
{
    if (AlarmSession *other = defaultSession(number); other && number == m_shownNumber) {
        showSession(other);
    }
}

// A new session may come at a gone one's address.
void TKorvel::forgetSession(const AlarmSession *session)
{
    m_snoozeShown.erase(session);
    m_ringsShown.erase(session);
    m_ownNotices.erase(session);
}

void TKorvel::showSession(AlarmSession *session, bool ringing)
{
    // At construction the session is shown by FormCreate.
    const bool switching = session != m_session;
    RingShown ring;
    if (switching) {
        m_session->setArmingPrompt({});
        m_ringsShown[m_session] = RingShown{m_rang, m_songLine};
        for (const QMetaObject::Connection &link : std::as_const(m_links)) {
            disconnect(link);
        }
        m_links.clear();
        if (const auto saved = m_ringsShown.find(session); saved != m_ringsShown.end()) {
            ring = saved->second;
            m_ringsShown.erase(saved);
        }
    }
    m_session = session;
    m_shownNumber = m_book ? m_book->numberOf(session) : 0;
    if (switching) {
        // A cancelled song dialog keeps this alarm's song, not the last one's.
        OpenDialog1.setFileName(m_session->song());
        showKeptFields();
        TimerShow->clear();
        TimeBar->setValue(0);
        if (m_session->isArmed()) {
            showArmed(m_session->armedTime());
            // Not at its ring, where the count is over and the next is not set yet.
            if (const auto left = m_session->currentCountdown(); left && !ringing) {
                showCountdown(*left);
            }
        } else {
            showDisarmed(ring.rang.has_value());
            m_rang = ring.rang;
            m_songLine = ring.songLine;
        }
        if (m_rang && (*m_rang == SongState::Starting || *m_rang == SongState::Playing)
            && !m_session->songPlaying()) {
            m_rang = SongState::Ended;
        }
        showSongPlaying(m_session->songPlaying());
        const bool snoozeShown = m_snoozeShown.contains(m_session);
        StopSnooze->setVisible(snoozeShown);
        IsSnooze->setEnabled(!snoozeShown);
        if (m_rang && !m_session->isArmed()) {
            TimerShow->show();
            Button1->setEnabled(false);
        }
    }
    connectSession();
    showSnoozeCaption();
    showAnyArmed();
    emit shownChanged();
}

void TKorvel::connectSession()
{
    AlarmSession *session = m_session;
    m_links << connect(session, &AlarmSession::clockTicked, this, &TKorvel::Timer1Timer);
    m_links << connect(Edit2, &QLineEdit::textChanged, session, &AlarmSession::setWakeTime);
    m_links << connect(session, &AlarmSession::armed, this, &TKorvel::showArmed);
    m_links << connect(session, &AlarmSession::disarmed, this, &TKorvel::showDisarmed);
    m_links << connect(session, &AlarmSession::countdown, this, &TKorvel::showCountdown);
    session->setArmingPrompt([this](const ArmingNotice &notice) { showArmingNotice(notice); });
    m_links << connect(session, &AlarmSession::snoozeStarted, this, [this] {
        StopSnooze->show();
        IsSnooze->setEnabled(false);
    });
    m_links << connect(session, &AlarmSession::wakeNoticeChanged, this, &TKorvel::showWakeNotice);
    m_links << connect(session, &AlarmSession::songChanged, this, &TKorvel::showSongLine);
    // The time typed so far is kept once the user leaves the box, not at each key.
    m_links << connect(Edit2, &QLineEdit::editingFinished, session, &AlarmSession::keepSettled);
    showWakeNotice(session->currentWakeNotice());
    m_links << connect(session, &AlarmSession::playerStarted, this, [this] {
        showSongPlaying(true);
        if (m_rang) {
            showSong(SongState::Playing);
        }
    });
    m_links << connect(session, &AlarmSession::songEnded, this, [this](bool stopped) {
        showSongPlaying(false);
        if (m_rang) {
            showSong(stopped ? SongState::Stopped : SongState::Ended);
        }
    });
    // Said rather than a greyed-out button: the user stops that player in its own window.
    m_links << connect(
        session, &AlarmSession::songCannotStop, this,
        [this](const QString &text) { m_services.messages.tellMessage(text); },
        Qt::QueuedConnection);
    m_links << connect(session, &AlarmSession::rang, this, &TKorvel::showRang);
    m_links << connect(session, &AlarmSession::nextRoundChanged, this, &TKorvel::showNextRound);
    m_links << connect(session, &AlarmSession::failureEnded, this, &TKorvel::forgetRing);
    m_links << connect(session, &AlarmSession::keptChanged, this, &TKorvel::showSnoozeCaption);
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

    Label1 = makeLabel(client, {20, 48}, tr("Current Time:"));
    Label2 = makeLabel(client, {10, 76}, tr("Wake up Time:"));
    Days1 = new QLabel(client);
    // Beside the wake-up box, three lines high: room for six short day names.
    Days1->setGeometry(168, 58, 60, 48);
    Days1->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    Label3 = new QLabel(tr("The Wake up Song"), client);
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

    Button1 = makeButton(client, {20, 192, 89, 25}, tr("Load MP3..."));
    Button2 = makeButton(client, {120, 192, 91, 25}, tr(startCaption));
    Button3 = makeButton(client, {20, 224, 89, 25}, tr("Set Player Path"));
    Button4 = makeButton(client, {120, 224, 91, 25}, //: The button that ends Korvel.
                         tr("Quit", "button"));

    IsSnooze = new QCheckBox(client);
    IsSnooze->setGeometry(24, 108, 213, 17);

    Button5 = makeButton(client, {154, 136, 41, 13}, //: The small button that plays the song now.
                         tr("TEST"));
    QFont small = font;
    small.setPixelSize(7);
    Button5->setFont(small);

    StopSnooze = makeButton(client, {20, 104, 201, 25}, tr("Stop The Snooze Mode"));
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
    // "Next round at 07:35" takes two lines.
    TimerShow->setWordWrap(true);
    fillWith(TimerShow, silver);
    setColour(TimerShow, QPalette::WindowText, countdownTextColour);
    TimerShow->hide();

    // Over the countdown's place: what the user wants most while the song plays is to stop it.
    StopSong = makeButton(client, TimerShow->geometry(), //: Short: the countdown's narrow place.
                          tr("St&op the Song", "button"));
    StopSong->hide();
    m_stopSongKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_stopSongKey->setEnabled(false);

    OnOff = new QFrame(client);
    OnOff->setGeometry(203, 137, 11, 11);
    OnOff->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    fillWith(OnOff, disarmedColour);
    mirrorFixedLayout(client);

    describeControls();

    connectHandler(Button1, &QPushButton::clicked, &TKorvel::Button1Click);
    connectHandler(Button2, &QPushButton::clicked, &TKorvel::Button2Click);
    connectHandler(Button3, &QPushButton::clicked, &TKorvel::Button3Click);
    connectHandler(Button4, &QPushButton::clicked, &TKorvel::Button4Click);
    connectHandler(Button5, &QPushButton::clicked, &TKorvel::Button5Click);
    connectHandler(StopSnooze, &QPushButton::clicked, &TKorvel::StopSnoozeClick);
    connectHandler(StopSong, &QPushButton::clicked, &TKorvel::StopSong1Click);
    connectHandler(m_stopSongKey, &QShortcut::activated, &TKorvel::StopSong1Click);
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
    TimeBar->setAccessibleName(
        //: The bar that fills while the alarm's time comes nearer.
        tr("Time left"));
    // A status bar is what a screen reader reads out on request; Qt would say "frame", which
    // on the accessibility bus means a window.
    setAccessibleRole(OnOff, QAccessible::StatusBar);
    OnOff->setAccessibleName(alarmOffName());
    m_indicatorName = alarmOffName();
    Button5->setAccessibleDescription(tr("Plays the song now"));
}

void TKorvel::createMenus()
{
    File1 = menuBar()->addMenu(tr("&File"));
    ChooseMP31 = File1->addAction(tr("&Load MP3..."));
    Start1 = File1->addAction(tr(startMenuCaption));
    Test1 = File1->addAction(tr("&Test Alarm"));
    if (m_book) {
        //: The File menu's item that opens the list of all alarms.
        AlarmList1 = File1->addAction(tr("&Alarms..."));
        AlarmList1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
        connectHandler(AlarmList1, &QAction::triggered, &TKorvel::AlarmList1Click);
    }
    StopSong1 = File1->addAction(tr("St&op the Song"));
    // Only a song that Korvel started can be stopped.
    StopSong1->setEnabled(false);
    Quit1 = File1->addAction(
        //: The File menu's item that ends Korvel.
        tr("&Quit", "menu item"));

    Mode1 = menuBar()->addMenu(
        //: The menu that chooses between a single ring and the snooze.
        tr("&Mode", "menu"));
    Snooze = Mode1->addAction(
        //: The Mode menu's item: the song rings again every five minutes until stopped.
        tr("S&nooze"));
    Snooze->setCheckable(true);
    Regular = Mode1->addAction(
        //: The Mode menu's item: the song rings once.
        tr("&Regular"));
    Regular->setCheckable(true);
    Regular->setChecked(true);

    Repeat1 = Mode1->addMenu(
        //: The menu of the days the alarm rings on.
        tr("Re&peat"));
    Once1 = Repeat1->addAction(
        //: Repeat: the alarm rings on one day only.
        tr("&Once"));
    EveryDay1 = Repeat1->addAction(
        //: Repeat: the alarm rings on all seven days.
        tr("&Every Day"));
    Weekdays1 = Repeat1->addAction(
        //: Repeat: the alarm rings on the region's working days.
        tr("&Weekdays"));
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

    Setup1 = menuBar()->addMenu(tr("&Setup"));
    SetPlayerPath1 = Setup1->addAction(tr("Set &Player Path..."));

    About1 = menuBar()->addAction(tr("&About"));

    PopupMenu1 = new QMenu(this);
    In1Hour1 = PopupMenu1->addAction(
        //: The wake-up box's menu: sets the wake-up time to an hour from now.
        tr("In 1 Hour"));
    In2Hours1 = PopupMenu1->addAction(
        //: The wake-up box's menu: sets the wake-up time to two hours from now.
        tr("In 2 Hours"));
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

void TKorvel::setTabOrder()
{
    for (QWidget *passive : std::initializer_list<QWidget *>{
             Image1, Label1, Label2, Label3, Days1, Panel1, Panel2, TimeBar, TimerShow, OnOff}) {
        passive->setFocusPolicy(Qt::NoFocus);
    }
    const QList<QWidget *> order{Edit2,   edit1,   StopSong, Button2, Button1,
                                 Button3, Button4, IsSnooze, Button5, StopSnooze};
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
    Timer1Timer(clockText(m_services.clock.timeText(m_services.clock.timeOfDay())));
    // What an earlier run kept, as the user left it.
    showKeptFields();
}

void TKorvel::showKeptFields()
{
    Edit2->setText(m_session->wakeTime());
    if (!m_session->song().isEmpty()) {
        edit1->setText(songTitle(m_session->song()));
    } else if (m_book) {
        edit1->clear();
    }
    IsSnooze->setChecked(m_session->snoozeMode());
    showRepeatDays();
}

void TKorvel::showFollowed()
{
    // A time being typed there, which the other left alone, keeps its cursor.
    const QString typed = Edit2->text();
    const int cursor = Edit2->cursorPosition();
    showKeptFields();
    if (Edit2->text() == typed) {
        Edit2->setCursorPosition(cursor);
    }
}

KeptAlarm TKorvel::showKept(const KeptAlarm &alarm)
{
    // The kept alarm of a Korvel of one alarm is a book's first.
    AlarmSession &kept = m_book ? *m_book->firstSession() : *m_session;
    if (kept.isArmed()) {
        kept.disarm();
    }
    kept.restore(alarm);
    if (&kept == m_session) {
        showKeptFields();
    }
    guarded([&kept] { kept.armKeptAlarm(); });
    return kept.kept();
}

void TKorvel::Quit1Click()
{
    if (m_book) {
        m_book->giveVolumesBack();
    } else {
        m_session->giveVolumesBack();
    }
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
    if (anyArmed() && !m_quitting) {
        event->ignore();
        showMinimized();
        emit keptRunning();
        return;
    }
    guarded([this] {
        if (m_book) {
            m_book->giveVolumesBack();
        } else {
            m_session->giveVolumesBack();
        }
    });
    QMainWindow::closeEvent(event);
}

QString TKorvel::aboutText(const QString &wakeText)
{
    //: The About box; %1 is Korvel's version. Keep the blanks before "Korvel" and the line ends.
    return tr("         Korvel\r\r"
              "Version %1\r"
              "An alarm clock that wakes you with a song of your own.\r"
              "Written by the Korvel developers.\r\r")
               .arg(QStringLiteral(KORVEL_VERSION))
           + wakeText;
}

void TKorvel::About1Click()
{
    // The program folder is every alarm's, whichever the window shows.
    m_services.messages.showMessage(
        aboutText(m_session->wakeAbout(m_services.programFolder.path())));
}

void TKorvel::Timer1Timer(const QString &clock)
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
void TKorvel::showFailure(AlarmSession *session, const QString &text)
{
    m_services.messages.tellError(text, [failing = QPointer<AlarmSession>(session)] {
        if (failing) {
            failing->failureClosed();
        }
    });
}

void TKorvel::setQuickTime(double offset)
{
    const double now = m_services.clock.timeOfDay();
    // With its AM or PM on a 12-hour clock: the time an hour from now, not that time twice a day.
    const QString timeText = m_services.clock.timeText(now + offset);
    const QString designator = designatorOf(timeText);
    Edit2->setText(designator.isEmpty() ? clockText(timeText)
                                        : clockText(timeText) + QLatin1Char(' ') + designator);
    m_session->keepSettled();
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
    m_session->setSong(OpenDialog1.fileName());
    edit1->setText(songTitle(m_session->song()));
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
    m_session->tryArm();
}

// What a start lacks: a warning box, and the song box asks for a song; a missing player opens
// the player path dialog.
void TKorvel::showArmingNotice(const ArmingNotice &notice)
{
    if (notice.kind == ArmingNotice::Kind::NoPlayer) {
        Button3Click();
        return;
    }
    m_services.messages.showMessage(notice.text);
    if (notice.kind == ArmingNotice::Kind::NoSong) {
        edit1->setText(tr("Choose MP3 to play!"));
    }
}

void TKorvel::showArmed(const QString &wakeTime)
{
    m_songLine.clear();
    // The countdown takes the ring time's place at its first tick.
    if (std::exchange(m_rang, std::nullopt)) {
        TimerShow->clear();
        showPanelSmall(false);
    }
    Button2->setText(tr(stopCaption));
    Start1->setText(tr(stopMenuCaption));
    showAnyArmed();
    Edit2->setText(wakeTime);
    showIndicatorText(alarmSetName(m_session->shownArmedTime(), m_session->repeatDays(), m_locale));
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
    Button2->setText(tr(startCaption));
    Start1->setText(tr(startMenuCaption));
    showAnyArmed();
    showIndicatorText(rang ? alarmRangName(m_session->shownArmedTime()) : alarmOffName());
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
    edit1->setText(songTitle(m_session->song()));
    showSong(SongState::Starting);
    if (!m_session->isArmed()) {
        TimerShow->show();
        // Covered by the time it rang, as by the countdown; the menu item still loads a song.
        Button1->setEnabled(false);
    }
    showNextRound();
}

void TKorvel::showSong(SongState state)
{
    m_rang = state;
    showIndicatorText(m_indicatorName);
}

void TKorvel::showSongPlaying(bool playing)
{
    StopSong1->setEnabled(playing);
    const bool hadFocus = StopSong->hasFocus();
    StopSong->setVisible(playing);
    m_stopSongKey->setEnabled(playing);
    // The focus stays in the window, on the button beside it.
    if (hadFocus && !playing) {
        Button2->setFocus();
    }
    showNextRound();
}

// Two lines need a smaller font in the panel's height.
void TKorvel::showPanelSmall(bool small)
{
    QFont font = TimerShow->font();
    font.setPixelSize(small ? 9 : windowFont().pixelSize());
    TimerShow->setFont(font);
}

QString TKorvel::nextRoundLine() const
{
    const QString at = m_session->shownRoundTime();
    return at.isEmpty() ? QString() : nextRoundText(at);
}

// While rounds are to come: in the place that said when it rang, once the song is over; and to
// a screen reader on the button and the panel, and in the indicator's tooltip.
void TKorvel::showNextRound()
{
    const QString line = nextRoundLine();
    StopSong->setAccessibleDescription(line);
    StopSong->setToolTip(line);
    StopSnooze->setAccessibleDescription(line);
    if (m_rang && !m_session->isArmed()) {
        const QString rang = rangText(m_session->shownArmedTime(), SongState::Starting);
        // Named before the text changes: a label without a name of its own says every new text.
        setSpokenName(TimerShow, line.isEmpty() ? rang : rang + QLatin1Char('\n') + line);
        showPanelSmall(!line.isEmpty());
        //: The countdown panel after the ring; %1 is the wake-up time.
        TimerShow->setText(line.isEmpty() ? tr("Rang %1").arg(m_session->shownArmedTime()) : line);
    } else if (TimerShow->accessibleDescription() != line) {
        TimerShow->setAccessibleDescription(line);
    }
    showIndicatorText(m_indicatorName);
}

void TKorvel::forgetRing()
{
    if (!m_rang) {
        return;
    }
    m_rang.reset();
    if (!m_session->isArmed()) {
        TimerShow->hide();
        Button1->setEnabled(true);
    }
    showIndicatorText(m_indicatorName);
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
    showIndicatorText(m_indicatorName);
}

// The indicator's name, and its tooltip: the name's news, or since the ring its time and the
// song's state, the next ring's date, and whether the computer wakes for it. Of several alarms
// the name is the shown one's, or while it is off the next to ring's, and the next ring says
// which alarm it is.
void TKorvel::showIndicatorText(const QString &name)
{
    m_indicatorName = name;
    const std::optional<Alarm> next = m_book ? m_book->nextToRing() : std::nullopt;
    const AlarmSession *nextSession = next ? m_book->session(next->number) : nullptr;
    QString said = name;
    if (nextSession && nextSession != m_session && name == alarmOffName()) {
        said = alarmSetName(nextSession->shownArmedTime(), nextSession->repeatDays(), m_locale);
    }
    setSpokenName(OnOff, said);
    QStringList lines;
    if (m_rang) {
        // What the sound server tells of the song is surer than the player's process.
        lines << (m_songLine.isEmpty()
                      ? rangText(m_session->shownArmedTime(), *m_rang)
                      : rangText(m_session->shownArmedTime(), SongState::Starting));
    } else if (said != alarmOffName()) {
        lines << said;
    }
    if (!m_songLine.isEmpty()) {
        lines << m_songLine;
    }
    if (const QString round = nextRoundLine(); !round.isEmpty()) {
        lines << round;
    }
    QString ringLine;
    if (m_book) {
        ringLine = nextAlarmText(*m_book, m_locale);
    } else if (const QDateTime ring = m_session->nextRing(); ring.isValid()) {
        ringLine = nextRingText(ring, m_locale);
    }
    if (!ringLine.isEmpty()) {
        lines << ringLine;
    }
    if (OnOff->accessibleDescription() != ringLine) {
        OnOff->setAccessibleDescription(ringLine);
    }
    lines << m_wakeNotice;
    const QString tip = lines.join(QLatin1Char('\n'));
    if (OnOff->toolTip() != tip) {
        OnOff->setToolTip(tip);
    }
}

void TKorvel::showMissed(AlarmSession *session, const QDateTime &ringAt)
{
    if (session == m_session) {
        showIndicatorText(alarmMissedName(m_session->shownArmedTime()));
    }
    const QString text = missedText(ringAt, m_locale);
    // The book's own notifications tell of their alarm's miss themselves.
    if (const auto own = m_ownNotices.find(session); own != m_ownNotices.end()) {
        own->second->missed(text);
    }
    // Among several alarms the box names the one missed, in the notification's own words.
    const QString label = session ? session->label() : QString();
    m_services.messages.tellMessage(
        label.isEmpty() ? text
                        : QCoreApplication::translate("AlarmNotices", "Alarm missed: %1").arg(label)
                              + QStringLiteral("\n\n") + text);
}

void TKorvel::RepeatClick(const RepeatDays &days)
{
    m_session->setRepeatDays(days);
    showRepeatDays();
}

void TKorvel::RepeatDayClick(Qt::DayOfWeek day)
{
    RepeatDays days = m_session->repeatDays();
    if (!days.erase(day)) {
        days.insert(day);
    }
    RepeatClick(days);
}

namespace {

// The text broken where its language allows a line to end, into lines as wide as the label. A
// label's own word wrap would choose its lines by its own measure, not the label's width.
QString linesThatFit(const QString &text, const QLabel *label)
{
    const QFontMetrics metrics = label->fontMetrics();
    QStringList lines;
    QString line;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype start = 0;
    while (breaks.toNextBoundary() != -1) {
        const QString piece = text.mid(start, breaks.position() - start);
        start = breaks.position();
        if (!line.isEmpty()
            && metrics.horizontalAdvance((line + piece).trimmed()) > label->width()) {
            lines << line.trimmed();
            line.clear();
        }
        line += piece;
    }
    if (!line.isEmpty()) {
        lines << line.trimmed();
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Qt flips a checkable item before it reports the click: every mark is set from the days.
void TKorvel::showRepeatDays()
{
    const RepeatDays &days = m_session->repeatDays();
    Once1->setChecked(days.empty());
    EveryDay1->setChecked(days.size() == 7);
    Weekdays1->setChecked(!days.empty() && days == weekdaysOf(m_locale));
    for (QAction *item : std::as_const(RepeatDays1)) {
        item->setChecked(days.contains(Qt::DayOfWeek(item->data().toInt())));
    }
    // The region's short day names, and its narrow ones where those need more lines than fit.
    Days1->setText(linesThatFit(repeatDaysText(days, m_locale), Days1));
    if (Days1->sizeHint().height() > Days1->height()) {
        Days1->setText(linesThatFit(repeatDaysText(days, m_locale, QLocale::NarrowFormat), Days1));
    }
    // An alarm that rings once has no line here, and no empty label for a screen reader.
    Days1->setVisible(!Days1->text().isEmpty());
}

void TKorvel::showSongLine(const QString &line)
{
    m_songLine = line;
    showIndicatorText(m_indicatorName);
}

void TKorvel::setIndicator(const QColor &colour)
{
    setColour(OnOff, QPalette::Window, colour);
}

bool TKorvel::anyArmed() const
{
    if (!m_book) {
        return m_session->isArmed();
    }
    const QList<Alarm> alarms = m_book->alarms();
    return std::any_of(alarms.cbegin(), alarms.cend(), [this](const Alarm &alarm) {
        const AlarmSession *session = m_book->session(alarm.number);
        return session && session->isArmed();
    });
}

bool TKorvel::anyAlarmBusy() const
{
    const auto busy = [](const AlarmSession &session) {
        return session.isArmed() || session.songPlaying()
               || (session.snoozeMode() && session.state().SnoozeRunning);
    };
    if (!m_book) {
        return busy(*m_session);
    }
    const QList<Alarm> alarms = m_book->alarms();
    return std::any_of(alarms.cbegin(), alarms.cend(), [this, &busy](const Alarm &alarm) {
        const AlarmSession *session = m_book->session(alarm.number);
        return session && busy(*session);
    });
}

// The indicator is on while any alarm is.
void TKorvel::showAnyArmed()
{
    setIndicator(anyArmed() ? armedColour : disarmedColour);
    showIndicatorText(m_indicatorName);
}

void TKorvel::showSnoozeCaption()
{
    //: The snooze check box; %1 is the minutes between the rounds (5 unless the alarm has its own).
    const QString caption =
        tr("Snooze Mode (Repeat every %1 min.)").arg(m_session->snoozeMinutes());
    if (IsSnooze->text() != caption) {
        IsSnooze->setText(caption);
    }
}

void TKorvel::AlarmList1Click()
{
    if (!m_book) {
        return;
    }
    if (!m_list) {
        m_list = new AlarmList(*m_book, m_services.messages, this);
        connect(m_list, &AlarmList::changeWanted, this, [this](int number) {
            if (showAlarm(number)) {
                bringToFront();
                Edit2->setFocus();
            }
        });
        // Also when a ring or a notification turns the window to its alarm.
        connect(this, &TKorvel::shownChanged, m_list, [this] { m_list->follow(m_shownNumber); });
    }
    m_list->showFor(m_shownNumber);
}

void TKorvel::Start1Click()
{
    Button2Click();
}

void TKorvel::Button3Click()
{
    if (!m_playerPathDialog && m_makePlayerPathDialog) {
        m_playerPathDialog = &m_makePlayerPathDialog();
    }
    if (m_playerPathDialog) {
        m_services.modal.showModal(*m_playerPathDialog);
    }
}

void TKorvel::SetPlayerPath1Click()
{
    Button3Click();
}

void TKorvel::Button4Click()
{
    // The box does not hold the trigger: an alarm due meanwhile rings.
    if (m_session->isArmed()) {
        tellAlarmStaysSet(m_services.messages, m_services.programFolder.userFolder(),
                          m_session->shownArmedTime());
    }
    m_session->setFullVolume();
    quit();
}

void TKorvel::Button5Click()
{
    m_session->playSong();
}

void TKorvel::Test1Click()
{
    Button5Click();
}

void TKorvel::StopSong1Click()
{
    m_session->stopSong();
}

void TKorvel::StopSnoozeClick()
{
    StopSnooze->hide();
    IsSnooze->setEnabled(true);
    m_session->stopSnooze();
    IsSnooze->setChecked(false);
}

void TKorvel::IsSnoozeClick()
{
    m_session->setSnoozeMode(IsSnooze->isChecked());
    Snooze->setChecked(m_session->snoozeMode());
    Regular->setChecked(!m_session->snoozeMode());
}

void TKorvel::SnoozeClick()
{
    if (!m_session->snoozeMode()) {
        IsSnooze->setChecked(true);
        Regular->setChecked(false);
        Snooze->setChecked(true);
    }
}

void TKorvel::RegularClick()
{
    if (m_session->snoozeMode()) {
        IsSnooze->setChecked(false);
        Regular->setChecked(true);
        Snooze->setChecked(false);
    }
}
