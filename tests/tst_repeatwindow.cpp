#include "fakes/fakes.h"

#include "alarm/fade.h"
#include "alarm/keptalarm.h"
#include "alarm/keptwatch.h"
#include "alarm/repeat.h"
#include "app/Unit1.h"
#include "app/Unit2.h"
#include "app/languages.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

#include <memory>

namespace {

QDateTime berlin(int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute, second),
                     QTimeZone("Europe/Berlin"));
}

const QMap<int, quint32> userLevels{{0, 0x40004000}, {1, 0x20002000}};

} // namespace

// The Repeat submenu, a repeated alarm from ring to ring, and the alarm Korvel keeps.
class tst_RepeatWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void repeatMenuInTheRegionsOrder_data();
    void repeatMenuInTheRegionsOrder();
    void daysBesideTheWakeUpTime_data();
    void daysBesideTheWakeUpTime();
    void weekdaysRingOnFridayAndMonday();
    void stopEndsTheRepeat();
    void keptAlarmArmsAgain();
    void keptAlarmThatCannotRing();
    void keptRingMissedWhileOff_data();
    void keptRingMissedWhileOff();
    void keptAsItChanges();
    void missedBoxHoldsNoRing();
    void keptOncePerChange_data();
    void keptOncePerChange();
    void twoKorvelsFollowEachOther();

private:
    void makeWindow();
    void arm(const QString &wakeTime, const RepeatDays &days);

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_song;
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<AlarmSession> m_session;
    std::unique_ptr<TKorvel> m_window;
    std::unique_ptr<TForm2> m_dialog;
};

void tst_RepeatWindow::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_song = m_folder->filePath(QStringLiteral("Morning Song.mp3"));
    QFile song(m_song);
    QVERIFY(song.open(QIODevice::WriteOnly) && song.write("ID3") == 3);
    m_fakes = std::make_unique<FakeServices>();
    m_fakes->folder.folder = m_folder->path() + QLatin1Char('/');
    // 2026-12-18 is a Friday.
    m_fakes->clock.set(berlin(12, 18, 7, 0));
    m_fakes->volume.levels = userLevels;
    m_session = std::make_unique<AlarmSession>(m_fakes->alarmServices());
    m_session->setPlayerPath(QStringLiteral("/usr/bin/player"));
}

void tst_RepeatWindow::makeWindow()
{
    readPlayerPathAtStart(*m_session, *m_fakes);
    m_window = std::make_unique<TKorvel>(m_fakes->services(), *m_session);
    m_dialog = std::make_unique<TForm2>(m_fakes->services(), *m_session);
    m_window->setPlayerPathDialog(m_dialog.get());
    // FormCreate read no player path file.
    m_session->setPlayerPath(QStringLiteral("/usr/bin/player"));
}

void tst_RepeatWindow::cleanup()
{
    m_dialog.reset();
    m_window.reset();
    m_session.reset();
    m_fakes.reset();
    m_folder.reset();
    QLocale::setDefault(QLocale::c());
}

void tst_RepeatWindow::arm(const QString &wakeTime, const RepeatDays &days)
{
    makeWindow();
    m_session->setSong(m_song);
    m_window->Edit2->setText(wakeTime);
    m_window->RepeatClick(days);
    m_window->Button2->click();
    QCOMPARE(m_window->Button2->text(), QStringLiteral("Stop Alarm"));
}

void tst_RepeatWindow::repeatMenuInTheRegionsOrder_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("firstDay");
    QTest::addColumn<QList<int>>("weekdays");

    QTest::newRow("United States") << "en_US"
                                   << "Sunday" << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("Germany") << "de_DE"
                             << "Montag" << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("Egypt") << "ar_EG" << QLocale(QStringLiteral("ar_EG")).standaloneDayName(6)
                           << QList<int>{7, 1, 2, 3, 4};
    QTest::newRow("Israel") << "he_IL" << QLocale(QStringLiteral("he_IL")).standaloneDayName(7)
                            << QList<int>{7, 1, 2, 3, 4};
}

