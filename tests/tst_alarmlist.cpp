#include "fakes/bookfakes.h"
#include "fakes/testfiles.h"

#include "alarm/alarmsession.h"
#include "alarm/keptalarms.h"
#include "alarm/repeat.h"
#include "app/Unit1.h"
#include "app/alarmlist.h"
#include "app/dialogs/look.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

const RepeatDays weekdays{Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday};

} // namespace

// The alarm list and the main window over a real book of alarms: the rows, their switch, Add,
// Change and Remove, and the one alarm the main window shows.
class tst_AlarmList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowsShowTheBooksAlarms();
    void spaceSwitchesTheRow_data();
    void spaceSwitchesTheRow();
    void addShowsTheNewAlarm();
    void removeAsksOnce_data();
    void removeAsksOnce();
    void emptyState_data();
    void emptyState();
    void changeShowsTheAlarm();
    void countdownShownAtOnce_data();
    void countdownShownAtOnce();
    void snoozeCaptionNamesTheLength_data();
    void snoozeCaptionNamesTheLength();
    void indicatorNamesTheNextAlarm();
    void ringBringsItsAlarm();
    void rowFollowsTheWindow_data();
    void rowFollowsTheWindow();
    void missedAlarmToldOnce();
    void openedFromTheKeyboard();

private:
    int add(const QString &time, const RepeatDays &days, const QString &label, bool on,
            int snooze = 0);
    void makeWindow();
    AlarmList &openList();

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<BookFakes> m_book;
    std::unique_ptr<TKorvel> m_window;
};

void tst_AlarmList::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_fakes = std::make_unique<FakeServices>();
    m_fakes->folder.folder = m_folder->path() + QLatin1Char('/');
    m_fakes->folder.user = m_fakes->folder.folder;
    // Thursday, 15 January 2026.
    m_fakes->clock.set(7, 10, 15);
    m_book = std::make_unique<BookFakes>(*m_fakes);
    QCOMPARE(m_book->load(m_fakes->folder.user), QString());
}

void tst_AlarmList::cleanup()
{
    m_window.reset();
    m_book.reset();
    m_fakes.reset();
    m_folder.reset();
}

int tst_AlarmList::add(const QString &time, const RepeatDays &days, const QString &label, bool on,
                       int snooze)
{
    const QString song =
        readableSong(*m_folder, (label.isEmpty() ? QStringLiteral("Song") : label) + ".mp3");
    const AlarmBookChange change = m_book->book.add({time, days, song, label, snooze, on});
    if (!change.refusal.isEmpty()) {
        qWarning() << change.refusal;
    }
    return change.number;
}

void tst_AlarmList::makeWindow()
{
    m_window = std::make_unique<TKorvel>(m_fakes->services(), m_book->book);
}

AlarmList &tst_AlarmList::openList()
{
    if (!m_window) {
        makeWindow();
    }
    m_window->AlarmList1->trigger();
    return *m_window->alarmList();
}

