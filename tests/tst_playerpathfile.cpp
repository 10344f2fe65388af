#include "fakes/filefaults.h"
#include "settings/playerpathfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <optional>

#include <sys/stat.h>

class tst_PlayerPathFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loadReadsTheFirstLine_data();
    void loadReadsTheFirstLine();
    void overlongFirstLineIsNoSetting_data();
    void overlongFirstLineIsNoSetting();
    void namedPipeWithoutWriterIsAnEmptyFile();
    void startUpReadsOnce();
    void noFileIsNoSetting_data();
    void noFileIsNoSetting();
    void folderInTheFilesPlaceIsAReadError();
    void saveWritesThePathAndCrLf();
    void saveReplacesTheOldContentWhole();
    void saveThenLoadGivesThePathBack_data();
    void saveThenLoadGivesThePathBack();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();

private:
    QString fileName() const { return m_dir->filePath(playerPathFileName); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

void writeFile(const QString &name, const QByteArray &content)
{
    QFile file(name);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(content), content.size());
}

QByteArray readFile(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        return "(cannot be read: " + file.errorString().toUtf8() + ")";
    }
    return file.readAll();
}

QString systemText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

void tst_PlayerPathFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_PlayerPathFile::cleanup()
{
    m_dir.reset();
}

void tst_PlayerPathFile::loadReadsTheFirstLine_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("path");

    QTest::newRow("CR LF") << QByteArrayLiteral("C:\\Program Files\\Player\\player.exe\r\n")
                           << "C:\\Program Files\\Player\\player.exe";
    QTest::newRow("line feed alone, as echo writes it")
        << QByteArrayLiteral("/usr/bin/mpv\n") << "/usr/bin/mpv";
    QTest::newRow("line feeds only")
        << QByteArrayLiteral("/usr/bin/mpv\n/usr/bin/vlc\n") << "/usr/bin/mpv";
    QTest::newRow("line feed before the CR LF")
        << QByteArrayLiteral("/usr/bin/mpv\n\r\n") << "/usr/bin/mpv";
    QTest::newRow("empty line ended by a line feed")
        << QByteArrayLiteral("\n/usr/bin/mpv\r\n") << "";
    QTest::newRow("line feed right after a read's worth")
        << QByteArray(4096, 'a') + "\n" + QByteArray(10, 'z') << QString(4096, QLatin1Char('a'));
    QTest::newRow("carriage return alone")
        << QByteArrayLiteral("/usr/bin/mpv\r/usr/bin/vlc") << "/usr/bin/mpv";
    QTest::newRow("character 26 ends the line")
        << QByteArrayLiteral("/usr/bin/mpv\x1a/usr/bin/vlc\r\n") << "/usr/bin/mpv";
    QTest::newRow("no line end") << QByteArrayLiteral("/usr/bin/mpv") << "/usr/bin/mpv";
    QTest::newRow("empty first line") << QByteArrayLiteral("\r\n/usr/bin/mpv\r\n") << "";
    QTest::newRow("empty file") << QByteArray() << "";
    QTest::newRow("bytes after the first line are ignored")
        << QByteArrayLiteral("/usr/bin/mpv\r\n\xff\xfe\x00junk\r\n\x1amore") << "/usr/bin/mpv";
    QTest::newRow("non-ASCII letters and blanks")
        << QByteArrayLiteral("/home/j\xc3\xbcrgen/Mein Spieler/spieler \xc3\x9f.exe\r\n")
        << "/home/jürgen/Mein Spieler/spieler ß.exe";
    QTest::newRow("line end right after a read's worth") << QByteArray(4096, 'a') + "\r\n"
                                                         << QString(4096, QLatin1Char('a'));
    QTest::newRow("just under the bound, then more lines")
        << QByteArray(maxPlayerPathBytes - 1, 'a') + "\r\n" + QByteArray(5000, 'z')
        << QString(maxPlayerPathBytes - 1, QLatin1Char('a'));
    QTest::newRow("at the bound, no line end")
        << QByteArray(maxPlayerPathBytes, 'b') << QString(maxPlayerPathBytes, QLatin1Char('b'));
    QTest::newRow("at the bound, character 26")
        << QByteArray(maxPlayerPathBytes, 'b') + "\x1a" + QByteArray(5000, 'z')
        << QString(maxPlayerPathBytes, QLatin1Char('b'));
}

