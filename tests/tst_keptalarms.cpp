/*
 * Checks how a list of alarms is kept in one INI file, with a version in its General group and a
 * numbered group for each alarm. Loading and saving take the folder, not the file, because a load
 * that finds no list falls back on the single alarm's file beside it. The tests follow a file
 * through its possible fates: read whole, partly salvaged, set aside, or left in place for a later
 * version. The last one checks which writes the watch signals. As init() makes a new folder for
 * every test and row, each starts with neither file there.
 */
#include "alarm/keptalarm.h"
#include "alarm/keptalarms.h"
#include "alarm/keptwatch.h"
#include "files/atomicfile.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <cstdio>
#include <optional>

// Alarms pass through the meta-type system in the QList<Alarm> columns and in the signal arguments
// that the spy records.
Q_DECLARE_METATYPE(Alarm)

namespace {

// A fixed zone makes the offset +01:00 on every machine, and readableByAPerson() expects just that
// in the file.
const QDateTime monday(QDate(2026, 12, 21), QTime(7, 30), QTimeZone("Europe/Berlin"));

// Label and song come last, and in the opposite order to Alarm's own fields, so that most calls
// can leave them out. Both are strings, so swapping them would compile unnoticed.
Alarm alarm(int number, const QString &time, const RepeatDays &days, int snooze, bool on,
            const QDateTime &ring = {}, const QString &label = {}, const QString &song = {})
{
    return Alarm{number, time, days, song, label, snooze, on, ring};
}

const RepeatDays weekdays = {Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday};

// Gives an empty array for a file that can't be opened, so a missing file fails any comparison
// with content that isn't empty.
QByteArray contentOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed check in here ends only this helper: the test is marked as failed but runs on. The file
// is closed on return, so its content is on disk for the load that follows.
void write(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

// A good file of two alarms whose second group is replaced by the row's.
QByteArray twoAlarmsWithSecond(const QByteArray &second)
{
    // The version and the first alarm come from the real writer, so any fault the loader finds
    // lies in the group appended after the blank line.
    return keptAlarmsContent({alarm(1, QStringLiteral("06:30"), weekdays, 5, true, monday)}) + "\n"
           + second;
}

} // namespace

class tst_KeptAlarms : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void keptAsSaved_data();
    void keptAsSaved();
    void readableByAPerson();
    void migratesTheOneAlarm_data();
    void migratesTheOneAlarm();
    void damagedEntrySetAsideAmongGoodOnes_data();
    void damagedEntrySetAsideAmongGoodOnes();
    void damagedFileSetAside_data();
    void damagedFileSetAside();
    void laterVersionKeptInPlace_data();
    void laterVersionKeptInPlace();
    void savingOverAFolderFails();
    void watchTellsOfOthersWrites();

private:
    std::optional<QTemporaryDir> m_home;
    QString m_folder;
    QString m_file;
};

void tst_KeptAlarms::init()
{
    m_home.emplace();
    QVERIFY(m_home->isValid());
    // The folder ends in a slash because file names are appended to it directly, here and in the
    // tests.
    m_folder = m_home->filePath(QStringLiteral("korvel")) + QLatin1Char('/');
    m_file = m_folder + keptAlarmsFileName;
    QVERIFY(QDir().mkpath(m_folder));
}

void tst_KeptAlarms::keptAsSaved_data()
{
    QTest::addColumn<QList<Alarm>>("alarms");

    // An empty list is a state of its own: the file is still written, and it loads without a note.
    QTest::newRow("none") << QList<Alarm>{};
    QTest::newRow("once, off, no ring")
        << QList<Alarm>{alarm(1, QStringLiteral("07:30"), {}, 0, false)};
    QTest::newRow("weekdays, on, longest snooze, ring in its zone")
        << QList<Alarm>{alarm(1, QStringLiteral("06:30"), weekdays, maxSnoozeMinutes, true, monday,
                              QStringLiteral("Work"), QStringLiteral("/music/a.mp3"))};
    QTest::newRow("every day and chosen days, 12-hour times, seconds") << QList<Alarm>{
        alarm(2, QStringLiteral("07:30 PM"),
              {Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday, Qt::Saturday,
               Qt::Sunday},
              1, true,
              QDateTime(QDate(2026, 12, 26), QTime(19, 30), QTimeZone("America/New_York"))),
        alarm(5, QStringLiteral("06:45:30"), {Qt::Saturday, Qt::Sunday}, 10, false)};
    // Unescaped, the line end in the label would put "on=true" on a line of its own, and the one
    // in the song would start a comment line.
    QTest::newRow("a name and song INI would misread")
        << QList<Alarm>{alarm(1, QStringLiteral("07:30"), {Qt::Wednesday}, 0, true, monday,
                              QStringLiteral("[alarm-2]\non=true; x=\"y\", #é ♪"),
                              QStringLiteral("/music/[alarm]\n; x=\"y\", z\\w #é ♪.mp3"))};
    // Sorted as text, "alarm-10" and "alarm-12" would come before "alarm-3". The list must come
    // back by number, 3, 10, 12, and without being renumbered.
    QTest::newRow("numbers with gaps, in their order")
        << QList<Alarm>{alarm(3, QStringLiteral("08:00"), {}, 0, true, monday),
                        alarm(10, QStringLiteral("09:00"), {}, 0, false),
                        alarm(12, QStringLiteral("10:00"), {}, 0, false)};
}

