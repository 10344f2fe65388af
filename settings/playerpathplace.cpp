#include "playerpathplace.h"

#include "playerpathfile.h"

#include "ports/programfolder.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

PlayerPathFiles playerPathFiles(const QString &programFolder, bool programFolderWritable,
                                const QString &userFolder, bool userFileExists,
                                const QString &administratorsFile)
{
    const QString besideProgram = programFolder + playerPathFileName;
    if (programFolderWritable) {
        return {besideProgram, besideProgram, false};
    }
    const QString users = userFolder + playerPathFileName;
    if (userFileExists) {
        return {users, users, true};
    }
    return {administratorsFile.isEmpty() ? besideProgram : administratorsFile, users, true};
}

PlayerPathFiles playerPathFiles(const QString &programFolder, const ProgramFolder &folder)
{
    if (folder.writable()) {
        return playerPathFiles(programFolder, true, QString(), false, QString());
    }
    QString administrators;
    for (const QString &shared : folder.sharedFolders()) {
        if (QFileInfo::exists(shared + playerPathFileName)) {
            administrators = shared + playerPathFileName;
            break;
        }
    }
    const QString userFolder = folder.userFolder();
    return playerPathFiles(programFolder, false, userFolder,
                           QFileInfo::exists(userFolder + playerPathFileName), administrators);
}
