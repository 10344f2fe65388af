#include "fakes/fakevolume.h"
#include "fakes/filefaults.h"

#include "alarm/fade.h"
#include "alarm/volumestate.h"

#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using Devices = QList<DeviceSettings>;

// Found by QTest's comparisons, so a differing entry prints as the state file would hold it.
char *toString(const DeviceSettings &device)
{
    return qstrdup(volumeStateContent({device}).split('\n').value(1).constData());
}

namespace {

DeviceSettings device(const QString &name, QList<quint32> channels, bool muted = false)
{
    return DeviceSettings{name, std::move(channels), muted};
}

const QByteArray header = QByteArrayLiteral("Korvel owed volumes 1\n");

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A listening Unix socket at `path`, which no open() can read, root's neither.
class UnixSocket
{
public:
    explicit UnixSocket(const QString &path) : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        m_bound = m_fd >= 0 && name.size() < qsizetype(sizeof address.sun_path)
                  && (std::copy(name.begin(), name.end(), address.sun_path), true)
                  && ::bind(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
                  && ::listen(m_fd, 1) == 0;
    }
    ~UnixSocket()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    UnixSocket(const UnixSocket &) = delete;
    UnixSocket &operator=(const UnixSocket &) = delete;

    bool bound() const { return m_bound; }

private:
    int m_fd;
    bool m_bound = false;
};

QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

// Armed as the first countdown tick does it: the settings saved, then every device at 0.
void armOn(UserVolumes &users, Fade &state, FakeVolume &volume)
{
    users.save(volume);
    state.arm(volume);
}

// What the guardian was told last.
class RecordingKeeper : public OwedVolumesKeeper
{
public:
    void keep(const QList<DeviceSettings> &owedNow, const KorvelLevelsByName &korvelNow) override
    {
        owed = owedNow;
        korvel = korvelNow;
        ++lists;
    }

    QList<DeviceSettings> owed;
    KorvelLevelsByName korvel;
    int lists = 0;
};

// Channels in a sound server's units, which stay far below the 32-bit levels: the left half.
class ServerUnitsVolume : public FakeVolume
{
public:
    QList<DeviceSettings> settings() override
    {
        QList<DeviceSettings> all = FakeVolume::settings();
        for (DeviceSettings &device : all) {
            device.channels = {device.channels.value(0) & 0xFFFF};
        }
        return all;
    }
    QList<DeviceSettings> restore(const QList<DeviceSettings> &saved) override
    {
        QList<DeviceSettings> asLevels = saved;
        for (DeviceSettings &device : asLevels) {
            device.channels = {device.channels.value(0) * 0x10001};
        }
        FakeVolume::restore(asLevels);
        return {};
    }
};

} // namespace

class tst_VolumeState : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void statePath_data();
    void statePath();
    void contentReadsBack_data();
    void contentReadsBack();
    void damagedContent_data();
    void damagedContent();
    void plan_data();
    void plan();

    void storeReplacesWholeFile();
    void storeFailures_data();
    void storeFailures();
    void shortWriteKeepsTheOldFile();
    void readDamagedFiles_data();
    void readDamagedFiles();
    void laterVersionIsKept_data();
    void laterVersionIsKept();
    void foldersArePrivate();

    void oneKorvelKeepsTheFile();
    void startUpGivesBackStillSilentDevices();
    void startUpRemovesDamagedFileAndChangesNothing();
    void startUpKeepsEntriesOfAbsentDevices();

    void fileFollowsTheArming_data();
    void fileFollowsTheArming();
    void awayDeviceGetsItsSettingsWhenItReturns();
    void deviceSetByHandWhileArmedKeepsItsLevel();
    void unwritableFileLeavesTheAlarmAlone();
    void twoKorvelsNeverKeepSilence_data();
    void twoKorvelsNeverKeepSilence();
    void unwritableStateFolderFallsBack_data();
    void unwritableStateFolderFallsBack();
    void quitButtonKeepsWhatWasNotSet();
    void laterVersionsPlaceIsPassedOver();
    void fadeSettlesWhatIsOwed_data();
    void fadeSettlesWhatIsOwed();
    void stateFolderFailingLaterFallsBack();

private:
    QString stateFile() const { return m_dir->path() + QStringLiteral("/state/korvel/volumes"); }
    QString runtimeFile() const
    {
        return m_dir->path() + QStringLiteral("/runtime/korvel/volumes");
    }
    QStringList places() const { return {stateFile(), runtimeFile()}; }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_VolumeState::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_VolumeState::statePath_data()
{
    QTest::addColumn<QString>("stateHome");
    QTest::addColumn<QString>("expected");
    QTest::newRow("XDG_STATE_HOME set") << "/run/state"
                                        << "/run/state/korvel/volumes";
    QTest::newRow("unset") << QString() << "/home/u/.local/state/korvel/volumes";
    QTest::newRow("empty") << ""
                           << "/home/u/.local/state/korvel/volumes";
    QTest::newRow("relative, which the convention ignores")
        << "state"
        << "/home/u/.local/state/korvel/volumes";
}

void tst_VolumeState::statePath()
{
    QFETCH(QString, stateHome);
    QFETCH(QString, expected);
    QCOMPARE(volumeStatePath(stateHome, QStringLiteral("/home/u")), expected);
}