void tst_RepeatWindow::repeatMenuInTheRegionsOrder()
{
    QFETCH(QString, locale);
    QFETCH(QString, firstDay);
    QFETCH(QList<int>, weekdays);

    QLocale::setDefault(QLocale(locale));
    makeWindow();
    TKorvel &w = *m_window;
    QStringList captions;
    for (QAction *item : w.Repeat1->actions()) {
        captions << item->text();
    }
    QCOMPARE(captions.mid(0, 4), (QStringList{"&Once", "&Every Day", "&Weekdays", ""}));
    QCOMPARE(captions.size(), 11);
    QCOMPARE(captions.at(4), firstDay);
    QVERIFY(w.Once1->isChecked());

    w.Weekdays1->trigger();
    QCOMPARE(m_session->repeatDays(), *daysOfNumbers(weekdays));
    QVERIFY(w.Weekdays1->isChecked());
    QVERIFY(!w.Once1->isChecked());
    int checkedDays = 0;
    for (QAction *day : std::as_const(w.RepeatDays1)) {
        checkedDays += day->isChecked() ? 1 : 0;
    }
    QCOMPARE(checkedDays, 5);

    // A working day taken off: no longer "Weekdays", the other four still checked.
    QAction *first = nullptr;
    for (QAction *day : std::as_const(w.RepeatDays1)) {
        if (day->isChecked()) {
            first = day;
            break;
        }
    }
    first->trigger();
    QVERIFY(!first->isChecked());
    QVERIFY(!w.Weekdays1->isChecked());
    QCOMPARE(m_session->repeatDays().size(), 4u);
    for (QAction *day : std::as_const(w.RepeatDays1)) {
        day->setChecked(false);
    }
    w.EveryDay1->trigger();
    QCOMPARE(m_session->repeatDays().size(), 7u);
    for (QAction *day : std::as_const(w.RepeatDays1)) {
        QVERIFY(day->isChecked());
    }
    w.Once1->trigger();
    QVERIFY(m_session->repeatDays().empty());
    QVERIFY(w.Once1->isChecked());
    QVERIFY(!w.EveryDay1->isChecked());
}

void tst_RepeatWindow::daysBesideTheWakeUpTime_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QList<int>>("days");
    QTest::addColumn<QString>("shown");

    const QList<int> everyDay{1, 2, 3, 4, 5, 6, 7};
    QTest::newRow("en: once") << "en_GB" << QList<int>{} << "";
    QTest::newRow("en: every day") << "en_GB" << everyDay << "Every day";
    QTest::newRow("en: weekdays") << "en_GB" << QList<int>{1, 2, 3, 4, 5} << "Weekdays";
    QTest::newRow("en: single days") << "en_GB" << QList<int>{5, 1, 3} << "Mon, Wed, Fri";
    QTest::newRow("en_US: the week starts on Sunday") << "en_US" << QList<int>{1, 7} << "Sun, Mon";
    QTest::newRow("en: four working days")
        << "en_GB" << QList<int>{1, 2, 3, 4} << "Mon, Tue, Wed, Thu";
    QTest::newRow("de: once") << "de_DE" << QList<int>{} << "";
    QTest::newRow("de: every day") << "de_DE" << everyDay << "Jeden Tag";
    QTest::newRow("de: weekdays") << "de_DE" << QList<int>{1, 2, 3, 4, 5} << "Werktags";
    QTest::newRow("de: single days") << "de_DE" << QList<int>{1, 3, 5} << "Mo., Mi., Fr.";
    QTest::newRow("Egypt: its weekdays") << "ar_EG" << QList<int>{7, 1, 2, 3, 4} << "أيام العمل";
}

// Shown in the window, not only in the menu's checks and the indicator's tooltip.
void tst_RepeatWindow::daysBesideTheWakeUpTime()
{
    QFETCH(QString, locale);
    QFETCH(QList<int>, days);
    QFETCH(QString, shown);

    QLocale::setDefault(QLocale(locale));
    Languages languages;
    languages.install(*qApp, QLocale(locale));
    makeWindow();
    TKorvel &w = *m_window;
    QCOMPARE(w.Days1->text(), QString());
    w.RepeatClick(*daysOfNumbers(days));
    QCOMPARE(w.Days1->text().replace(QLatin1Char('\n'), QLatin1Char(' ')), shown);
    // It fits where it stands: beside the wake-up box, above the snooze check box.
    const QRect needed(w.Days1->pos(), w.Days1->sizeHint());
    QVERIFY(needed.width() <= w.Days1->width());
    QVERIFY(needed.height() <= w.Days1->height());
    QVERIFY(!needed.intersects(w.IsSnooze->geometry()));
    QVERIFY(!needed.intersects(w.Edit2->geometry()));

    // "Once" clears the line.
    w.RepeatClick({});
    QCOMPARE(w.Days1->text(), QString());
    languages.remove(*qApp);
}

