#pragma once

#include <QString>

// Shown when the song dialog was cancelled before any song was chosen. Its blanks make the
// title come out as the words and one blank.
inline const QString noSongFileName = QStringLiteral("\\No song was choosen     ");

// The song dialog's entries: the classic two as they were, then the endings players take on
// Linux. Both cases of each ending, since the GTK and portal dialogs match patterns case by case.
inline const QString songFilter = QStringLiteral(
    "Audio Files|*.mp3;*.MP3;*.mp2;*.MP2;*.cda;*.CDA|Mpeg Layer3 (*.mp3)|*.mp3;*.MP3|"
    "Other audio files|*.ogg;*.OGG;*.opus;*.OPUS;*.flac;*.FLAC;*.m4a;*.M4A;*.wav;*.WAV|"
    "All files (*)|*");

// The file name without its folder and its extension ("Sunrise.flac" is "Sunrise"); a name
// without one loses its last four characters.
QString songTitle(const QString &fileName);