void tst_VolumeState::contentReadsBack_data()
{
    QTest::addColumn<Devices>("owed");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("nothing owed") << Devices{} << header;
    QTest::newRow("stereo and muted mono")
        << Devices{device("alsa_output.pci", {30000, 50000}), device("mono", {12345}, true)}
        << header + "alsa_output.pci 0 30000 50000\nmono 1 12345\n";
    QTest::newRow("blanks, percent signs and non-ASCII in the name are encoded")
        << Devices{device(QStringLiteral("Kopfhörer 100%"), {0, 0x20000})}
        << header + "Kopfh%C3%B6rer%20100%25 0 0 131072\n";
    QTest::newRow("boosted past full, as a desktop's control allows (150 %)")
        << Devices{device("boosted", {98304, 98304})} << header + "boosted 0 98304 98304\n";
    QList<quint32> many;
    for (quint32 channel = 0; channel < 32; ++channel) {
        many << channel * 1000;
    }
    QTest::newRow("32 channels") << Devices{device("wide", many)}
                                 << header
                                        + "wide 0 0 1000 2000 3000 4000 5000 6000 7000 8000 "
                                          "9000 10000 11000 12000 13000 14000 15000 16000 "
                                          "17000 18000 19000 20000 21000 22000 23000 24000 "
                                          "25000 26000 27000 28000 29000 30000 31000\n";
}

void tst_VolumeState::contentReadsBack()
{
    QFETCH(Devices, owed);
    QFETCH(QByteArray, content);
    QCOMPARE(volumeStateContent(owed), content);
    const auto read = parseVolumeState(content);
    QVERIFY(read);
    QCOMPARE(*read, owed);
}

void tst_VolumeState::damagedContent_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header without its line end") << QByteArray("Korvel owed volumes 1");
    QTest::newRow("cut off in the last line") << header + "stereo 0 30000 500";
    QTest::newRow("a later version's header")
        << QByteArray("Korvel owed volumes 2\nstereo 0 1 2\n");
    QTest::newRow("no header") << QByteArray("stereo 0 30000 50000\n");
    QTest::newRow("carriage returns") << QByteArray("Korvel owed volumes 1\r\nstereo 0 1 2\r\n");
    QTest::newRow("empty line") << header + "stereo 0 1 2\n\n";
    QTest::newRow("no channels") << header + "stereo 0\n";
    QTest::newRow("mute flag 2") << header + "stereo 2 1 2\n";
    QTest::newRow("mute flag as a word") << header + "stereo true 1 2\n";
    QTest::newRow("negative volume") << header + "stereo 0 -1 2\n";
    QTest::newRow("volume with a sign") << header + "stereo 0 +1 2\n";
    QTest::newRow("volume in hexadecimal") << header + "stereo 0 0x10 2\n";
    QTest::newRow("volume above the servers' largest") << header + "stereo 0 2147483648 2\n";
    QTest::newRow("volume ten times full") << header + "stereo 0 655360 65536\n";
    QTest::newRow("volume just past twice full") << header + "stereo 0 131073 2\n";
    QTest::newRow("volume beyond 32 bits") << header + "stereo 0 99999999999 2\n";
    QTest::newRow("two blanks") << header + "stereo 0  1 2\n";
    QTest::newRow("trailing blank") << header + "stereo 0 1 2 \n";
    QTest::newRow("tab between fields") << header + "stereo\t0 1 2\n";
    QTest::newRow("33 channels") << header + "wide 0" + QByteArray(" 7").repeated(33) + "\n";
    QTest::newRow("empty name") << header + " 0 1 2\n";
    QTest::newRow("name encoded otherwise than Korvel writes it") << header + "st%65reo 0 1 2\n";
    QTest::newRow("name that is not UTF-8") << header + "st%FFereo 0 1 2\n";
    QTest::newRow("one name twice") << header + "stereo 0 1 2\nstereo 0 3 4\n";
    QTest::newRow("a good line after a bad one") << header + "stereo 0 x\nmono 0 5\n";
    QTest::newRow("NUL bytes") << header + QByteArray("stereo 0 1\0 2\n", 14);
}

void tst_VolumeState::damagedContent()
{
    QFETCH(QByteArray, content);
    QVERIFY(!parseVolumeState(content));
}

void tst_VolumeState::plan_data()
{
    QTest::addColumn<Devices>("owed");
    QTest::addColumn<Devices>("current");
    QTest::addColumn<Devices>("apply");
    QTest::addColumn<Devices>("stillOwed");

    const DeviceSettings stereo = device("stereo", {30000, 50000}, true);
    QTest::newRow("still at Korvel's silence: volumes and mute flag back")
        << Devices{stereo} << Devices{device("stereo", {0, 0})} << Devices{stereo} << Devices{};
    QTest::newRow("silent and muted since: the saved flag comes back too")
        << Devices{stereo} << Devices{device("stereo", {0, 0}, false)} << Devices{stereo}
        << Devices{};
    QTest::newRow("set by hand since: left as it is")
        << Devices{stereo} << Devices{device("stereo", {45000, 45000})} << Devices{} << Devices{};
    QTest::newRow("one channel set by hand: left as it is")
        << Devices{stereo} << Devices{device("stereo", {0, 1})} << Devices{} << Devices{};
    QTest::newRow("away: still owed")
        << Devices{stereo} << Devices{device("other", {0, 0})} << Devices{} << Devices{stereo};
    QTest::newRow("no device at all: still owed")
        << Devices{stereo} << Devices{} << Devices{} << Devices{stereo};
    QTest::newRow("back with one channel: the loudest saved channel")
        << Devices{stereo} << Devices{device("stereo", {0})}
        << Devices{device("stereo", {50000}, true)} << Devices{};
    QTest::newRow("back with six channels: the loudest on each")
        << Devices{device("headset", {40000, 20000})}
        << Devices{device("headset", {0, 0, 0, 0, 0, 0})}
        << Devices{device("headset", {40000, 40000, 40000, 40000, 40000, 40000})} << Devices{};
    QTest::newRow("back with another channel count, set by hand")
        << Devices{stereo} << Devices{device("stereo", {100})} << Devices{} << Devices{};
    QTest::newRow("each device on its own")
        << Devices{stereo, device("mono", {12345}), device("usb", {777, 888})}
        << Devices{device("usb", {0, 0}), device("mono", {9}), device("new", {0, 0})}
        << Devices{device("usb", {777, 888})} << Devices{stereo};
}

