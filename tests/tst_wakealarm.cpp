#include "fakes/fakes.h"

#include "alarm/waketimer.h"
#include "app/Unit1.h"
#include "platform/process/helperwakealarm.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <memory>

#include <sys/types.h>
#include <unistd.h>

namespace {

const QString helper = QStringLiteral(KORVEL_WAKE_HELPER);

qint64 nowSecs()
{
    return QDateTime::currentSecsSinceEpoch();
}

bool alive(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return !fields.isEmpty() && fields.constFirst() != "Z";
}

struct HeldTimer
{
    int clockId = -1;
    qint64 secondsLeft = -1;
};

// The timerfd a process holds, as the kernel shows it.
std::optional<HeldTimer> heldTimer(qint64 pid)
{
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString &fd : QDir(fds).entryList(QDir::System | QDir::NoDotAndDotDot)) {
        char target[64] = {};
        const QByteArray link = QFile::encodeName(fds + QLatin1Char('/') + fd);
        if (readlink(link.constData(), target, sizeof target - 1) < 0
            || qstrcmp(target, "anon_inode:[timerfd]") != 0) {
            continue;
        }
        QFile info(QStringLiteral("/proc/%1/fdinfo/%2").arg(pid).arg(fd));
        if (!info.open(QIODevice::ReadOnly)) {
            return std::nullopt;
        }
        const QString text = QString::fromLatin1(info.readAll());
        const auto clock = QRegularExpression(QStringLiteral("clockid:\\s*(\\d+)")).match(text);
        const auto value =
            QRegularExpression(QStringLiteral("it_value:\\s*\\((\\d+),\\s*(\\d+)\\)")).match(text);
        if (!clock.hasMatch() || !value.hasMatch()) {
            return std::nullopt;
        }
        return HeldTimer{clock.captured(1).toInt(), value.captured(1).toLongLong()};
    }
    return std::nullopt;
}

// The capabilities a process holds: permitted and effective, as hexadecimal masks.
QString capabilities(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return QStringLiteral("unreadable");
    }
    QStringList held;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("CapPrm:") || line.startsWith("CapEff:")) {
            held << QString::fromLatin1(line.simplified());
        }
    }
    return held.join(QLatin1Char(' '));
}

} // namespace

Q_DECLARE_METATYPE(WakeAlarm::Answer)

class tst_WakeAlarm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void helperArguments_data();
    void helperArguments();
    void helperEndsWithItsParent();

    void holdsTheTimerUntilReleased();
    void armingAgainReplacesTheTimer();
    void expiredTimerEndsTheHelper();
    void answers_data();
    void answers();

    void noTimerInTheWakeMinute();
    void indicatorTellsWhetherItWakes_data();
    void indicatorTellsWhetherItWakes();
    void aboutTellsHowToLetIt_data();
    void aboutTellsHowToLetIt();

private:
    std::unique_ptr<TKorvel> armedWindow(FakeServices &fakes, AlarmSession &session,
                                         const QTemporaryDir &folder, const QString &wakeTime);
};

void tst_WakeAlarm::initTestCase()
{
    // Without the capability every timer test below would only see the refusal.
    QProcess probe;
    probe.start(helper, {QString::number(nowSecs() + 60)});
    QVERIFY(probe.waitForReadyRead(10000));
    QVERIFY2(probe.readAll().startsWith("set "),
             "korvel-wake needs CAP_WAKE_ALARM here: run the tests as root, or give it with "
             "setcap cap_wake_alarm+ep");
    probe.kill();
    probe.waitForFinished();
}

