#include "alarm/autostart.h"
#include "alarm/keptalarm.h"
#include "alarm/keptwatch.h"
#include "fakes/filefaults.h"
#include "files/atomicfile.h"
#include "files/initext.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimeZone>

#include <ctime>
#include <sys/stat.h>

Q_DECLARE_METATYPE(KeptAlarm)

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
    void laterVersionKeptInPlace_data();
    void laterVersionKeptInPlace();
    void readAsQSettingsReads_data();
    void readAsQSettingsReads();
    void writtenAsQSettingsWrites_data();
    void writtenAsQSettingsWrites();
    void noTemporaryFolder_data();
    void noTemporaryFolder();
    void savingMakesThePrivateFolder();
    void savingOverAFolderFails();
    void keeperFollowsTheAlarm();
    void keeperLeavesALaterFile();
    void followsWhatMatters_data();
    void followsWhatMatters();
    void watchTellsOfOthersWrites();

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
    QTest::newRow("a version with a leading zero")
        << "file" << QByteArray(good).replace("version=1", "version=02");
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

void tst_KeptAlarm::laterVersionKeptInPlace_data()
{
    QTest::addColumn<QByteArray>("content");

    const QByteArray good = keptAlarmContent(KeptAlarm{"/m/a.mp3", "07:30", false, {}, true, {}});
    QTest::newRow("version 2") << QByteArray(good).replace("version=1", "version=2");
    QTest::newRow("a far later version, with keys of its own")
        << QByteArray(good).replace("version=1", "version=99999999999999999999")
               + "tone=@Variant(x)\n";
    QTest::newRow("version 2 without this version's keys") << QByteArray("[alarm]\nversion=2\n");
}

// Kept byte for byte beside its own name, said once in one line, and started without.
void tst_KeptAlarm::laterVersionKeptInPlace()
{
    QFETCH(QByteArray, content);

    QFile file(m_file);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
    file.close();
    const KeptAlarmLoad load = loadKeptAlarm(m_file);
    QVERIFY(!load.alarm);
    QVERIFY(load.later);
    QVERIFY2(load.setAside.contains(QStringLiteral("later Korvel")), qPrintable(load.setAside));
    QVERIFY(!load.setAside.contains(QLatin1Char('\n')));
    QCOMPARE(folderEntries(QFileInfo(m_file).path()), QStringList{keptAlarmFileName});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
}

void tst_KeptAlarm::readAsQSettingsReads_data()
{
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("as written") << QByteArray("[alarm]\nsong=/m/a b.mp3\nversion=1\n");
    QTest::newRow("blanks around key and value")
        << QByteArray("  [alarm]  \n  song  =   /m/a.mp3  \t\n");
    QTest::newRow("quoted blanks kept") << QByteArray("[alarm]\nsong=\"  /m/a.mp3 \"\n");
    QTest::newRow("escapes") << QByteArray("[alarm]\nsong=a\\tb\\\\c\\\"d\\x41\\101\\n\\?\\'\\z\n");
    QTest::newRow("a hex escape of four digits") << QByteArray("[alarm]\nsong=\\x263ax\n");
    QTest::newRow("an escaped line end goes on") << QByteArray("[alarm]\nsong=ab\\\ncd\nx=1\n");
    QTest::newRow("quotes over a line end") << QByteArray("[alarm]\nsong=\"a\nb\" c\n");
    QTest::newRow("comments") << QByteArray("; about\n[alarm]\n;song=x\nsong=y;z\nwakeTime=7\n");
    QTest::newRow("a list") << QByteArray("[alarm]\nsong=a, b\nwakeTime=\"a, b\"\n");
    QTest::newRow("an empty list item") << QByteArray("[alarm]\nsong=,\n");
    QTest::newRow("QSettings' own types")
        << QByteArray("[alarm]\nsong=@ByteArray(x)\nwakeTime=@Invalid()\nring=@@Invalid()\n"
                      "days=@x\nsnooze=@(x)\n");
    QTest::newRow("later key wins") << QByteArray("[alarm]\nsong=a\nsong=b\n");
    QTest::newRow("the General group") << QByteArray("x=1\n[General]\ny=2\n[alarm]\nz=3\n");
    QTest::newRow("a line without =") << QByteArray("[alarm]\nsong\nwakeTime=7\n");
    QTest::newRow("a text with a null") << QByteArray("[alarm]\nsong=@String(a\\0b)\n");
    QTest::newRow("a group without its end") << QByteArray("[alarm\nsong=a\n");
    QTest::newRow("UTF-8, with a byte order mark")
        << QByteArray("\xef\xbb\xbf[alarm]\nsong=/m/\xc3\xa9\xe2\x99\xaa.mp3\n");
    QTest::newRow("carriage returns") << QByteArray("[alarm]\r\nsong=a\r\nx=\"b\"\r\n");
    QTest::newRow("empty values") << QByteArray("[alarm]\nsong=\nwakeTime=\"\"\n");
}