void tst_KeptAlarms::keptAsSaved()
{
    QFETCH(QList<Alarm>, alarms);

    saveKeptAlarms(m_folder, alarms);
    const KeptAlarmsLoad load = loadKeptAlarms(m_folder);
    QCOMPARE(load.note, QString());
    QVERIFY(!load.later);
    // Checked before the loop, which would otherwise read past the end of a shorter list.
    QCOMPARE(load.alarms.size(), alarms.size());
    for (qsizetype i = 0; i < alarms.size(); ++i) {
        QCOMPARE(load.alarms.at(i), alarms.at(i));
        // The same moment in the same offset, so that a change of zone does not move it.
        QCOMPARE(load.alarms.at(i).ring.offsetFromUtc(), alarms.at(i).ring.offsetFromUtc());
    }
    // Nothing is written back or set aside when all was read.
    QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList{keptAlarmsFileName});
}

void tst_KeptAlarms::readableByAPerson()
{
    saveKeptAlarms(m_folder, {alarm(1, QStringLiteral("06:30"), weekdays, 5, true, monday,
                                    QStringLiteral("Work"), QStringLiteral("/music/a.mp3"))});
    // Pins the layout byte for byte: the keys in this order rather than sorted, a word for the
    // common set of days, and the ring as local time with its offset.
    QCOMPARE(contentOf(m_file), QByteArray("[General]\n"
                                           "version=1\n"
                                           "\n"
                                           "[alarm-1]\n"
                                           "time=06:30\n"
                                           "days=weekdays\n"
                                           "song=/music/a.mp3\n"
                                           "label=Work\n"
                                           "snooze=5\n"
                                           "on=true\n"
                                           "ring=2026-12-21T07:30:00+01:00\n"));
}

void tst_KeptAlarms::migratesTheOneAlarm_data()
{
    QTest::addColumn<std::optional<KeptAlarm>>("kept");
    QTest::addColumn<QList<Alarm>>("expected");

    // An empty optional stands for no file at all, from which an empty list is expected, without a
    // note.
    QTest::newRow("no alarm kept at all") << std::optional<KeptAlarm>() << QList<Alarm>{};
    // The single alarm knows snoozing only as on or off. On becomes defaultSnoozeMinutes and off,
    // in the next row, becomes 0; the alarm gets number 1 and no label.
    QTest::newRow("armed, snoozing, with its ring")
        << std::optional<KeptAlarm>(KeptAlarm{QStringLiteral("/music/a.mp3"),
                                              QStringLiteral("07:30"), true, weekdays, true,
                                              monday})
        << QList<Alarm>{alarm(1, QStringLiteral("07:30"), weekdays, defaultSnoozeMinutes, true,
                              monday, {}, QStringLiteral("/music/a.mp3"))};
    QTest::newRow("stopped, no snooze")
        << std::optional<KeptAlarm>(KeptAlarm{
               QStringLiteral("/music/b.mp3"), QStringLiteral("07:30 PM"), false, {}, false, {}})
        << QList<Alarm>{alarm(1, QStringLiteral("07:30 PM"), {}, 0, false, {}, {}, "/music/b.mp3")};
}

void tst_KeptAlarms::migratesTheOneAlarm()
{
    QFETCH(std::optional<KeptAlarm>, kept);
    QFETCH(QList<Alarm>, expected);

    if (kept) {
        saveKeptAlarm(m_folder + keptAlarmFileName, *kept);
    }
    const KeptAlarmsLoad load = loadKeptAlarms(m_folder);
    QCOMPARE(load.note, QString());
    QCOMPARE(load.alarms, expected);
    // Today's file stays for today's window, which keeps following it.
    if (kept) {
        QCOMPARE(loadKeptAlarm(m_folder + keptAlarmFileName).alarm, kept);
    }

    // Once alarms.conf is there, it alone counts.
    saveKeptAlarms(m_folder, {alarm(4, QStringLiteral("05:00"), {}, 0, false)});
    QCOMPARE(loadKeptAlarms(m_folder).alarms,
             QList<Alarm>{alarm(4, QStringLiteral("05:00"), {}, 0, false)});
}

