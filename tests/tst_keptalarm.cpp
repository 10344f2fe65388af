#include "alarm/keptalarm.h"
#include "files/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <ctime>
#include <sys/stat.h>

namespace {

// The process's time zone, as TZ names it, until the end of the scope.
class ZoneOfTheProcess
{
public:
    explicit ZoneOfTheProcess(const QByteArray &zone) : m_was(qgetenv("TZ")) { set(zone); }
    ~ZoneOfTheProcess() { set(m_was); }
    void set(const QByteArray &zone)
    {
        qputenv("TZ", zone);
        tzset();
    }

private:
    QByteArray m_was;
};

} // namespace

class tst_KeptAlarm : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void keptAsSaved_data();
    void keptAsSaved();
    void ringAcrossAZoneChange_data();
    void ringAcrossAZoneChange();
    void firstRun();
    void setAside_data();
    void setAside();
    void earlierSetAsideKept();
    void savingMakesThePrivateFolder();
    void savingOverAFolderFails();
    void keeperFollowsTheAlarm();

private:
    std::optional<QTemporaryDir> m_folder;
    QString m_file;
};

void tst_KeptAlarm::init()
{
    m_folder.emplace();
    QVERIFY(m_folder->isValid());
    m_file = m_folder->filePath(QStringLiteral("korvel/") + keptAlarmFileName);
    QVERIFY(QDir().mkpath(m_folder->filePath(QStringLiteral("korvel"))));
}

void tst_KeptAlarm::keptAsSaved_data()
{
    QTest::addColumn<QString>("song");
    QTest::addColumn<QString>("wakeTime");
    QTest::addColumn<bool>("snooze");
    QTest::addColumn<QList<int>>("days");
    QTest::addColumn<bool>("armed");
    QTest::addColumn<QDateTime>("ring");

    const QDateTime monday(QDate(2026, 12, 21), QTime(7, 30), QTimeZone("Europe/Berlin"));
    QTest::newRow("first run's empty alarm")
        << QString() << QString() << false << QList<int>{} << false << QDateTime();
    QTest::newRow("weekdays, armed, snoozing")
        << QStringLiteral("/home/ann/Music/wake.mp3") << QStringLiteral("07:30") << true
        << QList<int>{1, 2, 3, 4, 5} << true << monday;
    QTest::newRow("once, with seconds, stopped")
        << QStringLiteral("/music/a.mp3") << QStringLiteral("06:45:30") << false << QList<int>{}
        << false << QDateTime();
    QTest::newRow("12-hour time with its designator")
        << QStringLiteral("/music/b.mp3") << QStringLiteral("07:30 PM") << false << QList<int>{6, 7}
        << true << QDateTime(QDate(2026, 12, 26), QTime(19, 30), QTimeZone("America/New_York"));
    QTest::newRow("a song name INI would misread")
        << QStringLiteral("/music/[alarm]\n; x=\"y\", z\\w #é ♪.mp3") << QStringLiteral("07:30")
        << false << QList<int>{3} << true << monday;
}

void tst_KeptAlarm::keptAsSaved()
{
    QFETCH(QString, song);
    QFETCH(QString, wakeTime);
    QFETCH(bool, snooze);
    QFETCH(QList<int>, days);
    QFETCH(bool, armed);
    QFETCH(QDateTime, ring);

    const KeptAlarm alarm{song, wakeTime, snooze, *daysOfNumbers(days), armed, ring};
    saveKeptAlarm(m_file, alarm);
    const KeptAlarmLoad load = loadKeptAlarm(m_file);
    QCOMPARE(load.setAside, QString());
    QVERIFY(load.alarm);
    QCOMPARE(*load.alarm, alarm);
    QCOMPARE(load.alarm->ring.toSecsSinceEpoch(), ring.toSecsSinceEpoch());
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("[alarm]\n"));
}

void tst_KeptAlarm::ringAcrossAZoneChange_data()
{
    QTest::addColumn<QByteArray>("savedIn");
    QTest::addColumn<QByteArray>("readIn");

    QTest::newRow("Berlin, then New York")
        << QByteArray("Europe/Berlin") << QByteArray("America/New_York");
    QTest::newRow("Tokyo, then UTC") << QByteArray("Asia/Tokyo") << QByteArray("UTC");
}

// The ring as the clock gives it, in local time, read back after the time zone changed: the
// same moment, not the same hour on the new zone's clock.
void tst_KeptAlarm::ringAcrossAZoneChange()
{
    QFETCH(QByteArray, savedIn);
    QFETCH(QByteArray, readIn);

    ZoneOfTheProcess zone(savedIn);
    const QDateTime ring(QDate(2026, 12, 21), QTime(7, 30));
    QCOMPARE(ring.timeSpec(), Qt::LocalTime);
    const qint64 moment = ring.toSecsSinceEpoch();
    saveKeptAlarm(m_file, KeptAlarm{QStringLiteral("/music/a.mp3"), QStringLiteral("07:30"), false,
                                    RepeatDays{}, true, ring});
    zone.set(readIn);
    QVERIFY(ring.toSecsSinceEpoch() != moment);
    const KeptAlarmLoad load = loadKeptAlarm(m_file);
    QVERIFY(load.alarm);
    QCOMPARE(load.alarm->ring.toSecsSinceEpoch(), moment);
}

void tst_KeptAlarm::firstRun()
{
    const KeptAlarmLoad load = loadKeptAlarm(m_file);
    QVERIFY(!load.alarm);
    QCOMPARE(load.setAside, QString());
    QCOMPARE(QDir(m_folder->filePath(QStringLiteral("korvel")))
                 .entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());
}

