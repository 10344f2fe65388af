#include "programfile.h"

#include "files/descriptor.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <elf.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

// At arming this catches what a user gets wrong in choosing a player, in the kernel's words: a
// file that is missing, not regular or not executable; a "#!" interpreter that is missing or
// cannot run; a program for another machine (unless binfmt_misc runs it, as qemu-user and Wine
// register) or whose loader is missing, as a 32-bit or musl program's may be. What only a
// damaged or hand-made file shows is left to the launch, which reports the kernel's own word.
namespace {

// The kernel reads this much of a file to choose how to run it.
constexpr qint64 headerSize = 256;
// It follows at most this many interpreters of interpreters.
constexpr int maxDepth = 4;

int openError(const QByteArray &file)
{
    struct stat info;
    if (::stat(file.constData(), &info) != 0) {
        return errno;
    }
    // exec refuses a folder or any other file that is not a regular one with this word.
    if (!S_ISREG(info.st_mode) || ::access(file.constData(), X_OK) != 0) {
        return EACCES;
    }
    return 0;
}

class File
{
public:
    explicit File(const QByteArray &name)
        : m_file(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK))
    {}

    bool isOpen() const { return m_file.isOpen(); }

    bool read(qint64 offset, void *into, qint64 size) const
    {
        return size >= 0 && ::pread(m_file.fd(), into, size_t(size), offset) == size;
    }

    QByteArray head() const
    {
        QByteArray bytes(headerSize, '\0');
        const ssize_t got = ::pread(m_file.fd(), bytes.data(), size_t(bytes.size()), 0);
        bytes.truncate(got < 0 ? 0 : int(got));
        return bytes;
    }

private:
    Descriptor m_file;
};

// A format registered with binfmt_misc: the kernel tries these before its own loaders, on the
// file's first bytes or on its name's extension.
struct OtherFormat
{
    bool byExtension = false;
    qsizetype offset = 0;
    QByteArray magic;
    QByteArray mask;

    bool matches(const QByteArray &name, const QByteArray &head) const
    {
        if (byExtension) {
            const qsizetype dot = name.lastIndexOf('.');
            return dot >= 0 && name.mid(dot + 1) == magic;
        }
        // The kernel's buffer is zero past the end of a short file.
        const QByteArray bytes = head.leftJustified(headerSize, '\0');
        if (offset < 0 || offset + magic.size() > bytes.size()) {
            return false;
        }
        for (qsizetype i = 0; i < magic.size(); ++i) {
            const char bits = i < mask.size() ? mask.at(i) : char(0xFF);
            if (((bytes.at(offset + i) ^ magic.at(i)) & bits) != 0) {
                return false;
            }
        }
        return true;
    }
};

QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An entry as the kernel shows it: "enabled", then "interpreter", "flags:", and either
// "offset", "magic" and "mask" in hexadecimal or "extension .exe".
std::optional<OtherFormat> readFormat(const QString &fileName)
{
    const QList<QByteArray> lines = readAll(fileName).split('\n');
    if (lines.isEmpty() || lines.first() != "enabled") {
        return std::nullopt;
    }
    OtherFormat format;
    for (const QByteArray &line : lines) {
        const qsizetype blank = line.indexOf(' ');
        const QByteArray key = line.left(blank);
        const QByteArray value = blank < 0 ? QByteArray() : line.mid(blank + 1);
        if (key == "offset") {
            format.offset = value.toLongLong();
        } else if (key == "magic") {
            format.magic = QByteArray::fromHex(value);
        } else if (key == "mask") {
            format.mask = QByteArray::fromHex(value);
        } else if (key == "extension") {
            format.byExtension = true;
            format.magic = value.startsWith('.') ? value.mid(1) : value;
        }
    }
    if (format.magic.isEmpty()) {
        return std::nullopt;
    }
    return format;
}

QList<OtherFormat> registeredFormats(const QString &folder)
{
    QList<OtherFormat> formats;
    if (readAll(folder + QStringLiteral("/status")).trimmed() != "enabled") {
        return formats;
    }
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::System, QDir::Name);
    for (const QString &entry : entries) {
        if (entry == QLatin1String("register") || entry == QLatin1String("status")) {
            continue;
        }
        if (const auto format = readFormat(folder + QLatin1Char('/') + entry)) {
            formats << *format;
        }
    }
    return formats;
}