void tst_WakeAlarm::helperArguments_data()
{
    QTest::addColumn<QStringList>("arguments"); // "@N": N seconds from now
    QTest::addColumn<int>("status");            // -1: holds its timer and keeps running

    const int refused = 2;
    QTest::newRow("no argument") << QStringList{} << refused;
    QTest::newRow("two arguments") << QStringList{"@60", "@120"} << refused;
    QTest::newRow("a word") << QStringList{"tomorrow"} << refused;
    QTest::newRow("empty") << QStringList{""} << refused;
    QTest::newRow("blank before the number") << QStringList{" @60"} << refused;
    QTest::newRow("sign before the number") << QStringList{"+@60"} << refused;
    QTest::newRow("fraction") << QStringList{"@60.5"} << refused;
    QTest::newRow("hexadecimal") << QStringList{"0x7fffffff"} << refused;
    QTest::newRow("negative") << QStringList{"-5"} << refused;
    QTest::newRow("too large for 64 bits") << QStringList{"99999999999999999999999"} << refused;
    QTest::newRow("the epoch") << QStringList{"0"} << refused;
    QTest::newRow("a minute ago") << QStringList{"@-60"} << refused;
    QTest::newRow("more than 48 hours ahead") << QStringList{"@172860"} << refused;
    QTest::newRow("a minute ahead") << QStringList{"@60"} << -1;
    QTest::newRow("47 hours and 59 minutes ahead") << QStringList{"@172740"} << -1;
    QTest::newRow("now: expires at once") << QStringList{"@0"} << 0;
}

void tst_WakeAlarm::helperArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);

    const qint64 now = nowSecs();
    qint64 due = 0;
    const QRegularExpression relative(QStringLiteral("@(-?\\d+)"));
    for (QString &argument : arguments) {
        const QRegularExpressionMatch match = relative.match(argument);
        if (match.hasMatch()) {
            due = now + match.captured(1).toLongLong();
            argument.replace(match.capturedStart(), match.capturedLength(), QString::number(due));
        }
    }
    QProcess process;
    process.start(helper, arguments);
    QVERIFY(process.waitForStarted());
    if (status < 0) {
        QVERIFY(process.waitForReadyRead(10000));
        QCOMPARE(process.readAllStandardOutput(), "set " + QByteArray::number(due) + '\n');
        const auto timer = heldTimer(process.processId());
        QVERIFY(timer);
        QCOMPARE(timer->clockId, 8);
        QVERIFY2(qAbs(timer->secondsLeft - (due - nowSecs())) <= 1,
                 qPrintable(QString::number(timer->secondsLeft)));
        // Once its timer is set it holds no capability at all.
        QCOMPARE(capabilities(process.processId()),
                 QStringLiteral("CapPrm: 0000000000000000 CapEff: 0000000000000000"));
        process.terminate();
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitStatus(), QProcess::CrashExit);
        return;
    }
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    const QByteArray errors = process.readAllStandardError();
    if (status == 0) {
        QCOMPARE(process.readAllStandardOutput(), "set " + QByteArray::number(due) + '\n');
        QCOMPARE(errors, QByteArray());
    } else {
        QCOMPARE(process.readAllStandardOutput(), QByteArray());
        QVERIFY2(errors.startsWith("korvel-wake: ") && errors.count('\n') == 1
                     && errors.endsWith('\n'),
                 errors.constData());
    }
}

void tst_WakeAlarm::helperEndsWithItsParent()
{
    QProcess parent;
    parent.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), QStringLiteral("\"$0\" \"$1\" & echo $!; wait"), helper,
                  QString::number(nowSecs() + 600)});
    QVERIFY(parent.waitForReadyRead(10000));
    const qint64 child = parent.readLine().trimmed().toLongLong();
    QVERIFY(child > 0);
    QTRY_VERIFY(heldTimer(child));
    ::kill(static_cast<pid_t>(parent.processId()), SIGKILL);
    QVERIFY(parent.waitForFinished(10000));
    QTRY_VERIFY_WITH_TIMEOUT(!alive(child), 10000);
}

void tst_WakeAlarm::holdsTheTimerUntilReleased()
{
    HelperWakeAlarm alarm(helper);
    QSignalSpy answers(&alarm, &WakeAlarm::answerChanged);
    QCOMPARE(alarm.answer(), WakeAlarm::Answer::Unknown);
    const qint64 due = nowSecs() + 3600;
    alarm.arm(due);
    // Told once the helper has answered, not asked for.
    QVERIFY(answers.wait(10000));
    QCOMPARE(answers.size(), 1);
    QCOMPARE(answers.constFirst().constFirst().value<WakeAlarm::Answer>(), WakeAlarm::Answer::Yes);
    QCOMPARE(alarm.answer(), WakeAlarm::Answer::Yes);
    const qint64 pid = alarm.helperId();
    const auto timer = heldTimer(pid);
    QVERIFY(timer);
    QCOMPARE(timer->clockId, 8);
    QVERIFY(qAbs(timer->secondsLeft - (due - nowSecs())) <= 1);

    alarm.release();
    QCOMPARE(alarm.helperId(), 0);
    QTRY_VERIFY(!alive(pid));
    QCOMPARE(alarm.answer(), WakeAlarm::Answer::Yes);
    alarm.release();
    QCOMPARE(answers.size(), 1);
}