void tst_VolumeState::plan()
{
    QFETCH(Devices, owed);
    QFETCH(Devices, current);
    QFETCH(Devices, apply);
    QFETCH(Devices, stillOwed);
    const GiveBack plan = planGiveBack(owed, current);
    QCOMPARE(plan.apply, apply);
    QCOMPARE(plan.owed, stillOwed);
}

void tst_VolumeState::storeReplacesWholeFile()
{
    const Devices first{device("stereo", {1, 2}), device("mono", {3}, true)};
    QCOMPARE(storeVolumeState(stateFile(), first), std::nullopt);
    QCOMPARE(fileContent(stateFile()), volumeStateContent(first));
    const StoredVolumes read = readVolumeState(stateFile());
    QCOMPARE(read.kind, StoredVolumes::Kind::Read);
    QCOMPARE(read.owed, first);

    const Devices second{device("mono", {3}, true)};
    QCOMPARE(storeVolumeState(stateFile(), second), std::nullopt);
    QCOMPARE(fileContent(stateFile()), volumeStateContent(second));
    QCOMPARE(folderEntries(QFileInfo(stateFile()).path()), QStringList{"volumes"});

    QCOMPARE(storeVolumeState(stateFile(), {}), std::nullopt);
    QVERIFY(!QFileInfo::exists(stateFile()));
    QCOMPARE(storeVolumeState(stateFile(), {}), std::nullopt);
    QCOMPARE(readVolumeState(stateFile()).kind, StoredVolumes::Kind::Absent);
}

void tst_VolumeState::storeFailures_data()
{
    QTest::addColumn<QString>("inTheWay");
    QTest::addColumn<bool>("empty");
    QTest::newRow("a folder where the file goes") << "state/korvel/volumes" << false;
    QTest::newRow("a folder where the file is removed") << "state/korvel/volumes" << true;
    QTest::newRow("a file where its folder goes") << "state/korvel" << false;
}

void tst_VolumeState::storeFailures()
{
    QFETCH(QString, inTheWay);
    QFETCH(bool, empty);
    const QString blocker = m_dir->filePath(inTheWay);
    if (inTheWay.endsWith(QLatin1String("volumes"))) {
        QVERIFY(QDir().mkpath(blocker));
    } else {
        QVERIFY(QDir().mkpath(QFileInfo(blocker).path()));
        QVERIFY(writeFile(blocker, "user's file"));
    }
    const auto problem =
        storeVolumeState(stateFile(), empty ? Devices{} : Devices{device("stereo", {1, 2})});
    QVERIFY(problem);
    QVERIFY(!problem->isEmpty());
    QVERIFY(QFileInfo(blocker).isDir() || fileContent(blocker) == "user's file");
}

void tst_VolumeState::shortWriteKeepsTheOldFile()
{
    const Devices old{device("stereo", {1, 2})};
    QCOMPARE(storeVolumeState(stateFile(), old), std::nullopt);
    Devices many;
    for (int sink = 0; sink < 200; ++sink) {
        many << device(QStringLiteral("sink %1").arg(sink), {30000, 30000});
    }
    std::optional<QString> problem;
    {
        const FileSizeLimit limit(512);
        QVERIFY(limit.active());
        problem = storeVolumeState(stateFile(), many);
    }
    QVERIFY(problem);
    QCOMPARE(readVolumeState(stateFile()).owed, old);
    QCOMPARE(folderEntries(QFileInfo(stateFile()).path()), QStringList{"volumes"});
}

void tst_VolumeState::readDamagedFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("garbage") << "garbage";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a Unix socket") << "socket";
    QTest::newRow("a FIFO, which must not block the start") << "fifo";
    QTest::newRow("a link to /dev/zero") << "zero";
    QTest::newRow("a link to nothing") << "dangling";
    QTest::newRow("longer than any real list") << "long";
    QTest::newRow("one line past the limit, a line end at the limit") << "just over";
}

void tst_VolumeState::readDamagedFiles()
{
    QFETCH(QString, kind);
    QVERIFY(QDir().mkpath(QFileInfo(stateFile()).path()));
    std::optional<UnixSocket> socket;
    if (kind == QLatin1String("garbage")) {
        QVERIFY(writeFile(stateFile(), "\x7f"
                                       "ELF\x02\x01"));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(stateFile()));
    } else if (kind == QLatin1String("socket")) {
        socket.emplace(stateFile());
        QVERIFY(socket->bound());
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(stateFile()).constData(), 0600), 0);
    } else if (kind == QLatin1String("zero")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), stateFile()));
    } else if (kind == QLatin1String("dangling")) {
        QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("gone")), stateFile()));
    } else if (kind == QLatin1String("long")) {
        QByteArray content = header;
        while (content.size() < 300 * 1024) {
            content += "sink" + QByteArray::number(content.size()) + " 0 65536 65536\n";
        }
        QVERIFY(writeFile(stateFile(), content));
    } else {
        // Whole lines up to the limit, so a file read only that far would look complete.
        QByteArray content = header;
        const QByteArray last = " 0 65536\n";
        while (content.size() + 64 < maxVolumeStateBytes) {
            content += "sink" + QByteArray::number(content.size()) + " 0 65536 65536\n";
        }
        content +=
            "pad" + QByteArray(maxVolumeStateBytes - content.size() - 3 - last.size(), 'x') + last;
        QCOMPARE(content.size(), maxVolumeStateBytes);
        QVERIFY(parseVolumeState(content));
        QVERIFY(writeFile(stateFile(), content + "mono 0 65536\n"));
    }
    const StoredVolumes read = readVolumeState(stateFile());
    QCOMPARE(read.kind, StoredVolumes::Kind::Damaged);
    QVERIFY(!read.problem.isEmpty());
    QVERIFY(read.owed.isEmpty());
}

