#pragma once

#include <QString>

// Shown when the song dialog was cancelled before any song was chosen. Its blanks make the
// title come out as the words and one blank.
inline const QString noSongFileName = QStringLiteral("\\No song was choosen     ");

// The song dialog's entries: the classic two as they were, then the endings players take on
// Linux. Both cases of each ending, since the GTK and portal dialogs match patterns case by case.
// In the language of the installed catalogue.
QString songFilter();

// The file name without its folder and its extension ("Sunrise.flac" is "Sunrise"); a name
// without one loses its last four characters.
QString songTitle(const QString &fileName);
