#include "fakes/fakes.h"
#include "fakes/testfiles.h"

#include "alarm/arming.h"
#include "alarm/fade.h"
#include "alarm/keptalarm.h"
#include "alarm/songtitle.h"
#include "alarm/volumestate.h"
#include "alarm/waketimer.h"
#include "alarm/wakeup.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "app/menubarstyle.h"
#include "platform/secondticker.h"
#include "settings/playerpathfile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <memory>

namespace {

enum class Ending { None, StopButton, QuitMenu, CloseBox, QuitButton };

const QString startMessage = QStringLiteral("       WARNING!!!\r\rNO MP3 WAS CHOSEN");
const QString timeMessage = QStringLiteral("       WARNING!!!\r\rNO TIME WAS SET");

QColor fillOf(QWidget *widget)
{
    return widget->palette().color(QPalette::Window);
}

} // namespace

Q_DECLARE_METATYPE(Ending)

class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUpState();
    void windowIsFixed();
    void menuBarStyleKeepsTheOverflowArrow_data();
    void menuBarStyleKeepsTheOverflowArrow();
    void controlGeometry_data();
    void controlGeometry();
    void captionsFit();
    void tabOrderStartsInWakeTime();
    void menus_data();
    void menus();
    void timersArePrecise();
    void clockStageEverySecond();
    void quickSettings_data();
    void quickSettings();
    void aboutBox();
    void handlerExceptionReachesErrorBox();
    void creationErrorSkipsRestOfCreation();

    void startWarnings_data();
    void startWarnings();
    void refusedWhenItCannotRing_data();
    void refusedWhenItCannotRing();
    void ringChecksOnlyWhenArming();
    void failedPlaybackShowsErrorAndSounds_data();
    void failedPlaybackShowsErrorAndSounds();
    void oneErrorBoxAtATime();
    void replayLeavesRunningPlayerAlone();
    void playerEndAfterWindowIsHarmless();
    void armingPadsAndDisarms();
    void startItemSaysWhatTheButtonSays_data();
    void startItemSaysWhatTheButtonSays();
    void stopSongInTheWindow_data();
    void stopSongInTheWindow();
    void nextRoundInThePanel();
    void firstTickMutesAndCountsDown_data();
    void firstTickMutesAndCountsDown();
    void negativeTotalKeepsBarValid();
    void triggerFiresOnceAtWakeMinute();
    void triggerComparesFirstFiveCharacters();
    void designatorRingsInItsHalf_data();
    void designatorRingsInItsHalf();
    void startDuringWakeMinuteFiresNextTick();
    void triggerHeldWhileStartStopWaits();
    void stopWithEmptyPlayerOpensDialogOnce();
    void playerPathDialogMadeWhenAskedFor_data();
    void playerPathDialogMadeWhenAskedFor();
    void noBoxHoldsTheRing_data();
    void noBoxHoldsTheRing();

    void fadeAfterTrigger();
    void startEndsARunningFade();
    void quitButtonRestoresFullVolume();
    void quitMenuLeavesVolume();
    void userVolumesComeBack_data();
    void userVolumesComeBack();
    void quitButtonSaysTheAlarmStaysSet_data();
    void quitButtonSaysTheAlarmStaysSet();
    void sleepHeldWhileArmed_data();
    void sleepHeldWhileArmed();
    void sleepHeldAnewAtEachArming();
    void snoozeCycle();
    void modeMenuFollowsBox();
    void testWithoutSong();

    void songChoice();
    void songBoxClickAndTabOpenDialog();
    void songMenuWorksWhileArmed();

    void stopTheSong();
    void afterTheRing_data();
    void afterTheRing();
    void notificationActions();

private:
    void makeWindow();
    void ring(bool snooze, bool playerFails = false);
    void chooseSong(const QString &fileName);
    QString songFile(const QString &name);
    void arm(const QString &wakeTime);

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_song; // the song arm() chooses
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<AlarmSession> m_session;
    std::unique_ptr<TKorvel> m_window;
    std::unique_ptr<TForm2> m_dialog;
};

void tst_MainWindow::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_fakes = std::make_unique<FakeServices>();
    m_fakes->folder.folder = m_folder->path() + QLatin1Char('/');
    m_fakes->clock.set(7, 10, 15);
    makeWindow();
}

void tst_MainWindow::makeWindow()
{
    m_dialog.reset();
    m_window.reset();
    // One session at a time: the launcher tells of its players' ends to one.
    m_session.reset();
    m_session = std::make_unique<AlarmSession>(m_fakes->alarmServices());
    readPlayerPathAtStart(*m_session, *m_fakes);
    m_window = std::make_unique<TKorvel>(m_fakes->services(), *m_session);
    m_dialog = std::make_unique<TForm2>(m_fakes->services(), *m_session);
    m_window->setPlayerPathDialog(m_dialog.get());
}

void tst_MainWindow::cleanup()
{
    m_dialog.reset();
    m_window.reset();
    m_session.reset();
    m_fakes.reset();
    m_folder.reset();
}

void tst_MainWindow::chooseSong(const QString &fileName)
{
    m_fakes->fileDialogs.answers << fileName;
    m_window->Button1Click();
}

// A song that can be read, in the test's own folder.
QString tst_MainWindow::songFile(const QString &name)
{
    return readableSong(*m_folder, name);
}

void tst_MainWindow::arm(const QString &wakeTime)
{
    m_song = songFile(QStringLiteral("Morning Song.mp3"));
    QVERIFY(!m_song.isEmpty());
    chooseSong(m_song);
    m_session->setPlayerPath(QStringLiteral("/usr/bin/player"));
    m_window->Edit2->setText(wakeTime);
    m_window->Button2->click();
    QCOMPARE(m_window->Button2->text(), QStringLiteral("Stop Alarm"));
}

// Armed for 07:30, then the clock reaches it; the player plays on.
void tst_MainWindow::ring(bool snooze, bool playerFails)
{
    m_fakes->launcher.playersKeepRunning = true;
    m_window->IsSnooze->setChecked(snooze);
    arm(QStringLiteral("7:30"));
    if (playerFails) {
        m_fakes->launcher.reasons.insert(m_session->state().PlayerPath, QStringLiteral("Gone"));
    }
    m_fakes->clock.set(7, 30, 0);
    m_fakes->clockTicker.tick();
    QCOMPARE(m_window->Button2->text(), QStringLiteral("Start Alarm"));
}

void tst_MainWindow::startUpState()
{
    TKorvel &w = *m_window;
    QCOMPARE(w.windowTitle(), QStringLiteral("Korvel"));
    QCOMPARE(w.Edit2->text(), QString());
    QCOMPARE(w.focusWidget(), w.Edit2);
    QCOMPARE(w.edit1->text(), QString());
    QVERIFY(w.edit1->isReadOnly());
    QCOMPARE(fillOf(w.OnOff), QColor(255, 0, 0));
    QCOMPARE(w.Button2->text(), QStringLiteral("Start Alarm"));
    QVERIFY(w.Regular->isChecked());
    QVERIFY(!w.Snooze->isChecked());
    QVERIFY(!w.IsSnooze->isChecked());
    QVERIFY(w.TimeBar->isHidden());
    QVERIFY(w.TimerShow->isHidden());
    QVERIFY(w.StopSnooze->isHidden());
    QCOMPARE(w.TimeBar->minimum(), 0);
    QCOMPARE(w.TimeBar->maximum(), 100);
    QCOMPARE(w.Panel1->text(), QStringLiteral("07:10"));
    QCOMPARE(m_session->state().PlayerPath, QString());
    QCOMPARE(m_session->state().ProgramFolder, m_fakes->folder.folder);
    QCOMPARE(m_session->state().SnoozeTicks, 0);
    QVERIFY(!m_session->state().SnoozeRunning);
    QVERIFY(!m_session->fade().FadeActive);
    QVERIFY(m_fakes->messages.messages.isEmpty());
    QVERIFY(m_fakes->messages.errors.isEmpty());
}

void tst_MainWindow::menuBarStyleKeepsTheOverflowArrow_data()
{
    QTest::addColumn<Qt::LayoutDirection>("application");
    QTest::addColumn<bool>("withOption");
    QTest::addColumn<Qt::LayoutDirection>("option");
    QTest::newRow("left to right") << Qt::LeftToRight << false << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft << false << Qt::LeftToRight;
    QTest::newRow("option right to left") << Qt::LeftToRight << true << Qt::RightToLeft;
    QTest::newRow("option left to right") << Qt::RightToLeft << true << Qt::LeftToRight;
}

// The style reads the overflow arrow itself; it must be the very arrow Fusion would give.
void tst_MainWindow::menuBarStyleKeepsTheOverflowArrow()
{
    QFETCH(Qt::LayoutDirection, application);
    QFETCH(bool, withOption);
    QFETCH(Qt::LayoutDirection, option);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(fusion);
    MenuBarStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOption styleOption;
    styleOption.direction = option;
    const QStyleOption *given = withOption ? &styleOption : nullptr;
    QGuiApplication::setLayoutDirection(application);
    const QIcon ours = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, given);
    const QIcon theirs = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, given);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);

    QVERIFY(!ours.isNull());
    QCOMPARE(ours.availableSizes(), theirs.availableSizes());
    for (const QSize &size : theirs.availableSizes()) {
        QCOMPARE(ours.pixmap(size).toImage(), theirs.pixmap(size).toImage());
    }
    // Every other icon is the base style's own.
    QCOMPARE(style.standardIcon(QStyle::SP_MessageBoxWarning).availableSizes(),
             fusion->standardIcon(QStyle::SP_MessageBoxWarning).availableSizes());
}

void tst_MainWindow::windowIsFixed()
{
    TKorvel &w = *m_window;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.centralWidget()->size(), QSize(230, 268));
    QCOMPARE(w.centralWidget()->y(), w.menuBar()->height());
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QCOMPARE(w.size(), QSize(230, 268 + w.menuBar()->height()));
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(w.pos(), QPoint(229, 110));
    QCOMPARE(fillOf(w.centralWidget()), QColor(162, 211, 225));
    QCOMPARE(w.centralWidget()->font().pixelSize(), 11);
}

void tst_MainWindow::controlGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QColor>("colour");

    const QColor none;
    QTest::newRow("Image1") << "Image1" << QRect(4, 0, 225, 109) << none;
    QTest::newRow("Panel2") << "Panel2" << QRect(12, 184, 205, 73) << QColor(60, 133, 187);
    QTest::newRow("Panel1") << "Panel1" << QRect(88, 44, 77, 21) << QColor(149, 180, 210);
    QTest::newRow("edit1") << "edit1" << QRect(12, 152, 205, 21) << QColor(85, 151, 223);
    QTest::newRow("Edit2") << "Edit2" << QRect(88, 72, 77, 21) << QColor(149, 180, 210);
    QTest::newRow("Button1") << "Button1" << QRect(20, 192, 89, 25) << none;
    QTest::newRow("Button2") << "Button2" << QRect(120, 192, 91, 25) << none;
    QTest::newRow("Button3") << "Button3" << QRect(20, 224, 89, 25) << none;
    QTest::newRow("Button4") << "Button4" << QRect(120, 224, 91, 25) << none;
    QTest::newRow("IsSnooze") << "IsSnooze" << QRect(24, 108, 213, 17) << none;
    QTest::newRow("Button5") << "Button5" << QRect(154, 136, 41, 13) << none;
    QTest::newRow("StopSnooze") << "StopSnooze" << QRect(20, 104, 201, 25) << none;
    QTest::newRow("TimeBar") << "TimeBar" << QRect(12, 152, 205, 21) << none;
    QTest::newRow("TimerShow") << "TimerShow" << QRect(20, 192, 89, 25) << QColor(192, 192, 192);
    QTest::newRow("OnOff") << "OnOff" << QRect(203, 137, 11, 11) << QColor(255, 0, 0);
}

