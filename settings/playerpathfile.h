#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>

inline const QString playerPathFileName = QStringLiteral("PlayerPath.cfg");

// A file error that reaches the user as the system's own text.
class FileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The first line: every byte before the first carriage return, line feed, character 26 or
// the end. A line feed alone ends it too, as editors on this system and echo write it.
QByteArray firstLine(const QByteArray &content);

// The whole file: the path, a carriage return and a line feed, nothing else.
QByteArray playerPathFileContent(const QString &playerPath);

// Nothing when the file cannot be opened; throws FileError when it opens but cannot be read.
std::optional<QString> loadPlayerPath(const QString &fileName);

// Replaces the file whole or not at all; throws FileError and leaves the old file as it was.
void savePlayerPath(const QString &fileName, const QString &playerPath);

// As savePlayerPath, for any content.
void replaceFileContent(const QString &fileName, const QByteArray &content);