void tst_WakeAlarm::armingAgainReplacesTheTimer()
{
    HelperWakeAlarm alarm(helper);
    alarm.arm(nowSecs() + 600);
    QTRY_COMPARE(alarm.answer(), WakeAlarm::Answer::Yes);
    const qint64 first = alarm.helperId();
    const qint64 due = nowSecs() + 7200;
    alarm.arm(due);
    QTRY_VERIFY(!alive(first));
    QTRY_VERIFY(heldTimer(alarm.helperId()));
    QVERIFY(qAbs(heldTimer(alarm.helperId())->secondsLeft - (due - nowSecs())) <= 1);
}

void tst_WakeAlarm::expiredTimerEndsTheHelper()
{
    HelperWakeAlarm alarm(helper);
    alarm.arm(nowSecs() + 1);
    QTRY_COMPARE(alarm.answer(), WakeAlarm::Answer::Yes);
    QTRY_COMPARE_WITH_TIMEOUT(alarm.helperId(), 0, 10000);
    QCOMPARE(alarm.answer(), WakeAlarm::Answer::Yes);
}

void tst_WakeAlarm::answers_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<WakeAlarm::Answer>("answer");

    QTest::newRow("capability dropped from the bounding set")
        << "no capability" << WakeAlarm::Answer::NoPermission;
    QTest::newRow("helper missing") << "missing" << WakeAlarm::Answer::Failed;
    QTest::newRow("a folder where the helper should be") << "folder" << WakeAlarm::Answer::Failed;
    QTest::newRow("a time already past") << "past" << WakeAlarm::Answer::Failed;
}

void tst_WakeAlarm::answers()
{
    QFETCH(QString, how);
    QFETCH(WakeAlarm::Answer, answer);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString program = helper;
    qint64 due = nowSecs() + 600;
    if (how == QLatin1String("no capability")) {
        program = folder.filePath(QStringLiteral("korvel-wake"));
        QFile wrapper(program);
        QVERIFY(wrapper.open(QIODevice::WriteOnly));
        wrapper.write("#!/bin/sh\nexec setpriv --bounding-set=-wake_alarm '" + helper.toUtf8()
                      + "' \"$@\"\n");
        wrapper.close();
        QVERIFY(wrapper.setPermissions(wrapper.permissions() | QFile::ExeOwner));
    } else if (how == QLatin1String("missing")) {
        program = folder.filePath(QStringLiteral("korvel-wake"));
    } else if (how == QLatin1String("folder")) {
        program = folder.filePath(QStringLiteral("korvel-wake"));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("korvel-wake")));
    } else {
        due = nowSecs() - 60;
    }
    HelperWakeAlarm alarm(program);
    QSignalSpy answers(&alarm, &WakeAlarm::answerChanged);
    alarm.arm(due);
    QTRY_COMPARE(alarm.answer(), answer);
    QTRY_COMPARE(alarm.helperId(), 0);
    QVERIFY(!answers.isEmpty());
    QCOMPARE(answers.constLast().constFirst().value<WakeAlarm::Answer>(), answer);
}

std::unique_ptr<TKorvel> tst_WakeAlarm::armedWindow(FakeServices &fakes, AlarmSession &session,
                                                    const QTemporaryDir &folder,
                                                    const QString &wakeTime)
{
    fakes.folder.folder = folder.path() + QLatin1Char('/');
    auto window = std::make_unique<TKorvel>(fakes.services(), session);
    window->Timer1->stop();
    window->Timer2->stop();
    const QString song = folder.filePath(QStringLiteral("song.mp3"));
    QFile file(song);
    if (!file.open(QIODevice::WriteOnly) || file.write("ID3") != 3) {
        return nullptr;
    }
    file.close();
    fakes.fileDialogs.answers << song;
    window->Button1Click();
    session.state().PlayerPath = QStringLiteral("/usr/bin/player");
    window->Edit2->setText(wakeTime);
    window->Button2->click();
    return window;
}