void tst_MainWindow::controlGeometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QColor, colour);

    TKorvel &w = *m_window;
    const QMap<QString, QWidget *> controls{
        {"Image1", w.Image1},     {"Panel2", w.Panel2},       {"Panel1", w.Panel1},
        {"edit1", w.edit1},       {"Edit2", w.Edit2},         {"Button1", w.Button1},
        {"Button2", w.Button2},   {"Button3", w.Button3},     {"Button4", w.Button4},
        {"IsSnooze", w.IsSnooze}, {"Button5", w.Button5},     {"StopSnooze", w.StopSnooze},
        {"TimeBar", w.TimeBar},   {"TimerShow", w.TimerShow}, {"OnOff", w.OnOff}};
    QWidget *control = controls.value(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    if (colour.isValid()) {
        const QPalette::ColorRole role =
            qobject_cast<QLineEdit *>(control) ? QPalette::Base : QPalette::Window;
        QCOMPARE(control->palette().color(role), colour);
    }
}

// Later controls lie on top, so the countdown covers the load button and the bar the song box.
void tst_MainWindow::captionsFit()
{
    TKorvel &w = *m_window;
    for (QLabel *label : {w.Label1, w.Label2, w.Label3}) {
        QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                 qPrintable(label->text()));
    }
    QCOMPARE(w.Label1->pos(), QPoint(20, 48));
    QCOMPARE(w.Label2->pos(), QPoint(10, 76));
    QCOMPARE(w.Label3->pos(), QPoint(36, 134));
    QVERIFY(w.Label3->font().bold());
    QCOMPARE(w.Button5->font().pixelSize(), 7);
    const QObjectList children = w.centralWidget()->children();
    QVERIFY(children.indexOf(w.TimerShow) > children.indexOf(w.Button1));
    QVERIFY(children.indexOf(w.TimeBar) > children.indexOf(w.edit1));
    QVERIFY(children.indexOf(w.StopSnooze) > children.indexOf(w.IsSnooze));
    QVERIFY(children.indexOf(w.Panel1) > children.indexOf(w.Panel2));
}

void tst_MainWindow::tabOrderStartsInWakeTime()
{
    TKorvel &w = *m_window;
    const QList<QWidget *> expected{w.Edit2,   w.edit1,   w.StopSong, w.Button2, w.Button1,
                                    w.Button3, w.Button4, w.IsSnooze, w.Button5, w.StopSnooze};
    QList<QWidget *> order;
    QWidget *widget = w.Edit2;
    do {
        if (widget->focusPolicy() & Qt::TabFocus && expected.contains(widget)) {
            order << widget;
        }
        widget = widget->nextInFocusChain();
    } while (widget != w.Edit2);
    QCOMPARE(order, expected);
}

void tst_MainWindow::menus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("File") << "&File"
                          << QStringList{"&Load MP3...", "&Start Alarm", "&Test Alarm",
                                         "St&op the Song", "&Quit"};
    QTest::newRow("Mode") << "&Mode" << QStringList{"S&nooze", "&Regular", "Re&peat"};
    QTest::newRow("Setup") << "&Setup" << QStringList{"Set &Player Path..."};
    QTest::newRow("About") << "&About" << QStringList{};
    QTest::newRow("wake-time context menu") << "" << QStringList{"In 1 Hour", "In 2 Hours"};
}

void tst_MainWindow::menus()
{
    QFETCH(QString, menu);
    QFETCH(QStringList, items);

    TKorvel &w = *m_window;
    QList<QAction *> actions;
    if (menu.isEmpty()) {
        QCOMPARE(w.Edit2->contextMenuPolicy(), Qt::CustomContextMenu);
        actions = w.PopupMenu1->actions();
    } else {
        QAction *top = nullptr;
        for (QAction *action : w.menuBar()->actions()) {
            if (action->text() == menu) {
                top = action;
            }
        }
        QVERIFY2(top, qPrintable(menu));
        // QVERIFY2 has returned where top is null, which the analyzer does not follow.
        // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
        QCOMPARE(top->menu() == nullptr, items.isEmpty());
        if (top->menu()) {
            actions = top->menu()->actions();
        }
    }
    QStringList captions;
    for (QAction *action : actions) {
        captions << action->text();
    }
    QCOMPARE(captions, items);
}

void tst_MainWindow::timersArePrecise()
{
    // The session beats on both from its start, with no window.
    QVERIFY(m_fakes->clockTicker.started());
    QVERIFY(m_fakes->fadeTicker.started());
    SecondTicker clock;
    SecondTicker fade;
    for (SecondTicker *ticker : {&clock, &fade}) {
        ticker->start([] {});
        QVERIFY(ticker->timer().isActive());
        QCOMPARE(ticker->timer().interval(), 1000);
        QCOMPARE(ticker->timer().timerType(), Qt::PreciseTimer);
    }
}

void tst_MainWindow::clockStageEverySecond()
{
    TKorvel &w = *m_window;
    m_fakes->clock.set(7, 10, 59);
    m_fakes->clockTicker.tick();
    QCOMPARE(w.Panel1->text(), QStringLiteral("07:10"));
    m_fakes->clock.advanceSeconds(1);
    m_fakes->clockTicker.tick();
    QCOMPARE(w.Panel1->text(), QStringLiteral("07:11"));

    m_fakes->clock.format = TimeFormat{true, false, "AM", "PM"};
    m_fakes->clock.set(19, 5, 33);
    m_fakes->clockTicker.tick();
    // A 12-hour clock tells the evening from the morning.
    QCOMPARE(w.Panel1->text(), QStringLiteral("7:05 PM"));

    // Beats of the event loop drive the same stage.
    m_fakes->clock.set(8, 0, 0);
    m_fakes->clockTicker.runEvery(10);
    QTRY_COMPARE(w.Panel1->text(), QStringLiteral("8:00 AM"));
}

void tst_MainWindow::quickSettings_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QTime>("now");
    QTest::addColumn<bool>("twoHours");
    QTest::addColumn<QString>("expected");

    QTest::newRow("1 hour at 10:59:50") << "C" << QTime(10, 59, 50) << false << "12:00";
    QTest::newRow("1 hour at 10:59:40") << "C" << QTime(10, 59, 40) << false << "11:59";
    QTest::newRow("2 hours at 23:30:00") << "C" << QTime(23, 30, 0) << true << "01:30";
    QTest::newRow("24 hours, de_DE") << "de_DE" << QTime(20, 12, 0) << false << "21:12";
    // The evening's time, typed with its designator, rings once and not also in the morning.
    QTest::newRow("12 hours, en_US") << "en_US" << QTime(20, 12, 0) << false << "09:12 PM";
    QTest::newRow("12 hours, en_US, past noon")
        << "en_US" << QTime(11, 30, 0) << true << "01:30 PM";
    QTest::newRow("12 hours, designator first, ko_KR")
        << "ko_KR" << QTime(20, 12, 0) << false << QString::fromUtf8("09:12 오후");
}

void tst_MainWindow::quickSettings()
{
    QFETCH(QString, region);
    QFETCH(QTime, now);
    QFETCH(bool, twoHours);
    QFETCH(QString, expected);

    m_fakes->clock.format = timeFormatFromLocale(QLocale(region));
    m_fakes->clock.set(now.hour(), now.minute(), now.second());
    (twoHours ? m_window->In2Hours1 : m_window->In1Hour1)->trigger();
    QCOMPARE(m_window->Edit2->text(), expected);
    // As typed: the alarm takes it.
    const ClockFace face =
        clockFaceOf(m_fakes->clock.timeText(0.25), m_fakes->clock.timeText(0.75));
    QCOMPARE(armedWakeTime(expected, face), std::optional<QString>(expected));
}

void tst_MainWindow::aboutBox()
{
    m_window->About1->trigger();
    QCOMPARE(m_fakes->messages.messages.size(), 1);
    const QString text = m_fakes->messages.messages.constFirst();
    QVERIFY2(text.startsWith(QStringLiteral("         Korvel\r\r")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("\rVersion " KORVEL_VERSION "\r")), qPrintable(text));
    QVERIFY(text.size() > 20);
}

void tst_MainWindow::handlerExceptionReachesErrorBox()
{
    TKorvel &w = *m_window;
    m_fakes->clock.failNextReadings(1);
    m_fakes->clock.set(9, 15, 0);
    m_fakes->clockTicker.runEvery(10);
    QTRY_COMPARE(m_fakes->messages.errors, QStringList{"The clock cannot be read."});
    // The program goes on: the next tick shows the time.
    QTRY_COMPARE(w.Panel1->text(), QStringLiteral("09:15"));
}

void tst_MainWindow::creationErrorSkipsRestOfCreation()
{
    QVERIFY(QDir(m_folder->path()).mkdir(playerPathFileName));
    FakeServices fakes;
    fakes.folder.folder = m_folder->path() + QLatin1Char('/');
    fakes.clock.set(6, 45, 0);
    AlarmSession session(alarmServices(fakes.services()));
    const ProgramState &state = session.state();
    readPlayerPathAtStart(session, fakes);
    TKorvel w(fakes.services(), session);
    TForm2 dialog(fakes.services(), session);
    // The file is read once, so the error is shown once.
    QCOMPARE(fakes.messages.errors, QStringList{"Is a directory."});
    QCOMPARE(w.Panel1->text(), QStringLiteral("06:45"));
    QCOMPARE(state.PlayerPath, QString());
}

void tst_MainWindow::startWarnings_data()
{
    QTest::addColumn<bool>("song");
    QTest::addColumn<bool>("player");
    QTest::addColumn<QString>("wakeTime");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("armed");

    const QString dialog = QStringLiteral("player path dialog");
    QTest::newRow("nothing given")
        << false << false << "" << QStringList{startMessage, dialog, timeMessage} << false;
    QTest::newRow("no song") << false << true << "07:30" << QStringList{startMessage} << false;
    QTest::newRow("no player") << true << false << "07:30" << QStringList{dialog} << false;
    QTest::newRow("no time") << true << true << "" << QStringList{timeMessage} << false;
    QTest::newRow("all given") << true << true << "07:30" << QStringList{} << true;
}

