#include "platform/dialogs/messageboxes.h"

#include <QTest>

class tst_Messages : public QObject
{
    Q_OBJECT

private slots:
    void applicationTitleOfProgramFile_data();
    void applicationTitleOfProgramFile();
    void carriageReturnsStartLines_data();
    void carriageReturnsStartLines();
};

void tst_Messages::applicationTitleOfProgramFile_data()
{
    QTest::addColumn<QString>("programFile");
    QTest::addColumn<QString>("title");

    QTest::newRow("lower-case name stays as it is") << "/usr/bin/korvel"
                                                    << "korvel";
    QTest::newRow("letters after the first go lower") << "/opt/KORVEL.EXE"
                                                      << "Korvel";
    QTest::newRow("first letter keeps its case") << "/usr/bin/kORVEL"
                                                 << "korvel";
    QTest::newRow("mixed case") << "/home/anna/bin/MyAlarm"
                                << "Myalarm";
    QTest::newRow("cut at the first dot") << "/opt/Alarm.Clock.bin"
                                          << "Alarm";
    QTest::newRow("dot in the folder does not count") << "/opt/korvel-1.0/korvel"
                                                      << "korvel";
    QTest::newRow("no folder") << "Korvel"
                               << "Korvel";
    QTest::newRow("non-ASCII letters") << "/opt/ÄLARMÜHR"
                                       << "Älarmühr";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_Messages::applicationTitleOfProgramFile()
{
    QFETCH(QString, programFile);
    QFETCH(QString, title);
    QCOMPARE(applicationTitle(programFile), title);
}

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

QTEST_GUILESS_MAIN(tst_Messages)
#include "tst_messages.moc"
