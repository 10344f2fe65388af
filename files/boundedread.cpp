#include "boundedread.h"

#include "descriptor.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

BoundedRead failed(BoundedRead::Outcome outcome, int error = 0)
{
    return BoundedRead{outcome, {}, error};
}

} // namespace

BoundedRead readBounded(const QString &fileName, qint64 bound, FileKinds kinds,
                        QByteArrayView lineEnds)
{
    using Outcome = BoundedRead::Outcome;
    const Descriptor file(::open(QFile::encodeName(fileName).constData(),
                                 O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!file.isOpen()) {
        const int error = errno;
        return failed(error == ENOENT ? Outcome::Absent : Outcome::OpenFailed, error);
    }
    // Asked of what was opened, so nothing can be swapped in between.
    struct stat info
    {
    };
    if (::fstat(file.fd(), &info) != 0) {
        return failed(Outcome::ReadFailed, errno);
    }
    if (S_ISDIR(info.st_mode)) {
        return failed(Outcome::Folder);
    }
    if (kinds == FileKinds::RegularOnly && !S_ISREG(info.st_mode)) {
        return failed(Outcome::NotRegular);
    }
    const auto endsLine = [lineEnds](char c) { return lineEnds.contains(c); };
    QByteArray content;
    char buffer[16384];
    // One byte past the bound tells content at the bound from a longer one.
    while (content.size() <= bound) {
        const qint64 wanted = std::min<qint64>(sizeof buffer, bound + 1 - content.size());
        const ssize_t got = ::read(file.fd(), buffer, size_t(wanted));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return failed(Outcome::ReadFailed, errno);
        }
        if (got == 0) {
            break;
        }
        const char *end = std::find_if(buffer, buffer + got, endsLine);
        content.append(buffer, end - buffer);
        if (end != buffer + got) {
            break;
        }
    }
    if (content.size() > bound) {
        return failed(Outcome::TooLong);
    }
    return BoundedRead{Outcome::Read, content, 0};
}
