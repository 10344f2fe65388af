#include "alarm/arming.h"
#include "alarm/songtitle.h"
#include "alarm/wakeup.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

class tst_Arming : public QObject
{
    Q_OBJECT

private slots:
    void cannotRead_data();
    void cannotRead();
    void warnings_data();
    void warnings();
    void endedAtOnce_data();
    void endedAtOnce();
};

void tst_Arming::cannotRead_data()
{
    QTest::addColumn<QString>("song"); // in a fresh folder that is also the current one
    QTest::addColumn<QString>("reason");

    const QString missing = QStringLiteral("No such file or directory");
    QTest::newRow("a song") << "song.mp3"
                            << "";
    QTest::newRow("an empty file") << "empty.mp3"
                                   << "";
    QTest::newRow("blanks and quotes in the name") << " it's \"a\" song .mp3"
                                                   << "";
    QTest::newRow("a named pipe, without waiting for a writer") << "pipe.mp3"
                                                                << "";
    // Even root cannot open a socket as a file.
    QTest::newRow("a Unix socket") << "socket.mp3"
                                   << "No such device or address";
    // Root reads it all the same, and so would the player it starts.
    QTest::newRow("a file without read permission")
        << "unreadable.mp3" << (::geteuid() == 0 ? "" : "Permission denied");
    QTest::newRow("no such file") << "gone.mp3" << missing;
    QTest::newRow("no such folder") << "gone/song.mp3" << missing;
    QTest::newRow("a folder") << "folder.mp3"
                              << "Is a directory";
    QTest::newRow("a file taken for a folder") << "song.mp3/inner.mp3"
                                               << "Not a directory";
    QTest::newRow("empty name") << "" << missing;
    QTest::newRow("the no-song name") << noSongFileName << missing;
    QTest::newRow("the TEST no-song text") << "No Song was chosen!" << missing;
}

void tst_Arming::cannotRead()
{
    QFETCH(QString, song);
    QFETCH(QString, reason);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString start = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    for (const QString &name :
         {QStringLiteral("song.mp3"), QStringLiteral(" it's \"a\" song .mp3")}) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("ID3");
    }
    QFile empty(QStringLiteral("empty.mp3"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QVERIFY(QDir().mkdir(QStringLiteral("folder.mp3")));
    QCOMPARE(::mkfifo("pipe.mp3", 0600), 0);
    QFile unreadable(QStringLiteral("unreadable.mp3"));
    QVERIFY(unreadable.open(QIODevice::WriteOnly));
    unreadable.write("ID3");
    unreadable.close();
    QCOMPARE(::chmod("unreadable.mp3", 0200), 0);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(socket >= 0);
    const auto closeSocket = qScopeGuard([socket] { ::close(socket); });
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrcpy(address.sun_path, "socket.mp3");
    QCOMPARE(::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);

    // Absolute and relative names alike.
    const std::optional<QString> relative = ::cannotRead(song);
    const std::optional<QString> absolute =
        ::cannotRead(song.isEmpty() ? song : folder.filePath(song));
    QDir::setCurrent(start);
    QCOMPARE(relative.value_or(QString()), reason);
    QCOMPARE(absolute.value_or(QString()), reason);
}

void tst_Arming::warnings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("player") << playerWarning("/opt/my player", "Permission denied")
                            << "       WARNING!!!\r\rTHE MP3 PLAYER CANNOT BE STARTED\r"
                               "/opt/my player: Permission denied";
    QTest::newRow("song") << songWarning("/music/a b.mp3", "No such file or directory")
                          << "       WARNING!!!\r\rTHE MP3 FILE CANNOT BE READ\r"
                             "/music/a b.mp3: No such file or directory";
    QTest::newRow("clock keeps the entry as typed, with a 24-hour example")
        << clockWarning(" 7.30", ClockFace{})
        << "       WARNING!!!\r\rTHE CLOCK NEVER SHOWS  7.30\r"
           "Type the time as the clock shows it, for example 07:30.";
    QTest::newRow("a 12-hour example with the clock's own AM")
        << clockWarning("19:30", ClockFace{Dial::TwelveHour, "am", "pm"})
        << "       WARNING!!!\r\rTHE CLOCK NEVER SHOWS 19:30\r"
           "Type the time as the clock shows it, for example 7:30 am.";
    QTest::newRow("a 12-hour clock without designators")
        << clockWarning("19:30", ClockFace{Dial::TwelveHour, "", ""})
        << "       WARNING!!!\r\rTHE CLOCK NEVER SHOWS 19:30\r"
           "Type the time as the clock shows it, for example 7:30.";
    QTest::newRow("launch error")
        << launchError("Enter your MP3 Player path", "No such file or directory")
        << "Cannot start Enter your MP3 Player path: No such file or directory.";
    QTest::newRow("song error")
        << songError("/music/Morning Song.mp3", "No such file or directory")
        << "Cannot read /music/Morning Song.mp3: No such file or directory.";
    QTest::newRow("ended with a status") << endedError({"/usr/bin/mpg123", 40, 1, 0})
                                         << "/usr/bin/mpg123 ended at once with status 1.";
    QTest::newRow("ended on a signal") << endedError({"/opt/My Player/play", 40, 0, SIGKILL})
                                       << "/opt/My Player/play ended at once on signal 9: Killed.";
}

void tst_Arming::warnings()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void tst_Arming::endedAtOnce_data()
{
    QTest::addColumn<qint64>("runningMs");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<bool>("atOnce");

    QTest::newRow("status 1 at once") << qint64(30) << 1 << 0 << false << true;
    QTest::newRow("status 127 just inside the window")
        << qint64(endedAtOnceMs - 1) << 127 << 0 << false << true;
    QTest::newRow("status 1 at the window's end")
        << qint64(endedAtOnceMs) << 1 << 0 << false << false;
    QTest::newRow("status 1 after a song") << qint64(180000) << 1 << 0 << false << false;
    QTest::newRow("a crash at once") << qint64(30) << 0 << SIGSEGV << false << true;
    QTest::newRow("killed at once") << qint64(2000) << 0 << SIGKILL << false << true;
    QTest::newRow("killed after a while") << qint64(60000) << 0 << SIGTERM << false << false;
    // A player that hands the song to another (xdg-open) and ends at once has done its part.
    QTest::newRow("status 0 at once") << qint64(30) << 0 << 0 << false << false;
    // Ended on the user's command: the song was heard, and stopped as asked.
    QTest::newRow("stopped at once") << qint64(800) << 0 << SIGTERM << true << false;
    QTest::newRow("stopped, its group killed") << qint64(3000) << 0 << SIGKILL << true << false;
    QTest::newRow("stopped, status 1") << qint64(30) << 1 << 0 << true << false;
}

void tst_Arming::endedAtOnce()
{
    QFETCH(qint64, runningMs);
    QFETCH(int, status);
    QFETCH(int, signal);
    QFETCH(bool, stopped);
    QFETCH(bool, atOnce);
    QCOMPARE(::endedAtOnce({QStringLiteral("/usr/bin/player"), runningMs, status, signal, stopped}),
             atOnce);
}

QTEST_GUILESS_MAIN(tst_Arming)
#include "tst_arming.moc"
