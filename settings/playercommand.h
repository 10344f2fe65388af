#pragma once

#include <QList>
#include <QString>

#include <optional>

// A player as the box takes it: a full path as it stands, or a command that PATH finds, as a
// terminal would find it. Nothing when the command is in no folder of PATH.
std::optional<QString> playerCommandPath(const QString &command);

struct OfferedPlayer
{
    QString name;     // as the user knows it
    QString fileName; // where PATH finds it
};

// The common players PATH holds, and the desktop's own choice through xdg-open.
QList<OfferedPlayer> installedPlayers();
