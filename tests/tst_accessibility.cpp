#include "fakes/fakes.h"

#include "app/Unit1.h"
#include "app/Unit2.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

struct Update
{
    QObject *object;
    QAccessible::Event type;
    QString name; // as the event was sent
};

// What the window tells a screen reader, in the order it tells it.
QList<Update> updates;

void recordUpdate(QAccessibleEvent *event)
{
    QAccessibleInterface *interface = event->accessibleInterface();
    updates << Update{event->object(), event->type(),
                      interface ? interface->text(QAccessible::Name) : QString()};
}

int countUpdates(QObject *object, QAccessible::Event type)
{
    return int(std::count_if(updates.begin(), updates.end(), [&](const Update &update) {
        return update.object == object && update.type == type;
    }));
}

QStringList namesSaid(QObject *object)
{
    QStringList names;
    for (const Update &update : std::as_const(updates)) {
        if (update.object == object && update.type == QAccessible::NameChanged) {
            names << update.name;
        }
    }
    return names;
}

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject *object)
{
    return accessible(object)->text(QAccessible::Name);
}

QList<QObject *> related(QObject *object, QAccessible::Relation relation)
{
    QList<QObject *> objects;
    for (const auto &pair : accessible(object)->relations(relation)) {
        objects << pair.first->object();
    }
    return objects;
}

// Every interface below root, depth first.
QList<QAccessibleInterface *> tree(QAccessibleInterface *root)
{
    QList<QAccessibleInterface *> all;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface *child = root->child(i);
        all << child << tree(child);
    }
    return all;
}

} // namespace

class tst_Accessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void labelsNameTheirBoxes_data();
    void labelsNameTheirBoxes();
    void controlsWithoutTextAreNamed_data();
    void controlsWithoutTextAreNamed();
    void everyControlInTheTreeHasAName();
    void indicatorSaysTheState_data();
    void indicatorSaysTheState();
    void countdownSpeaksOnceAMinute();
    void stopSongAndNextRoundAreSpoken();
    void coveredControlsLeaveTheTabOrder_data();
    void coveredControlsLeaveTheTabOrder();
    void quickSettingsOpenFromTheKeyboard_data();
    void quickSettingsOpenFromTheKeyboard();
    void returnInThePlayerDialog_data();
    void returnInThePlayerDialog();

private:
    void arm(const QString &wakeTime);
    void tick(int seconds = 1);

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<AlarmSession> m_session;
    std::unique_ptr<TKorvel> m_window;
    std::unique_ptr<TForm2> m_dialog;
};

void tst_Accessibility::initTestCase()
{
    // As with a screen reader running: the window is built while events are being sent. Only
    // the platform can switch that on, as a bridge to a screen reader does.
    QAccessible::installUpdateHandler(recordUpdate);
    QPlatformAccessibility *platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
}

void tst_Accessibility::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_fakes = std::make_unique<FakeServices>();
    m_fakes->folder.folder = m_folder->path() + QLatin1Char('/');
    m_fakes->clock.set(7, 10, 15);
    m_session = std::make_unique<AlarmSession>(m_fakes->alarmServices());
    readPlayerPathAtStart(*m_session, *m_fakes);
    m_window = std::make_unique<TKorvel>(m_fakes->services(), *m_session);
    m_dialog = std::make_unique<TForm2>(m_fakes->services(), *m_session);
    m_window->setPlayerPathDialog(m_dialog.get());
    updates.clear();
}

void tst_Accessibility::cleanup()
{
    m_dialog.reset();
    m_window.reset();
    m_session.reset();
    m_fakes.reset();
    m_folder.reset();
}

