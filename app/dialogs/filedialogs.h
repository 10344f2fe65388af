#pragma once

#include <QString>

// The patterns of an entry that lists the files the user may run, whatever their names. A
// dialog that cannot tell them apart lists every file for such an entry.
inline const QString executableFiles = QStringLiteral("<executable>");

// The folder the desktop names for the user's music (as `xdg-user-dir MUSIC`), or the home
// folder where it names none or it is missing.
inline const QString musicFolder = QStringLiteral("<music>");

// Asks the user for a file to open. Filters are written "Description|patterns|..." with
// patterns separated by ";"; the first entry is selected. The dialog opens at fileName, or in
// folder when there is no file name. Returns the chosen name, or an empty text when the user
// cancels.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;
    virtual QString chooseFile(const QString &filter, const QString &fileName,
                               const QString &folder) = 0;
};

// A file-open dialog that keeps its file name from one use to the next; a cancel leaves
// the name as it was. Until it has a file name it opens in its initial folder.
class OpenDialog
{
public:
    OpenDialog(FileDialogs &dialogs, QString filter);

    void execute();

    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    void setInitialDir(const QString &folder) { m_initialDir = folder; }

private:
    FileDialogs &m_dialogs;
    QString m_filter;
    QString m_fileName;
    QString m_initialDir;
};