// The same keys and texts QSettings finds in the file, and none where it finds a list or a
// type of its own, so that a file either one wrote reads the same in the other.
void tst_KeptAlarm::readAsQSettingsReads()
{
    QFETCH(QByteArray, content);

    QTemporaryFile copy(m_folder->filePath(QStringLiteral("XXXXXX.conf")));
    QVERIFY(copy.open());
    QCOMPARE(copy.write(content), content.size());
    copy.close();
    const QSettings settings(copy.fileName(), QSettings::IniFormat);
    const auto read = readIniText(content);
    QCOMPARE(read.has_value(), settings.status() == QSettings::NoError);
    if (!read) {
        return;
    }
    QCOMPARE(QStringList(read->keys()), settings.allKeys());
    for (const QString &key : settings.allKeys()) {
        const QVariant value = settings.value(key);
        const std::optional<QString> text = read->value(key);
        QVERIFY2(text.has_value() == (value.typeId() == QMetaType::QString), qPrintable(key));
        if (text) {
            QCOMPARE(*text, value.toString());
        }
    }
}

void tst_KeptAlarm::writtenAsQSettingsWrites_data()
{
    QTest::addColumn<QString>("song");

    QTest::newRow("plain") << QStringLiteral("/home/ann/Music/wake.mp3");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks at both ends") << QStringLiteral(" /m/a.mp3 ");
    QTest::newRow("a tab at the end") << QStringLiteral("/m/a.mp3\t");
    QTest::newRow("comma, semicolon, equals") << QStringLiteral("/m/a, b; c=d.mp3");
    QTest::newRow("quotes and backslashes") << QStringLiteral("/m/\"a\"\\b.mp3");
    QTest::newRow("line ends") << QStringLiteral("/m/[alarm]\nsong=x\r.mp3");
    QTest::newRow("control characters and hex digits after them") << QString::fromUtf16(u"/m/\x01"
                                                                                        "a\x1f"
                                                                                        "F\0"
                                                                                        "7.mp3",
                                                                                        13);
    QTest::newRow("leading @") << QStringLiteral("@ByteArray(x)");
    QTest::newRow("beyond ASCII") << QString::fromUtf8("/m/é ♪ \U0001F514 \x7f.mp3");
}

// Byte for byte what QSettings writes, so that an earlier Korvel and a later one agree.
void tst_KeptAlarm::writtenAsQSettingsWrites()
{
    QFETCH(QString, song);

    const KeptAlarm alarm{
        song, "07:30 PM",
        true, {Qt::Monday, Qt::Sunday},
        true, QDateTime(QDate(2026, 12, 21), QTime(7, 30), QTimeZone("Europe/Berlin"))};
    const QByteArray content = keptAlarmContent(alarm);
    const QString name = m_folder->filePath(QStringLiteral("written.conf"));
    {
        QSettings settings(name, QSettings::IniFormat);
        const auto values = readIniText(content);
        QVERIFY(values);
        for (auto entry = values->cbegin(); entry != values->cend(); ++entry) {
            QVERIFY(entry.value());
            settings.setValue(entry.key(), *entry.value());
        }
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }
    QFile written(name);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(content, written.readAll());
    QCOMPARE(QSettings(name, QSettings::IniFormat).value(QStringLiteral("alarm/song")),
             QVariant(song));
    saveKeptAlarm(m_file, alarm);
    QCOMPARE(loadKeptAlarm(m_file).alarm, alarm);
}

void tst_KeptAlarm::noTemporaryFolder_data()
{
    QTest::addColumn<QString>("kind"); // what TMPDIR names: "missing" or "file"

    QTest::newRow("a missing temporary folder") << "missing";
    QTest::newRow("a file for the temporary folder") << "file";
}

// A full or missing temporary folder at login costs no alarm: nothing goes through it.
void tst_KeptAlarm::noTemporaryFolder()
{
    QFETCH(QString, kind);

    const QString tmp = m_folder->filePath(QStringLiteral("tmp"));
    if (kind == QLatin1String("file")) {
        QFile file(tmp);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QByteArray saved = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp));
    const auto restore = qScopeGuard([&saved] { qputenv("TMPDIR", saved); });
    // Qt makes no temporary file there either (a missing folder's path is empty to Qt).
    QVERIFY(kind != QLatin1String("file") || !QTemporaryFile().open());
    const KeptAlarm alarm{"/m/a.mp3", "07:30", true, {Qt::Friday}, true, {}};
    saveKeptAlarm(m_file, alarm);
    const KeptAlarmLoad load = loadKeptAlarm(m_file);
    QCOMPARE(load.setAside, QString());
    QCOMPARE(load.alarm, alarm);
    QCOMPARE(folderEntries(QFileInfo(m_file).path()), QStringList{keptAlarmFileName});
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