void tst_MainWindow::startWarnings()
{
    QFETCH(bool, song);
    QFETCH(bool, player);
    QFETCH(QString, wakeTime);
    QFETCH(QStringList, events);
    QFETCH(bool, armed);

    TKorvel &w = *m_window;
    if (song) {
        chooseSong(songFile(QStringLiteral("a.mp3")));
    }
    if (player) {
        m_session->setPlayerPath(QStringLiteral("/usr/bin/player"));
    }
    w.Edit2->setText(wakeTime);
    QStringList seen;
    m_fakes->messages.whileOpen = [&](const QString &text) { seen << text; };
    m_fakes->modal.script = [&](QDialog &) { seen << QStringLiteral("player path dialog"); };

    w.Button2->click();
    QCOMPARE(seen, events);
    QCOMPARE(w.Button2->text(),
             armed ? QStringLiteral("Stop Alarm") : QStringLiteral("Start Alarm"));
    QCOMPARE(!w.Edit2->isEnabled(), armed);
    QCOMPARE(m_session->state().CountdownReady, !armed);
    QCOMPARE(m_fakes->sleepInhibitor.held.has_value(), armed);
    if (!song) {
        QCOMPARE(w.edit1->text(), QStringLiteral("Choose MP3 to play!"));
    }
}

void tst_MainWindow::refusedWhenItCannotRing_data()
{
    QTest::addColumn<QString>("player");       // empty: the player path dialog gives it
    QTest::addColumn<QString>("playerReason"); // empty: the player can start
    QTest::addColumn<QString>("song");         // "readable", "missing", "folder" or "none chosen"
    QTest::addColumn<QString>("wakeTime");
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<QStringList>("events"); // %song stands for the song's file name
    QTest::addColumn<QString>("armedAs");    // empty: refused

    const QString player = QStringLiteral("/usr/bin/player");
    const QString missing = QStringLiteral("No such file or directory");
    const QString playerFails = playerWarning(player, missing);
    const QString songMissing = songWarning(QStringLiteral("%song"), missing);
    const auto never = [](const QString &entry, bool twelveHour) {
        return QStringLiteral("       WARNING!!!\r\rTHE CLOCK NEVER SHOWS ") + entry
               + QStringLiteral("\rType the time as the clock shows it, for example ")
               + (twelveHour ? QStringLiteral("7:30 AM.") : QStringLiteral("07:30."));
    };
    QTest::newRow("all can ring") << player << ""
                                  << "readable"
                                  << "07:30" << false << QStringList{} << "07:30";
    QTest::newRow("player cannot start")
        << player << missing << "readable"
        << "07:30" << false
        << QStringList{"       WARNING!!!\r\rTHE MP3 PLAYER CANNOT BE STARTED\r"
                       "/usr/bin/player: No such file or directory"}
        << "";
    QTest::newRow("song missing")
        << player << ""
        << "missing"
        << "07:30" << false
        << QStringList{"       WARNING!!!\r\rTHE MP3 FILE CANNOT BE READ\r"
                       "%song: No such file or directory"}
        << "";
    QTest::newRow("song is a folder")
        << player << ""
        << "folder"
        << "07:30" << false << QStringList{songWarning("%song", "Is a directory")} << "";
    QTest::newRow("no song chosen") << player << ""
                                    << "none chosen"
                                    << "07:30" << false << QStringList{songMissing} << "";
    QTest::newRow("12-hour clock never shows 19:30")
        << player << ""
        << "readable"
        << "19:30" << true << QStringList{never("19:30", true)} << "";
    QTest::newRow("24-hour clock shows 19:30") << player << ""
                                               << "readable"
                                               << "19:30" << false << QStringList{} << "19:30";
    QTest::newRow("12-hour clock shows 12:15") << player << ""
                                               << "readable"
                                               << "12:15" << true << QStringList{} << "12:15";
    QTest::newRow("12-hour clock shows 7:30 PM")
        << player << ""
        << "readable"
        << "7:30 PM" << true << QStringList{} << "07:30 PM";
    QTest::newRow("12-hour clock, other text after the time")
        << player << ""
        << "readable"
        << "7:30 later" << true << QStringList{never("7:30 later", true)} << "";
    QTest::newRow("24-hour clock has no PM")
        << player << ""
        << "readable"
        << "7:30 PM" << false << QStringList{never("7:30 PM", false)} << "";
    QTest::newRow("dot for colon") << player << ""
                                   << "readable"
                                   << "7.30" << false << QStringList{never("7.30", false)} << "";
    QTest::newRow("no colon") << player << ""
                              << "readable"
                              << "0730" << false << QStringList{never("0730", false)} << "";
    QTest::newRow("three digits") << player << ""
                                  << "readable"
                                  << "730" << false << QStringList{never("730", false)} << "";
    QTest::newRow("hour 24") << player << ""
                             << "readable"
                             << "24:00" << false << QStringList{never("24:00", false)} << "";
    QTest::newRow("a blank after the time is dropped")
        << player << ""
        << "readable"
        << "7:30 " << false << QStringList{} << "07:30";
    QTest::newRow("seconds after the time are kept")
        << player << ""
        << "readable"
        << "07:30:00" << false << QStringList{} << "07:30:00";
    QTest::newRow("all three, in order")
        << player << missing << "missing"
        << "7.30" << false << QStringList{playerFails, songMissing, never("7.30", false)} << "";
    QTest::newRow("the dialog comes first")
        << "" << missing << "readable"
        << "07:30" << false << QStringList{"player path dialog", playerFails} << "";
}

void tst_MainWindow::refusedWhenItCannotRing()
{
    QFETCH(QString, player);
    QFETCH(QString, playerReason);
    QFETCH(QString, song);
    QFETCH(QString, wakeTime);
    QFETCH(bool, twelveHour);
    QFETCH(QStringList, events);
    QFETCH(QString, armedAs);

    TKorvel &w = *m_window;
    if (twelveHour) {
        m_fakes->clock.format = TimeFormat{true, false, "AM", "PM"};
    }
    QString songPath;
    if (song == QStringLiteral("readable")) {
        songPath = songFile(QStringLiteral("a.mp3"));
    } else if (song == QStringLiteral("missing")) {
        songPath = m_folder->filePath(QStringLiteral("gone/a.mp3"));
    } else if (song == QStringLiteral("folder")) {
        songPath = m_folder->filePath(QStringLiteral("a.mp3"));
        QVERIFY(QDir().mkpath(songPath));
    }
    if (songPath.isEmpty()) {
        w.Button1->click(); // cancelled: the no-song name
    } else {
        chooseSong(songPath);
    }
    const QString playerPath = QStringLiteral("/usr/bin/player");
    if (!playerReason.isEmpty()) {
        m_fakes->launcher.reasons.insert(playerPath, playerReason);
    }
    m_session->setPlayerPath(player);
    w.Edit2->setText(wakeTime);
    QStringList seen;
    m_fakes->messages.whileOpen = [&](const QString &text) { seen << text; };
    m_fakes->modal.script = [&](QDialog &) {
        seen << QStringLiteral("player path dialog");
        m_session->setPlayerPath(playerPath);
    };
    m_fakes->volume.levels = {{0, 0xFFFFFFFF}, {1, 0xFFFFFFFF}};

    w.Button2->click();
    for (QString &event : events) {
        event.replace(QStringLiteral("%song"), m_session->state().SongPath);
    }
    QCOMPARE(seen, events);
    QCOMPARE(w.Button2->text(),
             armedAs.isEmpty() ? QStringLiteral("Start Alarm") : QStringLiteral("Stop Alarm"));
    QCOMPARE(w.Edit2->isEnabled(), armedAs.isEmpty());
    if (armedAs.isEmpty()) {
        QCOMPARE(fillOf(w.OnOff), QColor(255, 0, 0));
        QVERIFY(w.TimerShow->isHidden());
        QVERIFY(m_session->state().CountdownReady);
        QCOMPARE(w.Edit2->text(), wakeTime);
    } else {
        QCOMPARE(w.Edit2->text(), armedAs);
    }
    // A refused alarm leaves the devices and the desktop alone and starts nothing.
    QCOMPARE(m_fakes->sleepInhibitor.held.has_value(), !armedAs.isEmpty());
    QCOMPARE(m_fakes->sleepInhibitor.reasons.isEmpty(), armedAs.isEmpty());
    m_fakes->clockTicker.tick();
    QCOMPARE(m_fakes->volume.history.isEmpty(), armedAs.isEmpty());
    QVERIFY(m_fakes->volume.restores.isEmpty());
    QVERIFY(m_fakes->launcher.launches.isEmpty());
    QVERIFY(m_fakes->messages.errors.isEmpty());
}

// Stopping and the trigger's own click disarm whatever the files have become.
void tst_MainWindow::ringChecksOnlyWhenArming()
{
    TKorvel &w = *m_window;
    arm(QStringLiteral("07:30"));
    QCOMPARE(m_fakes->launcher.checked, QStringList{"/usr/bin/player"});
    QVERIFY(QFile::remove(m_song));
    m_fakes->launcher.reasons.insert(m_session->state().PlayerPath,
                                     QStringLiteral("Permission denied"));
    w.Button2->click();
    QCOMPARE(w.Button2->text(), QStringLiteral("Start Alarm"));
    QVERIFY(m_fakes->messages.messages.isEmpty());

    m_fakes->launcher.reasons.clear();
    arm(QStringLiteral("07:30"));
    QVERIFY(QFile::remove(m_song));
    m_fakes->launcher.reasons.insert(m_session->state().PlayerPath,
                                     QStringLiteral("Permission denied"));
    m_fakes->clock.set(7, 30, 0);
    m_fakes->clockTicker.tick();
    QCOMPARE(w.Button2->text(), QStringLiteral("Start Alarm"));
    QVERIFY(m_fakes->messages.messages.isEmpty());
    QCOMPARE(m_fakes->launcher.checked.size(), 2);
    // The song is looked at again when it is to play, and the player is not started without it.
    QCOMPARE(m_fakes->launcher.launches.size(), 0);
    QTRY_COMPARE(m_fakes->messages.errors,
                 QStringList{songError(m_song, QStringLiteral("No such file or directory"))});
}

// Which failure sounds the tone, with which text, is the session's (tst_alarmsession); here
// the box it asks for, and the tone that sounds while it is open.
void tst_MainWindow::failedPlaybackShowsErrorAndSounds_data()
{
    QTest::addColumn<QString>("playback"); // "trigger", "replay" (snooze) or "TEST"
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("error"); // empty: no box
    QTest::addColumn<bool>("tone");     // sounding while the box is open

    const QString cannotStart = "Cannot start /usr/bin/player: No such file or directory.";
    QTest::newRow("trigger: player cannot start") << "trigger"
                                                  << "launch" << cannotStart << true;
    QTest::newRow("trigger: song gone") << "trigger"
                                        << "song"
                                        << "Cannot read %1: No such file or directory." << true;
    QTest::newRow("replay: ended at once on a signal")
        << "replay"
        << "signal"
        << "/usr/bin/player ended at once on signal 11: Segmentation fault." << true;
    QTest::newRow("replay: ended at once with status 0") << "replay"
                                                         << "clean"
                                                         << "" << false;
    QTest::newRow("TEST: ended at once with status 1")
        << "TEST"
        << "status"
        << "/usr/bin/player ended at once with status 1." << false;
}

