#include "platform/process/programfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cerrno>
#include <elf.h>
#include <memory>

namespace {

// A program header table of one entry, naming `loader`, in the byte order the file names.
QByteArray elfFile(unsigned char byteOrder, quint16 machine, bool fieldsBigEndian,
                   const QByteArray &loader = "/lib64/ld-linux-x86-64.so.2")
{
    QByteArray bytes;
    const auto put = [&](auto value) {
        using T = decltype(value);
        const T ordered = fieldsBigEndian ? qToBigEndian(value) : qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char *>(&ordered), sizeof ordered);
    };
    bytes.append("\x7f"
                 "ELF");
    bytes.append(char(ELFCLASS64));
    bytes.append(char(byteOrder));
    bytes.append(char(EV_CURRENT));
    bytes.append(QByteArray(EI_NIDENT - 7, '\0'));
    put(quint16(ET_DYN));
    put(machine);
    put(quint32(EV_CURRENT));
    put(quint64(0));                  // entry
    put(quint64(sizeof(Elf64_Ehdr))); // program headers
    put(quint64(0));                  // section headers
    put(quint32(0));                  // flags
    put(quint16(sizeof(Elf64_Ehdr)));
    put(quint16(sizeof(Elf64_Phdr)));
    put(quint16(1));
    put(quint16(0));
    put(quint16(0));
    put(quint16(0));
    const quint64 at = sizeof(Elf64_Ehdr) + sizeof(Elf64_Phdr);
    put(quint32(PT_INTERP));
    put(quint32(PF_R));
    put(at);
    put(quint64(0));
    put(quint64(0));
    put(quint64(loader.size() + 1));
    put(quint64(loader.size() + 1));
    put(quint64(1));
    return bytes + loader + '\0';
}

QByteArray entry(const QByteArray &interpreter, const QByteArray &flags, const QByteArray &match)
{
    return "enabled\ninterpreter " + interpreter + "\nflags: " + flags + "\n" + match + "\n";
}

// As the qemu-user packages register them.
const QByteArray aarch64 = "offset 0\nmagic 7f454c460201010000000000000000000200b700\n"
                           "mask ffffffffffffff00fffffffffffffffffeffffff";
const QByteArray s390x = "offset 0\nmagic 7f454c46020201000000000000000000000200"
                         "16\nmask ffffffffffffff00fffffffffffffffffffeffff";

} // namespace

using Entries = QMap<QString, QByteArray>;

// Which files the program check lets through where other binary formats are registered with
// the kernel, against a binfmt_misc folder of the test's own.
class tst_ProgramFile : public QObject
{
    Q_OBJECT

private slots:
    void formats_data();
    void formats();
};

void tst_ProgramFile::formats_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<Entries>("entries"); // "status" as the kernel's; missing means enabled
    QTest::addColumn<int>("error");

    const QByteArray native = elfFile(ELFDATA2LSB, EM_X86_64, false);
    const QByteArray arm = elfFile(ELFDATA2LSB, EM_AARCH64, false, "/lib/ld-linux-aarch64.so.1");
    const QByteArray s390 = elfFile(ELFDATA2MSB, EM_S390, true, "/lib/ld64.so.1");
    const QByteArray windows = QByteArray("MZ\x90\0\3\0\0\0", 8);

    QTest::newRow("this machine's program") << "player" << native << Entries{} << 0;
    QTest::newRow("this machine's program, its loader not there")
        << "player" << elfFile(ELFDATA2LSB, EM_X86_64, false, "/lib64/ld-linux-x86-64.so.9")
        << Entries{} << ENOENT;
    QTest::newRow("this machine's number, big-endian as the file says")
        << "player" << elfFile(ELFDATA2MSB, EM_X86_64, true) << Entries{} << ENOEXEC;
    QTest::newRow("big-endian by its mark, so another machine's number")
        << "player" << elfFile(ELFDATA2MSB, EM_X86_64, false) << Entries{} << ENOEXEC;
    QTest::newRow("another machine, nothing registered") << "player" << arm << Entries{} << ENOEXEC;
    QTest::newRow("another machine, registered")
        << "player" << arm << Entries{{"qemu-aarch64", entry("/bin/true", "", aarch64)}} << 0;
    QTest::newRow("another machine, another one registered")
        << "player" << arm << Entries{{"qemu-s390x", entry("/bin/true", "", s390x)}} << ENOEXEC;
    QTest::newRow("big-endian machine, registered")
        << "player" << s390 << Entries{{"qemu-s390x", entry("/bin/true", "", s390x)}} << 0;
    QTest::newRow("big-endian machine, another one registered")
        << "player" << s390 << Entries{{"qemu-aarch64", entry("/bin/true", "", aarch64)}}
        << ENOEXEC;
    QTest::newRow("registered, the entry disabled")
        << "player" << arm
        << Entries{{"qemu-aarch64", entry("/bin/true", "", aarch64).replace("enabled", "disabled")}}
        << ENOEXEC;
    QTest::newRow("registered, binfmt_misc disabled")
        << "player" << arm
        << Entries{{"status", "disabled"}, {"qemu-aarch64", entry("/bin/true", "", aarch64)}}
        << ENOEXEC;
    QTest::newRow("by extension") << "setup.exe" << windows
                                  << Entries{{"wine", entry("/bin/true", "", "extension .exe")}}
                                  << 0;
    QTest::newRow("by extension, named otherwise")
        << "setup.com" << windows << Entries{{"wine", entry("/bin/true", "", "extension .exe")}}
        << ENOEXEC;
    QTest::newRow("by magic past the start")
        << "setup" << windows
        << Entries{{"dos", entry("/bin/true", "", "offset 1\nmagic 5a90\nmask ffff")}} << 0;
}

void tst_ProgramFile::formats()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(Entries, entries);
    QFETCH(int, error);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString binfmt = dir.filePath(QStringLiteral("binfmt_misc"));
    QVERIFY(QDir().mkpath(binfmt));
    if (!entries.contains(QStringLiteral("status"))) {
        entries.insert(QStringLiteral("status"), "enabled\n");
    }
    entries.insert(QStringLiteral("register"), QByteArray());
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        QFile file(binfmt + QLatin1Char('/') + it.key());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(it.value()), it.value().size());
    }
    QFile program(dir.filePath(name));
    QVERIFY(program.open(QIODevice::WriteOnly));
    QCOMPARE(program.write(content), content.size());
    program.close();
    QVERIFY(program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QCOMPARE(execError(QFile::encodeName(program.fileName()), binfmt), error);
}

QTEST_GUILESS_MAIN(tst_ProgramFile)
#include "tst_programfile.moc"
