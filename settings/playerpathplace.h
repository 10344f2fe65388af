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
// ~/.local install do. A shared one (an installed /usr/lib/korvel) is only read, for a setting
// an administrator left there for everyone who has none of their own.
PlayerPathFiles playerPathFiles(const QString &programFolder, bool programFolderWritable,
                                const QString &userFolder, bool userFileExists);

// The same, with the facts taken from the folder and the file system.
PlayerPathFiles playerPathFiles(const QString &programFolder, const ProgramFolder &folder);