void tst_MainWindow::failedPlaybackShowsErrorAndSounds()
{
    QFETCH(QString, playback);
    QFETCH(QString, failure);
    QFETCH(QString, error);
    QFETCH(bool, tone);

    TKorvel &w = *m_window;
    if (playback == QLatin1String("replay")) {
        w.IsSnooze->click();
    }
    arm(QStringLiteral("07:30"));
    m_fakes->clockTicker.tick();
    bool toneInBox = false;
    m_fakes->messages.whileOpen = [&](const QString &) { toneInBox = m_fakes->alarmTone.playing; };
    const auto fail = [&] {
        if (failure == QLatin1String("launch")) {
            m_fakes->launcher.reasons.insert(m_session->state().PlayerPath,
                                             QStringLiteral("No such file or directory"));
        } else if (failure == QLatin1String("song")) {
            QVERIFY(QFile::remove(m_song));
        }
    };

    int launchesBefore = 0;
    if (playback == QLatin1String("trigger")) {
        fail();
        m_fakes->clock.set(7, 30, 0);
        m_fakes->clockTicker.tick();
        QCOMPARE(w.Button2->text(), QStringLiteral("Start Alarm"));
    } else if (playback == QLatin1String("replay")) {
        m_fakes->clock.set(7, 30, 0);
        m_fakes->clockTicker.tick();
        m_fakes->launcher.end(0, 0, 60000);
        launchesBefore = 1;
        fail();
        for (int tick = 0; tick < 300; ++tick) {
            m_fakes->fadeTicker.tick();
        }
        QCOMPARE(m_session->state().SnoozeTicks, 0);
    } else {
        fail();
        w.Button5->click();
    }
    // A song that cannot be read is not handed to the player at all.
    QCOMPARE(m_fakes->launcher.launches.size(),
             launchesBefore + (failure == QLatin1String("song") ? 0 : 1));
    m_fakes->launcher.endAs(failure);
    // The box waits for the event loop, not inside the tick that found the failure: a timer
    // does not tick again while its own handler runs, and the clock and fade must go on.
    QVERIFY(m_fakes->messages.errors.isEmpty());
    QCOMPARE(m_fakes->alarmTone.playing, tone);

    if (error.isEmpty()) {
        QTest::qWait(20);
        QCOMPARE(m_fakes->messages.errors, QStringList());
        QCOMPARE(m_fakes->alarmTone.starts, 0);
        return;
    }
    QTRY_COMPARE(m_fakes->messages.errors,
                 QStringList{failure == QLatin1String("song") ? error.arg(m_song) : error});
    QCOMPARE(toneInBox, tone);
    // Closing the box ends the tone.
    QVERIFY(!m_fakes->alarmTone.playing);
    QCOMPARE(m_fakes->alarmTone.stops, 1);
    QCOMPARE(m_fakes->alarmTone.starts, tone ? 1 : 0);
}

void tst_MainWindow::oneErrorBoxAtATime()
{
    TKorvel &w = *m_window;
    w.IsSnooze->click();
    arm(QStringLiteral("07:30"));
    m_fakes->clockTicker.tick();
    m_fakes->launcher.reasons.insert(m_session->state().PlayerPath,
                                     QStringLiteral("No such file or directory"));
    int boxesOpen = 0;
    int mostOpen = 0;
    // The sleeper leaves the first box open through two more failing replays.
    m_fakes->messages.whileOpen = [&](const QString &) {
        mostOpen = std::max(mostOpen, ++boxesOpen);
        if (m_fakes->messages.errors.size() == 1) {
            for (int tick = 0; tick < 600; ++tick) {
                m_fakes->fadeTicker.tick();
                QCoreApplication::processEvents();
            }
            QVERIFY(m_fakes->alarmTone.playing);
        }
        --boxesOpen;
    };
    m_fakes->clock.set(7, 30, 0);
    m_fakes->clockTicker.tick();
    QTRY_COMPARE(m_fakes->messages.errors.size(), 1);
    QCOMPARE(m_fakes->launcher.launches.size(), 3);
    QCOMPARE(mostOpen, 1);
    QVERIFY(!m_fakes->alarmTone.playing);

    // Once it is closed, the next failing replay has a box of its own, and sounds again.
    for (int tick = 0; tick < 300; ++tick) {
        m_fakes->fadeTicker.tick();
    }
    QTRY_COMPARE(m_fakes->messages.errors.size(), 2);
    QCOMPARE(m_fakes->launcher.launches.size(), 4);
    QCOMPARE(m_fakes->alarmTone.stops, 2);
}

void tst_MainWindow::replayLeavesRunningPlayerAlone()
{
    TKorvel &w = *m_window;
    w.IsSnooze->click();
    arm(QStringLiteral("07:30"));
    m_fakes->launcher.playersKeepRunning = true;
    m_fakes->clock.set(7, 30, 0);
    m_fakes->clockTicker.tick();
    QCOMPARE(m_fakes->launcher.launches.size(), 1);

    for (int tick = 0; tick < 300; ++tick) {
        m_fakes->fadeTicker.tick();
    }
    QCOMPARE(m_fakes->launcher.launches.size(), 1);
    QCOMPARE(m_session->state().SnoozeTicks, 0);
    QVERIFY(m_session->state().SnoozeRunning);

    // The song ended normally in the meantime: the next replay plays it again, on time.
    m_fakes->launcher.end(0, 0, 400000);
    for (int tick = 0; tick < 299; ++tick) {
        m_fakes->fadeTicker.tick();
    }
    QCOMPARE(m_fakes->launcher.launches.size(), 1);
    m_fakes->fadeTicker.tick();
    QCOMPARE(m_fakes->launcher.launches.size(), 2);
    QCOMPARE(m_fakes->messages.errors, QStringList());
    QCOMPARE(m_fakes->alarmTone.starts, 0);
}

// Korvel's window may go before the launcher that watches its players.
void tst_MainWindow::playerEndAfterWindowIsHarmless()
{
    arm(QStringLiteral("07:30"));
    m_fakes->clock.set(7, 30, 0);
    m_fakes->clockTicker.tick();
    m_dialog.reset();
    m_window.reset();
    m_fakes->launcher.end(1);
    QTest::qWait(20);
    QCOMPARE(m_fakes->messages.errors, QStringList());
}

void tst_MainWindow::armingPadsAndDisarms()
{
    TKorvel &w = *m_window;
    arm(QStringLiteral("7:30"));
    QCOMPARE(w.Edit2->text(), QStringLiteral("07:30"));
    QCOMPARE(fillOf(w.OnOff), QColor(0, 255, 0));
    QVERIFY(!w.edit1->isEnabled());
    QVERIFY(!w.Edit2->isEnabled());
    QVERIFY(!w.TimerShow->isHidden());
    QVERIFY(!w.TimeBar->isHidden());
    QVERIFY(!m_session->state().CountdownReady);

    w.Button2->click();
    QCOMPARE(w.Button2->text(), QStringLiteral("Start Alarm"));
    QCOMPARE(fillOf(w.OnOff), QColor(255, 0, 0));
    QVERIFY(w.edit1->isEnabled());
    QVERIFY(w.Edit2->isEnabled());
    QVERIFY(w.TimerShow->isHidden());
    QVERIFY(w.TimeBar->isHidden());
    QVERIFY(m_session->state().CountdownReady);
    QCOMPARE(w.Edit2->text(), QStringLiteral("07:30"));
}

void tst_MainWindow::startItemSaysWhatTheButtonSays_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("armed");
    QTest::newRow("armed by the item") << QStringList{"item"} << true;
    QTest::newRow("armed and stopped by the item") << QStringList{"item", "item"} << false;
    QTest::newRow("armed by the button, stopped by the item")
        << QStringList{"button", "item"} << false;
    QTest::newRow("armed by the item, stopped by the button")
        << QStringList{"item", "button"} << false;
    QTest::newRow("rang") << QStringList{"item", "ring"} << false;
    QTest::newRow("rang with snooze") << QStringList{"snooze", "item", "ring"} << false;
    QTest::newRow("rang, then armed by the item") << QStringList{"item", "ring", "item"} << true;
    QTest::newRow("rang every day") << QStringList{"every day", "item", "ring"} << true;
    QTest::newRow("a refused start") << QStringList{"no time", "item"} << false;
    QTest::newRow("a refused start, then armed")
        << QStringList{"no time", "item", "time", "item"} << true;
}

// The File menu's item offers what the button offers, after each step of the table.
void tst_MainWindow::startItemSaysWhatTheButtonSays()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, armed);
    TKorvel &w = *m_window;
    m_fakes->launcher.playersKeepRunning = true;
    chooseSong(songFile(QStringLiteral("a.mp3")));
    m_session->setPlayerPath(QStringLiteral("/usr/bin/player"));
    w.Edit2->setText(QStringLiteral("07:30"));
    for (const QString &step : std::as_const(steps)) {
        if (step == QLatin1String("item")) {
            w.Start1->trigger();
        } else if (step == QLatin1String("button")) {
            w.Button2->click();
        } else if (step == QLatin1String("ring")) {
            m_fakes->clock.set(7, 30, 0);
            m_fakes->clockTicker.tick();
            QCOMPARE(m_fakes->launcher.launches.size(), 1);
        } else if (step == QLatin1String("snooze")) {
            w.IsSnooze->setChecked(true);
        } else if (step == QLatin1String("every day")) {
            w.EveryDay1->trigger();
        } else if (step == QLatin1String("no time")) {
            w.Edit2->clear();
        } else if (step == QLatin1String("time")) {
            w.Edit2->setText(QStringLiteral("07:30"));
        } else {
            QFAIL(qPrintable(QStringLiteral("no such step: ") + step));
        }
        QCOMPARE(QString(w.Start1->text()).remove(QLatin1Char('&')), w.Button2->text());
    }
    QCOMPARE(m_session->isArmed(), armed);
    QCOMPARE(w.Start1->text(),
             armed ? QStringLiteral("&Stop Alarm") : QStringLiteral("&Start Alarm"));
}

void tst_MainWindow::stopSongInTheWindow_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("its button") << "button";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("its mnemonic") << "Alt+O";
    QTest::newRow("the song ends") << "end";
}