void tst_KeptAlarm::setAside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");

    const QByteArray good = keptAlarmContent(KeptAlarm{"/m/a.mp3", "07:30", false, {}, true, {}});
    QTest::newRow("not INI at all") << "file" << QByteArray("\x00\xff\x01garbage\n", 11);
    QTest::newRow("empty") << "file" << QByteArray();
    QTest::newRow("another program's settings") << "file" << QByteArray("[General]\nx=1\n");
    QTest::newRow("a later version")
        << "file" << QByteArray(good).replace("version=1", "version=2");
    QTest::newRow("a day that is none") << "file" << QByteArray(good).replace("days=", "days=8");
    QTest::newRow("armed neither true nor false")
        << "file" << QByteArray(good).replace("armed=true", "armed=maybe");
    QTest::newRow("a ring that is no time")
        << "file" << QByteArray(good).replace("ring=", "ring=soon");
    QTest::newRow("a song cut into a list")
        << "file" << QByteArray(good).replace("song=/m/a.mp3", "song=a, b");
    QTest::newRow("oversized") << "file"
                               << good + QByteArray(maxKeptAlarmBytes, ';') + QByteArray("\n");
    QTest::newRow("a folder in its place") << "folder" << QByteArray();
    QTest::newRow("a named pipe with no writer") << "fifo" << QByteArray();
    QTest::newRow("a link to /dev/zero") << "zero" << QByteArray();
    QTest::newRow("a link to nowhere") << "loop" << QByteArray();
}

void tst_KeptAlarm::setAside()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);

    const QByteArray name = QFile::encodeName(m_file);
    if (kind == QLatin1String("file")) {
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(m_file + QStringLiteral("/inside")));
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (kind == QLatin1String("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), m_file));
    } else {
        QVERIFY(QFile::link(m_file, m_file));
    }

    const KeptAlarmLoad load = loadKeptAlarm(m_file);
    QVERIFY(!load.alarm);
    QVERIFY2(load.setAside.contains(m_file + QStringLiteral(".damaged")),
             qPrintable(load.setAside));
    QVERIFY(!load.setAside.contains(QLatin1Char('\n')));
    struct stat status
    {
    };
    QVERIFY(::lstat(name.constData(), &status) != 0);
    QVERIFY(::lstat(QFile::encodeName(m_file + QStringLiteral(".damaged")).constData(), &status)
            == 0);
    // The name is free again: the next save keeps the alarm.
    const KeptAlarm alarm{"/m/b.mp3", "06:00", true, {Qt::Monday}, true, {}};
    saveKeptAlarm(m_file, alarm);
    QCOMPARE(loadKeptAlarm(m_file).alarm, alarm);
}

void tst_KeptAlarm::earlierSetAsideKept()
{
    for (const QByteArray &content : {QByteArray("first"), QByteArray("second")}) {
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QVERIFY(!loadKeptAlarm(m_file).alarm);
    }
    QFile first(m_file + QStringLiteral(".damaged"));
    QFile second(m_file + QStringLiteral(".damaged.1"));
    QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    QCOMPARE(first.readAll(), QByteArray("first"));
    QCOMPARE(second.readAll(), QByteArray("second"));
}

void tst_KeptAlarm::savingMakesThePrivateFolder()
{
    const QString file = m_folder->filePath(QStringLiteral("config/korvel/") + keptAlarmFileName);
    saveKeptAlarm(file, KeptAlarm{"/m/a.mp3", "07:30", false, {}, true, {}});
    QCOMPARE(QFileInfo(QFileInfo(file).path()).permissions() & 0x0077, QFileDevice::Permissions());
    QVERIFY(loadKeptAlarm(file).alarm);
}

void tst_KeptAlarm::savingOverAFolderFails()
{
    // A folder that loading did not see stays: the save reports it, and nothing is lost.
    QVERIFY(QDir().mkpath(m_file));
    QVERIFY_THROWS_EXCEPTION(FileError, saveKeptAlarm(m_file, KeptAlarm{}));
    QVERIFY(QFileInfo(m_file).isDir());
}

void tst_KeptAlarm::keeperFollowsTheAlarm()
{
    const QString entry = m_folder->filePath(QStringLiteral("autostart/korvel.desktop"));
    AlarmKeeper keeper(m_file, entry, QStringLiteral("/usr/bin/korvel"));
    KeptAlarm alarm{"/m/a.mp3", "07:30", false, {}, false, {}};
    keeper.keep(alarm);
    QCOMPARE(loadKeptAlarm(m_file).alarm, alarm);
    QVERIFY(!QFileInfo::exists(entry));

    alarm.armed = true;
    alarm.days = {Qt::Monday};
    alarm.ring = QDateTime(QDate(2026, 12, 21), QTime(7, 30), QTimeZone("Europe/Berlin"));
    keeper.keep(alarm);
    QCOMPARE(loadKeptAlarm(m_file).alarm, alarm);
    QVERIFY(QFileInfo::exists(entry));

    // Nothing changed: nothing is written, so the user's removal of the entry stands.
    QVERIFY(QFile::remove(entry));
    QVERIFY(QFile::remove(m_file));
    keeper.keep(alarm);
    QVERIFY(!QFileInfo::exists(m_file));
    QVERIFY(!QFileInfo::exists(entry));

    // A failed save is tried again at the next change.
    QVERIFY(QDir().mkpath(m_file));
    alarm.armed = false;
    QVERIFY_THROWS_EXCEPTION(FileError, keeper.keep(alarm));
    QVERIFY(QDir().rmdir(m_file));
    alarm.snooze = true;
    keeper.keep(alarm);
    QCOMPARE(loadKeptAlarm(m_file).alarm, alarm);
}

QTEST_GUILESS_MAIN(tst_KeptAlarm)
#include "tst_keptalarm.moc"
