#pragma once

#include "ports/programfolder.h"

// The folder of the executable as the system reports it, whatever way Korvel was started.
class ExecutableFolder : public ProgramFolder
{
public:
    QString path() const override;
    bool writable() const override;
    QString userFolder() const override;
    QStringList sharedFolders() const override;
};

// Whether Korvel may keep its files in the folder. Only a refusal counts: no permission, a
// read-only file system, an immutable folder. A folder that is gone keeps the file beside the
// program, whose save then reports the error as ever. Plain system calls, so a child process
// may ask it.
bool folderWritable(const char *folder);

// The same rule for what access(2) answered: 0, or its error.
bool countsAsWritable(int accessError);

// $XDG_CONFIG_HOME/korvel/, or ~/.config/korvel/ when that is unset, empty or relative.
QString userSettingsFolder(const QString &xdgConfigHome, const QString &home);

// korvel/ in each folder of $XDG_CONFIG_DIRS, or /etc/xdg/korvel/ when that names none.
QStringList sharedSettingsFolders(const QString &xdgConfigDirs);