// The button is there from the ring while the song plays, in the countdown's place, and goes
// with the song; Escape stops the song only while it is there.
void tst_MainWindow::stopSongInTheWindow()
{
    QFETCH(QString, how);
    TKorvel &w = *m_window;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(w.StopSong->isHidden());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(m_fakes->launcher.stops, 0);

    ring(false, false);
    QVERIFY(w.StopSong->isVisible());
    QCOMPARE(w.StopSong->geometry(), w.TimerShow->geometry());
    QCOMPARE(w.StopSong->text(), QStringLiteral("St&op the Song"));
    QVERIFY(w.StopSong1->isEnabled());
    if (how == QLatin1String("button")) {
        w.StopSong->click();
    } else if (how == QLatin1String("Escape")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else if (how == QLatin1String("Alt+O")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
    }
    if (how == QLatin1String("end")) {
        QCOMPARE(m_fakes->launcher.stops, 0);
        m_fakes->launcher.end(0, 0, 180000);
    } else {
        // A mnemonic clicks the button as a click is drawn, a moment later.
        QTRY_COMPARE(m_fakes->launcher.stops, 1);
        QVERIFY(w.StopSong->isVisible());
        m_fakes->launcher.end(0, SIGTERM, 20000, true);
    }
    QVERIFY(w.StopSong->isHidden());
    QVERIFY(!w.StopSong1->isEnabled());
    QVERIFY(QApplication::focusWidget());
    const int stops = m_fakes->launcher.stops;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(m_fakes->launcher.stops, stops);
}

// Once the song is over and a round is to come, the place that said when it rang says when
// the next round is, and moves on with the rounds.
void tst_MainWindow::nextRoundInThePanel()
{
    TKorvel &w = *m_window;
    ring(true, false);
    QCOMPARE(w.StopSong->toolTip(), QStringLiteral("Next round at 07:35"));
    QVERIFY(w.OnOff->toolTip().contains(QStringLiteral("Next round at 07:35")));
    m_fakes->launcher.end(0, 0, 180000);
    QVERIFY(w.StopSong->isHidden());
    QCOMPARE(w.TimerShow->text(), QStringLiteral("Next round at 07:35"));
    // Both lines within the panel.
    QVERIFY(w.TimerShow->heightForWidth(w.TimerShow->width()) <= w.TimerShow->height());
    for (int second = 0; second < 300; ++second) {
        m_fakes->clock.advanceSeconds(1);
        m_fakes->fadeTicker.tick();
    }
    QCOMPARE(m_fakes->launcher.launches.size(), 2);
    QVERIFY(!w.StopSong->isHidden());
    m_fakes->launcher.end(0, 0, 180000);
    QCOMPARE(w.TimerShow->text(), QStringLiteral("Next round at 07:40"));
    w.StopSnooze->click();
    QCOMPARE(w.TimerShow->text(), QStringLiteral("Rang 07:30"));
    QCOMPARE(w.TimerShow->font().pixelSize(), w.Button2->font().pixelSize());
    QVERIFY(!w.OnOff->toolTip().contains(QStringLiteral("Next round")));
}

void tst_MainWindow::firstTickMutesAndCountsDown_data()
{
    QTest::addColumn<QTime>("now");
    QTest::addColumn<QString>("wakeTime");
    QTest::addColumn<bool>("twelveHour");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("barMaximum");

    QTest::newRow("12-hour, twenty minutes")
        << QTime(7, 10, 15) << "07:30" << true << "00:19:45" << 20;
    QTest::newRow("12-hour, dial wraps")
        << QTime(10, 0, 30) << "09:30" << true << "11:29:30" << 11 * 60 + 29 + 1;
    QTest::newRow("12-hour, PM from the morning")
        << QTime(6, 0, 0) << "07:30 PM" << true << "13:29:60" << 13 * 60 + 29 + 1;
    QTest::newRow("12-hour, AM from the evening")
        << QTime(19, 40, 10) << "07:30 AM" << true << "11:49:50" << 11 * 60 + 49 + 1;
    QTest::newRow("24-hour, evening for the morning")
        << QTime(17, 5, 0) << "07:30" << false << "14:24:60" << 14 * 60 + 24 + 1;
    QTest::newRow("24-hour, minute borrows")
        << QTime(20, 0, 0) << "07:00" << false << "10:59:60" << 10 * 60 + 59 + 1;
}

void tst_MainWindow::firstTickMutesAndCountsDown()
{
    QFETCH(QTime, now);
    QFETCH(QString, wakeTime);
    QFETCH(bool, twelveHour);
    QFETCH(QString, shown);
    QFETCH(int, barMaximum);

    TKorvel &w = *m_window;
    if (twelveHour) {
        m_fakes->clock.format = TimeFormat{true, false, "AM", "PM"};
    }
    m_fakes->volume.levels = {{0, 0xFFFFFFFF}, {1, 0xFFFFFFFF}};
    m_fakes->clock.set(now.hour(), now.minute(), now.second());
    arm(wakeTime);
    m_fakes->clockTicker.tick();

    QCOMPARE(w.TimerShow->text(), shown);
    QCOMPARE(w.TimeBar->minimum(), 0);
    QCOMPARE(w.TimeBar->maximum(), barMaximum);
    QCOMPARE(w.TimeBar->value(), barMaximum);
    QCOMPARE(m_fakes->volume.levels, (QMap<int, quint32>{{0, 0}, {1, 0}}));
    QVERIFY(m_session->fade().FadeArmed);
    QVERIFY(m_session->state().CountdownReady);

    // Later ticks count down without muting again.
    m_fakes->volume.history.clear();
    m_fakes->clock.advanceSeconds(60);
    m_fakes->clockTicker.tick();
    QVERIFY(m_fakes->volume.history.isEmpty());
    QCOMPARE(w.TimeBar->value(), barMaximum - 1);

    // A new arming mutes again at its first tick.
    w.Button2->click();
    w.Button2->click();
    m_fakes->clockTicker.tick();
    QCOMPARE(m_fakes->volume.history.size(), 2);
}

void tst_MainWindow::negativeTotalKeepsBarValid()
{
    TKorvel &w = *m_window;
    // A 12-hour clock never shows 00:30, so only a format that changed while armed gets here.
    arm(QStringLiteral("00:30"));
    m_fakes->clock.format = TimeFormat{true, false, "AM", "PM"};
    m_fakes->clock.set(12, 40, 0);
    m_fakes->clockTicker.tick();
    QVERIFY(w.TimeBar->minimum() <= w.TimeBar->maximum());
    QVERIFY(w.TimeBar->value() >= w.TimeBar->minimum());
    QVERIFY2(!w.TimerShow->text().contains(QLatin1Char('-')), qPrintable(w.TimerShow->text()));
    QVERIFY(m_fakes->messages.errors.isEmpty());
}

void tst_MainWindow::triggerFiresOnceAtWakeMinute()
{
    TKorvel &w = *m_window;
    arm(QStringLiteral("7:30"));
    m_fakes->clock.set(7, 29, 58);
    m_fakes->clockTicker.tick();
    m_fakes->clock.advanceSeconds(1);
    m_fakes->clockTicker.tick();
    QVERIFY(m_fakes->launcher.launches.isEmpty());

    m_fakes->clock.advanceSeconds(1);
    m_fakes->clockTicker.tick();
    QCOMPARE(m_fakes->launcher.launches, (QList<QStringList>{{"/usr/bin/player", m_song}}));
    QCOMPARE(w.Button2->text(), QStringLiteral("Start Alarm"));
    QVERIFY(w.Edit2->isEnabled());
    QVERIFY(m_session->fade().FadeActive);
    QVERIFY(m_session->state().SnoozeRunning);
    QVERIFY(w.StopSnooze->isHidden());

    for (int i = 0; i < 30; ++i) {
        m_fakes->clock.advanceSeconds(1);
        m_fakes->clockTicker.tick();
    }
    QCOMPARE(m_fakes->launcher.launches.size(), 1);
}

void tst_MainWindow::triggerComparesFirstFiveCharacters()
{
    arm(QStringLiteral("07:30:00"));
    m_fakes->clock.set(7, 30, 41);
    m_fakes->clockTicker.tick();
    QCOMPARE(m_fakes->launcher.launches.size(), 1);
}

void tst_MainWindow::designatorRingsInItsHalf_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("armedAs"); // empty: refused
    QTest::addColumn<QString>("shown");   // the countdown at 6:00:00 AM
    QTest::addColumn<QTime>("rings");

    const QLocale us("en_US");
    QTest::newRow("en_US, 07:30 PM at 6:00 AM") << us << "07:30 PM"
                                                << "07:30 PM"
                                                << "13:29:60" << QTime(19, 30);
    QTest::newRow("en_US, 7:30 PM") << us << "7:30 PM"
                                    << "07:30 PM"
                                    << "13:29:60" << QTime(19, 30);
    QTest::newRow("en_US, 7:30am") << us << "7:30am"
                                   << "07:30 AM"
                                   << "01:29:60" << QTime(7, 30);
    QTest::newRow("en_US, 7:30: the next 7:30") << us << "7:30"
                                                << "07:30"
                                                << "01:29:60" << QTime(7, 30);
    QTest::newRow("en_US, other text") << us << "7:30 tonight"
                                       << ""
                                       << "" << QTime();
    QTest::newRow("ko_KR") << QLocale("ko_KR") << QStringLiteral("7:30 오후")
                           << QStringLiteral("07:30 오후") << "13:29:60" << QTime(19, 30);
    QTest::newRow("ar_EG") << QLocale("ar_EG") << QStringLiteral("7:30م")
                           << QStringLiteral("07:30 م") << "13:29:60" << QTime(19, 30);
    QTest::newRow("zh_TW") << QLocale("zh_TW") << QStringLiteral("7:30 下午")
                           << QStringLiteral("07:30 下午") << "13:29:60" << QTime(19, 30);
    QTest::newRow("de_DE, PM refused") << QLocale("de_DE") << "7:30 PM"
                                       << ""
                                       << "" << QTime();
    QTest::newRow("de_DE, 19:30") << QLocale("de_DE") << "19:30"
                                  << "19:30"
                                  << "13:29:60" << QTime(19, 30);
}

// What the box shows, what the countdown says and when the player starts, as the region's
// clock reads.
void tst_MainWindow::designatorRingsInItsHalf()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, armedAs);
    QFETCH(QString, shown);
    QFETCH(QTime, rings);

    TKorvel &w = *m_window;
    m_fakes->clock.format = timeFormatFromLocale(locale);
    m_fakes->clock.set(6, 0, 0);
    if (armedAs.isEmpty()) {
        m_session->setPlayerPath(QStringLiteral("/usr/bin/player"));
        chooseSong(songFile(QStringLiteral("a.mp3")));
        w.Edit2->setText(typed);
        w.Button2->click();
        const ClockFace face =
            clockFaceOf(m_fakes->clock.timeText(0.25), m_fakes->clock.timeText(0.75));
        QCOMPARE(m_fakes->messages.messages, QStringList{clockWarning(typed, face)});
        QCOMPARE(w.Button2->text(), QStringLiteral("Start Alarm"));
        QCOMPARE(w.Edit2->text(), typed);
        return;
    }
    arm(typed);
    QCOMPARE(w.Edit2->text(), armedAs);
    // Shown whole: a line edit scrolls a text wider than its inside (less the 2 pixels it keeps
    // free on each side), the hours first out of sight.
    QStyleOptionFrame option;
    option.initFrom(w.Edit2);
    const int inside =
        w.Edit2->style()->subElementRect(QStyle::SE_LineEditContents, &option, w.Edit2).width()
        - 2 * 2;
    QVERIFY2(w.Edit2->fontMetrics().horizontalAdvance(armedAs) <= inside, qPrintable(armedAs));
    // A sleeping computer wakes for the half of the day that was typed.
    const QDateTime ringing(m_fakes->clock.now().date(), rings);
    QCOMPARE(m_fakes->wakeAlarm.held,
             std::optional<qint64>(ringing.toSecsSinceEpoch() - wakeTimerLeadSecs));
    m_fakes->clockTicker.tick();
    QCOMPARE(w.TimerShow->text(), shown);
    for (const QTime &time : {QTime(7, 29, 59), QTime(7, 30, 0), QTime(7, 30, 30),
                              QTime(19, 29, 59), QTime(19, 30, 0)}) {
        m_fakes->clock.set(time.hour(), time.minute(), time.second());
        m_fakes->clockTicker.tick();
        const qsizetype launches = time >= rings ? 1 : 0;
        QVERIFY2(m_fakes->launcher.launches.size() == launches, qPrintable(time.toString()));
    }
}