void tst_VolumeState::laterVersionIsKept_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("later");
    const QByteArray lines = "stereo 0 30000 50000\n";
    QTest::newRow("version 3") << "Korvel owed volumes 3\n" + lines << true;
    QTest::newRow("version 3, in a form this Korvel cannot read")
        << QByteArray("Korvel owed volumes 3\n{\"stereo\": [30000, 50000]}\n") << true;
    QTest::newRow("version 10, only a header") << QByteArray("Korvel owed volumes 10\n") << true;
    QTest::newRow("version 1, damaged") << QByteArray("Korvel owed volumes 1\nstereo x\n") << false;
    QTest::newRow("version 0") << "Korvel owed volumes 0\n" + lines << false;
    QTest::newRow("a leading zero") << "Korvel owed volumes 03\n" + lines << false;
    QTest::newRow("a word after the number") << "Korvel owed volumes 3 beta\n" + lines << false;
    QTest::newRow("a negative version") << "Korvel owed volumes -2\n" + lines << false;
    QTest::newRow("a header without its line end") << QByteArray("Korvel owed volumes 2") << false;
    QTest::newRow("another program's header") << "Other owed volumes 2\n" + lines << false;
}

// A Korvel put back to an older version must not throw away what a later one still owes.
void tst_VolumeState::laterVersionIsKept()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, later);
    QCOMPARE(isLaterVersion(content), later);
    QVERIFY(QDir().mkpath(QFileInfo(stateFile()).path()));
    QVERIFY(writeFile(stateFile(), content));
    const StoredVolumes read = readVolumeState(stateFile());
    QCOMPARE(read.kind, later ? StoredVolumes::Kind::NotUnderstood : StoredVolumes::Kind::Damaged);
    QVERIFY(read.owed.isEmpty());

    FakeVolume volume;
    volume.levels = {{0, 0}, {1, 0}};
    const StartUp started = giveBackStored(volume, stateFile());
    QVERIFY(started.owed.isEmpty());
    QVERIFY(volume.restores.isEmpty());
    QVERIFY(started.warning.contains(stateFile()));
    QCOMPARE(started.warning.contains(QLatin1String("not understood")), later);
    QCOMPARE(started.keepsFile, later ? false : true);
    QCOMPARE(fileContent(stateFile()), later ? content : QByteArray("(cannot be read)"));
}

void tst_VolumeState::foldersArePrivate()
{
    const auto modeOf = [](const QString &path) {
        struct stat info;
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777
                                                                       : 0xFFFF;
    };
    const QString folder = QFileInfo(stateFile()).path();
    QCOMPARE(storeVolumeState(stateFile(), {device("stereo", {1, 2})}), std::nullopt);
    QCOMPARE(modeOf(folder), 0700u);
    QCOMPARE(modeOf(QFileInfo(folder).path()), 0700u);

    // The lock is taken first at start, and makes the folder the same way.
    QVERIFY(QDir(m_dir->path()).removeRecursively() && QDir().mkpath(m_dir->path()));
    QLockFile lock(stateFile() + QStringLiteral(".lock"));
    QCOMPARE(claimVolumeState(lock, stateFile()).claim, Claim::Held);
    QCOMPARE(modeOf(folder), 0700u);
    QCOMPARE(modeOf(QFileInfo(folder).path()), 0700u);
}

void tst_VolumeState::oneKorvelKeepsTheFile()
{
    const QString lockName = stateFile() + QStringLiteral(".lock");
    {
        QLockFile first(lockName);
        QCOMPARE(claimVolumeState(first, stateFile()).claim, Claim::Held);
        QLockFile second(lockName);
        QCOMPARE(claimVolumeState(second, stateFile()).claim, Claim::HeldByAnother);
    }
    // A Korvel that was killed leaves its lock behind, naming a process that has ended.
    QVERIFY(
        writeFile(lockName, "999999999\nkorvel\n" + QSysInfo::machineHostName().toUtf8() + "\n"));
    QLockFile after(lockName);
    QCOMPARE(claimVolumeState(after, stateFile()).claim, Claim::Held);
    after.unlock();

    // A file where the folder goes: no Korvel can keep the state file there.
    QVERIFY(QDir(m_dir->path()).removeRecursively() && QDir().mkpath(m_dir->path()));
    QVERIFY(writeFile(m_dir->filePath(QStringLiteral("state")), "user's file"));
    QLockFile blocked(lockName);
    const PlaceClaim claimed = claimVolumeState(blocked, stateFile());
    QCOMPARE(claimed.claim, Claim::Unwritable);
    QCOMPARE(claimed.problem, QString::fromLocal8Bit(std::strerror(ENOTDIR)));
}

