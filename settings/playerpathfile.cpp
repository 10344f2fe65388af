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
    // Not blocking, so a named pipe with no writer does not hold up the start.
    const int fd =
        ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    QByteArray content;
    char buffer[4096];
    // One byte past the bound tells a path at the bound from a longer line.
    while (content.size() <= maxPlayerPathBytes) {
        const qsizetype wanted =
            std::min<qsizetype>(sizeof buffer, maxPlayerPathBytes + 1 - content.size());
        const ssize_t got = ::read(fd, buffer, size_t(wanted));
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
        if (std::any_of(buffer, buffer + got, endsLine)) {
            break;
        }
    }
    ::close(fd);
    const QByteArray line = firstLine(content);
    if (line.size() > maxPlayerPathBytes) {
        return std::nullopt;
    }
    return QFile::decodeName(line);
}

std::optional<QString> StartupPlayerPath::load(const QString &fileName)
{
    if (!m_read) {
        m_read = true;
        m_failed = true;
        m_path = loadPlayerPath(fileName);
        m_failed = false;
    }
    return m_path;
}

void savePlayerPath(const QString &fileName, const QString &playerPath)
{
    replaceFileContent(fileName, playerPathFileContent(playerPath));
}
