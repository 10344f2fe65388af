#include "platform/exitrestore.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

extern "C" void korvelEndByExit(int status);
extern "C" void korvelEndByUnderscoreExit(int status);

namespace {

const char *const caseVariable = "KORVEL_EXIT_CASE";
const char *const noteVariable = "KORVEL_EXIT_NOTE";

// One line per giving back, with the number of the process that gave back.
void noteGivingBack()
{
    const int note =
        ::open(qgetenv(noteVariable).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    const QByteArray line = QByteArray::number(::getpid()) + '\n';
    [[maybe_unused]] const ssize_t written = ::write(note, line.constData(), line.size());
    ::close(note);
}

// Runs in the child: ends the process the way the case names, with status 7 where it can.
int endAs(const QByteArray &how)
{
    if (how == "return after the watch") {
        {
            const ExitRestore restore(noteGivingBack);
        }
        return 7;
    }
    const ExitRestore restore(noteGivingBack);
    if (how == "exit while watching") {
        std::exit(7);
    }
    if (how == "exit in a library") {
        korvelEndByExit(7);
    } else if (how == "_exit in a library") {
        korvelEndByUnderscoreExit(7);
    } else if (how == "_exit in a library, on another thread") {
        std::thread([] { korvelEndByUnderscoreExit(7); }).join();
    } else if (how == "crash") {
        std::signal(SIGABRT, SIG_DFL);
        std::abort();
    } else if (how == "a forked child ends") {
        const pid_t child = ::fork();
        if (child == 0) {
            korvelEndByUnderscoreExit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        korvelEndByExit(WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 7 : 1);
    } else if (how == "vfork child ends") {
        // The case itself: a vfork child that ends by _exit from a library, as a launcher may.
        // NOLINTNEXTLINE(clang-analyzer-security.insecureAPI.vfork)
        const pid_t child = ::vfork();
        if (child == 0) {
            korvelEndByUnderscoreExit(0); // NOLINT(clang-analyzer-unix.Vfork): it only calls _exit
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        korvelEndByUnderscoreExit(WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 7 : 1);
    }
    std::fprintf(stderr, "no such case: %s\n", how.constData());
    return 1;
}

} // namespace

class tst_ExitRestore : public QObject
{
    Q_OBJECT

private slots:
    void givesBackOnceOnEveryEndButACrash_data();
    void givesBackOnceOnEveryEndButACrash();
};

void tst_ExitRestore::givesBackOnceOnEveryEndButACrash_data()
{
    QTest::addColumn<QByteArray>("how");
    QTest::addColumn<bool>("givenBack");
    QTest::addColumn<bool>("crashes");

    QTest::newRow("exit() while watching") << QByteArray("exit while watching") << true << false;
    QTest::newRow("the watch ended before main returned")
        << QByteArray("return after the watch") << false << false;
    QTest::newRow("exit() inside a library") << QByteArray("exit in a library") << true << false;
    QTest::newRow("_exit() inside a library") << QByteArray("_exit in a library") << true << false;
    QTest::newRow("_exit() inside a library, on another thread")
        << QByteArray("_exit in a library, on another thread") << true << false;
    QTest::newRow("a crash: the state file's turn") << QByteArray("crash") << false << true;
    QTest::newRow("a forked child's _exit(), then the process's exit()")
        << QByteArray("a forked child ends") << true << false;
    QTest::newRow("a vfork child's _exit(), then the process's _exit()")
        << QByteArray("vfork child ends") << true << false;
}

void tst_ExitRestore::givesBackOnceOnEveryEndButACrash()
{
    QFETCH(QByteArray, how);
    QFETCH(bool, givenBack);
    QFETCH(bool, crashes);

    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString note = folder.filePath(QStringLiteral("note"));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(caseVariable), QString::fromLatin1(how));
    environment.insert(QString::fromLatin1(noteVariable), note);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted(10000));
    const qint64 process = child.processId();
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitStatus(), crashes ? QProcess::CrashExit : QProcess::NormalExit);
    if (!crashes) {
        QCOMPARE(child.exitCode(), 7);
    }
    QFile file(note);
    const QByteArray lines = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    QCOMPARE(lines, givenBack ? QByteArray::number(process) + '\n' : QByteArray());
}

int main(int argc, char *argv[])
{
    const QByteArray how = qgetenv(caseVariable);
    if (!how.isEmpty()) {
        return endAs(how);
    }
    QCoreApplication application(argc, argv);
    tst_ExitRestore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_exitrestore.moc"