void tst_VolumeState::startUpGivesBackStillSilentDevices()
{
    FakeVolume volume;
    volume.count = 3;
    volume.levels = {{0, 0}, {1, 0x4000}, {2, 0}};
    const Devices stored{device(FakeVolume::nameOf(0), {0x7000}, true),
                         device(FakeVolume::nameOf(1), {0x8000}),
                         device(FakeVolume::nameOf(2), {0x9000})};
    QCOMPARE(storeVolumeState(stateFile(), stored), std::nullopt);

    const StartUp started = giveBackStored(volume, stateFile());
    QCOMPARE(started.warning, QString());
    QVERIFY(started.owed.isEmpty());
    QCOMPARE(volume.levels, (QMap<int, quint32>{{0, 0x7000}, {1, 0x4000}, {2, 0x9000}}));
    QCOMPARE(volume.muted.value(0), true);
    QVERIFY(!QFileInfo::exists(stateFile()));
}

void tst_VolumeState::startUpRemovesDamagedFileAndChangesNothing()
{
    FakeVolume volume;
    volume.levels = {{0, 0}, {1, 0}};
    QVERIFY(QDir().mkpath(QFileInfo(stateFile()).path()));
    // The first line would give device 0 its level back, were the file read in part.
    QVERIFY(writeFile(stateFile(), header + "device%200 0 28672\ndevice%201 0 x\n"));

    const StartUp started = giveBackStored(volume, stateFile());
    QVERIFY(started.owed.isEmpty());
    QVERIFY(started.warning.contains(stateFile()));
    QVERIFY(!started.warning.contains(QLatin1Char('\n')));
    QVERIFY(volume.restores.isEmpty());
    QCOMPARE(volume.levels, (QMap<int, quint32>{{0, 0}, {1, 0}}));
    QVERIFY(!QFileInfo::exists(stateFile()));
    QCOMPARE(giveBackStored(volume, stateFile()).warning, QString());
}

void tst_VolumeState::startUpKeepsEntriesOfAbsentDevices()
{
    FakeVolume volume;
    volume.count = 1;
    volume.levels = {{0, 0}};
    const DeviceSettings away = device(FakeVolume::nameOf(1), {0x5000});
    QCOMPARE(storeVolumeState(stateFile(), {device(FakeVolume::nameOf(0), {0x6000}), away}),
             std::nullopt);

    VolumeStateFile file({stateFile()});
    const Resumed started = file.claim(volume);
    QCOMPARE(started.warnings, QStringList());
    QCOMPARE(started.owed, Devices{away});
    QCOMPARE(volume.levels.value(0), 0x6000u);
    QCOMPARE(readVolumeState(stateFile()).owed, Devices{away});

    // The device returns to a Korvel that runs: it gets its level, and nothing is owed.
    UserVolumes users;
    users.keepIn(std::move(file), started.owed);
    volume.count = 2;
    volume.levels[1] = 0;
    users.giveBackOwed(volume);
    QCOMPARE(volume.levels.value(1), 0x5000u);
    QVERIFY(users.owed().isEmpty());
    QVERIFY(!QFileInfo::exists(stateFile()));
}

void tst_VolumeState::fileFollowsTheArming_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("givenBack");
    QTest::newRow("stopped before firing") << "stop" << true;
    QTest::newRow("fired: owed through the fade") << "fire" << false;
    QTest::newRow("Quit button: full volume") << "full" << false;
}

void tst_VolumeState::fileFollowsTheArming()
{
    QFETCH(QString, ending);
    QFETCH(bool, givenBack);
    Fade state;
    FakeVolume volume;
    volume.levels = {{0, 0x3000}, {1, 0x4000}};
    volume.muted = {{1, true}};
    UserVolumes users;
    users.keepIn(VolumeStateFile({stateFile()}), {});
    QVERIFY(!QFileInfo::exists(stateFile()));

    armOn(users, state, volume);
    const Devices saved{device(FakeVolume::nameOf(0), {0x3000}),
                        device(FakeVolume::nameOf(1), {0x4000}, true)};
    QCOMPARE(readVolumeState(stateFile()).owed, saved);

    if (ending == QLatin1String("fire")) {
        state.FadeActive = true;
    }
    if (ending == QLatin1String("full")) {
        setEveryDevice(volume, fullVolume);
        users.forgetOnceSet(volume);
    } else {
        users.restoreIfMuted(state, volume);
    }
    if (ending == QLatin1String("fire")) {
        QCOMPARE(readVolumeState(stateFile()).owed, saved);
        QCOMPARE(users.owed(), saved);
        QVERIFY(volume.restores.isEmpty());
        return;
    }
    QVERIFY(!QFileInfo::exists(stateFile()));
    QVERIFY(users.owed().isEmpty());
    if (givenBack) {
        QCOMPARE(volume.levels, (QMap<int, quint32>{{0, 0x3000}, {1, 0x4000}}));
        QCOMPARE(volume.muted.value(1), true);
    } else {
        QVERIFY(volume.restores.isEmpty());
    }
}

