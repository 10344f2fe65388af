#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

// A file error that reaches the user as the system's own text.
class FileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Replaces the file whole or not at all; throws FileError and leaves the old file as it was.
void replaceFileContent(const QString &fileName, const QByteArray &content);

// Makes the folder of fileName and any missing parents, each private (0700); throws FileError
// when one cannot be made or something that is not a folder stands in the way.
void makeFolderOf(const QString &fileName);
