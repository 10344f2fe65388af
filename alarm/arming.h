#pragma once

#include <QString>

#include <optional>

// Why the song file cannot be read, in the system's words; nothing when it can.
std::optional<QString> cannotRead(const QString &fileName);

// The warnings that refuse to arm an alarm that could not ring.
QString playerWarning(const QString &playerPath, const QString &reason);
QString songWarning(const QString &songPath, const QString &reason);
QString clockWarning(const QString &wakeTime);

// The standard error box's text for a player that did not start.
QString launchError(const QString &playerPath, const QString &reason);