void tst_VolumeState::awayDeviceGetsItsSettingsWhenItReturns()
{
    Fade state;
    FakeVolume volume;
    volume.levels = {{0, 0x3000}, {1, 0x4000}};
    UserVolumes users;
    users.keepIn(VolumeStateFile({stateFile()}), {});
    armOn(users, state, volume);

    // Device 1 drops out during the night.
    volume.count = 1;
    users.restoreIfMuted(state, volume);
    QCOMPARE(volume.levels.value(0), 0x3000u);
    const Devices owed{device(FakeVolume::nameOf(1), {0x4000})};
    QCOMPARE(users.owed(), owed);
    QCOMPARE(readVolumeState(stateFile()).owed, owed);

    // Asking while it is away changes nothing.
    volume.restores.clear();
    users.giveBackOwed(volume);
    QVERIFY(volume.restores.isEmpty());
    QCOMPARE(users.owed(), owed);

    // Arming again while it is away keeps its entry beside the new ones.
    volume.levels[0] = 0x3300;
    armOn(users, state, volume);
    QCOMPARE(readVolumeState(stateFile()).owed,
             (Devices{device(FakeVolume::nameOf(0), {0x3300}), owed.first()}));
    users.restoreIfMuted(state, volume);
    QCOMPARE(volume.levels.value(0), 0x3300u);

    // It returns at the silence the server kept for it.
    volume.count = 2;
    volume.levels[1] = 0;
    users.giveBackOwed(volume);
    QCOMPARE(volume.levels.value(1), 0x4000u);
    QVERIFY(users.owed().isEmpty());
    QVERIFY(!QFileInfo::exists(stateFile()));
}

void tst_VolumeState::deviceSetByHandWhileArmedKeepsItsLevel()
{
    Fade state;
    FakeVolume volume;
    volume.levels = {{0, 0x3000}, {1, 0x4000}};
    UserVolumes users;
    armOn(users, state, volume);
    volume.levels[1] = 0x7000;
    users.restoreIfMuted(state, volume);
    QCOMPARE(volume.levels, (QMap<int, quint32>{{0, 0x3000}, {1, 0x7000}}));
    QVERIFY(users.owed().isEmpty());
}

void tst_VolumeState::unwritableFileLeavesTheAlarmAlone()
{
    Fade state;
    FakeVolume volume;
    volume.levels = {{0, 0x3000}, {1, 0x4000}};
    QVERIFY(QDir().mkpath(stateFile()));
    UserVolumes users;
    users.keepIn(VolumeStateFile({stateFile()}), {});
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                           "^korvel: cannot write the owed volumes: .*volumes")));
    armOn(users, state, volume);
    QVERIFY(state.FadeArmed);
    QCOMPARE(volume.levels, (QMap<int, quint32>{{0, 0}, {1, 0}}));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                           "^korvel: cannot write the owed volumes: .*volumes")));
    users.restoreIfMuted(state, volume);
    QCOMPARE(volume.levels, (QMap<int, quint32>{{0, 0x3000}, {1, 0x4000}}));
    QVERIFY(QFileInfo(stateFile()).isDir());
}

void tst_VolumeState::twoKorvelsNeverKeepSilence_data()
{
    QTest::addColumn<bool>("firstArmsFirst");
    QTest::addColumn<bool>("firstIsKilled");
    QTest::newRow("the first armed first, then killed") << true << true;
    QTest::newRow("the second armed first, then killed") << false << false;
    QTest::newRow("the first armed second, then killed") << false << true;
    QTest::newRow("the second armed second, then killed") << true << false;
}

// Two Korvels at once, each armed: whichever is killed, the other's Stop gives the user's
// settings back, since neither took the other's silence for them.
void tst_VolumeState::twoKorvelsNeverKeepSilence()
{
    QFETCH(bool, firstArmsFirst);
    QFETCH(bool, firstIsKilled);
    FakeVolume volume;
    volume.levels = {{0, 0x3000}, {1, 0x4000}};
    volume.muted = {{1, true}};
    const QMap<int, quint32> users = volume.levels;

    auto first = std::make_unique<UserVolumes>();
    VolumeStateFile firstFile(places());
    QCOMPARE(firstFile.claim(volume).warnings, QStringList());
    first->keepIn(std::move(firstFile), {});
    auto second = std::make_unique<UserVolumes>();
    VolumeStateFile secondFile(places());
    const Resumed resumed = secondFile.claim(volume);
    QCOMPARE(secondFile.heldPlace(), runtimeFile());
    QCOMPARE(resumed.warnings.size(), 2);
    QVERIFY(
        resumed.warnings.first().contains(QStringLiteral("another Korvel keeps ") + stateFile()));
    second->keepIn(std::move(secondFile), {});

    Fade firstState;
    Fade secondState;
    UserVolumes *early = firstArmsFirst ? first.get() : second.get();
    UserVolumes *late = firstArmsFirst ? second.get() : first.get();
    armOn(*early, firstArmsFirst ? firstState : secondState, volume);
    armOn(*late, firstArmsFirst ? secondState : firstState, volume);
    QCOMPARE(volume.levels, (QMap<int, quint32>{{0, 0}, {1, 0}}));
    for (const QString &place : places()) {
        for (const DeviceSettings &kept : readVolumeState(place).owed) {
            QVERIFY2(!atKorvelSilence(kept), qPrintable(place + QStringLiteral(" keeps silence")));
        }
    }

    // Killed: it gives nothing back, and its lock goes with it.
    (firstIsKilled ? first : second).reset();
    UserVolumes &survivor = firstIsKilled ? *second : *first;
    survivor.restoreIfMuted(firstIsKilled ? secondState : firstState, volume);
    QCOMPARE(volume.levels, users);
    QCOMPARE(volume.muted.value(1), true);
}

void tst_VolumeState::unwritableStateFolderFallsBack_data()
{
    QTest::addColumn<bool>("runtimeWritable");
    QTest::newRow("into the runtime folder") << true;
    QTest::newRow("nowhere: said once") << false;
}

