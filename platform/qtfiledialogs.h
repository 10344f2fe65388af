#pragma once

#include "filedialogs.h"

#include <QStringList>

// "Audio Files|*.mp3;*.mp2" becomes Qt's "Audio Files (*.mp3 *.mp2)"; a description that
// already ends with its patterns in parentheses is kept as it stands.
QStringList qtNameFilters(const QString &filter);

class QtFileDialogs : public FileDialogs
{
public:
    QString chooseFile(const QString &filter, const QString &fileName) override;
};
