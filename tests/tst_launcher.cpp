#include "fakes/fakemediaplayers.h"

#include "platform/process/processlauncher.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

class tst_Launcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void namesArriveUnchanged_data();
    void namesArriveUnchanged();
    void onlyStandardStreamsReachThePlayer();
    void lastWordsAreKept_data();
    void lastWordsAreKept();
    void neverWaitsAndLeavesNoZombie();
    void launchMeetsTheCopyStillRunning_data();
    void launchMeetsTheCopyStillRunning();
    void endBeforeTheSongIsTheUsers_data();
    void endBeforeTheSongIsTheUsers();
    void missingPlayerIsHarmless_data();
    void missingPlayerIsHarmless();
    void bareNameIsLookedForOnPath_data();
    void bareNameIsLookedForOnPath();
    void programFiles_data();
    void programFiles();
    void reportsHowItEnded_data();
    void reportsHowItEnded();
    void playerOutlivesLauncher();
    void playerGetsTheSessionsVariables_data();
    void playerGetsTheSessionsVariables();

private:
    QString installRecorder(const QString &folderName, const QString &fileName);
    QString writeFile(const QString &name, const QByteArray &content, bool executable = true);
    void expectNothingElseRan();
    std::optional<ProgramEnd> waitForEnd();

    QString m_startFolder;
    QByteArray m_startPath;
    std::unique_ptr<QTemporaryDir> m_work;    // the current folder while a test runs
    std::unique_ptr<QTemporaryDir> m_players; // where the stand-in players live
    std::unique_ptr<QTemporaryDir> m_records; // where they report
    std::unique_ptr<ProcessLauncher> m_launcher;
    QList<ProgramEnd> m_ends;
};

namespace {

constexpr int waitMs = 30000;

struct Record
{
    qint64 pid = 0;
    QByteArray executable;
    QList<QByteArray> streams;
    QList<QByteArray> arguments;
};

bool waitForFile(const QString &name)
{
    const QDeadlineTimer deadline(waitMs);
    while (!QFile::exists(name)) {
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(10);
    }
    return true;
}

std::optional<Record> readRecord(const QString &folder)
{
    if (!waitForFile(folder + QStringLiteral("/record"))) {
        return std::nullopt;
    }
    QFile file(folder + QStringLiteral("/record"));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QList<QByteArray> fields = file.readAll().split('\0');
    fields.removeLast(); // after the last field's NUL
    if (fields.size() < 5) {
        return std::nullopt;
    }
    Record record;
    record.pid = fields.at(0).toLongLong();
    record.executable = fields.at(1);
    record.streams = fields.mid(2, 3);
    record.arguments = fields.mid(5);
    return record;
}

// The state letter of a process in /proc, or nothing once it is gone.
std::optional<char> processState(qint64 pid, qint64 *parent = nullptr)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray text = stat.readAll();
    // The command name in parentheses may hold anything, blanks and ")" included.
    const QList<QByteArray> rest = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (rest.size() < 2 || rest.at(0).isEmpty()) {
        return std::nullopt;
    }
    if (parent) {
        *parent = rest.at(1).toLongLong();
    }
    return rest.at(0).at(0);
}

bool waitUntilExited(qint64 pid)
{
    const QDeadlineTimer deadline(waitMs);
    for (;;) {
        const std::optional<char> state = processState(pid);
        if (!state || *state == 'Z' || *state == 'X') {
            return true;
        }
        if (deadline.hasExpired()) {
            return false;
        }
        QThread::msleep(10);
    }
}

// Every process whose parent is this test, with its state.
QStringList childrenOfThisProcess()
{
    QStringList children;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &name : pids) {
        bool isPid = false;
        const qint64 pid = name.toLongLong(&isPid);
        qint64 parent = 0;
        if (!isPid) {
            continue;
        }
        const std::optional<char> state = processState(pid, &parent);
        if (state && parent == getpid()) {
            children << QStringLiteral("%1 (%2)").arg(pid).arg(QLatin1Char(*state));
        }
    }
    return children;
}

void expectNoChildren()
{
    QCOMPARE(childrenOfThisProcess(), QStringList());
    int status = 0;
    errno = 0;
    const pid_t reaped = waitpid(-1, &status, WNOHANG);
    const int error = errno;
    QCOMPARE(reaped, pid_t(-1));
    QCOMPARE(error, ECHILD);
}

qint64 sessionOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray text = stat.readAll();
    const QList<QByteArray> rest = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return rest.size() > 3 ? rest.at(3).toLongLong() : -1;
}

QStringList allEntries(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        found << QDir(folder).relativeFilePath(it.next());
    }
    found.sort();
    return found;
}