void tst_RepeatWindow::weekdaysRingOnFridayAndMonday()
{
    const RepeatDays weekdays{Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday};
    arm(QStringLiteral("7:30"), weekdays);
    TKorvel &w = *m_window;
    FakeVolume &volume = m_fakes->volume;
    QCOMPARE(w.OnOff->accessibleName(), QStringLiteral("Alarm set for 07:30 on weekdays"));
    QVERIFY(w.OnOff->toolTip().contains(QStringLiteral("Next ring: Friday, 18 December 2026")));
    QVERIFY(!w.Repeat1->isEnabled());
    // Armed for days: the outputs stay as the user has them until the wake-up minute.
    m_fakes->clock.set(berlin(12, 18, 7, 29, 59));
    m_fakes->clockTicker.tick();
    QCOMPARE(volume.levels, userLevels);
    QCOMPARE(w.TimerShow->text(), QStringLiteral("00:00:01"));

    m_fakes->clock.set(berlin(12, 18, 7, 30));
    m_fakes->clockTicker.tick();
    QCOMPARE(m_fakes->launcher.launches.size(), 1);
    // Silent just before the player, armed again at once for Monday.
    QCOMPARE(volume.levels, (QMap<int, quint32>{{0, 0}, {1, 0}}));
    QCOMPARE(w.Button2->text(), QStringLiteral("Stop Alarm"));
    QCOMPARE(m_session->nextRing(), berlin(12, 21, 7, 30));
    QVERIFY(w.OnOff->toolTip().contains(QStringLiteral("Next ring: Monday, 21 December 2026")));
    QCOMPARE(m_fakes->wakeAlarm.held,
             std::optional<qint64>(berlin(12, 21, 7, 29, 30).toSecsSinceEpoch()));
    QVERIFY(m_fakes->sleepInhibitor.held);
    m_fakes->clock.set(berlin(12, 18, 7, 30, 1));
    m_fakes->clockTicker.tick();
    QCOMPARE(w.TimerShow->text(), QStringLiteral("71:59:59"));

    // This morning's fade goes on to its end. The song has ended by then, so the alarm is over
    // and the outputs are the user's again; nothing silences the weekend.
    for (int tick = 0; tick < 130; ++tick) {
        m_fakes->fadeTicker.tick();
    }
    QCOMPARE(volume.levels, userLevels);
    QCOMPARE(volume.restores.size(), 1);
    volume.levels[1] = 0x30003000; // the user turns one down on Saturday
    for (QDateTime now = berlin(12, 18, 8, 0); now < berlin(12, 21, 7, 30);
         now = now.addSecs(977)) {
        m_fakes->clock.set(now);
        m_fakes->clockTicker.tick();
        m_fakes->fadeTicker.tick();
    }
    QCOMPARE(volume.levels, (QMap<int, quint32>{{0, userLevels.value(0)}, {1, 0x30003000}}));
    QCOMPARE(m_fakes->launcher.launches.size(), 1);
    QCOMPARE(volume.restores.size(), 1);

    m_fakes->clock.set(berlin(12, 21, 7, 30, 0));
    m_fakes->clockTicker.tick();
    QCOMPARE(m_fakes->launcher.launches.size(), 2);
    QCOMPARE(m_session->nextRing(), berlin(12, 22, 7, 30));
    m_fakes->fadeTicker.tick();
    m_fakes->fadeTicker.tick();
    QCOMPARE(volume.levels, (QMap<int, quint32>{{0, fadeStep}, {1, fadeStep}}));
}

void tst_RepeatWindow::stopEndsTheRepeat()
{
    arm(QStringLiteral("07:30"), {Qt::Monday, Qt::Wednesday});
    TKorvel &w = *m_window;
    QCOMPARE(w.OnOff->accessibleName(), QStringLiteral("Alarm set for 07:30, Monday, Wednesday"));
    w.Button2->click();
    QCOMPARE(w.Button2->text(), QStringLiteral("Start Alarm"));
    QVERIFY(!m_fakes->wakeAlarm.held);
    QVERIFY(!m_fakes->sleepInhibitor.held);
    // The days stay chosen for the next start.
    QCOMPARE(m_session->repeatDays(), (RepeatDays{Qt::Monday, Qt::Wednesday}));
    QVERIFY(w.Repeat1->isEnabled());
    m_fakes->clock.set(berlin(12, 21, 7, 30));
    m_fakes->clockTicker.tick();
    QVERIFY(m_fakes->launcher.launches.isEmpty());
    QVERIFY(m_fakes->volume.restores.isEmpty());
}