void tst_PlayerPathFile::loadReadsTheFirstLine()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, path);

    writeFile(fileName(), content);
    const std::optional<QString> loaded = loadPlayerPath(fileName());
    QVERIFY(loaded.has_value());
    QCOMPARE(*loaded, path);
}

void tst_PlayerPathFile::overlongFirstLineIsNoSetting_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("linkTo");

    QTest::newRow("one byte over the bound") << QByteArray(maxPlayerPathBytes + 1, 'a') + "\r\n"
                                             << QString();
    QTest::newRow("one byte over, line feed after")
        << QByteArray(maxPlayerPathBytes + 1, 'a') + "\n"
        << QString();
    QTest::newRow("one byte over, no line end")
        << QByteArray(maxPlayerPathBytes + 1, 'a') << QString();
    QTest::newRow("long path, then a second line") << QByteArray(5000, 'a') + "\r\n/usr/bin/mpv\r\n"
                                                   << QString();
    QTest::newRow("1 MB without a line end") << QByteArray(1 << 20, 'b') << QString();
    QTest::newRow("a link to /dev/zero") << QByteArray() << "/dev/zero";
}

// A line no path reaches is not taken in part, and never read to its end: /dev/zero has none.
void tst_PlayerPathFile::overlongFirstLineIsNoSetting()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, linkTo);

    if (linkTo.isEmpty()) {
        writeFile(fileName(), content);
    } else {
        QVERIFY(QFile::link(linkTo, fileName()));
    }
    QCOMPARE(loadPlayerPath(fileName()), std::nullopt);
}

void tst_PlayerPathFile::namedPipeWithoutWriterIsAnEmptyFile()
{
    QCOMPARE(::mkfifo(QFile::encodeName(fileName()).constData(), 0600), 0);
    QCOMPARE(loadPlayerPath(fileName()), std::optional<QString>(QString()));
}

void tst_PlayerPathFile::startUpReadsOnce()
{
    writeFile(fileName(), "/usr/bin/mpv\r\n");
    StartupPlayerPath startup;
    QCOMPARE(startup.load(fileName()), std::optional<QString>(QStringLiteral("/usr/bin/mpv")));
    writeFile(fileName(), "/usr/bin/vlc\r\n");
    QCOMPARE(startup.load(fileName()), std::optional<QString>(QStringLiteral("/usr/bin/mpv")));
    QVERIFY(!startup.readFailed());

    StartupPlayerPath failing;
    QVERIFY(QFile::remove(fileName()));
    QVERIFY(QDir(m_dir->path()).mkdir(playerPathFileName));
    QVERIFY_THROWS_EXCEPTION(FileError, failing.load(fileName()));
    QVERIFY(failing.readFailed());
    // Once reported is enough: the second window gets no setting and no second error.
    QCOMPARE(failing.load(fileName()), std::nullopt);
    QVERIFY(failing.readFailed());
}

void tst_PlayerPathFile::noFileIsNoSetting_data()
{
    QTest::addColumn<QString>("relativeName");

    QTest::newRow("no file") << playerPathFileName;
    QTest::newRow("no folder") << "gone/" + playerPathFileName;
}

void tst_PlayerPathFile::noFileIsNoSetting()
{
    QFETCH(QString, relativeName);
    QCOMPARE(loadPlayerPath(m_dir->filePath(relativeName)), std::nullopt);
}

void tst_PlayerPathFile::folderInTheFilesPlaceIsAReadError()
{
    QVERIFY(QDir(m_dir->path()).mkdir(playerPathFileName));
    try {
        loadPlayerPath(fileName());
        QFAIL("a folder in the file's place was read as a setting");
    } catch (const FileError &error) {
        QCOMPARE(QString::fromLocal8Bit(error.what()), systemText(EISDIR));
    }
}

