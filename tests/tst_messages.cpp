#include "app/dialogs/messageboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

class tst_Messages : public QObject
{
    Q_OBJECT

private slots:
    void carriageReturnsStartLines_data();
    void carriageReturnsStartLines();
    void opensOverTheWindow_data();
    void opensOverTheWindow();
    void toldBoxesDoNotWait_data();
    void toldBoxesDoNotWait();
};

void tst_Messages::carriageReturnsStartLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("one carriage return") << "first\rsecond"
                                         << "first\nsecond";
    QTest::newRow("two in a row leave an empty line") << "       WARNING!!!\r\rNO MP3 WAS CHOSEN"
                                                      << "       WARNING!!!\n\nNO MP3 WAS CHOSEN";
    QTest::newRow("three in a row") << "a\r\r\rb"
                                    << "a\n\n\nb";
    QTest::newRow("carriage return at the end") << "a\r"
                                                << "a\n";
    QTest::newRow("CR LF is one line break") << "a\r\nb"
                                             << "a\nb";
    QTest::newRow("line feed stays") << "a\nb"
                                     << "a\nb";
    QTest::newRow("error text with its full stop") << "Is a directory."
                                                   << "Is a directory.";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_Messages::carriageReturnsStartLines()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(messageText(text), shown);
}

void tst_Messages::opensOverTheWindow_data()
{
    QTest::addColumn<QString>("window"); // "shown", "minimised", "hidden" or "none"
    QTest::addColumn<bool>("over");

    QTest::newRow("over its window") << "shown" << true;
    QTest::newRow("its window minimised: in the middle of the screen") << "minimised" << false;
    QTest::newRow("its window hidden") << "hidden" << false;
    QTest::newRow("before the window is there") << "none" << false;
}

void tst_Messages::opensOverTheWindow()
{
    QFETCH(QString, window);
    QFETCH(bool, over);

    QWidget main;
    // Far from the screen's middle, so that a box centred there is not also over it.
    main.setGeometry(20, 20, 230, 268);
    if (window == QLatin1String("shown")) {
        main.show();
    } else if (window == QLatin1String("minimised")) {
        main.showMinimized();
    }
    QVERIFY(window != QLatin1String("shown") || QTest::qWaitForWindowExposed(&main));
    MessageBoxes boxes(QStringLiteral("Korvel"));
    if (window != QLatin1String("none")) {
        boxes.setParentWindow(&main);
    }
    QString title;
    QRect box;
    QWidget *boxParent = &main;
    QTimer::singleShot(0, [&] {
        QWidget *open = QApplication::activeModalWidget();
        QVERIFY(open);
        title = open->windowTitle();
        box = open->frameGeometry();
        boxParent = open->parentWidget();
        open->close();
    });
    boxes.showError(QStringLiteral("Cannot start /usr/bin/player: No such file or directory."));
    QCOMPARE(title, QStringLiteral("Korvel"));
    QCOMPARE(boxParent, over ? &main : nullptr);
    // Heights only: a box wider than the window is kept inside the screen.
    const int screenMiddle = QApplication::primaryScreen()->availableGeometry().center().y();
    const int windowMiddle = main.frameGeometry().center().y();
    QVERIFY(qAbs(screenMiddle - windowMiddle) > 100);
    const int middle = over ? windowMiddle : screenMiddle;
    QVERIFY2(qAbs(box.center().y() - middle) < 20,
             qPrintable(QStringLiteral("the box's middle is at height %1, not near %2")
                            .arg(box.center().y())
                            .arg(middle)));
}

void tst_Messages::toldBoxesDoNotWait_data()
{
    QTest::addColumn<bool>("error");

    QTest::newRow("a message") << false;
    QTest::newRow("an error") << true;
}

// The call returns with the box on the screen, the window still takes input, and the box says
// when its OK closes it, once, and is gone.
void tst_Messages::toldBoxesDoNotWait()
{
    QFETCH(bool, error);

    QWidget main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    MessageBoxes boxes(QStringLiteral("Korvel"));
    boxes.setParentWindow(&main);
    int closed = 0;
    const QString text = QStringLiteral("No space left on device.");
    if (error) {
        boxes.tellError(text, [&closed] { ++closed; });
    } else {
        boxes.tellMessage(text, [&closed] { ++closed; });
    }
    QPointer<QMessageBox> box = main.findChild<QMessageBox *>();
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QCOMPARE(box->text(), text);
    QCOMPARE(box->icon(), error ? QMessageBox::Critical : QMessageBox::NoIcon);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(closed, 0);
    QCOMPARE(box->buttons().size(), 1);
    box->buttons().constFirst()->click();
    QCOMPARE(closed, 1);
    QTRY_VERIFY(box.isNull());
}

QTEST_MAIN(tst_Messages)
#include "tst_messages.moc"