void tst_RepeatWindow::keptAlarmArmsAgain()
{
    m_session->restore(KeptAlarm{m_song, "07:30", true, {Qt::Friday}, true, {}});
    makeWindow();
    TKorvel &w = *m_window;
    QCOMPARE(w.Edit2->text(), QStringLiteral("07:30"));
    QCOMPARE(w.edit1->text(), QStringLiteral("Morning Song"));
    QVERIFY(w.IsSnooze->isChecked());
    QVERIFY(w.Snooze->isChecked());
    QCOMPARE(w.Button2->text(), QStringLiteral("Start Alarm"));
    m_session->armKeptAlarm();
    QCOMPARE(w.Button2->text(), QStringLiteral("Stop Alarm"));
    QCOMPARE(w.OnOff->accessibleName(), QStringLiteral("Alarm set for 07:30, Friday"));
    QCOMPARE(m_session->nextRing(), berlin(12, 18, 7, 30));
    QVERIFY(m_fakes->messages.messages.isEmpty());
}

void tst_RepeatWindow::keptAlarmThatCannotRing()
{
    // The song was deleted since: the start's own box says why, and the alarm stays off.
    m_session->restore(KeptAlarm{m_folder->filePath("gone.mp3"), "07:30", false, {}, true, {}});
    makeWindow();
    m_session->armKeptAlarm();
    QCOMPARE(m_window->Button2->text(), QStringLiteral("Start Alarm"));
    QCOMPARE(m_fakes->messages.messages.size(), 1);
    QVERIFY(m_fakes->messages.messages.constFirst().contains(QStringLiteral("gone.mp3")));
    QCOMPARE(m_window->Edit2->text(), QStringLiteral("07:30"));
}

void tst_RepeatWindow::keptRingMissedWhileOff_data()
{
    QTest::addColumn<QList<int>>("days");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<bool>("rings");

    QTest::newRow("once, started 59 minutes late: rings")
        << QList<int>{} << berlin(12, 18, 8, 29) << true;
    QTest::newRow("once, started 61 minutes late: missed")
        << QList<int>{} << berlin(12, 18, 8, 31) << false;
    QTest::newRow("weekdays, started 61 minutes late: missed, armed for Monday")
        << QList<int>{1, 2, 3, 4, 5} << berlin(12, 18, 8, 31) << false;
}

void tst_RepeatWindow::keptRingMissedWhileOff()
{
    QFETCH(QList<int>, days);
    QFETCH(QDateTime, start);
    QFETCH(bool, rings);

    m_fakes->clock.set(start);
    const RepeatDays chosen = *daysOfNumbers(days);
    m_session->restore(KeptAlarm{m_song, "07:30", false, chosen, true, berlin(12, 18, 7, 30)});
    makeWindow();
    TKorvel &w = *m_window;
    m_session->armKeptAlarm();
    m_fakes->clockTicker.tick();
    QCoreApplication::processEvents();
    QCOMPARE(m_fakes->launcher.launches.size(), rings ? 1 : 0);
    if (rings) {
        return;
    }
    QCOMPARE(w.OnOff->accessibleName(), QStringLiteral("Alarm missed at 07:30"));
    QVERIFY(w.OnOff->toolTip().startsWith(QStringLiteral("Alarm missed at 07:30")));
    QCOMPARE(m_fakes->messages.messages.size(), 1);
    QVERIFY2(m_fakes->messages.messages.constFirst().startsWith(
                 QStringLiteral("The alarm was missed on Friday, 18 December 2026 at 07:30")),
             qPrintable(m_fakes->messages.messages.constFirst()));
    // On the desktop too, as news that passes.
    QVERIFY(m_fakes->notifier.current);
    QCOMPARE(m_fakes->notifier.current->body, m_fakes->messages.messages.constFirst());
    QCOMPARE(m_fakes->notifier.current->urgency, Notification::Urgency::Normal);
    if (chosen.empty()) {
        QCOMPARE(w.Button2->text(), QStringLiteral("Start Alarm"));
        QCOMPARE(m_fakes->volume.levels, userLevels);
    } else {
        QCOMPARE(w.Button2->text(), QStringLiteral("Stop Alarm"));
        QCOMPARE(m_session->nextRing(), berlin(12, 21, 7, 30));
        QVERIFY(w.OnOff->toolTip().contains(QStringLiteral("Next ring: Monday")));
    }
}

