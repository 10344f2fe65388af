/*
 * Each test runs the built program as a child process and compares its exit status, its two output
 * streams and the files it leaves behind. init() gives every test a new temporary directory that
 * serves as configuration home, runtime directory and working directory, so nothing carries over
 * between tests. korvel() runs one command to its end, while startKorvel() leaves a second process
 * running on the same directories, which is how an option comes to reach it. Within a test the
 * order of calls matters, since alarm numbers and kept files build up from one command to the
 * next.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <signal.h>

namespace {

struct Run
{
    // Stays -1 when the program did not start, ran out of time or crashed, so a comparison with 0,
    // 1 or 2 fails.
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// A file that cannot be opened reads as empty, so a polling check may call this before the file
// exists.
QByteArray contentOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The built korvel with alarm options, as a script or a terminal runs it: no display at all, so
// that a window or a display connection it made would end it.
class tst_AlarmCommands : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds these slots by name: init() runs before each test function and again before
    // each row of refused_data(), which supplies the arguments for refused().
    void init();
    void addListRemove();
    void refused_data();
    void refused();
    void enablingChecksTheSameMinute();
    void todaysAlarmIsTheFirst();
    void helpListsTheOptions();
    void runningKorvelDoesIt();
    void runningKorvelThatHangsIsNotPassedOver();
    void firstAlarmChangedWithoutKorvel();

private:
    // Blocks until the command has ended; a failure to run shows only as status -1.
    Run korvel(const QStringList &arguments);
    // A Korvel of the user's running with no display, as the options find it; its player is
    // set, so that its alarms may be on.
    bool startKorvel(QProcess &running);
    QString keptFile() const { return m_home->filePath(QStringLiteral("korvel/alarms.conf")); }
    QString autostartFile() const
    {
        return m_home->filePath(QStringLiteral("autostart/korvel.desktop"));
    }

    // Optional so that init() can replace it: emplace() destroys the previous directory with its
    // files before making the next. The path helpers read it at each call and so follow the
    // current test.
    std::optional<QTemporaryDir> m_home;
    QString m_song;
};

void tst_AlarmCommands::init()
{
    m_home.emplace();
    QVERIFY(m_home->isValid());
    QVERIFY(QDir().mkpath(m_home->filePath(QStringLiteral("run"))));
    // A runtime directory must be open to its owner alone (mode 0700) by the XDG rules, and
    // mkpath() by itself does not ensure that.
    QVERIFY(QFile::setPermissions(m_home->filePath(QStringLiteral("run")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The space in the name checks that a song's path passes through arguments, kept file and list
    // in one piece.
    m_song = m_home->filePath(QStringLiteral("wake up.ogg"));
    QFile song(m_song);
    // Opening for writing creates the file; it stays empty, so the alarm options have to accept a
    // song by its presence and not its content.
    QVERIFY(song.open(QIODevice::WriteOnly));
}

Run tst_AlarmCommands::korvel(const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QLatin1String(name));
    }
    // startKorvel() sets the same two directories. If they differed, the command would neither
    // find the running Korvel nor read the same alarms.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home->path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home->filePath(QStringLiteral("run")));
    QProcess process;
    process.setProcessEnvironment(environment);
    // Lets a test name the song without its folder: "wake up.ogg" resolves to m_song, and
    // "missing.ogg" to nothing.
    process.setWorkingDirectory(m_home->path());
    process.start(QStringLiteral(KORVEL_PROGRAM), arguments);
    Run run;
    // The checks run in this order because the exit status means something only after the process
    // has finished. A crash is treated like a timeout, and the process is reaped before its
    // QProcess goes out of scope.
    if (!process.waitForStarted() || !process.waitForFinished(60000)
        || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

void tst_AlarmCommands::addListRemove()
{
    Run run = korvel({"--add-alarm", "06:30", "--days", "weekdays", "--label", "Work", "--song",
                      QFileInfo(m_song).fileName()});
    // With stderr compared first, an unexpected refusal shows its message in the test log and not
    // just a wrong number.
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray("1\n"));
    QCOMPARE(run.status, 0);
    QVERIFY(QFile::exists(autostartFile()));
    // Input is normalised: "7:00" is listed as 07:00 and "SAT,sun" as sat,sun.
    run = korvel({"--add-alarm", "7:00", "--days", "SAT,sun", "--snooze", "10"});
    QCOMPARE(run.out, QByteArray("2\n"));
    QCOMPARE(run.status, 0);

    // Six fields parted by tabs: number, time, days, on or off, label, song. An empty field keeps
    // its tab, so alarm 2 without label and song ends in two tabs after "on".
    const QByteArray list = "1\t06:30\tweekdays\ton\tWork\t" + m_song.toUtf8()
                            + "\n"
                              "2\t07:00\tsat,sun\ton\t\t\n";
    run = korvel({"--list-alarms"});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, list);
    QCOMPARE(run.status, 0);

    // Monday is one of the first alarm's days.
    const QByteArray kept = contentOf(keptFile());
    run = korvel({"--add-alarm", "06:30", "--days", "mon", "--label", "Gym"});
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, QByteArray("Alarm 1 at 06:30 (Work) rings in the same minute.\n"));
    QCOMPARE(contentOf(keptFile()), kept);
    // On a day the first does not ring, the same minute is free.
    run = korvel({"--add-alarm", "06:30", "--days", "sat"});
    QCOMPARE(run.out, QByteArray("3\n"));

    // Numbers are not reused to close the gap: with 1 gone, the others are still 2 and 3.
    run = korvel({"--remove-alarm", "1"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(korvel({"--list-alarms"}).out, QByteArray("2\t07:00\tsat,sun\ton\t\t\n"
                                                       "3\t06:30\tsat\ton\t\t\n"));

    // The login start stays while any alarm is on.
    QCOMPARE(korvel({"--disable-alarm", "2"}).status, 0);
    QVERIFY(QFile::exists(autostartFile()));
    // Alarm 2 is already off, so this switches off the last one that was on and the login entry
    // goes. Enabling 3 alone brings it back.
    QCOMPARE(korvel({"--disable-alarm", "3"}).status, 0);
    QVERIFY(!QFile::exists(autostartFile()));
    QCOMPARE(korvel({"--enable-alarm", "3"}).status, 0);
    QVERIFY(QFile::exists(autostartFile()));
    QCOMPARE(korvel({"--list-alarms"}).out, QByteArray("2\t07:00\tsat,sun\toff\t\t\n"
                                                       "3\t06:30\tsat\ton\t\t\n"));
}

void tst_AlarmCommands::refused_data()
{
    QTest::addColumn<QStringList>("arguments");

    // The first option is valid alone, so this also checks that no list is printed before the bad
    // one is noticed.
    QTest::newRow("an unknown option") << QStringList{"--list-alarms", "--bogus"};
    QTest::newRow("a time the clock never shows") << QStringList{"--add-alarm", "24:00"};
    QTest::newRow("a day it does not know")
        << QStringList{"--add-alarm", "07:00", "--days", "mon,someday"};
    QTest::newRow("a song that is not there")
        << QStringList{"--add-alarm", "07:00", "--song", "missing.ogg"};
    // init() made "run" as a directory, so the path exists but is no file.
    QTest::newRow("a song that is a folder")
        << QStringList{"--add-alarm", "07:00", "--song", "run"};
    QTest::newRow("a snooze over an hour") << QStringList{"--add-alarm", "07:00", "--snooze", "61"};
    // refused() has added just one alarm, number 1, before the row's command runs.
    QTest::newRow("an unknown number") << QStringList{"--remove-alarm", "9"};
    QTest::newRow("no number") << QStringList{"--enable-alarm", "first"};
    // Each action would succeed alone, as alarm 1 exists; it is the pair that is refused.
    QTest::newRow("two actions") << QStringList{"--list-alarms", "--disable-alarm", "1"};
    QTest::newRow("a detail without --add-alarm") << QStringList{"--days", "daily"};
    // Tuesday is among the days of the daily 08:00 alarm that refused() adds first.
    QTest::newRow("the same minute") << QStringList{"--add-alarm", "08:00", "--days", "tue"};
}

void tst_AlarmCommands::refused()
{
    QFETCH(QStringList, arguments);

    // Gives every row an alarm to clash with and a kept file whose bytes can be compared
    // afterwards.
    QCOMPARE(korvel({"--add-alarm", "08:00", "--days", "daily"}).out, QByteArray("1\n"));
    const QByteArray kept = contentOf(keptFile());
    const Run run = korvel(arguments);
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QByteArray());
    // One newline, at the end, with something before it: the refusal is exactly one line and not a
    // blank one.
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY(run.err.endsWith('\n'));
    QVERIFY(run.err.size() > 1);
    QCOMPARE(contentOf(keptFile()), kept);
}

void tst_AlarmCommands::enablingChecksTheSameMinute()
{
    QCOMPARE(korvel({"--add-alarm", "08:00", "--days", "daily", "--label", "Every"}).status, 0);
    QCOMPARE(korvel({"--disable-alarm", "1"}).status, 0);
    // An alarm that is off does not hold its minute, so Friday 08:00 is accepted although alarm 1
    // is daily. The clash comes up only when alarm 1 is enabled again.
    QCOMPARE(korvel({"--add-alarm", "08:00", "--days", "fri"}).out, QByteArray("2\n"));
    const Run run = korvel({"--enable-alarm", "1"});
    QCOMPARE(run.status, 2);
    // Without a label the message has no parentheses, unlike "Alarm 1 at 06:30 (Work)".
    QCOMPARE(run.err, QByteArray("Alarm 2 at 08:00 rings in the same minute.\n"));
    QCOMPARE(korvel({"--list-alarms"}).out, QByteArray("1\t08:00\tdaily\toff\tEvery\t\n"
                                                       "2\t08:00\tfri\ton\t\t\n"));
}

void tst_AlarmCommands::todaysAlarmIsTheFirst()
{
    QVERIFY(QDir().mkpath(m_home->filePath(QStringLiteral("korvel"))));
    // This is alarm.conf, holding a single alarm, and not the alarms.conf that keptFile() names.
    // With only this file present, its alarm has to be listed as number 1.
    QFile kept(m_home->filePath(QStringLiteral("korvel/alarm.conf")));
    QVERIFY(kept.open(QIODevice::WriteOnly));
    // Days 1 to 5 come out as "weekdays" and armed=true as "on".
    kept.write("[alarm]\narmed=true\ndays=1 2 3 4 5\nring=\nsnooze=true\nsong=/music/a.mp3\n"
               "version=1\nwakeTime=07:30\n");
    // Closing flushes the text to disk before the child process reads it.
    kept.close();
    QCOMPARE(korvel({"--list-alarms"}).out, QByteArray("1\t07:30\tweekdays\ton\t\t/music/a.mp3\n"));
    // Friday is one of days 1 to 5, so the same minute is refused; Sunday is not, and becomes
    // alarm 2.
    QCOMPARE(korvel({"--add-alarm", "07:30", "--days", "fri"}).status, 2);
    QCOMPARE(korvel({"--add-alarm", "07:30", "--days", "sun"}).out, QByteArray("2\n"));
    QCOMPARE(korvel({"--list-alarms"}).out, QByteArray("1\t07:30\tweekdays\ton\t\t/music/a.mp3\n"
                                                       "2\t07:30\tsun\ton\t\t\n"));
    // Adding the second alarm writes the first into alarms.conf too, where snooze=true has become
    // snooze=5.
    QVERIFY(contentOf(keptFile())
                .contains("[alarm-1]\ntime=07:30\ndays=weekdays\nsong=/music/"
                          "a.mp3\nlabel=\nsnooze=5\non=true\n"));
}

void tst_AlarmCommands::helpListsTheOptions()
{
    const Run run = korvel({"--help"});
    QCOMPARE(run.status, 0);
    for (const char *option : {"--add-alarm <HH:MM>", "--days <DAYS>", "--song <FILE>",
                               "--label <TEXT>", "--snooze <MINUTES>", "--list-alarms",
                               "--remove-alarm <N>", "--enable-alarm <N>", "--disable-alarm <N>"}) {
        QVERIFY2(run.out.contains(option), option);
    }
    // Asking for help must not create the alarm file.
    QVERIFY(!QFile::exists(keptFile()));
}

bool tst_AlarmCommands::startKorvel(QProcess &running)
{
    // The program is copied so that PlayerPath.cfg can lie beside it without touching the build
    // folder.
    const QString folder = m_home->filePath(QStringLiteral("program"));
    const QString program = folder + QStringLiteral("/korvel");
    QFile player(folder + QStringLiteral("/PlayerPath.cfg"));
    // The folder must exist before the copy and the open. QFile::copy() does not overwrite, so a
    // second start in the same test keeps the first copy.
    if (!QDir().mkpath(folder)
        || (!QFile::exists(program) && !QFile::copy(QStringLiteral(KORVEL_PROGRAM), program))
        || !player.open(QIODevice::WriteOnly) || player.write("/bin/true\r\n") < 0) {
        return false;
    }
    player.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Qt's offscreen platform lets the program make its window with no display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home->path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home->filePath(QStringLiteral("run")));
    running.setProcessEnvironment(environment);
    running.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    running.start(program, {});
    // It listens once its window is made, and answers from its event loop.
    const QString name = m_home->filePath(QStringLiteral("run/korvel-none"));
    // The wait ends when the file appears, when the process stops running or after 30 seconds. The
    // last check turns an early exit into false.
    return running.waitForStarted()
           && QTest::qWaitFor(
               [&] { return running.state() != QProcess::Running || QFile::exists(name); }, 30000)
           && running.state() == QProcess::Running;
}

// The options change the running Korvel's alarms, which keeps them; what it refuses changes
// nothing, and once it has ended the kept file says the same.
void tst_AlarmCommands::runningKorvelDoesIt()
{
    QProcess running;
    // A failed check returns from the test at once, so the guard is what ends the process then. It
    // is declared after the QProcess and thus runs while that still exists.
    const auto end = qScopeGuard([&] {
        running.terminate();
        running.waitForFinished();
    });
    QVERIFY(startKorvel(running));
    const QString song = QFileInfo(m_song).fileName();
    Run run =
        korvel({"--add-alarm", "06:30", "--days", "weekdays", "--label", "Work", "--song", song});
    QCOMPARE(run.err, QByteArray());
    // The first alarm added gets 2 here, where it gets 1 with no Korvel running; the list further
    // down shows no number 1.
    QCOMPARE(run.out, QByteArray("2\n"));
    QCOMPARE(run.status, 0);
    // Another process writes this file, perhaps after the command has returned, so the check is
    // repeated for a while.
    QTRY_VERIFY(contentOf(keptFile()).contains("label=Work\n"));
    QTRY_VERIFY(QFile::exists(autostartFile()));
    run = korvel({"--add-alarm", "7:00", "--days", "sat", "--song", song, "--snooze", "10"});
    QCOMPARE(run.out, QByteArray("3\n"));

    const QByteArray kept = contentOf(keptFile());
    run = korvel({"--add-alarm", "06:30", "--days", "mon", "--song", song});
    QCOMPARE(run.status, 2);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, QByteArray("Alarm 2 at 06:30 (Work) rings in the same minute.\n"));
    // Three causes of refusal: an unknown number, an impossible time and a missing song. The list
    // compared below shows that none of them left an alarm.
    for (const QStringList &refused :
         QList<QStringList>{{"--remove-alarm", "9"},
                            {"--add-alarm", "25:00"},
                            {"--add-alarm", "08:00", "--song", "missing.ogg"}}) {
        run = korvel(refused);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err.count('\n'), 1);
    }
    QCOMPARE(korvel({"--disable-alarm", "2"}).status, 0);
    const QByteArray list = "2\t06:30\tweekdays\toff\tWork\t" + m_song.toUtf8()
                            + "\n3\t07:00\tsat\ton\t\t" + m_song.toUtf8() + "\n";
    run = korvel({"--list-alarms"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out, list);
    QTRY_VERIFY(contentOf(keptFile()) != kept);

    // The running Korvel keeps its alarms; without it the kept file answers the same.
    running.terminate();
    QVERIFY(running.waitForFinished());
    // terminate() sends SIGTERM, and exit code 0 asks the program to end in the ordinary way on
    // it.
    QCOMPARE(running.exitCode(), 0);
    // run.out still holds the running Korvel's answer; this one is read from the kept file and
    // must match it byte for byte.
    QCOMPARE(korvel({"--list-alarms"}).out, run.out);
    QCOMPARE(korvel({"--enable-alarm", "2"}).status, 0);
    QVERIFY(korvel({"--list-alarms"}).out.startsWith("2\t06:30\tweekdays\ton\tWork\t"));

    // Started again, it has them; the last one removed, the window keeps a blank one.
    QVERIFY(startKorvel(running));
    QCOMPARE(korvel({"--list-alarms"}).out, "2\t06:30\tweekdays\ton\tWork\t" + m_song.toUtf8()
                                                + "\n3\t07:00\tsat\ton\t\t" + m_song.toUtf8()
                                                + "\n");
    // The song is found by the running Korvel wherever it was started.
    QCOMPARE(korvel({"--add-alarm", "08:15", "--song=" + song}).out, QByteArray("4\n"));
    QVERIFY(
        korvel({"--list-alarms"}).out.endsWith("4\t08:15\tonce\ton\t\t" + m_song.toUtf8() + "\n"));
    QCOMPARE(korvel({"--remove-alarm", "4"}).status, 0);
    QCOMPARE(korvel({"--remove-alarm", "2"}).status, 0);
    run = korvel({"--remove-alarm", "3"});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    QCOMPARE(korvel({"--list-alarms"}).out, QByteArray());
    QTRY_VERIFY(!QFile::exists(autostartFile()));
}

// alarm.conf still holds the first alarm as the last Korvel left it: an option on alarms.conf
// while none runs is not undone by it at the next start.
void tst_AlarmCommands::firstAlarmChangedWithoutKorvel()
{
    QVERIFY(QDir().mkpath(m_home->filePath(QStringLiteral("korvel"))));
    QFile kept(m_home->filePath(QStringLiteral("korvel/alarm.conf")));
    QVERIFY(kept.open(QIODevice::WriteOnly));
    // armed=true is what makes the test tell: were this file read again at the second start, alarm
    // 1 would come back on.
    kept.write("[alarm]\narmed=true\ndays=1 2 3 4 5\nring=\nsnooze=false\nsong=" + m_song.toUtf8()
               + "\nversion=1\nwakeTime=07:30\n");
    kept.close();
    QProcess running;
    const auto end = qScopeGuard([&] {
        running.terminate();
        running.waitForFinished();
    });
    QVERIFY(startKorvel(running));
    QVERIFY(korvel({"--list-alarms"}).out.startsWith("1\t07:30\tweekdays\ton\t"));
    running.terminate();
    QVERIFY(running.waitForFinished());

    // No Korvel runs now, so the command itself changes alarms.conf, while alarm.conf still says
    // armed=true.
    QCOMPARE(korvel({"--disable-alarm", "1"}).status, 0);
    QVERIFY(startKorvel(running));
    QVERIFY2(korvel({"--list-alarms"}).out.startsWith("1\t07:30\tweekdays\toff\t"),
             korvel({"--list-alarms"}).out.constData());
}

// A Korvel that listens and does not answer may still act: the file is not changed behind it.
void tst_AlarmCommands::runningKorvelThatHangsIsNotPassedOver()
{
    QProcess running;
    // The process must be continued first: a stopped one does not act on SIGTERM until then, and
    // the wait would run to its limit.
    const auto end = qScopeGuard([&] {
        ::kill(pid_t(running.processId()), SIGCONT);
        running.terminate();
        running.waitForFinished();
    });
    QVERIFY(startKorvel(running));
    QCOMPARE(korvel({"--add-alarm", "07:00", "--song", m_song}).out, QByteArray("2\n"));
    QTRY_VERIFY(QFile::exists(keptFile()));
    const QByteArray kept = contentOf(keptFile());
    // SIGSTOP cannot be caught. The socket stays in place, so a command can still connect, but no
    // reply comes.
    QCOMPARE(::kill(pid_t(running.processId()), SIGSTOP), 0);
    // 06:30 does not clash with 07:00 and the song exists, so only the missing answer can make
    // this fail. Status 1 tells that apart from a refusal, which gives 2.
    const Run run = korvel({"--add-alarm", "06:30", "--song", m_song});
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, QByteArray("The running Korvel did not answer: nothing was changed here.\n"));
    QCOMPARE(contentOf(keptFile()), kept);
}

// Runs the tests under a QCoreApplication, so the test program needs no display either, yet has
// the event loop its timed waits use.
QTEST_GUILESS_MAIN(tst_AlarmCommands)
#include "tst_alarmcommands.moc"