void tst_Accessibility::arm(const QString &wakeTime)
{
    const QString song = m_folder->filePath(QStringLiteral("Morning Song.mp3"));
    QFile file(song);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("ID3") == 3);
    file.close();
    m_fakes->fileDialogs.answers << song;
    m_window->Button1Click();
    m_session->setPlayerPath(QStringLiteral("/usr/bin/player"));
    m_window->Edit2->setText(wakeTime);
    m_window->Button2->click();
    QCOMPARE(m_window->Button2->text(), QStringLiteral("Stop Alarm"));
}

void tst_Accessibility::tick(int seconds)
{
    for (int i = 0; i < seconds; ++i) {
        m_fakes->clock.advanceSeconds(1);
        m_fakes->clockTicker.tick();
        m_fakes->fadeTicker.tick();
    }
}

void tst_Accessibility::labelsNameTheirBoxes_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    QTest::newRow("wake-up box") << "Edit2"
                                 << "Label2"
                                 << "Wake up Time:";
    QTest::newRow("song box") << "edit1"
                              << "Label3"
                              << "The Wake up Song";
    // The clock panel's name is the time it shows; the label is read with it.
    QTest::newRow("clock panel") << "Panel1"
                                 << "Label1"
                                 << "07:10";
    QTest::newRow("player path box") << "Form2.Edit1"
                                     << "Form2.Label1"
                                     << "Path of your MP3 Player";
}

void tst_Accessibility::labelsNameTheirBoxes()
{
    QFETCH(QString, box);
    QFETCH(QString, label);
    QFETCH(QString, name);
    TKorvel &w = *m_window;
    TForm2 &d = *m_dialog;
    const QMap<QString, QWidget *> controls{{"Edit2", w.Edit2},       {"edit1", w.edit1},
                                            {"Panel1", w.Panel1},     {"Label1", w.Label1},
                                            {"Label2", w.Label2},     {"Label3", w.Label3},
                                            {"Form2.Edit1", d.Edit1}, {"Form2.Label1", d.Label1}};
    QWidget *boxWidget = controls.value(box);
    QWidget *labelWidget = controls.value(label);

    QCOMPARE(nameOf(boxWidget), name);
    QCOMPARE(related(boxWidget, QAccessible::Label), QList<QObject *>{labelWidget});
    QCOMPARE(related(labelWidget, QAccessible::Labelled), QList<QObject *>{boxWidget});
}

void tst_Accessibility::controlsWithoutTextAreNamed_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("banner") << "Image1" << QAccessible::Graphic << "Korvel";
    QTest::newRow("countdown bar") << "TimeBar" << QAccessible::ProgressBar << "Time left";
    QTest::newRow("indicator") << "OnOff" << QAccessible::StatusBar << "Alarm off";
    QTest::newRow("test button") << "Button5" << QAccessible::Button << "TEST";
}

void tst_Accessibility::controlsWithoutTextAreNamed()
{
    QFETCH(QString, control);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    TKorvel &w = *m_window;
    const QMap<QString, QWidget *> controls{
        {"Image1", w.Image1}, {"TimeBar", w.TimeBar}, {"OnOff", w.OnOff}, {"Button5", w.Button5}};
    QAccessibleInterface *interface = accessible(controls.value(control));
    QCOMPARE(interface->role(), role);
    QCOMPARE(interface->text(QAccessible::Name), name);
    if (control == QLatin1String("Button5")) {
        QCOMPARE(interface->text(QAccessible::Description), QStringLiteral("Plays the song now"));
    }
}

