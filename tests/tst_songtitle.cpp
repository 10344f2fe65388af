#include "alarm/songtitle.h"

#include <QTest>

class tst_SongTitle : public QObject
{
    Q_OBJECT

private slots:
    void titleOfFileName_data();
    void titleOfFileName();
};

void tst_SongTitle::titleOfFileName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("title");

    QTest::newRow("Windows folder, blank in the name") << "C:\\Music\\Morning Song.mp3"
                                                       << "Morning Song";
    QTest::newRow("Windows drive root") << "D:\\Track01.cda"
                                        << "Track01";
    QTest::newRow("five-letter extension loses four") << "C:\\x\\tune.flac"
                                                      << "tune.";
    QTest::newRow("Linux folder") << "/home/anna/Music/Morning Song.mp3"
                                  << "Morning Song";
    QTest::newRow("Linux, two-letter extension loses four") << "/media/cd/Track1.cd"
                                                            << "Track";
    QTest::newRow("non-ASCII letters") << "/home/jürgen/Musik/Grüße an Zoë.mp2"
                                       << "Grüße an Zoë";
    QTest::newRow("no-song name keeps one blank") << noSongFileName << "No song was choosen ";
    QTest::newRow("last of either separator: backslash") << "/music/AC\\DC - Thunder.mp3"
                                                         << "DC - Thunder";
    QTest::newRow("last of either separator: slash") << "C:\\Music/Song.mp3"
                                                     << "Song";
    QTest::newRow("no folder at all") << "Morning Song.mp3"
                                      << "Morning Song";
    QTest::newRow("name of five characters") << "/music/a.mp3"
                                             << "a";
    QTest::newRow("name of four characters") << "/music/.mp3"
                                             << "";
    QTest::newRow("name of three characters") << "/music/a.b"
                                              << "";
    QTest::newRow("name of one character") << "C:\\a"
                                           << "";
    QTest::newRow("folder only") << "/music/"
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("name longer than 255 characters")
        << "/music/" + QString(300, QLatin1Char('a')) + ".mp3" << QString(300, QLatin1Char('a'));
    QTest::newRow("folder longer than 255 characters")
        << "/" + QString(300, QLatin1Char('f')) + "/Morning Song.mp3"
        << "Morning Song";
}

void tst_SongTitle::titleOfFileName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, title);
    QCOMPARE(songTitle(fileName), title);
}

QTEST_GUILESS_MAIN(tst_SongTitle)
#include "tst_songtitle.moc"
