#include "playerpathplace.h"

#include "playerpathfile.h"

#include "platform/process/programfolder.h"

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

