#include "programfile.h"

#include "files/descriptor.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QtEndian>

#include <cerrno>
#include <climits>
#include <elf.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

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

    // Short reads are what the kernel answers with EIO.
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

// A format registered with binfmt_misc (qemu-user, Wine, Java): the kernel tries these before
// its own loaders, on the file's first bytes or on its name's extension.
struct OtherFormat
{
    QByteArray interpreter;
    bool openedAtRegistration = false; // the F flag: a later loss of the file does not matter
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
            const char bits = mask.isEmpty() ? char(0xFF) : mask.at(i);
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
    bool described = false;
    for (const QByteArray &line : lines) {
        const qsizetype blank = line.indexOf(' ');
        const QByteArray key = line.left(blank);
        const QByteArray value = blank < 0 ? QByteArray() : line.mid(blank + 1);
        if (key == "interpreter") {
            format.interpreter = value;
        } else if (key == "flags:") {
            format.openedAtRegistration = value.contains('F');
        } else if (key == "offset") {
            format.offset = value.toLongLong();
        } else if (key == "magic") {
            format.magic = QByteArray::fromHex(value);
            described = !format.magic.isEmpty();
        } else if (key == "mask") {
            format.mask = QByteArray::fromHex(value);
        } else if (key == "extension") {
            format.byExtension = true;
            format.magic = value.startsWith('.') ? value.mid(1) : value;
            described = !format.magic.isEmpty();
        }
    }
    if (!described || format.interpreter.isEmpty()
        || (!format.mask.isEmpty() && format.mask.size() != format.magic.size())) {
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
        return ENOEXEC;
    }
    const unsigned char order = header.e_ident[EI_DATA];
    const auto field = [order](auto value) { return inOrder(value, order); };
    const quint64 count = field(header.e_phnum);
    if ((field(header.e_type) != ET_EXEC && field(header.e_type) != ET_DYN)
        || !runsHere({header.e_ident[EI_CLASS], order, field(header.e_machine)})
        || field(header.e_phentsize) != sizeof(ProgramHeader) || count < 1
        || count > 65536U / sizeof(ProgramHeader)) {
        return ENOEXEC;
    }
    for (quint64 i = 0; i < count; ++i) {
        ProgramHeader segment;
        if (!file.read(qint64(field(header.e_phoff)) + qint64(i * sizeof segment), &segment,
                       sizeof segment)) {
            return EIO;
        }
        if (field(segment.p_type) != PT_INTERP) {
            continue;
        }
        const quint64 size = field(segment.p_filesz);
        if (size > PATH_MAX || size < 2) {
            return ENOEXEC;
        }
        QByteArray interpreter(qsizetype(size), '\0');
        if (!file.read(qint64(field(segment.p_offset)), interpreter.data(), interpreter.size())) {
            return EIO;
        }
        if (!interpreter.endsWith('\0')) {
            return ENOEXEC;
        }
        interpreter.chop(1);
        return openError(interpreter);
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
    // A name that runs to the end of what the kernel reads may have been cut short.
    if (at == head.size() && head.size() == headerSize) {
        return {};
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
    for (const OtherFormat &format : formats) {
        if (!format.matches(name, head)) {
            continue;
        }
        if (format.openedAtRegistration) {
            return 0;
        }
        return depth < maxDepth ? execErrorAt(format.interpreter, depth + 1, formats) : ELOOP;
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
        if (const int error = openError(interpreter)) {
            return error;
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
