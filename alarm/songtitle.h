#pragma once

#include <QString>

// Shown when the song dialog was cancelled before any song was chosen. Its blanks make the
// title come out as the words and one blank.
inline const QString noSongFileName = QStringLiteral("\\No song was choosen     ");

// The file name without its folder and its last four characters, taken to be a dot and
// a three-letter extension.
QString songTitle(const QString &fileName);