void tst_PlayerPathFile::saveWritesThePathAndCrLf()
{
    const QString path = QStringLiteral("C:\\Program Files\\Player\\player.exe");
    QCOMPARE(path.size(), 34);

    savePlayerPath(fileName(), path);
    const QByteArray written = readFile(fileName());
    QCOMPARE(written.size(), 36);
    QCOMPARE(written, QByteArrayLiteral("C:\\Program Files\\Player\\player.exe\r\n"));
    QCOMPARE(folderEntries(m_dir->path()), QStringList{playerPathFileName});
}

void tst_PlayerPathFile::saveReplacesTheOldContentWhole()
{
    writeFile(fileName(), "/opt/a/much/longer/old/player/path\r\nsecond line\r\n");
    savePlayerPath(fileName(), QStringLiteral("/usr/bin/mpv"));
    QCOMPARE(readFile(fileName()), QByteArrayLiteral("/usr/bin/mpv\r\n"));
    QCOMPARE(folderEntries(m_dir->path()), QStringList{playerPathFileName});
}

void tst_PlayerPathFile::saveThenLoadGivesThePathBack_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("non-ASCII letters and blanks")
        << "/home/jürgen/Mein Spieler/spieler ß.exe"
        << QByteArrayLiteral("/home/j\xc3\xbcrgen/Mein Spieler/spieler \xc3\x9f.exe\r\n");
    QTest::newRow("quotes") << "/opt/it's \"my\" player"
                            << QByteArrayLiteral("/opt/it's \"my\" player\r\n");
    QTest::newRow("the placeholder")
        << "Enter your MP3 Player path" << QByteArrayLiteral("Enter your MP3 Player path\r\n");
    QTest::newRow("longer than one read, at the bound")
        << "/" + QString(maxPlayerPathBytes - 1, QLatin1Char('p'))
        << "/" + QByteArray(maxPlayerPathBytes - 1, 'p') + "\r\n";
}

void tst_PlayerPathFile::saveThenLoadGivesThePathBack()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);

    savePlayerPath(fileName(), path);
    QCOMPARE(readFile(fileName()), bytes);
    QCOMPARE(loadPlayerPath(fileName()), std::optional<QString>(path));
}

void tst_PlayerPathFile::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("error");

    QTest::newRow("program folder missing") << "missing folder" << ENOENT;
    QTest::newRow("folder in the file's place") << "folder" << EISDIR;
    QTest::newRow("disk full half-way") << "full" << EFBIG;
}

void tst_PlayerPathFile::failedSaveKeepsTheOldFile()
{
    QFETCH(QString, failure);
    QFETCH(int, error);

    const QByteArray old = QByteArrayLiteral("/usr/bin/old-player\r\nwith a second line");
    QString target = fileName();
    if (failure == QLatin1String("missing folder")) {
        target = m_dir->filePath(QStringLiteral("gone/") + playerPathFileName);
    } else if (failure == QLatin1String("folder")) {
        QVERIFY(QDir(m_dir->path()).mkpath(playerPathFileName + QStringLiteral("/inside")));
    } else {
        writeFile(target, old);
    }
    const QStringList before = folderEntries(m_dir->path());

    const QString newPath = QStringLiteral("/opt/a new player with a longer name/player");
    QString thrown = QStringLiteral("(nothing thrown)");
    {
        std::optional<FileSizeLimit> limit;
        if (failure == QLatin1String("full")) {
            limit.emplace(8);
            QVERIFY(limit->active());
        }
        try {
            savePlayerPath(target, newPath);
        } catch (const FileError &fileError) {
            thrown = QString::fromLocal8Bit(fileError.what());
        }
    }
    QCOMPARE(thrown, systemText(error));

    // Nothing left behind: no temporary file, no new folder, the old file as it was.
    QCOMPARE(folderEntries(m_dir->path()), before);
    if (failure == QLatin1String("folder")) {
        QVERIFY(QFileInfo(fileName()).isDir());
        QCOMPARE(folderEntries(fileName()), QStringList{"inside"});
    } else if (failure == QLatin1String("full")) {
        QCOMPARE(readFile(fileName()), old);
    }
}

QTEST_GUILESS_MAIN(tst_PlayerPathFile)
#include "tst_playerpathfile.moc"