// A later Korvel's file and autostart entry stay through what does not matter, as a start
// and a time typed; the first alarm of this Korvel's own replaces them.
void tst_KeptAlarm::keeperLeavesALaterFile()
{
    const QString entry = m_folder->filePath(QStringLiteral("autostart/korvel.desktop"));
    const QByteArray later("[alarm]\narmed=true\nversion=2\n");
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(later) == later.size());
    file.close();
    setAutostart(entry, QStringLiteral("/opt/korvel-2/korvel"), true);
    const QByteArray laterEntry = autostartEntry(QStringLiteral("/opt/korvel-2/korvel"));
    const KeptAlarmLoad load = loadKeptAlarm(m_file);
    QVERIFY(load.later);
    AlarmKeeper keeper(m_file, entry, QStringLiteral("/usr/bin/korvel"));
    KeptAlarm alarm;
    keeper.found(alarm, load.later);
    alarm.wakeTime = QStringLiteral("07:");
    keeper.keep(alarm);
    const auto content = [](const QString &name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QCOMPARE(content(m_file), later);
    QCOMPARE(content(entry), laterEntry);

    alarm.song = QStringLiteral("/m/a.mp3");
    keeper.keep(alarm);
    QCOMPARE(loadKeptAlarm(m_file).alarm, alarm);
    QVERIFY(!QFileInfo::exists(entry));
}

void tst_KeptAlarm::followsWhatMatters_data()
{
    QTest::addColumn<KeptAlarm>("shown");
    QTest::addColumn<KeptAlarm>("written");
    QTest::addColumn<bool>("follows");

    const QDateTime ring(QDate(2026, 12, 18), QTime(7, 30), QTimeZone("Europe/Berlin"));
    const KeptAlarm off{"/m/a.mp3", "07:30", false, {Qt::Friday}, false, {}};
    KeptAlarm armed = off;
    armed.armed = true;
    armed.ring = ring;
    KeptAlarm movedOn = armed;
    movedOn.ring = ring.addDays(7);
    KeptAlarm otherSong = off;
    otherSong.song = QStringLiteral("/m/b.mp3");
    KeptAlarm otherDays = movedOn;
    otherDays.days = {Qt::Monday};

    // The clock stands at 07:00 unless the row's ring is due.
    QTest::newRow("the same") << armed << armed << false;
    QTest::newRow("armed there") << off << armed << true;
    QTest::newRow("stopped there before the ring") << armed << off << true;
    QTest::newRow("the song changed there") << off << otherSong << true;
    QTest::newRow("another ring only") << movedOn << armed << false;
    QTest::newRow("the days changed there") << armed << otherDays << true;
    QTest::newRow("rang there and stopped, the ring due here") << armed << off << false;
    QTest::newRow("rang there and moved on, the ring due here") << armed << movedOn << false;
}

void tst_KeptAlarm::followsWhatMatters()
{
    QFETCH(KeptAlarm, shown);
    QFETCH(KeptAlarm, written);
    QFETCH(bool, follows);

    const QDateTime seven(QDate(2026, 12, 18), QTime(7, 0), QTimeZone("Europe/Berlin"));
    const bool due = QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("due"));
    QCOMPARE(followsKept(shown, written, due ? seven.addSecs(30 * 60) : seven), follows);
}

// Another process's replacements, each a new file; not this process's own writes nor a file
// that cannot be read.
void tst_KeptAlarm::watchTellsOfOthersWrites()
{
    KeptAlarm alarm{"/m/a.mp3", "07:30", false, {}, false, {}};
    saveKeptAlarm(m_file, alarm);
    KeptAlarmWatch watch(m_file);
    QSignalSpy told(&watch, &KeptAlarmWatch::written);
    for (const QString &song : {QStringLiteral("/m/b.mp3"), QStringLiteral("/m/c.mp3")}) {
        alarm.song = song;
        saveKeptAlarm(m_file, alarm);
        QTRY_COMPARE(told.size(), 1);
        QCOMPARE(told.takeFirst().at(0).value<KeptAlarm>(), alarm);
    }
    alarm.song = QStringLiteral("/m/own.mp3");
    watch.known(keptAlarmContent(alarm));
    saveKeptAlarm(m_file, alarm);
    QFile damaged(m_file);
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("[alarm]\nversion=1\n");
    damaged.close();
    // What comes next is the first news since.
    alarm.song = QStringLiteral("/m/d.mp3");
    saveKeptAlarm(m_file, alarm);
    QTRY_COMPARE(told.size(), 1);
    QCOMPARE(told.takeFirst().at(0).value<KeptAlarm>(), alarm);
    QVERIFY(QFileInfo::exists(m_file));

    // The first alarm kept makes the folder.
    const QString first = m_folder->filePath(QStringLiteral("new/korvel/") + keptAlarmFileName);
    KeptAlarmWatch beforeFolder(first);
    QSignalSpy toldFirst(&beforeFolder, &KeptAlarmWatch::written);
    saveKeptAlarm(first, alarm);
    QTRY_COMPARE(toldFirst.size(), 1);
    QCOMPARE(toldFirst.takeFirst().at(0).value<KeptAlarm>(), alarm);
}

QTEST_GUILESS_MAIN(tst_KeptAlarm)
#include "tst_keptalarm.moc"