// Armed and disarmed: every control is named, and the frame behind the buttons is not there.
void tst_Accessibility::everyControlInTheTreeHasAName()
{
    TKorvel &w = *m_window;
    for (const bool armed : {false, true}) {
        if (armed) {
            arm(QStringLiteral("7:30"));
            tick();
        }
        const QList<QAccessibleInterface *> all = tree(accessible(w.centralWidget()));
        QVERIFY(!all.isEmpty());
        QStringList unnamed;
        QList<QObject *> objects;
        for (QAccessibleInterface *interface : all) {
            objects << interface->object();
            if (!interface->state().invisible && interface->text(QAccessible::Name).isEmpty()) {
                unnamed << QString::fromLatin1(interface->object()->metaObject()->className());
            }
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
        QVERIFY(!objects.contains(w.Panel2));
        for (QWidget *control : std::initializer_list<QWidget *>{w.Edit2, w.Button2, w.OnOff}) {
            QVERIFY(objects.contains(control));
            QCOMPARE(accessible(w.centralWidget())
                         ->child(accessible(w.centralWidget())->indexOfChild(accessible(control)))
                         ->object(),
                     control);
        }
        QCOMPARE(accessible(w.centralWidget())->indexOfChild(accessible(w.Panel2)), -1);
    }
}

void tst_Accessibility::indicatorSaysTheState_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("armed, padded") << "7:30"
                                   << "none" << QStringList{QStringLiteral("Alarm set for 07:30")};
    QTest::newRow("armed, seconds typed")
        << "07:30:00"
        << "none" << QStringList{QStringLiteral("Alarm set for 07:30")};
    QTest::newRow("stopped") << "07:30"
                             << "stop"
                             << QStringList{QStringLiteral("Alarm set for 07:30"),
                                            QStringLiteral("Alarm off")};
    QTest::newRow("fired") << "07:11"
                           << "fire"
                           << QStringList{QStringLiteral("Alarm set for 07:11"),
                                          QStringLiteral("Alarm rang at 07:11")};
    QTest::newRow("armed again after firing")
        << "07:11"
        << "fire, then arm"
        << QStringList{QStringLiteral("Alarm set for 07:11"), QStringLiteral("Alarm rang at 07:11"),
                       QStringLiteral("Alarm set for 07:11")};
    QTest::newRow("refused start after firing")
        << "07:11"
        << "fire, then refuse"
        << QStringList{QStringLiteral("Alarm set for 07:11"), QStringLiteral("Alarm rang at 07:11"),
                       QStringLiteral("Alarm off")};
    QTest::newRow("refused start") << ""
                                   << "none" << QStringList{};
}

// Each change of the state is one name change of the indicator, and nothing else is.
void tst_Accessibility::indicatorSaysTheState()
{
    QFETCH(QString, typed);
    QFETCH(QString, ending);
    QFETCH(QStringList, names);
    TKorvel &w = *m_window;

    if (typed.isEmpty()) {
        m_fakes->fileDialogs.answers << QString();
        w.Button1Click();
        m_session->setPlayerPath(QStringLiteral("/usr/bin/player"));
        w.Button2->click();
        QCOMPARE(w.Button2->text(), QStringLiteral("Start Alarm"));
    } else {
        arm(typed);
    }
    if (ending == QLatin1String("stop")) {
        w.Button2->click();
    }
    if (ending.startsWith(QLatin1String("fire"))) {
        tick(50);
        QCOMPARE(m_fakes->launcher.launches.size(), 1);
    }
    if (ending.endsWith(QLatin1String("arm"))) {
        w.Edit2->setText(QStringLiteral("07:11"));
        w.Button2->click();
    }
    if (ending.endsWith(QLatin1String("refuse"))) {
        w.Edit2->clear();
        w.Button2->click();
    }
    QCOMPARE(namesSaid(w.OnOff), names);
    QCOMPARE(nameOf(w.OnOff), names.isEmpty() ? QStringLiteral("Alarm off") : names.last());
}

// The button is named for what it does, and says when the next round comes; once the song is
// over the panel's name says it.
void tst_Accessibility::stopSongAndNextRoundAreSpoken()
{
    TKorvel &w = *m_window;
    m_fakes->launcher.playersKeepRunning = true;
    w.IsSnooze->setChecked(true);
    arm(QStringLiteral("7:11"));
    tick(50);
    QCOMPARE(m_fakes->launcher.launches.size(), 1);
    QAccessibleInterface *button = accessible(w.StopSong);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Stop the Song"));
    QCOMPARE(button->text(QAccessible::Description), QStringLiteral("Next round at 07:16"));
    QCOMPARE(accessible(w.StopSnooze)->text(QAccessible::Description),
             QStringLiteral("Next round at 07:16"));
    m_fakes->launcher.end(0, 0, 180000);
    QVERIFY(w.StopSong->isHidden());
    QCOMPARE(nameOf(w.TimerShow), QStringLiteral("Rang at 07:11\nNext round at 07:16"));
}

