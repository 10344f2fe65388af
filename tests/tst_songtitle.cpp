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
    QTest::newRow("four-letter extension goes whole") << "C:\\x\\tune.flac"
                                                      << "tune";
    QTest::newRow("five-letter extension goes whole") << "/music/Sunrise.mpeg4"
                                                      << "Sunrise";
    QTest::newRow("one-letter extension goes whole") << "/music/Sunrise.a"
                                                     << "Sunrise";
    QTest::newRow("only the last extension goes") << "/music/Live.2019.opus"
                                                  << "Live.2019";
    QTest::newRow("a dot in the title is no extension") << "/music/Mr. Brightside"
                                                        << "Mr. Bright";
    QTest::newRow("six letters are no extension") << "/music/Sunrise.abcdef"
                                                  << "Sunrise.ab";
    QTest::newRow("Linux folder") << "/home/anna/Music/Morning Song.mp3"
                                  << "Morning Song";
    QTest::newRow("Linux, two-letter extension goes whole") << "/media/cd/Track1.cd"
                                                            << "Track1";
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
                                              << "a";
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