void tst_KeptAlarms::damagedEntrySetAsideAmongGoodOnes_data()
{
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<QString>("name");

    const QByteArray good = "time=07:00\ndays=sat\nsong=\nlabel=\nsnooze=0\non=false\nring=\n";
    // Swaps one piece of a sound group, so that each row has a single fault. Should the piece not
    // be found, the group stays sound, and the test fails because two alarms load instead of one.
    const auto with = [&good](const QByteArray &from, const QByteArray &to) {
        QByteArray group = "[alarm-2]\n" + good;
        group.replace(from, to);
        return group;
    };
    QTest::newRow("on neither true nor false") << with("on=false", "on=yes") << "alarm-2";
    QTest::newRow("snooze over an hour") << with("snooze=0", "snooze=61") << "alarm-2";
    QTest::newRow("snooze below none") << with("snooze=0", "snooze=-1") << "alarm-2";
    QTest::newRow("snooze in words") << with("snooze=0", "snooze=five") << "alarm-2";
    // One unknown day spoils the entire entry. Keeping only the Saturday would quietly change when
    // the alarm rings.
    QTest::newRow("a day Korvel does not know")
        << with("days=sat", "days=sat,someday") << "alarm-2";
    QTest::newRow("a ring that is no moment") << with("ring=", "ring=tomorrow") << "alarm-2";
    QTest::newRow("no time") << with("time=07:00\n", "") << "alarm-2";
    QTest::newRow("an empty time") << with("time=07:00", "time=") << "alarm-2";
    // The unquoted comma makes the value a list, which has no single text to use as a time.
    QTest::newRow("a time as a list") << with("time=07:00", "time=07, 00") << "alarm-2";
    QTest::newRow("no on") << with("on=false\n", "") << "alarm-2";
    // Alarm numbers start at 1, so this group is refused although all its values are good.
    QTest::newRow("number 0") << QByteArray("[alarm-0]\n" + good) << "alarm-0";
    QTest::newRow("no number") << QByteArray("[alarm-x]\n" + good) << "alarm-x";
    // A group that is no alarm counts as damage too: it gets a note naming it, and the file as it
    // was is kept aside.
    QTest::newRow("another group") << QByteArray("[clock]\n" + good) << "clock";
}

void tst_KeptAlarms::damagedEntrySetAsideAmongGoodOnes()
{
    QFETCH(QByteArray, group);
    QFETCH(QString, name);

    const QByteArray content = twoAlarmsWithSecond(group);
    write(m_file, content);
    const KeptAlarmsLoad load = loadKeptAlarms(m_folder);
    QCOMPARE(load.alarms,
             QList<Alarm>{alarm(1, QStringLiteral("06:30"), weekdays, 5, true, monday)});
    QVERIFY2(!load.note.contains(QLatin1Char('\n')), qPrintable(load.note));
    QVERIFY2(load.note.contains(name), qPrintable(load.note));
    QVERIFY(!load.later);
    // The file as it was waits beside it; the kept file holds the good one only.
    QCOMPARE(contentOf(m_file + QStringLiteral(".damaged")), content);
    // The first load rewrote the file without the bad group, so a second one finds nothing to
    // report and gives the same alarms.
    const KeptAlarmsLoad again = loadKeptAlarms(m_folder);
    QCOMPARE(again.note, QString());
    QCOMPARE(again.alarms, load.alarms);

    // A second damaged file does not take the first one's place.
    write(m_file, content);
    QVERIFY(!loadKeptAlarms(m_folder).note.isEmpty());
    QCOMPARE(contentOf(m_file + QStringLiteral(".damaged.1")), content);
}

void tst_KeptAlarms::damagedFileSetAside_data()
{
    QTest::addColumn<QByteArray>("content");

    // Without a version nothing in the file is used, so the whole file is set aside rather than
    // the one group.
    QTest::newRow("no version") << QByteArray("[alarm-1]\ntime=07:00\n");
    QTest::newRow("version 0") << QByteArray("[General]\nversion=0\n");
    QTest::newRow("a version in words") << QByteArray("[General]\nversion=two\n");
    QTest::newRow("not INI") << QByteArray("\x01\x02[[[\n=\n");
    // The two lines before the padding are 20 bytes long, so the file is 20 bytes over the limit,
    // the same limit that holds for the single alarm's file.
    QTest::newRow("too long for a kept file")
        << QByteArray("[General]\nversion=1\n") + QByteArray(maxKeptAlarmBytes, '#');
}