void tst_RepeatWindow::keptAsItChanges()
{
    const QString file = m_folder->filePath(QStringLiteral("config/korvel/alarm.conf"));
    const QString entry = m_folder->filePath(QStringLiteral("config/autostart/korvel.desktop"));
    AlarmKeeper keeper(file, entry, QStringLiteral("/usr/bin/korvel"));
    makeWindow();
    TKorvel &w = *m_window;
    m_session->keepWith(&keeper);
    m_fakes->fileDialogs.answers << m_song;
    w.Button1Click();
    w.Edit2->setText(QStringLiteral("7:30"));
    w.IsSnooze->setChecked(true);
    QCOMPARE(loadKeptAlarm(file).alarm, (KeptAlarm{m_song, "7:30", true, {}, false, {}}));
    QVERIFY(!QFileInfo::exists(entry));

    w.Button2->click();
    const std::optional<KeptAlarm> armed = loadKeptAlarm(file).alarm;
    QVERIFY(armed && armed->armed);
    QCOMPARE(armed->wakeTime, QStringLiteral("07:30"));
    QCOMPARE(armed->ring, berlin(12, 18, 7, 30));
    QVERIFY(QFileInfo::exists(entry));

    // A one-shot alarm that rang is off, and so is its autostart entry.
    m_fakes->clock.set(berlin(12, 18, 7, 30));
    m_fakes->clockTicker.tick();
    QCOMPARE(m_fakes->launcher.launches.size(), 1);
    QVERIFY(!loadKeptAlarm(file).alarm->armed);
    QVERIFY(!QFileInfo::exists(entry));

    // A file that cannot be written is said once, not at every change.
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkpath(file));
    w.Edit2->setText(QStringLiteral("07:31"));
    QTest::keyClick(w.Edit2, Qt::Key_Return);
    w.IsSnooze->setChecked(false);
    QCOMPARE(m_fakes->messages.errors.size(), 1);
}

// The box that tells of a missed ring stays open over the weekend, and Monday's ring comes.
void tst_RepeatWindow::missedBoxHoldsNoRing()
{
    m_fakes->messages.keepTold = true;
    m_fakes->clock.set(berlin(12, 18, 8, 31));
    m_session->restore(KeptAlarm{m_song, "07:30", false, *daysOfNumbers({1, 2, 3, 4, 5}), true,
                                 berlin(12, 18, 7, 30)});
    makeWindow();
    m_session->armKeptAlarm();
    m_fakes->clockTicker.tick();
    QCoreApplication::processEvents();
    QCOMPARE(m_fakes->messages.toldOpen(), 1);
    QVERIFY(m_fakes->launcher.launches.isEmpty());
    m_fakes->clock.set(berlin(12, 21, 7, 30));
    m_fakes->clockTicker.tick();
    QCOMPARE(m_fakes->launcher.launches.size(), 1);
    QCOMPARE(m_fakes->messages.toldOpen(), 1);
}

void tst_RepeatWindow::keptOncePerChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("writes");

    QTest::newRow("typing a wake-up time") << "type" << 0;
    QTest::newRow("typing, then Return leaves the box") << "type and return" << 1;
    QTest::newRow("the In 1 Hour item") << "in an hour" << 1;
    QTest::newRow("the snooze box") << "snooze" << 1;
    QTest::newRow("a day of the repeat") << "day" << 1;
    QTest::newRow("the song") << "song" << 1;
    QTest::newRow("arming") << "arm" << 1;
    QTest::newRow("stopping") << "stop" << 1;
}

// Each change that matters writes the file once, whole, with what the window shows.
void tst_RepeatWindow::keptOncePerChange()
{
    QFETCH(QString, change);
    QFETCH(int, writes);

    int written = 0;
    QByteArray last;
    AlarmKeeper keeper(m_folder->filePath(QStringLiteral("alarm.conf")),
                       m_folder->filePath(QStringLiteral("autostart/korvel.desktop")),
                       QStringLiteral("/usr/bin/korvel"),
                       [&](const QString &, const QByteArray &content) {
                           ++written;
                           last = content;
                       });
    makeWindow();
    TKorvel &w = *m_window;
    keeper.found(m_session->kept());
    m_session->keepWith(&keeper);
    m_session->setSong(m_song);
    w.Edit2->setText(QStringLiteral("7:30"));
    QTest::keyClick(w.Edit2, Qt::Key_Return);
    if (change == QLatin1String("stop")) {
        w.Button2->click();
    }
    written = 0;

    if (change.startsWith(QLatin1String("type"))) {
        w.Edit2->clear();
        QTest::keyClicks(w.Edit2, QStringLiteral("06:45"));
        if (change.endsWith(QLatin1String("return"))) {
            QTest::keyClick(w.Edit2, Qt::Key_Return);
        }
    } else if (change == QLatin1String("in an hour")) {
        w.In1Hour1->trigger();
    } else if (change == QLatin1String("snooze")) {
        w.IsSnooze->click();
    } else if (change == QLatin1String("day")) {
        w.RepeatDayClick(Qt::Monday);
    } else if (change == QLatin1String("song")) {
        m_fakes->fileDialogs.answers << m_folder->filePath(QStringLiteral("Other.mp3"));
        w.Button1Click();
    } else {
        w.Button2->click();
    }
    QCOMPARE(written, writes);
    if (writes > 0) {
        QCOMPARE(last, keptAlarmContent(m_session->kept()));
    }
}