void tst_AlarmList::rowsShowTheBooksAlarms()
{
    const int work = add(QStringLiteral("07:30"), weekdays, QStringLiteral("Work"), true);
    const int saturday = add(QStringLiteral("09:00"), {Qt::Saturday}, {}, false);
    QVERIFY(work > 0 && saturday > 0);
    AlarmList &list = openList();
    QVERIFY(list.isVisible());
    QVERIFY(list.view->isVisible());
    QVERIFY(list.emptyNote->isHidden());
    AlarmListModel &model = *list.model;
    QCOMPARE(model.rowCount(), 3);

    const auto text = [&model](int row, int role) { return model.index(row).data(role); };
    // The first alarm, made for a book with none kept.
    QCOMPARE(text(0, Qt::DisplayRole).toString(), QStringLiteral("No time  ·  Once  ·  No song"));
    QCOMPARE(text(1, Qt::DisplayRole).toString(),
             QStringLiteral("07:30  ·  Weekdays  ·  Work  ·  Work"));
    QCOMPARE(text(2, Qt::DisplayRole).toString(), QStringLiteral("09:00  ·  Sat  ·  Song"));
    QCOMPARE(text(0, Qt::AccessibleTextRole).toString(), QStringLiteral("No time, Once, off"));
    QCOMPARE(text(1, Qt::AccessibleTextRole).toString(),
             QStringLiteral("07:30, Weekdays, Work, on"));
    QCOMPARE(text(2, Qt::AccessibleTextRole).toString(), QStringLiteral("09:00, Sat, off"));
    QCOMPARE(text(1, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(text(2, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(model.flags(model.index(2)).testFlag(Qt::ItemIsUserCheckable));

    // Which alarm rings next, and when.
    QCOMPARE(list.nextLine->text(),
             QStringLiteral("Next ring: Thursday, 15 January 2026, 07:30:00 (Work)"));
    // Changed elsewhere, the row follows.
    m_book->book.setLabel(saturday, QStringLiteral("Market"));
    QCOMPARE(text(2, Qt::AccessibleTextRole).toString(), QStringLiteral("09:00, Sat, Market, off"));
    m_book->book.setOn(work, false);
    QCOMPARE(list.nextLine->text(), QStringLiteral("No alarm is on."));
    QCOMPARE(text(1, Qt::AccessibleTextRole).toString(),
             QStringLiteral("07:30, Weekdays, Work, off"));
}

void tst_AlarmList::spaceSwitchesTheRow_data()
{
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("switchedOn");
    QTest::newRow("alone at its minute") << "08:00" << true;
    // The other alarm is on at 07:30 on weekdays, which today is.
    QTest::newRow("at another's minute") << "07:30" << false;
}

void tst_AlarmList::spaceSwitchesTheRow()
{
    QFETCH(QString, other);
    QFETCH(bool, switchedOn);
    add(QStringLiteral("07:30"), weekdays, QStringLiteral("Work"), true);
    const int number = add(other, {}, {}, false);
    AlarmList &list = openList();
    const int row = list.model->rowOf(number);
    list.view->setCurrentIndex(list.model->index(row));

    QTest::keyClick(list.view, Qt::Key_Space);

    QCOMPARE(m_book->book.alarm(number)->on, switchedOn);
    QCOMPARE(list.model->index(row).data(Qt::CheckStateRole).toInt(),
             int(switchedOn ? Qt::Checked : Qt::Unchecked));
    if (switchedOn) {
        QVERIFY(m_fakes->messages.messages.isEmpty());
        QTest::keyClick(list.view, Qt::Key_Space);
        QVERIFY(!m_book->book.alarm(number)->on);
    } else {
        // Why, naming the other alarm.
        QCOMPARE(m_fakes->messages.messages.size(), 1);
        QVERIFY2(m_fakes->messages.messages.constFirst().contains(QStringLiteral("Work")),
                 qPrintable(m_fakes->messages.messages.constFirst()));
    }
}

void tst_AlarmList::addShowsTheNewAlarm()
{
    const int work = add(QStringLiteral("07:30"), weekdays, QStringLiteral("Work"), true);
    makeWindow();
    QCOMPARE(m_window->shownNumber(), work);
    AlarmList &list = openList();

    list.addButton->click();

    QCOMPARE(list.model->rowCount(), 3);
    const int added = list.currentNumber();
    QVERIFY(added != work && added != 1);
    QCOMPARE(m_window->shownNumber(), added);
    QVERIFY(!m_book->book.alarm(added)->on);
    QVERIFY(m_window->Edit2->text().isEmpty());
    QVERIFY(m_window->Edit2->isEnabled());
    QCOMPARE(m_window->Button2->text(), QStringLiteral("Start Alarm"));
    // The work alarm stays on: the indicator with it.
    QCOMPARE(m_window->OnOff->palette().color(QPalette::Window), look::armedColour);

    // Typed and started in the main window, it is on in the list.
    m_window->Edit2->setText(QStringLiteral("08:15"));
    m_window->session().setSong(readableSong(*m_folder, QStringLiteral("new.mp3")));
    m_window->Button2->click();
    QVERIFY(m_book->book.alarm(added)->on);
    QCOMPARE(list.model->index(list.model->rowOf(added)).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("08:15, Once, on"));
}

void tst_AlarmList::removeAsksOnce_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void tst_AlarmList::removeAsksOnce()
{
    QFETCH(bool, answer);
    const int work = add(QStringLiteral("07:30"), weekdays, QStringLiteral("Work"), true);
    const int later = add(QStringLiteral("08:00"), {}, {}, true);
    makeWindow();
    QCOMPARE(m_window->shownNumber(), work);
    AlarmList &list = openList();
    QCOMPARE(list.currentNumber(), work);
    m_fakes->messages.answer = answer;

    list.removeButton->click();

    QCOMPARE(m_fakes->messages.asked,
             QStringList{QStringLiteral("Remove the alarm 07:30, Weekdays, Work?")});
    QCOMPARE(m_book->book.alarm(work).has_value(), !answer);
    QCOMPARE(list.model->rowCount(), answer ? 2 : 3);
    if (answer) {
        // The main window turned to the next to ring before its alarm went.
        QCOMPARE(m_window->shownNumber(), later);
        QCOMPARE(m_window->Edit2->text(), QStringLiteral("08:00"));
        QCOMPARE(m_window->Button2->text(), QStringLiteral("Stop Alarm"));
        m_book->second();
        QCOMPARE(m_window->TimerShow->text(), QStringLiteral("00:49:44"));
    } else {
        QCOMPARE(m_window->shownNumber(), work);
    }
}

void tst_AlarmList::emptyState_data()
{
    QTest::addColumn<bool>("removed");
    QTest::addColumn<bool>("blankBeside");
    QTest::newRow("first start") << false << false;
    QTest::newRow("the last alarm removed") << true << false;
    QTest::newRow("the last alarm removed beside the blank") << true << true;
}

// With only the main window's blank alarm, the list says it has none and what to do; the blank
// is not kept, and Add fills it in rather than make another.
void tst_AlarmList::emptyState()
{
    QFETCH(bool, removed);
    QFETCH(bool, blankBeside);
    const QString keptFile = m_folder->filePath(keptAlarmsFileName);
    if (removed) {
        const int work = add(QStringLiteral("07:30"), weekdays, QStringLiteral("Work"), true);
        if (!blankBeside) {
            QVERIFY(m_book->book.remove(1));
        }
        makeWindow();
        AlarmList &list = openList();
        QVERIFY(list.view->isVisible());
        QVERIFY(list.emptyNote->isHidden());
        QVERIFY(QFile::exists(keptFile));
        list.view->setCurrentIndex(list.model->index(list.model->rowOf(work)));
        m_fakes->messages.answer = true;
        list.removeButton->click();
        QVERIFY(!m_book->book.alarm(work));
        QVERIFY(!m_fakes->wakeAlarm.held);
    }
    AlarmList &list = openList();
    const QList<Alarm> alarms = m_book->book.alarms();
    QCOMPARE(alarms.size(), 1);
    const int blank = alarms.constFirst().number;
    QVERIFY(isBlankAlarm(alarms.constFirst()));
    QCOMPARE(blank == 1, !removed || blankBeside);
    QCOMPARE(m_window->shownNumber(), blank);
    QVERIFY(list.view->isHidden());
    QVERIFY(list.emptyNote->isVisible());
    QCOMPARE(list.emptyNote->text(), QStringLiteral("No alarms. Press Add to make one."));
    QCOMPARE(list.addButton->accessibleDescription(), list.emptyNote->text());
    QCOMPARE(list.nextLine->text(), QStringLiteral("No alarm is on."));
    QCOMPARE(list.currentNumber(), 0);
    for (QWidget *control : std::initializer_list<QWidget *>{list.changeButton, list.removeButton,
                                                             list.nameEdit, list.snoozeBox}) {
        QVERIFY2(!control->isEnabled(), control->metaObject()->className());
    }
    QVERIFY(list.addButton->isEnabled());
    QCOMPARE(m_window->Button2->text(), QStringLiteral("Start Alarm"));
    QCOMPARE(m_window->OnOff->palette().color(QPalette::Window), look::disarmedColour);
    QVERIFY(m_window->TimerShow->isHidden());
    // The blank is never written; a removal is, as a file of no alarms.
    QCOMPARE(QFile::exists(keptFile), removed);
    if (removed) {
        QFile file(keptFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::optional<KeptAlarmsRead> kept = keptAlarmsOf(file.readAll());
        QVERIFY(kept);
        QVERIFY(kept->alarms.isEmpty());
        QVERIFY(kept->damaged.isEmpty());
    }
    // The window keeps its blank.
    QVERIFY(!m_book->book.remove(blank));

    list.addButton->click();

    QCOMPARE(m_book->book.alarms().size(), 1);
    QCOMPARE(m_window->shownNumber(), blank);
    QVERIFY(m_window->Edit2->isEnabled());
    // Given a time in the main window, it is a row of the list.
    m_window->Edit2->setText(QStringLiteral("08:15"));
    QVERIFY(list.view->isVisible());
    QVERIFY(list.emptyNote->isHidden());
    QCOMPARE(list.currentNumber(), blank);
    QVERIFY(list.removeButton->isEnabled());
    QVERIFY(list.addButton->accessibleDescription().isEmpty());
}

// Change shows the alarm in the main window: its fields, its state, its countdown; its
// controls then act on it alone.
void tst_AlarmList::changeShowsTheAlarm()
{
    const int work = add(QStringLiteral("07:30"), weekdays, QStringLiteral("Work"), true);
    const int later = add(QStringLiteral("08:00"), {}, QStringLiteral("Late"), true);
    makeWindow();
    TKorvel &w = *m_window;
    m_book->second();
    QCOMPARE(w.TimerShow->text(), QStringLiteral("00:19:44"));
    AlarmList &list = openList();
    list.view->setCurrentIndex(list.model->index(list.model->rowOf(later)));

    list.changeButton->click();

    QCOMPARE(w.shownNumber(), later);
    QCOMPARE(&w.session(), m_book->book.session(later));
    QCOMPARE(w.Edit2->text(), QStringLiteral("08:00"));
    QVERIFY(!w.Edit2->isEnabled());
    QCOMPARE(w.edit1->text(), QStringLiteral("Late"));
    QCOMPARE(w.Button2->text(), QStringLiteral("Stop Alarm"));
    QVERIFY(w.Once1->isChecked());
    QVERIFY(!w.Weekdays1->isChecked());
    m_book->second();
    QCOMPARE(w.TimerShow->text(), QStringLiteral("00:49:43"));
    QVERIFY(!w.TimeBar->isHidden());

    // Stop Alarm stops this one; the other stays on, and the indicator with it.
    w.Button2->click();
    QVERIFY(!m_book->book.alarm(later)->on);
    QVERIFY(m_book->book.alarm(work)->on);
    QCOMPARE(w.Button2->text(), QStringLiteral("Start Alarm"));
    QVERIFY(w.Edit2->isEnabled());
    QCOMPARE(w.OnOff->palette().color(QPalette::Window), look::armedColour);
    // What is typed now is this alarm's.
    w.Edit2->setText(QStringLiteral("08:05"));
    QCOMPARE(m_book->book.session(later)->wakeTime(), QStringLiteral("08:05"));
    QCOMPARE(m_book->book.session(work)->wakeTime(), QStringLiteral("07:30"));

    // Back to the first: its countdown again.
    QVERIFY(w.showAlarm(work));
    QCOMPARE(w.Edit2->text(), QStringLiteral("07:30"));
    m_book->second();
    QCOMPARE(w.TimerShow->text(), QStringLiteral("00:19:42"));
    w.Button2->click();
    QCOMPARE(w.OnOff->palette().color(QPalette::Window), look::disarmedColour);
}

void tst_AlarmList::countdownShownAtOnce_data()
{
    QTest::addColumn<RepeatDays>("days");
    QTest::newRow("once") << RepeatDays{};
    QTest::newRow("on weekdays") << weekdays;
}

// Turned to an armed alarm, the window shows its countdown before the next tick, as that tick
// would: the text, the bar and the words a screen reader hears.
void tst_AlarmList::countdownShownAtOnce()
{
    QFETCH(RepeatDays, days);
    add(QStringLiteral("07:30"), weekdays, QStringLiteral("Work"), true);
    const int later = add(QStringLiteral("08:00"), days, QStringLiteral("Late"), true);
    makeWindow();
    TKorvel &w = *m_window;
    QVERIFY(w.showAlarm(1));
    QVERIFY(w.TimerShow->isHidden());

    QVERIFY(w.showAlarm(later));

    QVERIFY(!w.TimerShow->isHidden());
    QCOMPARE(w.TimerShow->text(), QStringLiteral("00:49:45"));
    QVERIFY(!w.TimeBar->isHidden());
    const int maximum = w.TimeBar->maximum();
    QCOMPARE(maximum, 50);
    QCOMPARE(w.TimeBar->value(), 50);
    const QString words = w.TimerShow->accessibleName();
    QVERIFY(!words.isEmpty());
    m_book->second();
    QCOMPARE(w.TimerShow->text(), QStringLiteral("00:49:44"));
    QCOMPARE(w.TimeBar->maximum(), maximum);
    QCOMPARE(w.TimeBar->value(), 50);
    QCOMPARE(w.TimerShow->accessibleName(), words);
}

void tst_AlarmList::snoozeCaptionNamesTheLength_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("caption");
    QTest::newRow("five") << 5 << "Snooze Mode (Repeat every 5 min.)";
    QTest::newRow("ten") << 10 << "Snooze Mode (Repeat every 10 min.)";
}

void tst_AlarmList::snoozeCaptionNamesTheLength()
{
    QFETCH(int, minutes);
    QFETCH(QString, caption);
    const int work = add(QStringLiteral("07:30"), weekdays, QStringLiteral("Work"), false);
    makeWindow();
    TKorvel &w = *m_window;
    QCOMPARE(w.IsSnooze->text(), QStringLiteral("Snooze Mode (Repeat every 5 min.)"));
    AlarmList &list = openList();
    list.view->setCurrentIndex(list.model->index(list.model->rowOf(work)));
    list.changeButton->click();
    QCOMPARE(w.shownNumber(), work);

    // The length is chosen in the list; it does not switch the snooze on.
    list.snoozeBox->setValue(minutes);
    QCOMPARE(w.IsSnooze->text(), caption);
    QCOMPARE(m_book->book.session(work)->snoozeMinutes(), minutes);
    QVERIFY(!m_book->book.session(work)->snoozeMode());
    // The check box switches the shown alarm's snooze alone.
    w.IsSnooze->setChecked(true);
    QVERIFY(m_book->book.session(work)->snoozeMode());
    QVERIFY(!m_book->book.session(1)->snoozeMode());
    QVERIFY(w.Snooze->isChecked());
    // Another alarm shows its own.
    QVERIFY(w.showAlarm(1));
    QCOMPARE(w.IsSnooze->text(), QStringLiteral("Snooze Mode (Repeat every 5 min.)"));
    QVERIFY(!w.IsSnooze->isChecked());
    QVERIFY(w.Regular->isChecked());
}

void tst_AlarmList::indicatorNamesTheNextAlarm()
{
    makeWindow();
    TKorvel &w = *m_window;
    QCOMPARE(w.shownNumber(), 1);
    QCOMPARE(w.OnOff->palette().color(QPalette::Window), look::disarmedColour);
    QCOMPARE(w.OnOff->accessibleName(), QStringLiteral("Alarm off"));

    add(QStringLiteral("07:30"), weekdays, QStringLiteral("Work"), true);

    // The shown alarm is off, another is on: the indicator is on and says which.
    QCOMPARE(w.shownNumber(), 1);
    QCOMPARE(w.OnOff->palette().color(QPalette::Window), look::armedColour);
    QCOMPARE(w.OnOff->accessibleName(), QStringLiteral("Alarm set for 07:30 on weekdays"));
    const QString next = QStringLiteral("Next ring: Thursday, 15 January 2026, 07:30:00 (Work)");
    QCOMPARE(w.OnOff->accessibleDescription(), next);
    QVERIFY2(w.OnOff->toolTip().split(QLatin1Char('\n')).contains(next),
             qPrintable(w.OnOff->toolTip()));

    // A nearer one without a name: its ring, which its time names.
    add(QStringLiteral("07:20"), {}, {}, true);
    QCOMPARE(w.OnOff->accessibleDescription(),
             QStringLiteral("Next ring: Thursday, 15 January 2026, 07:20:00"));
}

// A ring brings its alarm into the window, whichever was shown, with its Stop the Song.
void tst_AlarmList::ringBringsItsAlarm()
{
    const int soon = add(QStringLiteral("07:11"), {}, QStringLiteral("Soon"), true, 5);
    add(QStringLiteral("07:30"), weekdays, QStringLiteral("Work"), true);
    makeWindow();
    TKorvel &w = *m_window;
    QVERIFY(w.showAlarm(1));
    m_book->own.at(soon - 1).launcher->playersKeepRunning = true;
    for (int i = 0; i < 50; ++i) {
        m_book->second();
    }
    QCOMPARE(m_book->own.at(soon - 1).launcher->launches.size(), 1);
    QCOMPARE(w.shownNumber(), soon);
    QVERIFY(!w.StopSong->isHidden());
    QCOMPARE(w.Button2->text(), QStringLiteral("Start Alarm"));
    QVERIFY(w.OnOff->toolTip().startsWith(QStringLiteral("Rang at 07:11")));
    // Its snooze round comes before the other alarm's ring.
    QCOMPARE(w.OnOff->accessibleDescription(),
             QStringLiteral("Next ring: Thursday, 15 January 2026, 07:16:00 (a snooze round of "
                            "Soon)"));
    // Another shown meanwhile, and back: the song still plays, and Stop the Song stops it.
    QVERIFY(w.showAlarm(1));
    QVERIFY(w.StopSong->isHidden());
    QVERIFY(w.showAlarm(soon));
    QVERIFY(!w.StopSong->isHidden());
    QVERIFY(w.OnOff->toolTip().startsWith(QStringLiteral("Rang at 07:11")));
}

void tst_AlarmList::rowFollowsTheWindow_data()
{
    QTest::addColumn<bool>("clicked");
    QTest::newRow("at the ring") << false;
    QTest::newRow("at a click on its notification") << true;
}

// When the main window turns to an alarm by itself, the list's current row follows, and the
// keyboard stays where the user is: a name being typed goes to the alarm it was typed for.
void tst_AlarmList::rowFollowsTheWindow()
{
    QFETCH(bool, clicked);
    const int soon = add(QStringLiteral("07:11"), {}, QStringLiteral("Soon"), true, 5);
    const int work = add(QStringLiteral("07:30"), weekdays, QStringLiteral("Work"), true);
    makeWindow();
    TKorvel &w = *m_window;
    QVERIFY(w.showAlarm(work));
    AlarmList &list = openList();
    QVERIFY(QTest::qWaitForWindowActive(&list));
    const auto untilTheRing = [this, &w, soon] {
        for (int i = 0; i < 120 && w.shownNumber() != soon; ++i) {
            m_book->second();
        }
    };
    if (clicked) {
        untilTheRing();
        QCOMPARE(list.currentNumber(), soon);
        QVERIFY(w.showAlarm(work));
    }
    QCOMPARE(list.currentNumber(), work);
    list.nameEdit->setFocus();
    QTest::keyClicks(list.nameEdit, QStringLiteral(" out"));

    if (clicked) {
        m_book->own.at(soon - 1).notifier->choose(QStringLiteral("default"));
    } else {
        untilTheRing();
    }

    QCOMPARE(w.shownNumber(), soon);
    QCOMPARE(list.currentNumber(), soon);
    // A click on the notification brings the main window to the front, as it asks.
    if (!clicked) {
        QCOMPARE(QApplication::focusWidget(), list.nameEdit);
    }
    QCOMPARE(list.nameEdit->text(), QStringLiteral("Soon"));
    QCOMPARE(m_book->book.session(work)->label(), QStringLiteral("Work out"));
    QCOMPARE(m_book->book.session(soon)->label(), QStringLiteral("Soon"));
    if (!clicked) {
        QTest::keyClick(list.nameEdit, Qt::Key_Tab);
    }
    QCOMPARE(m_book->book.session(soon)->label(), QStringLiteral("Soon"));
}

// A miss of an alarm that is not shown: one box, and one notification through its own notifier.
void tst_AlarmList::missedAlarmToldOnce()
{
    const int soon = add(QStringLiteral("07:11"), {}, QStringLiteral("Soon"), true);
    makeWindow();
    QVERIFY(m_window->showAlarm(1));
    m_fakes->clock.set(8, 30, 0);
    m_book->second();
    QTRY_COMPARE(m_fakes->messages.told.size(), 1);
    // The window shows alarm 1: the box names the one that was missed.
    QVERIFY(m_fakes->messages.told.constFirst().startsWith(
        QStringLiteral("Alarm missed: Soon\n\nThe alarm was missed")));
    const auto misses = [](const FakeNotifier &notifier) {
        return std::count_if(notifier.shown.cbegin(), notifier.shown.cend(),
                             [](const Notification &shown) {
                                 return shown.summary.startsWith(QStringLiteral("Alarm missed"));
                             });
    };
    QCOMPARE(misses(*m_book->own.at(soon - 1).notifier), 1);
    QCOMPARE(misses(m_fakes->notifier), 0);
    QVERIFY(!m_book->book.alarm(soon)->on);
}

void tst_AlarmList::openedFromTheKeyboard()
{
    const int work = add(QStringLiteral("07:30"), weekdays, QStringLiteral("Work"), false);
    makeWindow();
    TKorvel &w = *m_window;
    QCOMPARE(w.AlarmList1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
    AlarmList *list = w.alarmList();
    QVERIFY(list);
    QTRY_VERIFY(list->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), list->view);
    // Tab reaches every control, in the order they stand.
    QList<QWidget *> reached;
    for (int i = 0; i < 8; ++i) {
        reached << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(reached, (QList<QWidget *>{list->view, list->nameEdit, list->snoozeBox,
                                        list->addButton, list->changeButton, list->removeButton,
                                        list->closeButton, list->view}));
    // The name is typed in the list; Return in the rows changes the alarm in the main window.
    list->view->setCurrentIndex(list->model->index(list->model->rowOf(work)));
    list->nameEdit->setFocus();
    QTest::keyClicks(list->nameEdit, QStringLiteral(" late"));
    QTest::keyClick(list->nameEdit, Qt::Key_Tab);
    QCOMPARE(m_book->book.session(work)->label(), QStringLiteral("Work late"));
    // Return on a row shows its alarm in the main window; Delete removes it, asked once.
    list->view->setFocus();
    QTest::keyClick(list->view, Qt::Key_Return);
    QCOMPARE(w.shownNumber(), work);
    QTest::keyClick(list->view, Qt::Key_Delete);
    QCOMPARE(m_fakes->messages.asked.size(), 1);
    QVERIFY(!m_book->book.alarm(work));
    QCOMPARE(w.shownNumber(), 1);
    // With the rows gone, the focus is on what to do next.
    QVERIFY(list->view->isHidden());
    QCOMPARE(QApplication::focusWidget(), list->addButton);
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(list->isHidden());
}

QTEST_MAIN(tst_AlarmList)
#include "tst_alarmlist.moc"
