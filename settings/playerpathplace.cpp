#include "playerpathplace.h"

#include "playerpathfile.h"

#include "platform/programfolder.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

PlayerPathFiles playerPathFiles(const QString &programFolder, bool programFolderWritable,
                                const QString &userFolder, bool userFileExists)
{
    const QString besideProgram = programFolder + playerPathFileName;
    if (programFolderWritable) {
        return {besideProgram, besideProgram, false};
    }
    const QString users = userFolder + playerPathFileName;
    return {userFileExists ? users : besideProgram, users, true};
}

PlayerPathFiles playerPathFiles(const QString &programFolder, const ProgramFolder &folder)
{
    if (folder.writable()) {
        return playerPathFiles(programFolder, true, QString(), false);
    }
    const QString userFolder = folder.userFolder();
    return playerPathFiles(programFolder, false, userFolder,
                           QFileInfo::exists(userFolder + playerPathFileName));
}

void makeFolderOf(const QString &fileName)
{
    const QString folder = QFileInfo(fileName).path();
    const QStringList parts = folder.split(QLatin1Char('/'));
    QString path;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            path += QLatin1Char('/');
        }
        path += parts.at(i);
        if (parts.at(i).isEmpty()) {
            continue;
        }
        // Private, as the base directory rules ask of a settings folder they create.
        if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST) {
            throw FileError(std::strerror(errno));
        }
    }
    // mkdir answers EEXIST for a file in the folder's place too.
    if (!QFileInfo(folder).isDir()) {
        throw FileError(std::strerror(ENOTDIR));
    }
}
