#include "platform/session/singleinstance.h"

#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class tst_SingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void names_data();
    void names();
    void secondStartRaisesTheFirst();
    void anotherDisplayIsAnotherKorvel();
    void leftOverNameIsTaken();
    void strangerIsNotObeyed_data();
    void strangerIsNotObeyed();
    void tokenGoesWithTheRaise_data();
    void tokenGoesWithTheRaise();
    void noFolderGoesOnAlone();
    void anotherProcessHandsOver();

private:
    std::optional<QTemporaryDir> m_folder;
    QString m_name;
};

void tst_SingleInstance::init()
{
    m_folder.emplace();
    QVERIFY(m_folder->isValid());
    m_name = m_folder->filePath(QStringLiteral("korvel-:0"));
}

void tst_SingleInstance::names_data()
{
    QTest::addColumn<QString>("runtime");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("x11");
    QTest::addColumn<QString>("name");

    const QString temporary = QDir::tempPath();
    QTest::newRow("X11") << "/run/user/1000"
                         << ""
                         << ":0"
                         << "/run/user/1000/korvel-:0";
    QTest::newRow("Wayland, with Xwayland too") << "/run/user/1000"
                                                << "wayland-0"
                                                << ":1"
                                                << "/run/user/1000/korvel-wayland-0";
    QTest::newRow("a display that is a path")
        << "/run/user/1000"
        << ""
        << "/tmp/launch-x/org.xquartz:0"
        << "/run/user/1000/korvel-_tmp_launch-x_org.xquartz:0";
    QTest::newRow("no display") << "/run/user/1000"
                                << ""
                                << ""
                                << "/run/user/1000/korvel-none";
    QTest::newRow("no runtime folder: the user's own name")
        << ""
        << ""
        << ":0" << temporary + QStringLiteral("/korvel-1000-:0");
    QTest::newRow("a relative runtime folder counts as none")
        << "run"
        << ""
        << ":0" << temporary + QStringLiteral("/korvel-1000-:0");
}

void tst_SingleInstance::names()
{
    QFETCH(QString, runtime);
    QFETCH(QString, wayland);
    QFETCH(QString, x11);
    QFETCH(QString, name);

    QCOMPARE(singleInstanceName(runtime, wayland, x11, 1000), name);
}

void tst_SingleInstance::secondStartRaisesTheFirst()
{
    SingleInstance first(m_name);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    QCOMPARE(first.claim(1000), SingleInstance::Claim::First);
    SingleInstance second(m_name);
    QCOMPARE(second.claim(1000), SingleInstance::Claim::HandedOver);
    QTRY_COMPARE(raised.count(), 1);
    SingleInstance third(m_name);
    QCOMPARE(third.claim(1000), SingleInstance::Claim::HandedOver);
    QTRY_COMPARE(raised.count(), 2);
}

void tst_SingleInstance::anotherDisplayIsAnotherKorvel()
{
    SingleInstance first(m_name);
    QCOMPARE(first.claim(1000), SingleInstance::Claim::First);
    SingleInstance other(m_folder->filePath(QStringLiteral("korvel-:1")));
    QCOMPARE(other.claim(1000), SingleInstance::Claim::First);
}

void tst_SingleInstance::leftOverNameIsTaken()
{
    // A socket that nobody listens on, as a killed Korvel leaves it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(m_name);
    std::copy(path.cbegin(), path.cend(), address.sun_path);
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
    QVERIFY(QFileInfo::exists(m_name));

    SingleInstance first(m_name);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    QCOMPARE(first.claim(1000), SingleInstance::Claim::First);
    SingleInstance second(m_name);
    QCOMPARE(second.claim(1000), SingleInstance::Claim::HandedOver);
    QTRY_COMPARE(raised.count(), 1);
}

void tst_SingleInstance::strangerIsNotObeyed_data()
{
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("another word") << QByteArray("quit\n");
    QTest::newRow("an empty token") << QByteArray("raise \n");
    QTest::newRow("two words") << QByteArray("raise a b\n");
    QTest::newRow("a token past the bound") << "raise " + QByteArray(2000, 'a') + '\n';
    QTest::newRow("no line end") << QByteArray("raise");
}

void tst_SingleInstance::strangerIsNotObeyed()
{
    QFETCH(QByteArray, line);

    SingleInstance first(m_name);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    QCOMPARE(first.claim(1000), SingleInstance::Claim::First);
    QLocalSocket stranger;
    stranger.connectToServer(m_name);
    QVERIFY(stranger.waitForConnected(1000));
    stranger.write(line);
    QVERIFY(stranger.waitForBytesWritten(1000));
    QTest::qWait(200);
    QCOMPARE(raised.count(), 0);
}

void tst_SingleInstance::tokenGoesWithTheRaise_data()
{
    QTest::addColumn<QString>("token");    // the second start's XDG_ACTIVATION_TOKEN
    QTest::addColumn<QString>("received"); // what the first is told

    QTest::newRow("none") << QString() << QString();
    QTest::newRow("a token") << "kwin-4711_TIME123"
                             << "kwin-4711_TIME123";
    QTest::newRow("a blank in it") << "a b" << QString();
    QTest::newRow("a control character") << "a\tb" << QString();
    QTest::newRow("longer than any token") << QString(2000, QLatin1Char('a')) << QString();
}

// A raise the first cannot use is still a raise.
void tst_SingleInstance::tokenGoesWithTheRaise()
{
    QFETCH(QString, token);
    QFETCH(QString, received);

    SingleInstance first(m_name);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    QCOMPARE(first.claim(1000), SingleInstance::Claim::First);
    SingleInstance second(m_name);
    QCOMPARE(second.claim(1000, token), SingleInstance::Claim::HandedOver);
    QTRY_COMPARE(raised.count(), 1);
    QCOMPARE(raised.at(0).at(0).toString(), received);
}

void tst_SingleInstance::noFolderGoesOnAlone()
{
    SingleInstance lonely(m_folder->filePath(QStringLiteral("missing/korvel-:0")));
    QCOMPARE(lonely.claim(1000), SingleInstance::Claim::Alone);
}

void tst_SingleInstance::anotherProcessHandsOver()
{
    SingleInstance first(m_name);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    QCOMPARE(first.claim(1000), SingleInstance::Claim::First);
    // The same test in a second process, which claims and ends as a second Korvel does.
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KORVEL_SECOND_START"), m_name);
    second.setProcessEnvironment(environment);
    second.start(QCoreApplication::applicationFilePath());
    QVERIFY(second.waitForStarted());
    QTRY_COMPARE(raised.count(), 1);
    QTRY_COMPARE(second.state(), QProcess::NotRunning);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
}

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QString name = qEnvironmentVariable("KORVEL_SECOND_START");
    if (!name.isEmpty()) {
        SingleInstance second(name);
        return second.claim(5000) == SingleInstance::Claim::HandedOver ? 0 : 1;
    }
    tst_SingleInstance test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_singleinstance.moc"