void tst_VolumeState::unwritableStateFolderFallsBack()
{
    QFETCH(bool, runtimeWritable);
    // A file where a folder goes, which stops root too.
    QVERIFY(writeFile(m_dir->filePath(QStringLiteral("state")), "user's file"));
    if (!runtimeWritable) {
        QVERIFY(writeFile(m_dir->filePath(QStringLiteral("runtime")), "user's file"));
    }
    FakeVolume volume;
    volume.levels = {{0, 0x3000}, {1, 0x4000}};
    const QMap<int, quint32> users = volume.levels;
    VolumeStateFile file(places());
    const Resumed resumed = file.claim(volume);
    for (const QString &warning : resumed.warnings) {
        QVERIFY2(!warning.contains(QStringLiteral("another Korvel")), qPrintable(warning));
    }
    QVERIFY(resumed.warnings.first().contains(stateFile()));
    QVERIFY(resumed.warnings.first().contains(QString::fromLocal8Bit(std::strerror(ENOTDIR))));
    QCOMPARE(file.heldPlace(), runtimeWritable ? runtimeFile() : QString());

    QStringList told;
    UserVolumes users1;
    users1.keepIn(std::move(file), {}, [&told](const QString &text) { told << text; });
    Fade state;
    if (!runtimeWritable) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "^korvel: cannot write the owed volumes: ")));
    }
    armOn(users1, state, volume);
    if (runtimeWritable) {
        QCOMPARE(readVolumeState(runtimeFile()).owed,
                 (Devices{device(FakeVolume::nameOf(0), {0x3000}),
                          device(FakeVolume::nameOf(1), {0x4000})}));
        QCOMPARE(told, QStringList());
        users1.restoreIfMuted(state, volume);
        QVERIFY(!QFileInfo::exists(runtimeFile()));
    } else {
        QCOMPARE(told.size(), 1);
        QVERIFY(told.first().contains(stateFile()));
        QVERIFY(told.first().contains(runtimeFile()));
        // Stopped and armed again: not said a second time.
        users1.restoreIfMuted(state, volume);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "^korvel: cannot write the owed volumes: ")));
        armOn(users1, state, volume);
        QCOMPARE(told.size(), 1);
        users1.restoreIfMuted(state, volume);
    }
    QCOMPARE(volume.levels, users);
}

void tst_VolumeState::quitButtonKeepsWhatWasNotSet()
{
    FakeVolume volume;
    volume.levels = {{0, 0x3000}, {1, 0x4000}};
    const QMap<int, quint32> users = volume.levels;
    {
        UserVolumes quitting;
        VolumeStateFile file(places());
        file.claim(volume);
        quitting.keepIn(std::move(file), {});
        Fade state;
        armOn(quitting, state, volume);
        const Devices saved = readVolumeState(stateFile()).owed;
        // The sound server does not answer: nothing can be set, and nothing is settled.
        volume.count = 0;
        setEveryDevice(volume, fullVolume);
        quitting.forgetOnceSet(volume);
        QCOMPARE(readVolumeState(stateFile()).owed, saved);
        // The server took the levels but has not shown them applied, and stops answering.
        volume.count = 2;
        volume.waiting = {FakeVolume::nameOf(0), FakeVolume::nameOf(1)};
        setEveryDevice(volume, fullVolume);
        quitting.forgetOnceSet(volume);
        QCOMPARE(readVolumeState(stateFile()).owed, saved);
        // Nor does the end that follows take it, though the outputs now read as full.
        quitting.giveBackOwed(volume);
        QCOMPARE(readVolumeState(stateFile()).owed, saved);
        volume.waiting.clear();
        volume.levels = {{0, 0}, {1, 0}};
    }
    // It answers again, to the next Korvel.
    volume.count = 2;
    VolumeStateFile next(places());
    QCOMPARE(next.claim(volume).owed, Devices());
    QCOMPARE(volume.levels, users);
    QVERIFY(!QFileInfo::exists(stateFile()));

    // Where the server answers, the Quit button's full volume settles every entry.
    UserVolumes answered;
    answered.keepIn(std::move(next), {});
    Fade state;
    armOn(answered, state, volume);
    setEveryDevice(volume, fullVolume);
    answered.forgetOnceSet(volume);
    QVERIFY(!QFileInfo::exists(stateFile()));
    QCOMPARE(volume.levels, (QMap<int, quint32>{{0, fullVolume}, {1, fullVolume}}));
}

void tst_VolumeState::laterVersionsPlaceIsPassedOver()
{
    const QByteArray later = "Korvel owed volumes 3\nstereo 0 30000 50000\n";
    QVERIFY(QDir().mkpath(QFileInfo(stateFile()).path()));
    QVERIFY(writeFile(stateFile(), later));
    FakeVolume volume;
    volume.levels = {{0, 0x3000}, {1, 0x4000}};
    VolumeStateFile file(places());
    file.claim(volume);
    QCOMPARE(file.heldPlace(), runtimeFile());
    UserVolumes users;
    users.keepIn(std::move(file), {});
    Fade state;
    armOn(users, state, volume);
    QCOMPARE(fileContent(stateFile()), later);
    QCOMPARE(readVolumeState(runtimeFile()).owed.size(), 2);
    users.restoreIfMuted(state, volume);
    QCOMPARE(fileContent(stateFile()), later);
    QVERIFY(!QFileInfo::exists(runtimeFile()));
}

