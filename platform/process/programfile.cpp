#include "programfile.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <elf.h>
#include <fcntl.h>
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
        : m_fd(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK))
    {}
    ~File()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    File(const File &) = delete;
    File &operator=(const File &) = delete;

    bool isOpen() const { return m_fd >= 0; }

    // Short reads are what the kernel answers with EIO.
    bool read(qint64 offset, void *into, qint64 size) const
    {
        return size >= 0 && ::pread(m_fd, into, size_t(size), offset) == size;
    }

    QByteArray head() const
    {
        QByteArray bytes(headerSize, '\0');
        const ssize_t got = ::pread(m_fd, bytes.data(), size_t(bytes.size()), 0);
        bytes.truncate(got < 0 ? 0 : int(got));
        return bytes;
    }

private:
    int m_fd;
};

// Another binary format registered with the kernel (Wine, qemu-user, Java) may run what the
// ELF loader and the script loader turn away.
bool otherFormatsRegistered()
{
    const QStringList entries =
        QDir(QStringLiteral("/proc/sys/fs/binfmt_misc")).entryList(QDir::Files | QDir::System);
    for (const QString &entry : entries) {
        if (entry != QLatin1String("register") && entry != QLatin1String("status")) {
            return true;
        }
    }
    return false;
}

struct Machine
{
    unsigned char elfClass = 0;
    Elf64_Half machine = 0;
};

Machine ownMachine()
{
    Machine own;
    const File self("/proc/self/exe");
    Elf64_Ehdr header;
    if (self.isOpen() && self.read(0, &header, sizeof header)) {
        own = {header.e_ident[EI_CLASS], header.e_machine};
    }
    return own;
}

bool runsHere(unsigned char elfClass, Elf64_Half machine)
{
    static const Machine own = ownMachine();
    if (elfClass == own.elfClass && machine == own.machine) {
        return true;
    }
    return own.machine == EM_X86_64 && elfClass == ELFCLASS32 && machine == EM_386;
}

template<typename Header, typename ProgramHeader>
int elfError(const File &file)
{
    Header header;
    if (!file.read(0, &header, sizeof header)) {
        return ENOEXEC;
    }
    if ((header.e_type != ET_EXEC && header.e_type != ET_DYN)
        || (!runsHere(header.e_ident[EI_CLASS], header.e_machine) && !otherFormatsRegistered())
        || header.e_phentsize != sizeof(ProgramHeader) || header.e_phnum < 1
        || header.e_phnum > 65536U / sizeof(ProgramHeader)) {
        return ENOEXEC;
    }
    for (unsigned i = 0; i < header.e_phnum; ++i) {
        ProgramHeader segment;
        if (!file.read(qint64(header.e_phoff) + qint64(i * sizeof segment), &segment,
                       sizeof segment)) {
            return EIO;
        }
        if (segment.p_type != PT_INTERP) {
            continue;
        }
        if (segment.p_filesz > PATH_MAX || segment.p_filesz < 2) {
            return ENOEXEC;
        }
        QByteArray interpreter(int(segment.p_filesz), '\0');
        if (!file.read(qint64(segment.p_offset), interpreter.data(), interpreter.size())) {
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

int execErrorAt(const QByteArray &name, int depth)
{
    if (const int error = openError(name)) {
        return error;
    }
    const File file(name);
    if (!file.isOpen()) {
        return errno;
    }
    const QByteArray head = file.head();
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
        return depth < maxDepth ? execErrorAt(interpreter, depth + 1) : ELOOP;
    }
    return otherFormatsRegistered() ? 0 : ENOEXEC;
}

} // namespace

int execError(const QByteArray &file)
{
    return execErrorAt(file, 0);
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