// Whether the program, started and waited for here, ends with a core dump.
bool dumpsCore(const QString &program)
{
    const QByteArray file = QFile::encodeName(program);
    char *argv[] = {const_cast<char *>(file.constData()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, file.constData(), nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    siginfo_t info{};
    return ::waitid(P_PID, id_t(pid), &info, WEXITED) == 0 && info.si_code == CLD_DUMPED;
}

// Puts another file on this process's standard input, output and error for one scope, so
// a child that merely inherited them would not see /dev/null.
class OwnStreams
{
public:
    explicit OwnStreams(const QString &fileName)
    {
        std::fflush(stdout);
        std::fflush(stderr);
        const int fd =
            ::open(QFile::encodeName(fileName).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        for (int stream = 0; stream <= 2; ++stream) {
            m_saved[stream] = ::fcntl(stream, F_DUPFD_CLOEXEC, 3);
            ::dup2(fd, stream);
        }
        ::close(fd);
    }
    ~OwnStreams()
    {
        std::fflush(stdout);
        std::fflush(stderr);
        for (int stream = 0; stream <= 2; ++stream) {
            ::dup2(m_saved[stream], stream);
            ::close(m_saved[stream]);
        }
    }
    OwnStreams(const OwnStreams &) = delete;
    OwnStreams &operator=(const OwnStreams &) = delete;

private:
    int m_saved[3] = {-1, -1, -1};
};

} // namespace

void tst_Launcher::initTestCase()
{
    QVERIFY2(QFile::exists(QStringLiteral(KORVEL_RECORDER)), KORVEL_RECORDER);
    m_startFolder = QDir::currentPath();
    m_startPath = qgetenv("PATH");
}

void tst_Launcher::cleanupTestCase()
{
    QDir::setCurrent(m_startFolder);
}

void tst_Launcher::init()
{
    m_work = std::make_unique<QTemporaryDir>();
    m_players = std::make_unique<QTemporaryDir>();
    m_records = std::make_unique<QTemporaryDir>();
    QVERIFY(m_work->isValid() && m_players->isValid() && m_records->isValid());
    QVERIFY(QDir::setCurrent(m_work->path()));
    qputenv("KORVEL_RECORDER_DIR", QFile::encodeName(m_records->path()));
    qunsetenv("KORVEL_RECORDER_WAIT");
    qunsetenv("KORVEL_RECORDER_SAY");
    qunsetenv("KORVEL_RECORDER_REPEAT");
    m_ends.clear();
    m_launcher = std::make_unique<ProcessLauncher>();
    m_launcher->setEndHandler([this](const ProgramEnd &end) { m_ends << end; });
}

void tst_Launcher::cleanup()
{
    // Let a waiting recorder go, whatever happened in the test.
    if (m_records) {
        QFile release(m_records->filePath(QStringLiteral("release")));
        release.open(QIODevice::WriteOnly);
    }
    // The launcher reaps what it started, once the event loop tells it of the end.
    const QDeadlineTimer deadline(waitMs);
    while (!childrenOfThisProcess().isEmpty() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    m_launcher.reset();
    QDir::setCurrent(m_startFolder);
    qunsetenv("KORVEL_RECORDER_WAIT");
    qputenv("PATH", m_startPath);
    m_work.reset();
    m_players.reset();
    m_records.reset();
}

QString tst_Launcher::installRecorder(const QString &folderName, const QString &fileName)
{
    const QString folder = m_players->filePath(folderName);
    const QString program = folder + QLatin1Char('/') + fileName;
    if (!QDir().mkpath(folder) || !QFile::copy(QStringLiteral(KORVEL_RECORDER), program)
        || !QFile::setPermissions(program,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        return QString();
    }
    return program;
}

QString tst_Launcher::writeFile(const QString &name, const QByteArray &content, bool executable)
{
    const QString fileName = m_players->filePath(name);
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        return QString();
    }
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable) {
        permissions |= QFile::ExeOwner;
    }
    return QFile::setPermissions(fileName, permissions) ? fileName : QString();
}

std::optional<ProgramEnd> tst_Launcher::waitForEnd()
{
    const QDeadlineTimer deadline(waitMs);
    while (m_ends.isEmpty() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    if (m_ends.isEmpty()) {
        return std::nullopt;
    }
    return m_ends.takeFirst();
}

// A shell would have made a file somewhere, or expanded a name into others.
void tst_Launcher::expectNothingElseRan()
{
    QCOMPARE(allEntries(m_work->path()), QStringList());
    const QStringList records = allEntries(m_records->path());
    QVERIFY2(!records.contains(QStringLiteral("pwned")), qPrintable(records.join(", ")));
}

void tst_Launcher::namesArriveUnchanged_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("song");

    QTest::newRow("plain") << "players"
                           << "recorder"
                           << "/music/song.mp3";
    QTest::newRow("blanks") << "My Players"
                            << " re corder "
                            << " /music/Morning  Song.mp3 ";
    QTest::newRow("quotes") << "it's \"mine\""
                            << "rec'or\"der"
                            << "/music/Don't \"Stop\" 'me'.mp3";
    QTest::newRow("command substitution") << "$(touch pwned)"
                                          << "$(touch pwned)"
                                          << "$(touch pwned)";
    QTest::newRow("back quotes") << "`touch pwned`"
                                 << "`touch pwned`"
                                 << "`touch pwned`.mp3";
    QTest::newRow("semicolon and star") << "; touch pwned; *"
                                        << "*"
                                        << "*; touch pwned";
    QTest::newRow("leading dash") << "-players"
                                  << "-recorder"
                                  << "--version";
    QTest::newRow("pipes, redirections and ampersands") << "a | touch pwned"
                                                        << "> pwned"
                                                        << "&& touch pwned & < /dev/null > pwned";
    QTest::newRow("dollars and backslashes") << "$HOME"
                                             << "C:\\Program Files\\$PATH"
                                             << "C:\\Music\\$HOME\\${PWD}.mp3";
    QTest::newRow("glob characters") << "[a-z]?"
                                     << "*.exe"
                                     << "[!x]* ?.mp3 ~";
    QTest::newRow("line feed and tab") << "new\nline"
                                       << "tab\there"
                                       << "one\ntwo\tthree";
    QTest::newRow("empty song name") << "players"
                                     << "recorder"
                                     << "";
    QTest::newRow("non-ASCII letters") << "Spieler für Grüße"
                                       << "ßpieler"
                                       << "/Musik/Grüße an Zoë.mp3";
}

void tst_Launcher::namesArriveUnchanged()
{
    QFETCH(QString, folderName);
    QFETCH(QString, fileName);
    QFETCH(QString, song);

    const QString program = installRecorder(folderName, fileName);
    QVERIFY(!program.isEmpty());

    QCOMPARE(m_launcher->cannotStart(program).value_or(QString()), QString());
    QCOMPARE(m_launcher->launch(program, song).value_or(QString()), QString());
    const std::optional<Record> record = readRecord(m_records->path());
    QVERIFY2(record, "the player was not started");

    QCOMPARE(record->arguments, QList<QByteArray>{QFile::encodeName(song)});
    QCOMPARE(record->executable, QFile::encodeName(QFileInfo(program).canonicalFilePath()));
    QVERIFY(waitUntilExited(record->pid));
    expectNothingElseRan();
    QCOMPARE(allEntries(m_players->filePath(folderName)), QStringList{fileName});
}

void tst_Launcher::onlyStandardStreamsReachThePlayer()
{
    const QString program = installRecorder(QStringLiteral("players"), QStringLiteral("recorder"));
    QVERIFY(!program.isEmpty());
    // A descriptor of Korvel's own that some library opened without close-on-exec.
    const int leaked = ::open("/dev/null", O_RDONLY);
    QVERIFY(leaked > 2);
    {
        const OwnStreams streams(m_players->filePath(QStringLiteral("terminal")));
        m_launcher->launch(program, QStringLiteral("/music/song.mp3"));
    }
    ::close(leaked);
    const std::optional<Record> record = readRecord(m_records->path());
    QVERIFY2(record, "the player was not started");
    QCOMPARE(record->streams.size(), 3);
    QCOMPARE(record->streams.at(0), QByteArray("/dev/null"));
    QCOMPARE(record->streams.at(1), QByteArray("/dev/null"));
    // Standard error is Korvel's to read, never the terminal's.
    QVERIFY2(record->streams.at(2).startsWith("pipe:"), record->streams.at(2).constData());
    QFile descriptors(m_records->filePath(QStringLiteral("descriptors")));
    QVERIFY(descriptors.open(QIODevice::ReadOnly));
    QList<QByteArray> numbers = descriptors.readAll().split('\n');
    numbers.removeAll(QByteArray());
    std::sort(numbers.begin(), numbers.end());
    QCOMPARE(numbers, (QList<QByteArray>{"0", "1", "2"}));
    QVERIFY(waitUntilExited(record->pid));
}

void tst_Launcher::lastWordsAreKept_data()
{
    QTest::addColumn<QByteArray>("say");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("one line") << QByteArray("mpv: Failed to recognize file format.\n") << 1
                              << QStringList{"mpv: Failed to recognize file format."};
    QTest::newRow("the last five of many, blank lines left out")
        << QByteArray("line\n\n") << 3 << QStringList{"line", "line", "line"};
    QTest::newRow("a last line without its end")
        << QByteArray("a\nb\nc\nd\ne\nf\ng") << 1 << QStringList{"c", "d", "e", "f", "g"};
    // Far more than a pipe holds: a player that waited for Korvel would never end.
    QTest::newRow("a flood of 2 MB") << QByteArray(999, 'x').append('\n') << 2000
                                     << QStringList(5, QString(300, QLatin1Char('x')));
}

void tst_Launcher::lastWordsAreKept()
{
    QFETCH(QByteArray, say);
    QFETCH(int, repeat);
    QFETCH(QStringList, expected);

    const QString program = installRecorder(QStringLiteral("players"), QStringLiteral("recorder"));
    QVERIFY(!program.isEmpty());
    qputenv("KORVEL_RECORDER_SAY", say);
    qputenv("KORVEL_RECORDER_REPEAT", QByteArray::number(repeat));
    QVERIFY(m_launcher->lastWords().isEmpty());
    QCOMPARE(m_launcher->launch(program, QStringLiteral("/music/song.mp3")).value_or(QString()),
             QString());
    const std::optional<ProgramEnd> end = waitForEnd();
    QVERIFY2(end, "the end of the player was not told");
    QCOMPARE(end->status, 0);
    QCOMPARE(m_launcher->lastWords(), expected);
    const std::optional<Record> record = readRecord(m_records->path());
    QVERIFY(record);
    QCOMPARE(m_launcher->lastProcessId(), record->pid);

    // A new launch starts with no words of its own.
    qunsetenv("KORVEL_RECORDER_SAY");
    QCOMPARE(m_launcher->launch(program, QStringLiteral("/music/song.mp3")).value_or(QString()),
             QString());
    QVERIFY(waitForEnd());
    QCOMPARE(m_launcher->lastWords(), QStringList());
}

void tst_Launcher::neverWaitsAndLeavesNoZombie()
{
    const QString program = installRecorder(QStringLiteral("players"), QStringLiteral("recorder"));
    QVERIFY(!program.isEmpty());
    qputenv("KORVEL_RECORDER_WAIT", "1");
    const QString finished = m_records->filePath(QStringLiteral("finished"));

    // The recorder runs until it is released, so a launch that waited for it would not
    // come back before its own 60-second bound, and "finished" would be there.
    m_launcher->launch(program, QStringLiteral("/music/song.mp3"));
    QVERIFY(!QFile::exists(finished));

    const std::optional<Record> record = readRecord(m_records->path());
    QVERIFY2(record, "the player was not started");
    const std::optional<char> running = processState(record->pid);
    QVERIFY2(running && *running != 'Z', "the player is not running");
    QVERIFY(!QFile::exists(finished));
    QVERIFY(m_launcher->lastIsRunning());
    // A session of its own: the end of Korvel's terminal does not end the song.
    QCOMPARE(sessionOf(record->pid), record->pid);

    QFile release(m_records->filePath(QStringLiteral("release")));
    QVERIFY(release.open(QIODevice::WriteOnly));
    release.close();
    QVERIFY(waitForFile(finished));
    const std::optional<ProgramEnd> end = waitForEnd();
    QVERIFY2(end, "the end of the player was not told");
    QCOMPARE(end->program, program);
    QCOMPARE(end->status, 0);
    QCOMPARE(end->signal, 0);
    QVERIFY(!m_launcher->lastIsRunning());

    expectNoChildren();
}

void tst_Launcher::launchMeetsTheCopyStillRunning_data()
{
    QTest::addColumn<bool>("mpris");   // the copy still running offers a media player
    QTest::addColumn<bool>("opens");   // that can open a song
    QTest::addColumn<bool>("stopped"); // the user stopped its song, and its player stayed open

    QTest::newRow("a copy that offers MPRIS plays the song itself") << true << true << false;
    QTest::newRow("a copy stopped by MPRIS plays the next song itself") << true << true << true;
    QTest::newRow("a copy without MPRIS ends before the next starts") << false << false << false;
    QTest::newRow("a copy whose MPRIS opens no song ends first") << true << false << false;
    QTest::newRow("a copy stopped by MPRIS that opens no song ends first") << true << false << true;
}

// A player that stays open once its song is over (VLC, Audacious) is still running at the next
// snooze round: a second copy of it must not start beside it.
void tst_Launcher::launchMeetsTheCopyStillRunning()
{
    QFETCH(bool, mpris);
    QFETCH(bool, opens);
    QFETCH(bool, stopped);

    const QString earlier = installRecorder(QStringLiteral("players"), QStringLiteral("recorder"));
    QVERIFY(!earlier.isEmpty());
    qputenv("KORVEL_RECORDER_WAIT", "1");
    FakeMediaPlayers players;
    m_launcher = std::make_unique<ProcessLauncher>(ProcessLauncher::ChildVariables{},
                                                   mpris ? &players : nullptr, 500);
    m_launcher->setEndHandler([this](const ProgramEnd &end) { m_ends << end; });
    QList<qint64> started;
    m_launcher->setStartHandler([&started](qint64 pid, const std::optional<QString> &failure) {
        QVERIFY(!failure);
        started << pid;
    });
    QCOMPARE(m_launcher->launch(earlier, QStringLiteral("/music/test.mp3")).value_or(QString()),
             QString());
    const std::optional<Record> record = readRecord(m_records->path());
    QVERIFY2(record, "the earlier player was not started");
    const qint64 first = m_launcher->lastProcessId();
    QCOMPARE(first, qint64(record->pid));
    players.players.insert(QStringLiteral("org.mpris.MediaPlayer2.recorder"),
                           {first, QStringLiteral("Playing")});
    players.opensUris = opens;
    if (stopped) {
        m_launcher->stop();
        players.answerAll();
        QCOMPARE(players.players.first().status, QStringLiteral("Stopped"));
        QTest::qWait(700);
        QVERIFY2(m_launcher->lastIsRunning(), "a copy whose player stopped was ended");
    }

    const QString last = writeFile(QStringLiteral("quick"), "#!/bin/sh\nexit 0\n");
    QVERIFY(!last.isEmpty());
    QCOMPARE(m_launcher->launch(last, QStringLiteral("/music/a song.mp3")).value_or(QString()),
             QString());
    // Nothing starts before the copy still running has answered or ended.
    QCOMPARE(m_launcher->lastProcessId(), first);
    QVERIFY(m_launcher->lastIsRunning());
    players.answerAll();
    if (opens) {
        QCOMPARE(players.opened, QStringList{QStringLiteral("file:///music/a%20song.mp3")});
        QCOMPARE(players.players.first().status, QStringLiteral("Playing"));
        QTest::qWait(200);
        QVERIFY(m_ends.isEmpty());
        QVERIFY(started.isEmpty());
        QVERIFY(m_launcher->lastIsRunning());
        QCOMPARE(m_launcher->lastProcessId(), first);
        return;
    }
    const std::optional<ProgramEnd> end = waitForEnd();
    QVERIFY2(end, "the copy still running was not ended");
    QCOMPARE(end->program, earlier);
    QVERIFY(end->stopped);
    QTRY_COMPARE(started.size(), 1);
    QCOMPARE(started.constFirst(), m_launcher->lastProcessId());
    QVERIFY(started.constFirst() != first);
    const std::optional<ProgramEnd> lastEnd = waitForEnd();
    QVERIFY2(lastEnd, "the next copy did not run");
    QCOMPARE(lastEnd->program, last);
}

void tst_Launcher::endBeforeTheSongIsTheUsers_data()
{
    QTest::addColumn<qint64>("lengthMsecs"); // of the song, as its media player gives it
    QTest::addColumn<int>("endSignal");      // 0: the player exits by itself
    QTest::addColumn<bool>("cutShort");

    QTest::newRow("ended a minute before its song would") << qint64(60000) << 0 << true;
    QTest::newRow("ended with its song, within the leeway") << qint64(1500) << 0 << false;
    QTest::newRow("no length given, as without MPRIS") << qint64(0) << 0 << false;
    QTest::newRow("closed by the desktop's SIGTERM a minute early")
        << qint64(60000) << int(SIGTERM) << true;
    // An abort, as a failed assertion ends a player: the sanitizers leave SIGABRT alone, where
    // they would turn a SIGSEGV into an exit.
    QTest::newRow("crashed a minute early: no one stopped it")
        << qint64(60000) << int(SIGABRT) << false;
    QTest::newRow("killed a minute early, as by the OOM killer")
        << qint64(60000) << int(SIGKILL) << false;
}

// A player that ends well before its song would have was closed by the user: the alarm takes
// that as the user's stop.
void tst_Launcher::endBeforeTheSongIsTheUsers()
{
    QFETCH(qint64, lengthMsecs);
    QFETCH(int, endSignal);
    QFETCH(bool, cutShort);

    const QString player = installRecorder(QStringLiteral("players"), QStringLiteral("recorder"));
    QVERIFY(!player.isEmpty());
    qputenv("KORVEL_RECORDER_WAIT", "1");
    FakeMediaPlayers players;
    m_launcher = std::make_unique<ProcessLauncher>(ProcessLauncher::ChildVariables{}, &players);
    m_launcher->setEndHandler([this](const ProgramEnd &end) { m_ends << end; });
    QCOMPARE(m_launcher->launch(player, QStringLiteral("/music/song.mp3")).value_or(QString()),
             QString());
    QVERIFY2(readRecord(m_records->path()), "the player was not started");
    const qint64 pid = m_launcher->lastProcessId();
    players.players.insert(QStringLiteral("org.mpris.MediaPlayer2.recorder"),
                           {pid, QStringLiteral("Playing"), lengthMsecs});
    m_launcher->followSong({pid, QCoreApplication::applicationPid()});
    players.answerAll();

    if (endSignal != 0) {
        QCOMPARE(::kill(pid_t(pid), endSignal), 0);
    } else {
        QFile release(m_records->filePath(QStringLiteral("release")));
        QVERIFY(release.open(QIODevice::WriteOnly));
        release.close();
    }
    const std::optional<ProgramEnd> end = waitForEnd();
    QVERIFY2(end, "the end of the player was not told");
    QVERIFY(!end->stopped);
    QCOMPARE(end->signal, endSignal);
    QCOMPARE(end->cutShort, cutShort);
}

void tst_Launcher::missingPlayerIsHarmless_data()
{
    QTest::addColumn<QString>("player");
    QTest::addColumn<bool>("bare"); // looked for on PATH, not in the players' folder
    QTest::addColumn<QString>("reason");

    const QString missing = QStringLiteral("No such file or directory");
    const QString denied = QStringLiteral("Permission denied");
    QTest::newRow("no such file") << "players/no player here" << false << missing;
    QTest::newRow("no such folder") << "gone/player" << false << missing;
    QTest::newRow("a file that is not a program") << "players/notes.txt" << false << denied;
    QTest::newRow("a folder") << "players" << false << denied;
    QTest::newRow("a file taken for a folder")
        << "players/notes.txt/player" << false << "Not a directory";
    QTest::newRow("empty name") << "" << true << missing;
    QTest::newRow("a name not on PATH") << "no-such-player" << true << missing;
    QTest::newRow("the dialog's placeholder") << "Enter your MP3 Player path" << true << missing;
    QTest::newRow("a name on PATH that is not a program") << "notes.txt" << true << denied;
}

void tst_Launcher::missingPlayerIsHarmless()
{
    QFETCH(QString, player);
    QFETCH(bool, bare);
    QFETCH(QString, reason);

    QVERIFY(QDir(m_players->path()).mkdir(QStringLiteral("players")));
    QFile notes(m_players->filePath(QStringLiteral("players/notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("not a program\n");
    notes.close();
    qputenv("PATH", QFile::encodeName(m_players->filePath(QStringLiteral("players"))));
    const QString program = bare ? player : m_players->filePath(player);

    QCOMPARE(m_launcher->cannotStart(program).value_or(QString()), reason);
    try {
        QCOMPARE(m_launcher->launch(program, QStringLiteral("/music/song.mp3")).value_or(QString()),
                 reason);
    } catch (...) {
        QFAIL("the launch threw");
    }
    expectNoChildren();
    QCOMPARE(allEntries(m_work->path()), QStringList());

    // Korvel goes on, and the next launch of a real player works.
    const QString recorder = installRecorder(QStringLiteral("real"), QStringLiteral("recorder"));
    m_launcher->launch(recorder, QStringLiteral("/music/next.mp3"));
    const std::optional<Record> record = readRecord(m_records->path());
    QVERIFY2(record, "the next player was not started");
    QCOMPARE(record->arguments, QList<QByteArray>{"/music/next.mp3"});
    QVERIFY(waitUntilExited(record->pid));
}

void tst_Launcher::bareNameIsLookedForOnPath_data()
{
    QTest::addColumn<QString>("path"); // folders in the players' folder; "." is the current one
    QTest::addColumn<QString>("startedFrom");

    QTest::newRow("the first folder that has it") << "a:b:c"
                                                  << "b";
    QTest::newRow("past a file of that name that cannot run") << "text:b"
                                                              << "b";
    QTest::newRow("past a folder of that name") << "folder:b"
                                                << "b";
    QTest::newRow("an empty entry is the current folder") << ":b"
                                                          << ".";
}

void tst_Launcher::bareNameIsLookedForOnPath()
{
    QFETCH(QString, path);
    QFETCH(QString, startedFrom);

    const QString name = QStringLiteral("player");
    QVERIFY(!installRecorder(QStringLiteral("b"), name).isEmpty());
    QVERIFY(QDir().mkpath(m_players->filePath(QStringLiteral("folder/player"))));
    QVERIFY(QDir().mkpath(m_players->filePath(QStringLiteral("text"))));
    QFile text(m_players->filePath(QStringLiteral("text/player")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.close();
    QVERIFY(QDir().mkpath(m_players->filePath(QStringLiteral("a"))));
    QString expected = m_players->filePath(QStringLiteral("b/player"));
    if (startedFrom == QStringLiteral(".")) {
        QVERIFY(QDir(m_players->path()).rename(QStringLiteral("b"), QStringLiteral("current")));
        QVERIFY(QDir::setCurrent(m_players->filePath(QStringLiteral("current"))));
        expected = m_players->filePath(QStringLiteral("current/player"));
    }
    QStringList folders;
    for (const QString &folder : path.split(QLatin1Char(':'))) {
        folders << (folder.isEmpty() ? folder : m_players->filePath(folder));
    }
    qputenv("PATH", QFile::encodeName(folders.join(QLatin1Char(':'))));

    QCOMPARE(m_launcher->cannotStart(name).value_or(QString()), QString());
    QCOMPARE(m_launcher->launch(name, QStringLiteral("/music/song.mp3")).value_or(QString()),
             QString());
    const std::optional<Record> record = readRecord(m_records->path());
    QVERIFY2(record, "the player was not started");
    QCOMPARE(record->executable, QFile::encodeName(QFileInfo(expected).canonicalFilePath()));
    QCOMPARE(record->arguments, QList<QByteArray>{"/music/song.mp3"});
    QVERIFY(waitUntilExited(record->pid));
}

namespace {

QByteArray patched(QByteArray bytes, qsizetype at, const QByteArray &with)
{
    return bytes.replace(at, with.size(), with);
}

} // namespace

void tst_Launcher::programFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason"); // empty: it starts
    QTest::addColumn<bool>("records");   // a script that writes its argument to "script"

    const QByteArray body = "printf '%s' \"$1\" > \"$KORVEL_RECORDER_DIR/script\"\n";
    // The players' folder is made for each row, after this table.
    const QByteArray players = "@players";
    const QString missing = QStringLiteral("No such file or directory");
    const QString denied = QStringLiteral("Permission denied");
    const QString format = QStringLiteral("Exec format error");

    QTest::newRow("a script without #!") << body << "" << true;
    QTest::newRow("a script for /bin/sh") << "#!/bin/sh\n" + body << "" << true;
    QTest::newRow("a blank before the interpreter") << "#! /bin/sh -e\n" + body << "" << true;
    QTest::newRow("an empty file") << QByteArray() << "" << false;
    QTest::newRow("an interpreter the kernel cannot run: the shell reads it")
        << "#!" + players + "/text\n" + body << "" << true;
    QTest::newRow("an interpreter that is not there")
        << "#!" + players + "/python2\nprint('hello')\n"
        << missing << false;
    QTest::newRow("an interpreter by a name that is not there")
        << QByteArray("#!python2\nprint('hello')\n") << missing << false;
    QTest::newRow("a wrapper whose own interpreter is not there")
        << "#!" + players + "/wrapper\n" + body << missing << false;
    QTest::newRow("an interpreter that is a folder")
        << "#!" + players + "\n" + body << denied << false;
    QTest::newRow("an interpreter that may not run")
        << "#!" + players + "/notes\n" + body << denied << false;
    QTest::newRow("a NUL in the first line") << QByteArray("echo\0hello\n", 11) << format << false;
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << format
                               << false;

    QFile recorder(QStringLiteral(KORVEL_RECORDER));
    QVERIFY(recorder.open(QIODevice::ReadOnly));
    const QByteArray elf = recorder.readAll();
    const QByteArray loader = "/lib64/ld-linux-x86-64.so.2";
    QVERIFY(elf.contains(loader));
    QTest::newRow("an ELF file of another machine")
        << patched(elf, 18, QByteArray("\xb7\x00", 2)) << format << false;
    QTest::newRow("an ELF file whose loader is not there")
        << patched(elf, elf.indexOf(loader), "/lib64/ld-linux-x86-64.so.9") << missing << false;
}

// What the check at arming says is what the launch meets, in the system's words alone.
void tst_Launcher::programFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QFETCH(bool, records);

    QVERIFY(!writeFile(QStringLiteral("text"), "true\n").isEmpty());
    QVERIFY(!writeFile(QStringLiteral("notes"), "#!/bin/sh\n", false).isEmpty());
    QVERIFY(!writeFile(QStringLiteral("wrapper"),
                       "#!" + QFile::encodeName(m_players->filePath(QStringLiteral("python2")))
                           + "\nprint('hello')\n")
                 .isEmpty());
    const QString program =
        writeFile(QStringLiteral("player"),
                  QByteArray(content).replace("@players", QFile::encodeName(m_players->path())));
    QVERIFY(!program.isEmpty());
    const QString song = QStringLiteral("/music/Morning Song.mp3");

    QCOMPARE(m_launcher->cannotStart(program).value_or(QString()), reason);
    QCOMPARE(m_launcher->launch(program, song).value_or(QString()), reason);
    if (!reason.isEmpty()) {
        expectNoChildren();
        return;
    }
    const std::optional<ProgramEnd> end = waitForEnd();
    QVERIFY2(end, "the program did not end");
    QCOMPARE(end->status, 0);
    if (records) {
        QFile script(m_records->filePath(QStringLiteral("script")));
        QVERIFY(script.open(QIODevice::ReadOnly));
        QCOMPARE(script.readAll(), QFile::encodeName(song));
    }
    expectNoChildren();
}

void tst_Launcher::reportsHowItEnded_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("signal");
    QTest::addColumn<qint64>("leastMs"); // it ran at least this long
    QTest::addColumn<bool>("dumps");     // with a core dump, CLD_DUMPED rather than CLD_KILLED

    QTest::newRow("status 0") << QByteArray("exit 0") << 0 << 0 << qint64(0) << false;
    QTest::newRow("status 3") << QByteArray("exit 3") << 3 << 0 << qint64(0) << false;
    QTest::newRow("status 1 after a while")
        << QByteArray("sleep 0.3; exit 1") << 1 << 0 << qint64(300) << false;
    QTest::newRow("killed") << QByteArray("kill -KILL $$") << 0 << SIGKILL << qint64(0) << false;
    QTest::newRow("a crash") << QByteArray("ulimit -c 0; kill -SEGV $$") << 0 << SIGSEGV
                             << qint64(0) << false;
    QTest::newRow("a crash with a core dump")
        << QByteArray("ulimit -c unlimited; kill -SEGV $$") << 0 << SIGSEGV << qint64(0) << true;
}

void tst_Launcher::reportsHowItEnded()
{
    QFETCH(QByteArray, script);
    QFETCH(int, status);
    QFETCH(int, signal);
    QFETCH(qint64, leastMs);
    QFETCH(bool, dumps);

    const QString program = writeFile(QStringLiteral("player"), "#!/bin/sh\n" + script + "\n");
    QVERIFY(!program.isEmpty());
    if (dumps) {
        // Run once here first, so that the row fails rather than passes without a dump where
        // the kernel writes none for it (a core_pattern naming a folder that is not there). A
        // pattern that pipes to a program takes the dump whatever the limit says.
        QFile pattern(QStringLiteral("/proc/sys/kernel/core_pattern"));
        QVERIFY(pattern.open(QIODevice::ReadOnly));
        QVERIFY2(dumpsCore(program), "no core dump with core_pattern " + pattern.readAll());
    }
    QCOMPARE(m_launcher->launch(program, QStringLiteral("/music/song.mp3")).value_or(QString()),
             QString());
    const std::optional<ProgramEnd> end = waitForEnd();
    QVERIFY2(end, "the end was not told");
    QCOMPARE(end->program, program);
    QCOMPARE(end->status, status);
    QCOMPARE(end->signal, signal);
    QVERIFY2(end->runningMs >= leastMs, qPrintable(QString::number(end->runningMs)));
    QVERIFY(!m_launcher->lastIsRunning());
    expectNoChildren();
}

// A QProcess would end its player with it; the song plays on after Korvel.
void tst_Launcher::playerOutlivesLauncher()
{
    const QString program = installRecorder(QStringLiteral("players"), QStringLiteral("recorder"));
    QVERIFY(!program.isEmpty());
    qputenv("KORVEL_RECORDER_WAIT", "1");
    // It speaks again once released, when the launcher is long gone.
    qputenv("KORVEL_RECORDER_SAY", "still here\n");
    QCOMPARE(m_launcher->launch(program, QStringLiteral("/music/song.mp3")).value_or(QString()),
             QString());
    const std::optional<Record> record = readRecord(m_records->path());
    QVERIFY2(record, "the player was not started");
    m_launcher.reset();
    QTest::qWait(100);
    const std::optional<char> state = processState(record->pid);
    QVERIFY2(state && *state != 'Z', "the player ended with its launcher");

    QFile release(m_records->filePath(QStringLiteral("release")));
    QVERIFY(release.open(QIODevice::WriteOnly));
    release.close();
    QVERIFY(waitUntilExited(record->pid));
    // Korvel's own end would hand it to init; here the test is the parent left to reap it.
    int status = -1;
    QCOMPARE(waitpid(pid_t(record->pid), &status, 0), pid_t(record->pid));
    QCOMPARE(status, 0);
    expectNoChildren();
}

void tst_Launcher::playerGetsTheSessionsVariables_data()
{
    QTest::addColumn<QByteArray>("korvels");  // this process's value; empty: unset
    QTest::addColumn<QByteArray>("sessions"); // the value the player must get; empty: unset
    QTest::addColumn<bool>("given");          // whether the launcher was given one

    const QByteArray bus = "unix:path=/run/user/1000/bus";
    QTest::newRow("turned away from a silent bus: the user's address")
        << QByteArray("none:") << bus << true;
    QTest::newRow("set only for Korvel: unset for the player")
        << QByteArray("none:") << QByteArray() << true;
    QTest::newRow("unset for Korvel: the user's address") << QByteArray() << bus << true;
    QTest::newRow("nothing given: the player gets Korvel's") << bus << bus << false;
}

void tst_Launcher::playerGetsTheSessionsVariables()
{
    QFETCH(QByteArray, korvels);
    QFETCH(QByteArray, sessions);
    QFETCH(bool, given);

    const QByteArray name = "DBUS_SESSION_BUS_ADDRESS";
    const QByteArray before = qgetenv(name.constData());
    korvels.isEmpty() ? qunsetenv(name.constData()) : qputenv(name.constData(), korvels);
    ProcessLauncher::ChildVariables variables;
    if (given) {
        variables.emplace_back(name, sessions.isEmpty() ? std::nullopt
                                                        : std::optional<QByteArray>(sessions));
    }
    ProcessLauncher launcher(variables);
    const QString program = installRecorder(QStringLiteral("players"), QStringLiteral("recorder"));
    QVERIFY(!program.isEmpty());
    qputenv("KORVEL_RECORDER_WAIT", "1");
    QCOMPARE(launcher.launch(program, QStringLiteral("/music/song.mp3")).value_or(QString()),
             QString());
    qputenv(name.constData(), before);
    const std::optional<Record> record = readRecord(m_records->path());
    QVERIFY2(record, "the player was not started");

    QFile environ(QStringLiteral("/proc/%1/environ").arg(record->pid));
    QVERIFY(environ.open(QIODevice::ReadOnly));
    const QList<QByteArray> variablesSeen = environ.readAll().split('\0');
    QList<QByteArray> values;
    for (const QByteArray &variable : variablesSeen) {
        if (variable.startsWith(name + '=')) {
            values << variable.mid(name.size() + 1);
        }
    }
    QCOMPARE(values, sessions.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{sessions});
    // The rest of the environment is Korvel's own.
    QVERIFY(variablesSeen.contains("KORVEL_RECORDER_DIR=" + QFile::encodeName(m_records->path())));

    QFile release(m_records->filePath(QStringLiteral("release")));
    QVERIFY(release.open(QIODevice::WriteOnly));
    release.close();
    QVERIFY(waitUntilExited(record->pid));
    QTRY_VERIFY_WITH_TIMEOUT(childrenOfThisProcess().isEmpty(), waitMs);
}

QTEST_GUILESS_MAIN(tst_Launcher)
#include "tst_launcher.moc"