// The state folder took the lock at start, then fails (a folder in the file's place stands for a
// disk that filled since): the list moves to the runtime folder, and no screen is told.
void tst_VolumeState::stateFolderFailingLaterFallsBack()
{
    FakeVolume volume;
    volume.levels = {{0, 0x3000}, {1, 0x4000}};
    VolumeStateFile file(places());
    QCOMPARE(file.claim(volume).warnings, QStringList());
    QCOMPARE(file.heldPlace(), stateFile());
    QVERIFY(QDir().mkpath(stateFile()));
    QStringList told;
    UserVolumes users;
    users.keepIn(std::move(file), {}, [&told](const QString &text) { told << text; });
    Fade state;
    armOn(users, state, volume);
    QCOMPARE(readVolumeState(runtimeFile()).owed.size(), 2);
    QVERIFY(told.isEmpty());
    users.restoreIfMuted(state, volume);
    QVERIFY(!QFileInfo::exists(runtimeFile()));
    QCOMPARE(volume.levels, (QMap<int, quint32>{{0, 0x3000}, {1, 0x4000}}));
}

QTEST_GUILESS_MAIN(tst_VolumeState)
// The user had device 0 at a quarter, device 1 at three eighths and muted; the alarm rang, and the
// fade has taken ten steps when something happens.
void tst_VolumeState::fadeSettlesWhatIsOwed_data()
{
    QTest::addColumn<QString>("event");
    // What is owed afterwards, by device number.
    QTest::addColumn<QList<int>>("owed");
    // The levels afterwards, and device 1's mute flag.
    QTest::addColumn<quint32>("level0");
    QTest::addColumn<quint32>("level1");
    QTest::addColumn<bool>("muted1");

    const quint32 tenSteps = 9 * fadeStep;
    QTest::newRow("ten steps") << "" << QList<int>{0, 1} << tenSteps << tenSteps << false;
    QTest::newRow("the fade reaches device 0's level")
        << "steps" << QList<int>{1} << 32 * fadeStep << 32 * fadeStep << false;
    QTest::newRow("device 0 turned down by hand")
        << "down" << QList<int>{1} << 0x01000100U << 10 * fadeStep << false;
    QTest::newRow("the fade's end") << "end" << QList<int>{} << 0xFCFCFCFCU << 0xFCFCFCFCU << false;
    QTest::newRow("an end during the fade")
        << "give back" << QList<int>{} << 0x40404040U << 0x60606060U << true;
    QTest::newRow("an end after device 0 was turned up by hand")
        << "up, give back" << QList<int>{} << 0x70707070U << 0x60606060U << true;
    QTest::newRow("a new start after a kill")
        << "new start" << QList<int>{} << 0x40404040U << 0x60606060U << true;
    QTest::newRow("a new start after a kill, device 0 turned since")
        << "up, new start" << QList<int>{} << 0x70707070U << 0x60606060U << true;
}

void tst_VolumeState::fadeSettlesWhatIsOwed()
{
    QFETCH(QString, event);
    QFETCH(QList<int>, owed);
    QFETCH(quint32, level0);
    QFETCH(quint32, level1);
    QFETCH(bool, muted1);
    Fade state;
    ServerUnitsVolume volume;
    volume.levels = {{0, 0x40404040}, {1, 0x60606060}};
    volume.muted = {{1, true}};
    const Devices users{device(FakeVolume::nameOf(0), {0x4040}),
                        device(FakeVolume::nameOf(1), {0x6060}, true)};
    RecordingKeeper keeper;
    {
        UserVolumes userVolumes;
        userVolumes.keepIn(VolumeStateFile({stateFile()}), {});
        userVolumes.guardWith(&keeper);
        armOn(userVolumes, state, volume);
        state.FadeActive = true;
        userVolumes.restoreIfMuted(state, volume);
        QVERIFY(userVolumes.fading());
        const auto step = [&] {
            state.step(volume);
            userVolumes.followFade(state);
        };
        for (int i = 0; i < 10; ++i) {
            step();
        }
        // Between the step before and the last: the server may not have had the last yet.
        const KorvelLevels ninth{8 * 0x0202, 9 * 0x0202};
        const KorvelLevelsByName fading{{FakeVolume::nameOf(0), ninth},
                                        {FakeVolume::nameOf(1), ninth}};
        QCOMPARE(keeper.owed, users);
        QVERIFY(keeper.korvel == fading);
        QCOMPARE(readVolumeState(stateFile()).owed, users);
        QVERIFY(readVolumeState(stateFile()).korvel == fading);

        if (event == QLatin1String("steps")) {
            for (int i = 0; i < 23; ++i) {
                step();
            }
        } else if (event == QLatin1String("down")) {
            volume.levels[0] = 0x01000100;
            step();
        } else if (event == QLatin1String("end")) {
            while (state.FadeActive) {
                step();
            }
        } else if (event.startsWith(QLatin1String("up"))) {
            volume.levels[0] = 0x70707070;
        }
        if (event.endsWith(QLatin1String("give back"))) {
            userVolumes.restoreIfMuted(state, volume);
        }
        if (event.endsWith(QLatin1String("new start"))) {
            // Killed: nothing of this Korvel runs again, and its lock is gone with it.
            userVolumes.keepIn(VolumeStateFile(), {});
        }
    }
    if (event.endsWith(QLatin1String("new start"))) {
        VolumeStateFile file({stateFile()});
        QCOMPARE(file.claim(volume).owed, Devices());
    }
    Devices owedNow;
    for (const int number : std::as_const(owed)) {
        owedNow << users.at(number);
    }
    if (!event.endsWith(QLatin1String("new start"))) {
        QCOMPARE(keeper.owed, owedNow);
    }
    QCOMPARE(readVolumeState(stateFile()).owed, owedNow);
    QCOMPARE(QFileInfo::exists(stateFile()), !owedNow.isEmpty());
    QCOMPARE(volume.levels.value(0), level0);
    QCOMPARE(volume.levels.value(1), level1);
    QCOMPARE(volume.muted.value(1), muted1);
}

#include "tst_volumestate.moc"
