#include "files/boundedread.h"
#include "files/descriptor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

class tst_BoundedRead : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void reads_data();
    void reads();

private:
    std::optional<QTemporaryDir> m_dir;
};

namespace {

using Outcome = BoundedRead::Outcome;

QString nameOf(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Read:
        return QStringLiteral("read");
    case Outcome::Absent:
        return QStringLiteral("absent");
    case Outcome::OpenFailed:
        return QStringLiteral("open failed");
    case Outcome::Folder:
        return QStringLiteral("a folder");
    case Outcome::NotRegular:
        return QStringLiteral("not a regular file");
    case Outcome::TooLong:
        return QStringLiteral("too long");
    case Outcome::ReadFailed:
        return QStringLiteral("read failed");
    }
    return QStringLiteral("unknown");
}

// Every descriptor the test holds: a read must leave none open, whatever it found.
qsizetype openDescriptors()
{
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
        .size();
}

// Holds the pipe open for writing, so that reading it finds a writer.
class PipeWriter
{
public:
    explicit PipeWriter(const QByteArray &fifo)
        : m_end(::open(fifo.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC))
    {}

    bool write(const QByteArray &content) const
    {
        return m_end.isOpen()
               && ::write(m_end.fd(), content.constData(), content.size()) == content.size();
    }

private:
    Descriptor m_end;
};

} // namespace

void tst_BoundedRead::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
}

void tst_BoundedRead::reads_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("bound");
    QTest::addColumn<bool>("regularOnly");
    QTest::addColumn<QByteArray>("lineEnds");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QByteArray>("read");
    QTest::addColumn<int>("error");

    const QString read = nameOf(Outcome::Read);
    const QString tooLong = nameOf(Outcome::TooLong);
    const QByteArray none;
    const QByteArray many(40000, 'a');
    QTest::newRow("under the bound") << "file" << QByteArray("abc") << qint64(4) << true << none
                                     << read << QByteArray("abc") << 0;
    QTest::newRow("at the bound") << "file" << QByteArray("abcd") << qint64(4) << true << none
                                  << read << QByteArray("abcd") << 0;
    QTest::newRow("one byte over the bound")
        << "file" << QByteArray("abcde") << qint64(4) << true << none << tooLong << none << 0;
    QTest::newRow("several reads' worth, at the bound")
        << "file" << many << qint64(many.size()) << true << none << read << many << 0;
    QTest::newRow("several reads' worth, one byte over")
        << "file" << many << qint64(many.size() - 1) << true << none << tooLong << none << 0;
    QTest::newRow("empty") << "file" << none << qint64(4) << true << none << read << none << 0;
    QTest::newRow("a bound of nothing, empty")
        << "file" << none << qint64(0) << true << none << read << none << 0;
    QTest::newRow("a bound of nothing, one byte")
        << "file" << QByteArray("a") << qint64(0) << true << none << tooLong << none << 0;
    QTest::newRow("line ends not asked for are content")
        << "file" << QByteArray("ab\ncd") << qint64(8) << true << none << read
        << QByteArray("ab\ncd") << 0;
    QTest::newRow("missing") << "missing" << none << qint64(4) << true << none
                             << nameOf(Outcome::Absent) << none << ENOENT;
    QTest::newRow("a missing folder") << "missing folder" << none << qint64(4) << true << none
                                      << nameOf(Outcome::Absent) << none << ENOENT;
    QTest::newRow("a link to nothing") << "dangling" << none << qint64(4) << true << none
                                       << nameOf(Outcome::Absent) << none << ENOENT;
    QTest::newRow("a file where a folder should be")
        << "file as folder" << none << qint64(4) << true << none << nameOf(Outcome::OpenFailed)
        << none << ENOTDIR;
    QTest::newRow("a link to itself") << "loop" << none << qint64(4) << true << none
                                      << nameOf(Outcome::OpenFailed) << none << ELOOP;
    QTest::newRow("a folder, regular files only")
        << "folder" << none << qint64(4) << true << none << nameOf(Outcome::Folder) << none << 0;
    QTest::newRow("a folder, any kind")
        << "folder" << none << qint64(4) << false << none << nameOf(Outcome::Folder) << none << 0;
    QTest::newRow("a named pipe with no writer, regular files only")
        << "fifo" << none << qint64(4) << true << none << nameOf(Outcome::NotRegular) << none << 0;
    QTest::newRow("a named pipe with no writer, any kind, reads empty")
        << "fifo" << none << qint64(4) << false << none << read << none << 0;
    QTest::newRow("a named pipe with a line waiting")
        << "fifo with writer" << QByteArray("ab\n") << qint64(4) << false << QByteArray("\n")
        << read << QByteArray("ab") << 0;
    QTest::newRow("a named pipe whose writer wrote nothing yet")
        << "fifo with writer" << none << qint64(4) << false << none << nameOf(Outcome::ReadFailed)
        << none << EAGAIN;
    QTest::newRow("/dev/zero, regular files only")
        << "/dev/zero" << none << qint64(4) << true << none << nameOf(Outcome::NotRegular) << none
        << 0;
    QTest::newRow("/dev/zero, any kind, read no further than the bound")
        << "/dev/zero" << none << qint64(4) << false << none << tooLong << none << 0;
    QTest::newRow("the first line") << "file" << QByteArray("ab\ncd\n") << qint64(8) << true
                                    << QByteArray("\n") << read << QByteArray("ab") << 0;
    QTest::newRow("an empty first line") << "file" << QByteArray("\nab") << qint64(8) << true
                                         << QByteArray("\n") << read << none << 0;
    QTest::newRow("the first of several line ends")
        << "file" << QByteArray("ab\rc\nd") << qint64(8) << true << QByteArray("\r\n") << read
        << QByteArray("ab") << 0;
    QTest::newRow("a first line at the bound, then more")
        << "file" << QByteArray("abcd\nefghij") << qint64(4) << true << QByteArray("\n") << read
        << QByteArray("abcd") << 0;
    QTest::newRow("a first line one byte over the bound")
        << "file" << QByteArray("abcde\n") << qint64(4) << true << QByteArray("\n") << tooLong
        << none << 0;
    QTest::newRow("no line end, at the bound")
        << "file" << QByteArray("abcd") << qint64(4) << true << QByteArray("\n") << read
        << QByteArray("abcd") << 0;
    QTest::newRow("a line end after the first read")
        << "file" << many + "\nb" << qint64(50000) << true << QByteArray("\n") << read << many << 0;
    QTest::newRow("a long file with a short first line")
        << "file"
        << "ab\n" + many << qint64(4) << true << QByteArray("\n") << read << QByteArray("ab") << 0;
}

