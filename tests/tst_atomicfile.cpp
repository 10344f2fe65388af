#include "fakes/filefaults.h"
#include "files/atomicfile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class tst_AtomicFile : public QObject
{
    Q_OBJECT

private slots:
    void linkInTheFilesPlaceIsReplaced_data();
    void linkInTheFilesPlaceIsReplaced();
    void failedSaveOverALinkKeepsTheLink();
};

namespace {

QByteArray contentOf(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

void writeFile(const QString &name, const QByteArray &content)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
}

} // namespace

void tst_AtomicFile::linkInTheFilesPlaceIsReplaced_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("a link to another file") << QStringLiteral("elsewhere") << true;
    QTest::newRow("a link to a file in another folder")
        << QStringLiteral("other/elsewhere") << true;
    QTest::newRow("a dangling link") << QStringLiteral("nothing-there") << false;
    QTest::newRow("a link to itself") << QStringLiteral("volumes") << false;
}

void tst_AtomicFile::linkInTheFilesPlaceIsReplaced()
{
    QFETCH(QString, target);
    QFETCH(bool, targetExists);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("other")));
    const QString name = dir.filePath(QStringLiteral("volumes"));
    const QString targetName = dir.filePath(target);
    if (targetExists) {
        writeFile(targetName, "the link's target\n");
    }
    QVERIFY(QFile::link(targetName, name));

    replaceFileContent(name, "new content\n");

    const QFileInfo saved(name);
    QVERIFY2(!saved.isSymLink(), "the link is still in the file's place");
    QVERIFY(saved.isFile());
    QCOMPARE(contentOf(name), QByteArray("new content\n"));
    if (targetExists) {
        QCOMPARE(contentOf(targetName), QByteArray("the link's target\n"));
    } else if (targetName != name) {
        QVERIFY2(!QFileInfo::exists(targetName), "the save made the link's target");
    }
    QStringList expected{QStringLiteral("other"), QStringLiteral("volumes")};
    if (targetExists && !target.contains(QLatin1Char('/'))) {
        expected << target;
    }
    expected.sort();
    QCOMPARE(folderEntries(dir.path()), expected);
}

void tst_AtomicFile::failedSaveOverALinkKeepsTheLink()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = dir.filePath(QStringLiteral("volumes"));
    const QString targetName = dir.filePath(QStringLiteral("elsewhere"));
    writeFile(targetName, "the link's target\n");
    QVERIFY(QFile::link(targetName, name));
    {
        // A full disk: the write fails part way.
        const FileSizeLimit limit(4);
        QVERIFY(limit.active());
        QVERIFY_THROWS_EXCEPTION(FileError, replaceFileContent(name, QByteArray(4096, 'x')));
    }
    QVERIFY(QFileInfo(name).isSymLink());
    QCOMPARE(contentOf(targetName), QByteArray("the link's target\n"));
    QCOMPARE(folderEntries(dir.path()),
             (QStringList{QStringLiteral("elsewhere"), QStringLiteral("volumes")}));
}

QTEST_GUILESS_MAIN(tst_AtomicFile)
#include "tst_atomicfile.moc"
