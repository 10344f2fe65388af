#include "platform/messageboxes.h"
#include "platform/qtfiledialogs.h"

#include <QTest>

class tst_Messages : public QObject
{
    Q_OBJECT

private slots:
    void applicationTitleOfProgramFile_data();
    void applicationTitleOfProgramFile();
    void carriageReturnsStartLines_data();
    void carriageReturnsStartLines();
    void nameFiltersForQt_data();
    void nameFiltersForQt();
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

void tst_Messages::nameFiltersForQt_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("nameFilters");

    QTest::newRow("song dialog") << "Audio Files|*.mp3;*.mp2;*.cda|Mpeg Layer3 (*.mp3)|*.mp3"
                                 << QStringList{"Audio Files (*.mp3 *.mp2 *.cda)",
                                                "Mpeg Layer3 (*.mp3)"};
    QTest::newRow("player dialog")
        << "MP3 Player execute file|*.exe" << QStringList{"MP3 Player execute file (*.exe)"};
    QTest::newRow("other parentheses get the patterns")
        << "Music (lossy)|*.mp3" << QStringList{"Music (lossy) (*.mp3)"};
    QTest::newRow("patterns in parentheses that differ")
        << "Mpeg (*.mp2)|*.mp3" << QStringList{"Mpeg (*.mp2) (*.mp3)"};
    QTest::newRow("description without patterns is dropped")
        << "All|*.*|Nothing" << QStringList{"All (*.*)"};
    QTest::newRow("empty") << "" << QStringList();
}

void tst_Messages::nameFiltersForQt()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, nameFilters);
    QCOMPARE(qtNameFilters(filter), nameFilters);
}

QTEST_GUILESS_MAIN(tst_Messages)
#include "tst_messages.moc"
