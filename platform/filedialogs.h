#pragma once

#include <QString>

// Asks the user for a file to open. Filters are written "Description|patterns|..." with
// patterns separated by ";"; the first entry is selected. Returns the chosen name, or an
// empty text when the user cancels.
class FileDialogs
{
public:
    virtual ~FileDialogs() = default;
    virtual QString chooseFile(const QString &filter, const QString &fileName) = 0;
};

// A file-open dialog that keeps its file name from one use to the next; a cancel leaves
// the name as it was.
class OpenDialog
{
public:
    OpenDialog(FileDialogs &dialogs, QString filter);

    void execute();

    QString fileName() const { return m_fileName; }
    void setFileName(const QString &fileName) { m_fileName = fileName; }

private:
    FileDialogs &m_dialogs;
    QString m_filter;
    QString m_fileName;
};