void tst_BoundedRead::reads()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, content);
    QFETCH(qint64, bound);
    QFETCH(bool, regularOnly);
    QFETCH(QByteArray, lineEnds);
    QFETCH(QString, outcome);
    QFETCH(QByteArray, read);
    QFETCH(int, error);

    QString name = m_dir->filePath(QStringLiteral("file"));
    std::optional<PipeWriter> writer;
    if (kind == QLatin1String("file")) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    } else if (kind == QLatin1String("missing folder")) {
        name = m_dir->filePath(QStringLiteral("gone/file"));
    } else if (kind == QLatin1String("dangling")) {
        QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("gone")), name));
    } else if (kind == QLatin1String("file as folder")) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        name += QStringLiteral("/inside");
    } else if (kind == QLatin1String("loop")) {
        QVERIFY(QFile::link(name, name));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(name + QStringLiteral("/inside")));
    } else if (kind.startsWith(QLatin1String("fifo"))) {
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
        if (kind == QLatin1String("fifo with writer")) {
            writer.emplace(QFile::encodeName(name));
            QVERIFY(writer->write(content));
        }
    } else if (kind.startsWith(QLatin1Char('/'))) {
        name = kind;
    } else {
        QCOMPARE(kind, QStringLiteral("missing"));
    }

    const qsizetype descriptors = openDescriptors();
    const BoundedRead got = readBounded(
        name, bound, regularOnly ? FileKinds::RegularOnly : FileKinds::AnyButFolder, lineEnds);
    QCOMPARE(openDescriptors(), descriptors);
    QCOMPARE(nameOf(got.outcome), outcome);
    QCOMPARE(got.content, read);
    QCOMPARE(got.error, error);
}

QTEST_GUILESS_MAIN(tst_BoundedRead)
#include "tst_boundedread.moc"
