/*
 * Tests a folder's kind, owner and mode in turn; the first test that fails gives the reason, and
 * no reason means success.
 */
#include "privatefolder.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

std::optional<QString> notPrivateFolder(const QString &path)
{
    struct stat status;
    // lstat looks at a link itself, so a link to a folder fails the next test.
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    if (!S_ISDIR(status.st_mode)) {
        return QStringLiteral("not a folder of its own");
    }
    if (status.st_uid != ::geteuid()) {
        return QStringLiteral("it belongs to another user");
    }
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        return QStringLiteral("other users may enter it");
    }
    return std::nullopt;
}

std::optional<QString> makePrivateFolder(const QString &path)
{
    // EEXIST is no failure yet: what already stands there must pass the same checks.
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    return notPrivateFolder(path);
}