void tst_WakeAlarm::noTimerInTheWakeMinute()
{
    QTemporaryDir folder;
    FakeServices fakes;
    AlarmSession session(fakes.alarmServices());
    fakes.clock.set(QDateTime(QDate(2026, 1, 15), QTime(7, 30, 10)));
    const auto window = armedWindow(fakes, session, folder, QStringLiteral("07:30"));
    QVERIFY(window);
    QCOMPARE(window->Button2->text(), QStringLiteral("Stop Alarm"));
    QVERIFY(fakes.wakeAlarm.arms.isEmpty());
    window->Timer1Timer();
    QCOMPARE(fakes.launcher.launches.size(), 1);
}

void tst_WakeAlarm::indicatorTellsWhetherItWakes_data()
{
    QTest::addColumn<WakeAlarm::Answer>("atArming");
    QTest::addColumn<WakeAlarm::Answer>("later");

    using Answer = WakeAlarm::Answer;
    QTest::newRow("set at once") << Answer::Yes << Answer::Yes;
    QTest::newRow("set after a while") << Answer::Unknown << Answer::Yes;
    QTest::newRow("no permission, after a while") << Answer::Unknown << Answer::NoPermission;
    QTest::newRow("failed") << Answer::Failed << Answer::Failed;
}

void tst_WakeAlarm::indicatorTellsWhetherItWakes()
{
    QFETCH(WakeAlarm::Answer, atArming);
    QFETCH(WakeAlarm::Answer, later);

    QTemporaryDir folder;
    FakeServices fakes;
    AlarmSession session(fakes.alarmServices());
    fakes.wakeAlarm.answerAtArming = atArming;
    fakes.clock.set(QDateTime(QDate(2026, 1, 15), QTime(7, 10, 15)));
    const auto window = armedWindow(fakes, session, folder, QStringLiteral("7:30"));
    QVERIFY(window);
    TKorvel &w = *window;
    // Armed as ever, whatever the answer.
    QCOMPARE(w.Button2->text(), QStringLiteral("Stop Alarm"));
    QVERIFY(fakes.messages.messages.isEmpty());
    QCOMPARE(w.OnOff->toolTip(), wakeNotice(atArming));
    fakes.wakeAlarm.answerLater(later);
    fakes.clock.advanceSeconds(1);
    w.Timer1Timer();
    QCOMPARE(w.OnOff->toolTip(), wakeNotice(later));
    // Still known once the alarm is off: the user can look any time.
    w.Button2->click();
    w.Timer1Timer();
    QCOMPARE(w.OnOff->toolTip(), wakeNotice(later));
    QVERIFY(fakes.messages.messages.isEmpty());
}

void tst_WakeAlarm::aboutTellsHowToLetIt_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("command");
    QTest::newRow("a user's own install")
        << "/home/ann/.local/lib/korvel/"
        << "sudo setcap cap_wake_alarm+ep /home/ann/.local/lib/korvel/korvel-wake";
    QTest::newRow("the package's folder")
        << "/usr/lib/korvel/"
        << "sudo setcap cap_wake_alarm+ep /usr/lib/korvel/korvel-wake";
    QTest::newRow("a blank in the folder is quoted")
        << "/opt/my korvel/"
        << "sudo setcap cap_wake_alarm+ep '/opt/my korvel/korvel-wake'";
    QTest::newRow("a quote in the folder stays one word")
        << "/opt/ann's/"
        << "sudo setcap cap_wake_alarm+ep '/opt/ann'\\''s/korvel-wake'";
}

void tst_WakeAlarm::aboutTellsHowToLetIt()
{
    QFETCH(QString, folder);
    QFETCH(QString, command);
    const QString text = TKorvel::aboutText(folder);
    QVERIFY2(text.endsWith(QLatin1Char('\r') + command), qPrintable(text));
}

QTEST_MAIN(tst_WakeAlarm)
#include "tst_wakealarm.moc"
