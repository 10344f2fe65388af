#include "playerpathfile.h"

#include "files/boundedread.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {

constexpr QByteArrayView lineEnds("\r\n\x1a");

} // namespace

QByteArray playerPathFileContent(const QString &playerPath)
{
    return QFile::encodeName(playerPath) + "\r\n";
}

std::optional<QString> loadPlayerPath(const QString &fileName)
{
    using Outcome = BoundedRead::Outcome;
    // Any file that opens is read, a named pipe or a device too: only a folder is a read error.
    const BoundedRead read =
        readBounded(fileName, maxPlayerPathBytes, FileKinds::AnyButFolder, lineEnds);
    switch (read.outcome) {
    case Outcome::Read:
        return QFile::decodeName(read.content);
    case Outcome::Folder:
        throw FileError(std::strerror(EISDIR));
    case Outcome::ReadFailed:
        throw FileError(std::strerror(read.error));
    case Outcome::Absent:
    case Outcome::OpenFailed:
    case Outcome::NotRegular:
    case Outcome::TooLong:
        break;
    }
    return std::nullopt;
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
