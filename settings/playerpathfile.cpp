#include "playerpathfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool endsLine(char c)
{
    return c == '\r' || c == '\n' || c == '\x1a';
}

} // namespace

QByteArray firstLine(const QByteArray &content)
{
    const auto end = std::find_if(content.cbegin(), content.cend(), endsLine);
    return content.left(end - content.cbegin());
}

QByteArray playerPathFileContent(const QString &playerPath)
{
    return QFile::encodeName(playerPath) + "\r\n";
}

std::optional<QString> loadPlayerPath(const QString &fileName)
{
    // Plain open(2): unlike QFile it opens a folder, whose read then fails as a read error.
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    QByteArray content;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            throw FileError(std::strerror(error));
        }
        if (got == 0) {
            break;
        }
        content.append(buffer, got);
        // Only the first line counts, so stop reading once it has ended.
        if (std::any_of(buffer, buffer + got, endsLine)) {
            break;
        }
    }
    ::close(fd);
    return QFile::decodeName(firstLine(content));
}

void savePlayerPath(const QString &fileName, const QString &playerPath)
{
    replaceFileContent(fileName, playerPathFileContent(playerPath));
}

void replaceFileContent(const QString &fileName, const QByteArray &content)
{
    // QSaveFile words this case in its own terms; the user gets the system's text.
    if (QFileInfo(fileName).isDir()) {
        throw FileError(std::strerror(EISDIR));
    }
    QSaveFile file(fileName);
    // Unbuffered, so a short write (a full disk) shows here: commit() would not report a
    // failed final flush and would rename a cut-off file over the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw FileError(file.errorString().toStdString());
    }
    for (qint64 written = 0; written < content.size();) {
        const qint64 got = file.write(content.constData() + written, content.size() - written);
        if (got <= 0) {
            const QString error = file.errorString();
            file.cancelWriting();
            throw FileError(error.toStdString());
        }
        written += got;
    }
    if (!file.commit()) {
        throw FileError(file.errorString().toStdString());
    }
}