void tst_MainWindow::startDuringWakeMinuteFiresNextTick()
{
    m_fakes->clock.set(7, 30, 20);
    arm(QStringLiteral("07:30"));
    QVERIFY(m_fakes->launcher.launches.isEmpty());
    m_fakes->clockTicker.tick();
    QCOMPARE(m_fakes->launcher.launches.size(), 1);
    // The countdown stage ran first in the same tick: muted and armed for the fade.
    QCOMPARE(m_fakes->volume.levels.value(0), 0u);
    QVERIFY(m_session->fade().FadeArmed);
    QVERIFY(m_session->fade().FadeActive);
}

void tst_MainWindow::triggerHeldWhileStartStopWaits()
{
    TKorvel &w = *m_window;
    arm(QStringLiteral("07:30"));
    m_session->setPlayerPath(QString());
    m_fakes->clock.set(7, 30, 0);
    m_fakes->modal.script = [&](QDialog &) {
        // Ticks go on inside the dialog; none may fire again or reopen it.
        for (int i = 0; i < 5; ++i) {
            m_fakes->clock.advanceSeconds(1);
            m_fakes->clockTicker.tick();
        }
        m_session->setPlayerPath(QStringLiteral("/usr/bin/other"));
    };
    m_fakes->clockTicker.tick();
    QCOMPARE(m_fakes->modal.shown, 1);
    QCOMPARE(m_fakes->launcher.launches, (QList<QStringList>{{"/usr/bin/other", m_song}}));
    QCOMPARE(w.Button2->text(), QStringLiteral("Start Alarm"));
}

void tst_MainWindow::stopWithEmptyPlayerOpensDialogOnce()
{
    TKorvel &w = *m_window;
    arm(QStringLiteral("07:30"));
    m_session->setPlayerPath(QString());
    m_fakes->clock.set(7, 29, 59);
    m_fakes->modal.script = [&](QDialog &) {
        for (int i = 0; i < 3; ++i) {
            m_fakes->clock.advanceSeconds(1);
            m_fakes->clockTicker.tick();
        }
    };
    w.Button2->click();
    QCOMPARE(m_fakes->modal.shown, 1);
    QVERIFY(m_fakes->launcher.launches.isEmpty());
    QCOMPARE(w.Button2->text(), QStringLiteral("Start Alarm"));
}

void tst_MainWindow::playerPathDialogMadeWhenAskedFor_data()
{
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("Set Player Path button") << false;
    QTest::newRow("Setup menu") << true;
}

// The start makes the player path dialog after the first frame: a click that comes before
// makes it then, once, and opens it.
void tst_MainWindow::playerPathDialogMadeWhenAskedFor()
{
    QFETCH(bool, byMenu);
    m_dialog.reset();
    m_window = std::make_unique<TKorvel>(m_fakes->services(), *m_session);
    TKorvel &w = *m_window;
    int made = 0;
    w.setPlayerPathDialog([&]() -> TForm2 & {
        ++made;
        m_dialog = std::make_unique<TForm2>(m_fakes->services(), *m_session);
        return *m_dialog;
    });
    QList<QDialog *> opened;
    m_fakes->modal.script = [&](QDialog &dialog) { opened << &dialog; };
    for (int click = 0; click < 2; ++click) {
        if (byMenu) {
            w.SetPlayerPath1->trigger();
        } else {
            w.Button3->click();
        }
    }
    QCOMPARE(made, 1);
    QCOMPARE(opened, (QList<QDialog *>{m_dialog.get(), m_dialog.get()}));
}

void tst_MainWindow::noBoxHoldsTheRing_data()
{
    QTest::addColumn<QString>("box");

    QTest::newRow("the alarm cannot be kept as it arms") << "keep at arming";
    QTest::newRow("the alarm cannot be kept as it rings") << "keep at ring";
    QTest::newRow("the player fails: the snooze round comes") << "player";
    QTest::newRow("a tick's error") << "tick";
    QTest::newRow("no place keeps the owed volumes") << "volumes";
}