void tst_KeptAlarms::damagedFileSetAside()
{
    QFETCH(QByteArray, content);

    write(m_file, content);
    const KeptAlarmsLoad load = loadKeptAlarms(m_folder);
    QCOMPARE(load.alarms, QList<Alarm>{});
    QVERIFY(!load.later);
    QVERIFY2(load.note.contains(QStringLiteral("set aside")), qPrintable(load.note));
    // The file is moved, not copied and rewritten as it is for a single bad entry, since no part
    // of it could be used.
    QVERIFY(!QFile::exists(m_file));
    QCOMPARE(contentOf(m_file + QStringLiteral(".damaged")), content);
    // Set aside, the one alarm of alarm.conf is not taken up again in its place.
    QCOMPARE(loadKeptAlarms(m_folder).note, QString());
}

void tst_KeptAlarms::laterVersionKeptInPlace_data()
{
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("version 2") << QByteArray("[General]\nversion=2\n\n[alarm-1]\ntime=07:00\n");
    // Too long for a 64-bit integer, yet it must count as a later version and not as damage.
    QTest::newRow("a version past any number")
        << QByteArray("[General]\nversion=99999999999999999999999\n");
}

void tst_KeptAlarms::laterVersionKeptInPlace()
{
    QFETCH(QByteArray, content);

    write(m_file, content);
    // Not taken for a first run of several alarms: today's one alarm does not come back.
    saveKeptAlarm(m_folder + keptAlarmFileName,
                  KeptAlarm{QString(), QStringLiteral("07:30"), false, {}, true, monday});
    const KeptAlarmsLoad load = loadKeptAlarms(m_folder);
    QVERIFY(load.later);
    QCOMPARE(load.alarms, QList<Alarm>{});
    QVERIFY(!load.note.isEmpty());
    QCOMPARE(contentOf(m_file), content);
    QVERIFY(!QFile::exists(m_file + QStringLiteral(".damaged")));
}

void tst_KeptAlarms::savingOverAFolderFails()
{
    QVERIFY(QDir().mkpath(m_file));
    QVERIFY_THROWS_EXCEPTION(FileError, saveKeptAlarms(m_folder, {}));
    QVERIFY(QFileInfo(m_file).isDir());
}

// Another writer's replacements, each a new file (Korvel's own way and a rename over it, as an
// editor saves); not this process's own writes, nor a damaged or a later Korvel's file.
void tst_KeptAlarms::watchTellsOfOthersWrites()
{
    QList<Alarm> alarms{alarm(1, QStringLiteral("06:30"), weekdays, 5, true, monday)};
    saveKeptAlarms(m_folder, alarms);
    KeptAlarmsWatch watch(m_file);
    QSignalSpy told(&watch, &KeptAlarmsWatch::written);
    alarms << alarm(2, QStringLiteral("09:00"), {Qt::Saturday}, 0, false);
    saveKeptAlarms(m_folder, alarms);
    QTRY_COMPARE(told.size(), 1);
    QCOMPARE(told.takeFirst().at(0).value<QList<Alarm>>(), alarms);
    alarms.removeFirst();
    // Written in full under another name first, then renamed over the kept file. The watch must go
    // on following the name, although a different file now stands behind it.
    write(m_file + QStringLiteral(".new"), keptAlarmsContent(alarms));
    QCOMPARE(std::rename(QFile::encodeName(m_file + QStringLiteral(".new")).constData(),
                         QFile::encodeName(m_file).constData()),
             0);
    QTRY_COMPARE(told.size(), 1);
    QCOMPARE(told.takeFirst().at(0).value<QList<Alarm>>(), alarms);

    alarms.first().label = QStringLiteral("own");
    // Announced before the save, so that the watch can tell this process's own content from news.
    watch.known(keptAlarmsContent(alarms));
    saveKeptAlarms(m_folder, alarms);
    // The second group lacks most of its keys. Loading would salvage the first alarm, but the
    // watch must not pass on a list with an alarm missing from it.
    replaceFileContent(m_file, twoAlarmsWithSecond("[alarm-2]\ntime=08:00\n"));
    replaceFileContent(m_file, "[General]\nversion=9\n");
    // What comes next is the first news since.
    alarms.first().label = QStringLiteral("other");
    saveKeptAlarms(m_folder, alarms);
    QTRY_COMPARE(told.size(), 1);
    QCOMPARE(told.takeFirst().at(0).value<QList<Alarm>>(), alarms);
}

QTEST_GUILESS_MAIN(tst_KeptAlarms)
#include "tst_keptalarms.moc"