// The panel shows every second; a screen reader is told once a minute, in words.
void tst_Accessibility::countdownSpeaksOnceAMinute()
{
    TKorvel &w = *m_window;
    arm(QStringLiteral("7:30"));
    tick(); // 07:10:16: 19 minutes 44 seconds
    QCOMPARE(w.TimerShow->text(), QStringLiteral("00:19:44"));
    QCOMPARE(nameOf(w.TimerShow), QStringLiteral("19 minutes left"));
    QCOMPARE(accessible(w.TimeBar)->text(QAccessible::Description),
             QStringLiteral("19 minutes left"));
    QVERIFY(!w.TimeBar->isTextVisible());
    QAccessibleValueInterface *value = accessible(w.TimeBar)->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 20);

    updates.clear();
    QStringList texts;
    // To 07:13:20: the minute turns at 07:11:00, 07:12:00 and 07:13:00.
    for (int i = 0; i < 184; ++i) {
        tick();
        texts << w.TimerShow->text();
    }
    QCOMPARE(texts.removeDuplicates(), 0);
    QCOMPARE(namesSaid(w.TimerShow),
             (QStringList{"18 minutes left", "17 minutes left", "16 minutes left"}));
    QCOMPARE(countUpdates(w.TimeBar, QAccessible::DescriptionChanged), 3);
    QCOMPARE(w.TimerShow->text(), QStringLiteral("00:16:40"));
    QCOMPARE(accessible(w.TimeBar)->text(QAccessible::Description),
             QStringLiteral("16 minutes left"));
}

void tst_Accessibility::coveredControlsLeaveTheTabOrder_data()
{
    QTest::addColumn<bool>("snooze");
    QTest::addColumn<QString>("covered");
    QTest::addColumn<QString>("from");
    QTest::newRow("load button under the countdown") << false << "Button1"
                                                     << "Button2";
    QTest::newRow("snooze box under Stop Snooze") << true << "IsSnooze"
                                                  << "Button4";
}

void tst_Accessibility::coveredControlsLeaveTheTabOrder()
{
    QFETCH(bool, snooze);
    QFETCH(QString, covered);
    QFETCH(QString, from);
    TKorvel &w = *m_window;
    const QMap<QString, QWidget *> controls{{"Button1", w.Button1},
                                            {"Button2", w.Button2},
                                            {"Button4", w.Button4},
                                            {"IsSnooze", w.IsSnooze}};
    QWidget *coveredWidget = controls.value(covered);
    QWidget *before = controls.value(from);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const auto next = [&] {
        before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        return QApplication::focusWidget();
    };
    QCOMPARE(next(), coveredWidget);

    w.IsSnooze->setChecked(snooze);
    arm(snooze ? QStringLiteral("07:11") : QStringLiteral("07:30"));
    if (snooze) {
        tick(50);
        QVERIFY(w.StopSnooze->isVisible());
    }
    QVERIFY(next() != coveredWidget);
    QVERIFY(accessible(coveredWidget)->state().disabled);
    // The menu still reaches what the covered control does.
    if (snooze) {
        w.Regular->trigger();
        QVERIFY(!w.IsSnooze->isChecked());
        w.Snooze->trigger();
        QVERIFY(w.IsSnooze->isChecked());
    } else {
        m_fakes->fileDialogs.answers << QString();
        w.ChooseMP31->trigger();
        QCOMPARE(m_fakes->fileDialogs.calls.size(), 2);
    }

    (snooze ? w.StopSnooze : w.Button2)->click();
    QVERIFY(w.StopSnooze->isHidden());
    // After a ring the countdown's place shows when it rang.
    QCOMPARE(w.TimerShow->isHidden(), !snooze);
    QCOMPARE(next(), coveredWidget);
    QVERIFY(!accessible(coveredWidget)->state().disabled);
}

