#pragma once

#include "filedialogs.h"

#include <QStringList>

class QFileDialog;

// "Audio Files|*.mp3;*.mp2" becomes Qt's "Audio Files (*.mp3 *.mp2)"; a description that
// already ends with patterns in parentheses shows the entry's patterns there instead. An entry
// of executable files takes every name.
QStringList qtNameFilters(const QString &filter);

// Sets a file-open dialog up as chooseFile shows it: its entries, the first one selected, and
// where it opens. Qt's own dialog then lists only runnable files for an entry of executables.
void setUpFileDialog(QFileDialog &dialog, const QString &filter, const QString &fileName,
                     const QString &folder);

class QtFileDialogs : public FileDialogs
{
public:
    QString chooseFile(const QString &filter, const QString &fileName,
                       const QString &folder) override;
};