// One user's Korvels on two displays, on one kept alarm: what one arms or stops the other shows,
// without writing it back; a ring of one does not stop the other's, due at the same minute.
void tst_RepeatWindow::twoKorvelsFollowEachOther()
{
    const QString file = m_folder->filePath(QStringLiteral("config/korvel/alarm.conf"));
    struct Korvel
    {
        Korvel(const QString &file, const QString &entry)
            : keeper(file, entry, QStringLiteral("/usr/bin/korvel"),
                     [this](const QString &name, const QByteArray &content) {
                         ++writes;
                         saveKeptAlarm(name, *keptAlarmOf(content));
                     }),
              watch(file)
        {
            fakes.clock.set(berlin(12, 18, 7, 0));
            fakes.launcher.playersKeepRunning = true;
            session.setPlayerPath(QStringLiteral("/usr/bin/player"));
            keeper.found(session.kept());
            session.keepWith(&keeper);
            followKeptAlarm(
                watch, keeper, fakes.clock, [this] { return session.kept(); },
                [this](const KeptAlarm &alarm) { return window.showKept(alarm); });
        }
        FakeServices fakes;
        AlarmSession session{fakes.alarmServices()};
        TKorvel window{fakes.services(), session};
        int writes = 0;
        AlarmKeeper keeper;
        KeptAlarmWatch watch;
    };
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    Korvel local(file, m_folder->filePath(QStringLiteral("autostart/a.desktop")));
    Korvel remote(file, m_folder->filePath(QStringLiteral("autostart/b.desktop")));

    local.session.setSong(m_song);
    local.window.Edit2->setText(QStringLiteral("7:30"));
    local.window.RepeatDayClick(Qt::Friday);
    local.window.Button2->click();
    QCOMPARE(local.window.Button2->text(), QStringLiteral("Stop Alarm"));
    QTRY_COMPARE(remote.window.Button2->text(), QStringLiteral("Stop Alarm"));
    QCOMPARE(remote.window.Edit2->text(), QStringLiteral("07:30"));
    QCOMPARE(remote.session.nextRing(), berlin(12, 18, 7, 30));
    QCOMPARE(remote.session.kept(), local.session.kept());

    local.window.Button2->click();
    QTRY_COMPARE(remote.window.Button2->text(), QStringLiteral("Start Alarm"));
    QCOMPARE(remote.session.kept(), local.session.kept());
    QCOMPARE(remote.writes, 0);

    // Armed on the remote display; both ring, and the local one's next ring is Friday's again.
    remote.window.Button2->click();
    QTRY_COMPARE(local.window.Button2->text(), QStringLiteral("Stop Alarm"));
    const int localWrites = local.writes;
    for (Korvel *korvel : {&local, &remote}) {
        korvel->fakes.clock.set(berlin(12, 18, 7, 30));
    }
    QSignalSpy told(&remote.watch, &KeptAlarmWatch::written);
    local.fakes.clockTicker.tick();
    QCOMPARE(local.fakes.launcher.launches.size(), 1);
    QCOMPARE(local.session.nextRing(), berlin(12, 25, 7, 30));
    QTRY_COMPARE(told.size(), 1);
    remote.fakes.clockTicker.tick();
    QCOMPARE(remote.fakes.launcher.launches.size(), 1);
    QCOMPARE(remote.session.nextRing(), berlin(12, 25, 7, 30));
    QCOMPARE(local.writes, localWrites + 1);
}

QTEST_MAIN(tst_RepeatWindow)
#include "tst_repeatwindow.moc"