void tst_Accessibility::quickSettingsOpenFromTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("armed");
    QTest::newRow("Menu key") << int(Qt::Key_Menu) << Qt::KeyboardModifiers() << false;
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                               << false;
    QTest::newRow("Menu key while armed") << int(Qt::Key_Menu) << Qt::KeyboardModifiers() << true;
    QTest::newRow("Shift+F10 while armed")
        << int(Qt::Key_F10) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
}

void tst_Accessibility::quickSettingsOpenFromTheKeyboard()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, armed);
    TKorvel &w = *m_window;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    if (armed) {
        arm(QStringLiteral("07:30"));
    }
    QWidget *focused = QApplication::focusWidget();
    QCOMPARE(focused == w.Edit2, !armed);

    QWidget *opened = nullptr;
    // The menu runs a loop of its own; a zero timer comes in it, or after the key if none opens.
    QTimer::singleShot(0, this, [&] {
        opened = QApplication::activePopupWidget();
        if (opened) {
            QTest::keyClick(opened, Qt::Key_Down);
            QTest::keyClick(opened, Qt::Key_Return);
        }
    });
    QTest::keyClick(focused, Qt::Key(key), modifiers);
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QCoreApplication::processEvents();
    if (armed) {
        QCOMPARE(opened, nullptr);
        QCOMPARE(w.Edit2->text(), QStringLiteral("07:30"));
    } else {
        QCOMPARE(opened, w.PopupMenu1);
        // 07:10:15 and a little over an hour
        QCOMPARE(w.Edit2->text(), QStringLiteral("08:10"));
    }
}

void tst_Accessibility::returnInThePlayerDialog_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("browsed");
    QTest::newRow("in the path box: OK") << "Edit1" << int(QDialog::Accepted) << 0;
    QTest::newRow("on OK") << "Button2" << int(QDialog::Accepted) << 0;
    QTest::newRow("on Cancel") << "Button1" << int(QDialog::Rejected) << 0;
    QTest::newRow("on Browse") << "Button3" << -1 << 1;
}

void tst_Accessibility::returnInThePlayerDialog()
{
    QFETCH(QString, focus);
    QFETCH(int, result);
    QFETCH(int, browsed);
    TForm2 &d = *m_dialog;
    const QMap<QString, QWidget *> controls{
        {"Edit1", d.Edit1}, {"Button1", d.Button1}, {"Button2", d.Button2}, {"Button3", d.Button3}};
    m_fakes->fileDialogs.answers << QStringLiteral("/usr/bin/mpg123");
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    controls.value(focus)->setFocus(Qt::TabFocusReason);
    int finished = -1;
    connect(&d, &QDialog::finished, this, [&](int code) { finished = code; });

    QTest::keyClick(controls.value(focus), Qt::Key_Return);

    QCOMPARE(finished, result);
    QCOMPARE(m_fakes->fileDialogs.calls.size(), browsed);
    const QString stored = m_folder->filePath(QStringLiteral("PlayerPath.cfg"));
    QCOMPARE(QFile::exists(stored), result == QDialog::Accepted);
    QCOMPARE(m_session->playerPath(), result == QDialog::Accepted
                                          ? QStringLiteral("Enter your MP3 Player path")
                                          : QString());
    // The Tab order stays as it was.
    QCOMPARE(d.Edit1->nextInFocusChain(), d.Button1);
    QCOMPARE(d.Button1->nextInFocusChain(), d.Button2);
    QCOMPARE(d.Button2->nextInFocusChain(), d.Button3);
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
