#pragma once

#include "ports/launcher.h"

#include <QString>

struct ClockFace;

#include <optional>

// Why the song file cannot be read, in the system's words; nothing when it can.
std::optional<QString> cannotRead(const QString &fileName);

// The warnings that refuse to arm an alarm that could not ring.
QString playerWarning(const QString &playerPath, const QString &reason);
QString songWarning(const QString &songPath, const QString &reason);
// A wake-up time the clock never shows, with an example of what to type in the clock's own form.
QString clockWarning(const QString &wakeTime, const ClockFace &face);

// The standard error box's text for a player that did not start.
QString launchError(const QString &playerPath, const QString &reason);

// The standard error box's texts for a song that cannot be read when it is to play, and for
// a player that ended before it can have played it.
QString songError(const QString &songPath, const QString &reason);
QString endedError(const ProgramEnd &end);

// A player that ends this soon, and not of its own accord or with a failing status, cannot
// have played the song.
constexpr qint64 endedAtOnceMs = 5000;
bool endedAtOnce(const ProgramEnd &end);
