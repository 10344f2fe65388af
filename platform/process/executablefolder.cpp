#include "executablefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

QString ExecutableFolder::path() const
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

bool ExecutableFolder::writable() const
{
    return folderWritable(QFile::encodeName(path()).constData());
}

bool folderWritable(const char *folder)
{
    return countsAsWritable(::faccessat(AT_FDCWD, folder, W_OK, AT_EACCESS) == 0 ? 0 : errno);
}

bool countsAsWritable(int accessError)
{
    return accessError != EACCES && accessError != EROFS && accessError != EPERM;
}

QString ExecutableFolder::userFolder() const
{
    return userSettingsFolder(qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath());
}

QStringList ExecutableFolder::sharedFolders() const
{
    return sharedSettingsFolders(qEnvironmentVariable("XDG_CONFIG_DIRS"));
}

QString userSettingsFolder(const QString &xdgConfigHome, const QString &home)
{
    // The base directory rules ignore a relative value as invalid.
    QString base = QDir::isAbsolutePath(xdgConfigHome)
                       ? xdgConfigHome
                       : QDir(home).filePath(QStringLiteral(".config"));
    if (!base.endsWith(QLatin1Char('/'))) {
        base += QLatin1Char('/');
    }
    return base + QStringLiteral("korvel/");
}

QStringList sharedSettingsFolders(const QString &xdgConfigDirs)
{
    QStringList folders;
    for (QString base : xdgConfigDirs.split(QLatin1Char(':'))) {
        // As with the user's own folder, a relative entry is invalid.
        if (!QDir::isAbsolutePath(base)) {
            continue;
        }
        if (!base.endsWith(QLatin1Char('/'))) {
            base += QLatin1Char('/');
        }
        folders << base + QStringLiteral("korvel/");
    }
    if (folders.isEmpty()) {
        folders << QStringLiteral("/etc/xdg/korvel/");
    }
    return folders;
}
