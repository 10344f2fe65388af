#pragma once

#include "files/atomicfile.h"

#include <QByteArray>
#include <QString>

#include <optional>

inline const QString playerPathFileName = QStringLiteral("PlayerPath.cfg");

// The whole file: the path, a carriage return and a line feed, nothing else.
QByteArray playerPathFileContent(const QString &playerPath);

// Longer than any path the system can open (PATH_MAX), so a longer first line is no path.
constexpr qsizetype maxPlayerPathBytes = 4096;

// The path is the first line: every byte before the first carriage return, line feed,
// character 26 or the end. A line feed alone ends it too, as editors on this system and echo
// write it. Nothing when the file cannot be opened or its first line is longer than
// maxPlayerPathBytes; throws FileError when it opens but cannot be read.
std::optional<QString> loadPlayerPath(const QString &fileName);

// The player path file as start-up found it. Both windows show it, and it is read only once, so
// a read error reaches the user once.
class StartupPlayerPath
{
public:
    // Reads the file at the first call (and throws as loadPlayerPath does); later calls give
    // what that read found, nothing after a read error.
    std::optional<QString> load(const QString &fileName);
    bool readFailed() const { return m_failed; }
    // What the read found, nothing before it.
    const std::optional<QString> &found() const { return m_path; }

private:
    bool m_read = false;
    bool m_failed = false;
    std::optional<QString> m_path;
};

// The player program as the user set it, and where its file is kept; the alarm reads it, the
// player path dialog sets it.
struct PlayerSetting
{
    QString PlayerPath;
    QString ProgramFolder;
    StartupPlayerPath StoredPlayerPath;
};

// Replaces the file whole or not at all; throws FileError and leaves the old file as it was.
void savePlayerPath(const QString &fileName, const QString &playerPath);