// Each box that can open while the alarm is armed stays open while the ring and the rounds
// come on time, and the tone sounds through it.
void tst_MainWindow::noBoxHoldsTheRing()
{
    QFETCH(QString, box);

    TKorvel &w = *m_window;
    m_fakes->messages.keepTold = true;
    const QString keptFile = m_folder->filePath(QStringLiteral("config/korvel/alarm.conf"));
    AlarmKeeper keeper(keptFile, m_folder->filePath(QStringLiteral("config/autostart/k.desktop")),
                       QStringLiteral("/usr/bin/korvel"));
    m_session->keepWith(&keeper);
    // A folder where the file should be: root is refused too.
    const auto breakKeptFile = [&] {
        QFile::remove(keptFile);
        QVERIFY(QDir().mkpath(keptFile));
    };
    if (box == QLatin1String("volumes")) {
        QFile blocker(m_folder->filePath(QStringLiteral("state")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        m_fakes->volume.levels = {{0, 0x40004000}};
        // As the program tells it.
        m_session->keepVolumesIn(
            VolumeStateFile({blocker.fileName() + QStringLiteral("/volumes")}), {},
            [this](const QString &text) { m_fakes->messages.tellMessage(text); });
    }
    w.IsSnooze->setChecked(true);
    chooseSong(songFile(QStringLiteral("Morning Song.mp3")));
    m_session->setPlayerPath(QStringLiteral("/usr/bin/player"));
    w.Edit2->setText(QStringLiteral("07:30"));
    if (box == QLatin1String("keep at arming")) {
        breakKeptFile();
    }
    w.Button2->click();
    QCOMPARE(w.Button2->text(), QStringLiteral("Stop Alarm"));
    if (box == QLatin1String("keep at ring")) {
        breakKeptFile();
    } else if (box == QLatin1String("player")) {
        m_fakes->launcher.reasons.insert(m_session->state().PlayerPath,
                                         QStringLiteral("No such file or directory"));
    } else if (box == QLatin1String("tick")) {
        m_fakes->clock.failNextReadings(1);
        m_fakes->clockTicker.tick();
        QTRY_COMPARE(m_fakes->messages.told.size(), 1);
    }
    if (box == QLatin1String("keep at arming") || box == QLatin1String("tick")) {
        QCOMPARE(m_fakes->messages.toldOpen(), 1);
    }

    m_fakes->clock.set(7, 30, 0);
    m_fakes->clockTicker.tick();
    QCoreApplication::processEvents();
    QCOMPARE(m_fakes->launcher.launches.size(), 1);
    QCOMPARE(m_fakes->messages.toldOpen(), 1);
    QCOMPARE(m_fakes->messages.told.size(), 1);
    QVERIFY(m_fakes->messages.told
            == (box == QLatin1String("volumes") ? m_fakes->messages.messages
                                                : m_fakes->messages.errors));
    QCOMPARE(m_fakes->alarmTone.playing, box == QLatin1String("player"));

    // The next round, and the fade with it, while the box is still open.
    m_fakes->launcher.end(0, 0, 60000);
    for (int tick = 0; tick < 300; ++tick) {
        m_fakes->fadeTicker.tick();
    }
    QCOMPARE(m_fakes->launcher.launches.size(), 2);
    QCOMPARE(m_fakes->messages.toldOpen(), 1);
    m_fakes->messages.closeTold();
    QVERIFY(!m_fakes->alarmTone.playing);
}

void tst_MainWindow::fadeAfterTrigger()
{
    arm(QStringLiteral("07:30"));
    m_fakes->clock.set(7, 30, 0);
    m_fakes->clockTicker.tick();
    m_fakes->volume.history.clear();
    for (int tick = 1; tick <= 130; ++tick) {
        m_fakes->fadeTicker.tick();
    }
    // Two devices, 127 levels each, then idle.
    QCOMPARE(m_fakes->volume.history.size(), 2 * 127);
    QCOMPARE(m_fakes->volume.history.first().second, 0u);
    QCOMPARE(m_fakes->volume.history.at(2).second, 0x02020202u);
    QCOMPARE(m_fakes->volume.history.last().second, 0xFCFCFCFCu);
    QVERIFY(!m_session->fade().FadeActive);
    QVERIFY(!m_session->fade().FadeArmed);
    QCOMPARE(m_session->fade().FadeLevel, 0u);
}

void tst_MainWindow::startEndsARunningFade()
{
    TKorvel &w = *m_window;
    arm(QStringLiteral("07:30"));
    m_fakes->clock.set(7, 30, 0);
    m_fakes->clockTicker.tick();
    for (int tick = 0; tick < 50; ++tick) {
        m_fakes->fadeTicker.tick();
    }
    QCOMPARE(m_fakes->volume.levels.value(0), 49 * 0x02020202u);

    // Starting again ends the fade: the outputs stay silent until the new alarm rings, and
    // its own fade starts from silence then.
    m_fakes->clock.set(7, 31, 30);
    w.Button2->click();
    QVERIFY(!m_session->fade().FadeActive);
    m_fakes->clock.set(7, 31, 31);
    m_fakes->clockTicker.tick();
    QCOMPARE(m_fakes->volume.levels.value(0), 0u);
    for (int tick = 0; tick < 60; ++tick) {
        m_fakes->fadeTicker.tick();
    }
    QCOMPARE(m_fakes->volume.levels.value(0), 0u);
    m_fakes->clock.set(7, 30, 0);
    m_fakes->clock.advanceSeconds(24 * 3600);
    m_fakes->clockTicker.tick();
    QCOMPARE(m_fakes->launcher.launches.size(), 2);
    m_fakes->fadeTicker.tick();
    m_fakes->fadeTicker.tick();
    QCOMPARE(m_fakes->volume.levels.value(0), 0x02020202u);
}

void tst_MainWindow::quitButtonRestoresFullVolume()
{
    TKorvel &w = *m_window;
    m_fakes->volume.count = 3;
    QTimer::singleShot(0, &w, [&] { w.Button4->click(); });
    QTimer::singleShot(10000, &w, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(m_fakes->volume.levels,
             (QMap<int, quint32>{{0, 0xFFFFFFFF}, {1, 0xFFFFFFFF}, {2, 0xFFFFFFFF}}));
}

void tst_MainWindow::quitMenuLeavesVolume()
{
    TKorvel &w = *m_window;
    QTimer::singleShot(0, &w, [&] { w.Quit1->trigger(); });
    QTimer::singleShot(10000, &w, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(m_fakes->volume.history.isEmpty());
}

void tst_MainWindow::userVolumesComeBack_data()
{
    QTest::addColumn<bool>("muted");
    QTest::addColumn<bool>("fired");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<bool>("restored");

    QTest::newRow("stopped before firing") << true << false << Ending::StopButton << true;
    QTest::newRow("Quit menu item while armed") << true << false << Ending::QuitMenu << true;
    // Closing the window of an armed alarm would cost the morning's alarm: it goes on minimised.
    QTest::newRow("close box while armed") << true << false << Ending::CloseBox << false;
    QTest::newRow("stopped before the first tick muted")
        << false << false << Ending::StopButton << false;
    QTest::newRow("close box before the first tick muted")
        << false << false << Ending::CloseBox << false;
    QTest::newRow("fired: the trigger's own stop") << true << true << Ending::None << false;
    QTest::newRow("Quit menu item during the fade") << true << true << Ending::QuitMenu << true;
    QTest::newRow("close box during the fade") << true << true << Ending::CloseBox << true;
    // Held levels come back; the device Korvel holds nothing of gets full volume.
    QTest::newRow("Quit button while armed") << true << false << Ending::QuitButton << true;
    QTest::newRow("Quit button during the fade") << true << true << Ending::QuitButton << true;
}

// The user's own levels and mute flags, Korvel's silence over them, and whether they come back.
void tst_MainWindow::userVolumesComeBack()
{
    QFETCH(bool, muted);
    QFETCH(bool, fired);
    QFETCH(Ending, ending);
    QFETCH(bool, restored);

    TKorvel &w = *m_window;
    FakeVolume &volume = m_fakes->volume;
    const QMap<int, quint32> userLevels{{0, 0x12345678}, {1, 0x0000FFFF}};
    const QMap<int, bool> userMuted{{0, false}, {1, true}};
    volume.levels = userLevels;
    volume.muted = userMuted;
    arm(QStringLiteral("07:30"));
    if (muted) {
        m_fakes->clockTicker.tick();
        QCOMPARE(volume.levels, (QMap<int, quint32>{{0, 0}, {1, 0}}));
    }
    // A device plugged in after arming keeps its own settings.
    volume.count = 3;
    volume.levels[2] = 0x00770077;
    volume.muted[2] = true;
    if (fired) {
        m_fakes->clock.set(7, 30, 0);
        m_fakes->clockTicker.tick();
        QCOMPARE(w.Button2->text(), QStringLiteral("Start Alarm"));
        for (int tick = 0; tick < 3; ++tick) {
            m_fakes->fadeTicker.tick();
        }
        QVERIFY(m_session->fade().FadeActive);
    }
    const QMap<int, quint32> levelsBefore = volume.levels;
    const QMap<int, bool> mutedBefore = volume.muted;

    switch (ending) {
    case Ending::None:
        break;
    case Ending::StopButton:
        w.Button2->click();
        QCOMPARE(w.Button2->text(), QStringLiteral("Start Alarm"));
        break;
    case Ending::CloseBox:
        if (m_session->isArmed()) {
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QVERIFY(!w.close());
            QVERIFY(w.isVisible());
            QVERIFY(w.isMinimized());
            QCOMPARE(w.Button2->text(), QStringLiteral("Stop Alarm"));
            break;
        }
        [[fallthrough]];
    case Ending::QuitMenu:
    case Ending::QuitButton:
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTimer::singleShot(0, &w, [&] {
            if (ending == Ending::QuitMenu) {
                w.Quit1->trigger();
            } else if (ending == Ending::CloseBox) {
                w.close();
            } else {
                w.Button4->click();
            }
        });
        QTimer::singleShot(10000, &w, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        break;
    }

    QVERIFY(m_fakes->messages.errors.isEmpty());
    if (ending == Ending::QuitButton) {
        QCOMPARE(volume.restores.size(), 1);
        QCOMPARE(volume.levels,
                 (QMap<int, quint32>{{0, 0x12345678}, {1, 0x0000FFFF}, {2, fullVolume}}));
        QCOMPARE(volume.muted, (QMap<int, bool>{{0, false}, {1, true}, {2, false}}));
        return;
    }
    if (restored) {
        QCOMPARE(volume.restores.size(), 1);
        // The device plugged in after arming owes nothing: the fade's level stays its own.
        QCOMPARE(volume.levels, (QMap<int, quint32>{
                                    {0, 0x12345678}, {1, 0x0000FFFF}, {2, levelsBefore.value(2)}}));
        QCOMPARE(volume.muted, (QMap<int, bool>{{0, false}, {1, true}, {2, mutedBefore.value(2)}}));
        // Given back once: what the user sets afterwards stays.
        volume.levels[0] = 0x42424242;
        w.Quit1Click();
        QCOMPARE(volume.restores.size(), 1);
        QCOMPARE(volume.levels.value(0), 0x42424242u);
        return;
    }
    QVERIFY(volume.restores.isEmpty());
    QCOMPARE(volume.levels, levelsBefore);
    QCOMPARE(volume.muted, mutedBefore);
}

void tst_MainWindow::quitButtonSaysTheAlarmStaysSet_data()
{
    QTest::addColumn<bool>("armed");
    QTest::addColumn<bool>("notAgain");
    QTest::addColumn<QStringList>("said");

    const QString staysSet =
        QStringLiteral("The alarm stays set for 07:30: Korvel starts again at login.");
    QTest::newRow("armed: said at each Quit") << true << false << QStringList{staysSet, staysSet};
    QTest::newRow("armed, not to be said again") << true << true << QStringList{staysSet};
    QTest::newRow("off: nothing stays set") << false << false << QStringList{};
}

// Quit twice with the same kept folder: the check box's choice outlives the run.
void tst_MainWindow::quitButtonSaysTheAlarmStaysSet()
{
    QFETCH(bool, armed);
    QFETCH(bool, notAgain);
    QFETCH(QStringList, said);

    m_fakes->folder.user = m_folder->path() + QStringLiteral("/settings/");
    m_fakes->messages.checkNotAgain = notAgain;
    TKorvel &w = *m_window;
    if (armed) {
        arm(QStringLiteral("07:30"));
    }
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    for (int quit = 0; quit < 2; ++quit) {
        QTimer::singleShot(0, &w, [&] { w.Button4->click(); });
        QTimer::singleShot(10000, &w, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }
    QCOMPARE(m_fakes->messages.messages, said);
    if (!said.isEmpty()) {
        QCOMPARE(m_fakes->messages.checkBoxes.constFirst(),
                 QStringLiteral("Do not say this again"));
    }
    QVERIFY(m_session->isArmed() == armed);
}

void tst_MainWindow::sleepHeldWhileArmed_data()
{
    QTest::addColumn<QString>("wakeTime");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("ending");

    const QString padded = QStringLiteral("Korvel wakes you at 07:30");
    QTest::newRow("stopped") << "7:30" << padded << "stop";
    QTest::newRow("fired") << "7:30" << padded << "fire";
    QTest::newRow("seconds typed, fired") << "07:30:00"
                                          << "Korvel wakes you at 07:30:00"
                                          << "fire";
    QTest::newRow("Quit item") << "07:30" << padded << "Quit1";
    QTest::newRow("Quit button") << "07:30" << padded << "Button4";
    QTest::newRow("close box: minimised, still armed") << "07:30" << padded << "close";
}

void tst_MainWindow::sleepHeldWhileArmed()
{
    QFETCH(QString, wakeTime);
    QFETCH(QString, reason);
    QFETCH(QString, ending);

    TKorvel &w = *m_window;
    FakeSleepInhibitor &sleep = m_fakes->sleepInhibitor;
    FakeWakeAlarm &wake = m_fakes->wakeAlarm;
    QVERIFY(!sleep.held);
    arm(wakeTime);
    QCOMPARE(sleep.held, std::optional<QString>(reason));
    // The wake-from-suspend timer too, due a little before 07:30.
    const qint64 due = QDateTime(QDate(2026, 1, 15), QTime(7, 29, 30), Qt::UTC).toSecsSinceEpoch();
    QCOMPARE(wake.held, std::optional<qint64>(due));
    m_fakes->clock.set(7, 29, 59);
    m_fakes->clockTicker.tick();
    QCOMPARE(sleep.held, std::optional<QString>(reason));
    QCOMPARE(wake.held, std::optional<qint64>(due));

    if (ending == QLatin1String("stop")) {
        w.Button2->click();
    } else if (ending == QLatin1String("fire")) {
        m_fakes->clock.advanceSeconds(1);
        m_fakes->clockTicker.tick();
        QCOMPARE(m_fakes->launcher.launches.size(), 1);
    } else if (ending == QLatin1String("close")) {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.close());
        QCOMPARE(sleep.held, std::optional<QString>(reason));
        QCOMPARE(wake.held, std::optional<qint64>(due));
        return;
    } else {
        QTimer::singleShot(0, &w, [&] {
            if (ending == QLatin1String("Quit1")) {
                w.Quit1->trigger();
            } else {
                w.Button4->click();
            }
        });
        QTimer::singleShot(10000, &w, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }
    QVERIFY(!sleep.held);
    QCOMPARE(sleep.reasons, QStringList{reason});
    QVERIFY(!wake.held);
    QCOMPARE(wake.arms, QList<qint64>{due});
}

void tst_MainWindow::sleepHeldAnewAtEachArming()
{
    TKorvel &w = *m_window;
    FakeSleepInhibitor &sleep = m_fakes->sleepInhibitor;
    arm(QStringLiteral("7:30"));
    m_fakes->clock.set(7, 30, 0);
    m_fakes->clockTicker.tick();
    QVERIFY(!sleep.held);

    // Re-arming after the alarm has fired holds the computer awake again, under the new time.
    w.Edit2->setText(QStringLiteral("8:15"));
    w.Button2->click();
    QCOMPARE(sleep.held, std::optional<QString>(QStringLiteral("Korvel wakes you at 08:15")));
    w.Button2->click();
    QVERIFY(!sleep.held);
    QCOMPARE(sleep.reasons,
             (QStringList{"Korvel wakes you at 07:30", "Korvel wakes you at 08:15"}));
}

void tst_MainWindow::snoozeCycle()
{
    TKorvel &w = *m_window;
    w.IsSnooze->click();
    QVERIFY(w.Snooze->isChecked());
    QVERIFY(!w.Regular->isChecked());
    arm(QStringLiteral("07:30"));
    m_fakes->clock.set(7, 30, 0);
    m_fakes->clockTicker.tick();
    QVERIFY(!w.StopSnooze->isHidden());
    QCOMPARE(m_fakes->launcher.launches.size(), 1);

    for (int tick = 1; tick < 300; ++tick) {
        m_fakes->fadeTicker.tick();
    }
    QCOMPARE(m_fakes->launcher.launches.size(), 1);
    m_fakes->fadeTicker.tick();
    QCOMPARE(m_fakes->launcher.launches.size(), 2);
    QCOMPARE(m_session->state().SnoozeTicks, 0);
    for (int tick = 0; tick < 300; ++tick) {
        m_fakes->fadeTicker.tick();
    }
    QCOMPARE(m_fakes->launcher.launches.size(), 3);

    for (int tick = 0; tick < 120; ++tick) {
        m_fakes->fadeTicker.tick();
    }
    w.StopSnooze->click();
    QVERIFY(w.StopSnooze->isHidden());
    QVERIFY(!w.IsSnooze->isChecked());
    QVERIFY(w.Regular->isChecked());
    QVERIFY(!w.Snooze->isChecked());
    for (int tick = 0; tick < 600; ++tick) {
        m_fakes->fadeTicker.tick();
    }
    QCOMPARE(m_fakes->launcher.launches.size(), 3);
    QCOMPARE(m_session->state().SnoozeTicks, 120);

    // TEST starts the same cycle; the count resumes where it stood.
    w.IsSnooze->click();
    w.Button5->click();
    QCOMPARE(m_fakes->launcher.launches.size(), 4);
    QVERIFY(w.StopSnooze->isHidden());
    for (int tick = 0; tick < 179; ++tick) {
        m_fakes->fadeTicker.tick();
    }
    QCOMPARE(m_fakes->launcher.launches.size(), 4);
    m_fakes->fadeTicker.tick();
    QCOMPARE(m_fakes->launcher.launches.size(), 5);
}

void tst_MainWindow::modeMenuFollowsBox()
{
    TKorvel &w = *m_window;
    w.Snooze->trigger();
    QVERIFY(w.IsSnooze->isChecked());
    QVERIFY(w.Snooze->isChecked());
    QVERIFY(!w.Regular->isChecked());
    // Choosing the item that is already checked changes nothing.
    w.Snooze->trigger();
    QVERIFY(w.IsSnooze->isChecked());
    QVERIFY(w.Snooze->isChecked());
    QVERIFY(!w.Regular->isChecked());

    w.Regular->trigger();
    QVERIFY(!w.IsSnooze->isChecked());
    QVERIFY(!w.Snooze->isChecked());
    QVERIFY(w.Regular->isChecked());
    w.Regular->trigger();
    QVERIFY(w.Regular->isChecked());
    QVERIFY(!w.Snooze->isChecked());

    // Unchecking through Regular ends a cycle at the next tick; Stop Snooze stays shown.
    w.IsSnooze->click();
    arm(QStringLiteral("07:30"));
    m_fakes->clock.set(7, 30, 0);
    m_fakes->clockTicker.tick();
    w.Regular->trigger();
    m_fakes->fadeTicker.tick();
    QVERIFY(!m_session->state().SnoozeRunning);
    QVERIFY(!w.StopSnooze->isHidden());
}

void tst_MainWindow::testWithoutSong()
{
    TKorvel &w = *m_window;
    m_session->setPlayerPath(QStringLiteral("/usr/bin/player"));
    w.Test1->trigger();
    QVERIFY(m_fakes->launcher.launches.isEmpty());
    QCOMPARE(m_session->state().SongPath, QStringLiteral("No Song was chosen!"));
    QVERIFY(m_fakes->messages.messages.isEmpty());
    w.Button5->click();
    QCOMPARE(m_fakes->launcher.launches,
             (QList<QStringList>{{"/usr/bin/player", "No Song was chosen!"}}));
    QVERIFY(m_session->state().SnoozeRunning);
}

void tst_MainWindow::songChoice()
{
    TKorvel &w = *m_window;
    // A cancelled first dialog stands in the fixed no-song name.
    w.Button1->click();
    QCOMPARE(m_session->state().SongPath, noSongFileName);
    QCOMPARE(w.edit1->text(), QStringLiteral("No song was choosen "));

    // The music folder the first time, and after a cancel too: the no-song name is no file.
    QCOMPARE(m_fakes->fileDialogs.calls.at(0).folder, musicFolder);
    chooseSong(QStringLiteral("/home/me/Music/Morning Song.mp3"));
    QCOMPARE(m_fakes->fileDialogs.calls.at(1).fileName, QString());
    QCOMPARE(m_fakes->fileDialogs.calls.at(1).folder, musicFolder);
    QCOMPARE(m_session->state().SongPath, QStringLiteral("/home/me/Music/Morning Song.mp3"));
    QCOMPARE(w.edit1->text(), QStringLiteral("Morning Song"));

    // A cancel after a pick keeps the song.
    w.ChooseMP31->trigger();
    QCOMPARE(m_fakes->fileDialogs.calls.at(2).fileName,
             QStringLiteral("/home/me/Music/Morning Song.mp3"));
    QCOMPARE(m_fakes->fileDialogs.calls.at(2).filter,
             QStringLiteral(
                 "Audio Files|*.mp3;*.MP3;*.mp2;*.MP2;*.cda;*.CDA|Mpeg Layer3 (*.mp3)|*.mp3;*.MP3|"
                 "Other audio files|*.ogg;*.OGG;*.opus;*.OPUS;*.flac;*.FLAC;*.m4a;"
                 "*.M4A;*.wav;*.WAV|All files (*)|*"));
    QCOMPARE(m_session->state().SongPath, QStringLiteral("/home/me/Music/Morning Song.mp3"));
    QCOMPARE(w.edit1->text(), QStringLiteral("Morning Song"));
}

void tst_MainWindow::songBoxClickAndTabOpenDialog()
{
    TKorvel &w = *m_window;
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Edit2->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), w.Edit2);

    m_fakes->fileDialogs.answers << QStringLiteral("/music/by tab.mp3");
    QTest::keyClick(w.Edit2, Qt::Key_Tab);
    QTRY_COMPARE(m_fakes->fileDialogs.calls.size(), 1);
    QCOMPARE(w.edit1->text(), QStringLiteral("by tab"));

    // One dialog per click, although the click also gives the box the focus.
    w.Edit2->setFocus();
    m_fakes->fileDialogs.answers << QStringLiteral("/music/by click.mp3");
    QTest::mouseClick(w.edit1, Qt::LeftButton);
    QTRY_COMPARE(m_fakes->fileDialogs.calls.size(), 2);
    QTest::qWait(50);
    QCOMPARE(m_fakes->fileDialogs.calls.size(), 2);
    QCOMPARE(w.edit1->text(), QStringLiteral("by click"));
}

void tst_MainWindow::songMenuWorksWhileArmed()
{
    TKorvel &w = *m_window;
    arm(QStringLiteral("07:30"));
    const QString other = songFile(QStringLiteral("other.mp3"));
    m_fakes->fileDialogs.answers << other;
    w.ChooseMP31->trigger();
    QCOMPARE(m_session->state().SongPath, other);
    m_fakes->clock.set(7, 30, 0);
    m_fakes->clockTicker.tick();
    QCOMPARE(m_fakes->launcher.launches.size(), 1);
    QCOMPARE(m_fakes->launcher.launches.constLast().constLast(), other);
}

// The File menu's item ends only a song Korvel started, and one ended so is no failure.
void tst_MainWindow::stopTheSong()
{
    TKorvel &w = *m_window;
    QVERIFY(!w.StopSong1->isEnabled());
    m_fakes->launcher.playersKeepRunning = true;
    chooseSong(songFile(QStringLiteral("a.mp3")));
    m_session->setPlayerPath(QStringLiteral("/usr/bin/player"));
    w.Button5->click();
    QVERIFY(w.StopSong1->isEnabled());
    w.StopSong1->trigger();
    QCOMPARE(m_fakes->launcher.stops, 1);
    // Ended on its signal within a second: a failure, were it not stopped.
    m_fakes->launcher.end(0, SIGTERM, 900, true);
    QVERIFY(!w.StopSong1->isEnabled());
    QTest::qWait(0);
    QVERIFY(m_fakes->messages.errors.isEmpty());
    QCOMPARE(m_fakes->alarmTone.starts, 0);
}

void tst_MainWindow::afterTheRing_data()
{
    QTest::addColumn<QString>("then"); // what follows the ring
    QTest::addColumn<QString>("tip");  // the indicator's tooltip begins so; empty: no ring in it
    QTest::addColumn<bool>("rangShown");

    QTest::newRow("the song playing") << ""
                                      << "Rang at 07:30\nThe song is playing." << true;
    QTest::newRow("the song ended") << "end"
                                    << "Rang at 07:30\nThe song has ended." << true;
    QTest::newRow("the song stopped") << "stop"
                                      << "Rang at 07:30\nThe song was stopped." << true;
    QTest::newRow("armed again") << "arm"
                                 << "" << false;
    QTest::newRow("a failure's box closed") << "fail"
                                            << "" << false;
}

// A user who comes to the window later sees when it rang, the song, and what became of it.
void tst_MainWindow::afterTheRing()
{
    QFETCH(QString, then);
    QFETCH(QString, tip);
    QFETCH(bool, rangShown);

    TKorvel &w = *m_window;
    ring(false, then == QLatin1String("fail"));
    if (then == QLatin1String("fail")) {
        // The box opens from the event loop, and the fake's closes at once.
        QTRY_COMPARE(m_fakes->messages.errors.size(), 1);
        m_fakes->messages.errors.clear();
    } else if (then == QLatin1String("end")) {
        m_fakes->launcher.end(0, 0, 180000);
    } else if (then == QLatin1String("stop")) {
        w.StopSong1->trigger();
        m_fakes->launcher.end(0, SIGTERM, 900, true);
    } else if (then == QLatin1String("arm")) {
        w.Button2->click();
    }
    // Its first lines; whether the computer wakes for the alarm follows.
    const QString shownTip = w.OnOff->toolTip();
    QVERIFY2(tip.isEmpty() ? !shownTip.contains(QStringLiteral("Rang at"))
                           : shownTip.startsWith(tip + QLatin1Char('\n')),
             qPrintable(shownTip));
    QVERIFY(shownTip.endsWith(m_session->currentWakeNotice()));
    QCOMPARE(w.TimeBar->isHidden(), then != QLatin1String("arm"));
    QVERIFY(!w.edit1->isHidden());
    QCOMPARE(w.edit1->text(), QStringLiteral("Morning Song"));
    QCOMPARE(w.TimerShow->isHidden(), then == QLatin1String("fail"));
    if (rangShown) {
        QCOMPARE(w.TimerShow->text(), QStringLiteral("Rang 07:30"));
        const QFontMetrics metrics(w.TimerShow->font());
        QVERIFY(metrics.horizontalAdvance(QStringLiteral("Rang 07:30 PM"))
                <= w.TimerShow->contentsRect().width());
        QVERIFY(!w.Button1->isEnabled());
    } else if (then == QLatin1String("arm")) {
        QCOMPARE(w.Button2->text(), QStringLiteral("Stop Alarm"));
        QVERIFY(w.TimerShow->text() != QStringLiteral("Rang 07:30"));
    } else {
        QVERIFY(w.Button1->isEnabled());
    }
    QVERIFY(m_fakes->messages.errors.isEmpty());
    QCOMPARE(bool(m_fakes->notifier.current), then.isEmpty());
    QVERIFY(m_fakes->notifier.shown.size() >= 1);
    // Korvel's end takes the notification away.
    m_window.reset();
    QVERIFY(!m_fakes->notifier.current);
}

// What the user chooses in the notification, the window does.
void tst_MainWindow::notificationActions()
{
    TKorvel &w = *m_window;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ring(true);
    QVERIFY(m_fakes->notifier.current);
    QVERIFY(w.StopSnooze->isVisible());
    w.showMinimized();
    QTRY_VERIFY(w.isMinimized());
    m_fakes->notifier.choose(QStringLiteral("default"));
    QTRY_VERIFY(!w.isMinimized());
    QVERIFY(w.isVisible());
    m_fakes->notifier.choose(QStringLiteral("stop-snooze"));
    // As the window's own button does.
    QVERIFY(w.StopSnooze->isHidden());
    QVERIFY(!w.IsSnooze->isChecked());
    QVERIFY(w.Regular->isChecked());
    QCOMPARE(m_fakes->notifier.actionKeys(), (QStringList{"default", "stop-song"}));
    m_fakes->notifier.choose(QStringLiteral("stop-song"));
    QCOMPARE(m_fakes->launcher.stops, 1);
    m_fakes->launcher.end(0, SIGTERM, 900, true);
    QVERIFY(!m_fakes->notifier.current);
}

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"