struct Machine
{
    unsigned char elfClass = 0;
    unsigned char byteOrder = 0;
    quint16 machine = 0;
};

// A field as the file has it, in the byte order its identification names.
template<typename T>
T inOrder(T value, unsigned char byteOrder)
{
    return byteOrder == ELFDATA2MSB ? qFromBigEndian(value) : qFromLittleEndian(value);
}

Machine ownMachine()
{
    Machine own;
    const File self("/proc/self/exe");
    Elf64_Ehdr header;
    if (self.isOpen() && self.read(0, &header, sizeof header)) {
        const unsigned char order = header.e_ident[EI_DATA];
        own = {header.e_ident[EI_CLASS], order, inOrder(header.e_machine, order)};
    }
    return own;
}

bool runsHere(const Machine &file)
{
    static const Machine own = ownMachine();
    if (file.byteOrder != own.byteOrder) {
        return false;
    }
    if (file.elfClass == own.elfClass && file.machine == own.machine) {
        return true;
    }
    return own.machine == EM_X86_64 && file.elfClass == ELFCLASS32 && file.machine == EM_386;
}

template<typename Header, typename ProgramHeader>
int elfError(const File &file)
{
    Header header;
    if (!file.read(0, &header, sizeof header)) {
        return 0;
    }
    const unsigned char order = header.e_ident[EI_DATA];
    const auto field = [order](auto value) { return inOrder(value, order); };
    if (!runsHere({header.e_ident[EI_CLASS], order, field(header.e_machine)})) {
        return ENOEXEC;
    }
    for (quint64 i = 0; i < field(header.e_phnum); ++i) {
        ProgramHeader segment;
        if (!file.read(qint64(field(header.e_phoff) + i * sizeof segment), &segment,
                       sizeof segment)) {
            return 0;
        }
        if (field(segment.p_type) != PT_INTERP) {
            continue;
        }
        QByteArray loader(qsizetype(std::min<quint64>(field(segment.p_filesz), PATH_MAX)), '\0');
        if (!file.read(qint64(field(segment.p_offset)), loader.data(), loader.size())) {
            return 0;
        }
        return openError(QByteArray(loader.constData()));
    }
    return 0;
}

// The interpreter named on a "#!" line, as the kernel reads it; empty when there is none.
QByteArray interpreterOf(const QByteArray &head)
{
    qsizetype at = 2;
    while (at < head.size() && (head.at(at) == ' ' || head.at(at) == '\t')) {
        ++at;
    }
    const qsizetype start = at;
    while (at < head.size() && head.at(at) != ' ' && head.at(at) != '\t' && head.at(at) != '\n'
           && head.at(at) != '\0') {
        ++at;
    }
    return head.mid(start, at - start);
}

int execErrorAt(const QByteArray &name, int depth, const QList<OtherFormat> &formats)
{
    if (const int error = openError(name)) {
        return error;
    }
    const File file(name);
    if (!file.isOpen()) {
        return errno;
    }
    const QByteArray head = file.head();
    if (std::any_of(formats.begin(), formats.end(),
                    [&](const OtherFormat &format) { return format.matches(name, head); })) {
        return 0;
    }
    if (head.startsWith(ELFMAG)) {
        if (head.size() > EI_CLASS && head.at(EI_CLASS) == ELFCLASS64) {
            return elfError<Elf64_Ehdr, Elf64_Phdr>(file);
        }
        if (head.size() > EI_CLASS && head.at(EI_CLASS) == ELFCLASS32) {
            return elfError<Elf32_Ehdr, Elf32_Phdr>(file);
        }
        return ENOEXEC;
    }
    if (head.startsWith("#!")) {
        const QByteArray interpreter = interpreterOf(head);
        if (interpreter.isEmpty()) {
            return ENOEXEC;
        }
        return depth < maxDepth ? execErrorAt(interpreter, depth + 1, formats) : ELOOP;
    }
    return ENOEXEC;
}

} // namespace

int execError(const QByteArray &file)
{
    return execError(file, QStringLiteral("/proc/sys/fs/binfmt_misc"));
}

int execError(const QByteArray &file, const QString &binfmtFolder)
{
    return execErrorAt(file, 0, registeredFormats(binfmtFolder));
}

bool isShellScript(const QByteArray &file)
{
    const File opened(file);
    if (!opened.isOpen()) {
        return false;
    }
    // No text has a NUL byte; a binary file soon shows one.
    return !opened.head().contains('\0');
}
