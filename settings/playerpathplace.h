#pragma once

#include <QString>

class ProgramFolder;

// Which player path file Korvel reads at start and which it writes on OK.
struct PlayerPathFiles
{
    QString load;
    QString save;
    // The user's own folder is made on saving; a missing program folder stays an error.
    bool makeSaveFolder = false;
};

// A program folder the user can write keeps the file beside the program, as a build folder and a
// ~/.local install do. Where it is shared (an installed /usr/lib/korvel), a user who has no file
// of their own reads the administrator's for everyone: `administratorsFile` in /etc/xdg/korvel
// when there is one (empty otherwise), else the one beside the program, where it was kept
// before.
PlayerPathFiles playerPathFiles(const QString &programFolder, bool programFolderWritable,
                                const QString &userFolder, bool userFileExists,
                                const QString &administratorsFile);

// The same, with the facts taken from the folder and the file system.
PlayerPathFiles playerPathFiles(const QString &programFolder, const ProgramFolder &folder);
