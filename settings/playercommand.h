#pragma once

#include <QList>
#include <QString>

#include <optional>

// A player as the box takes it, found as a terminal finds a command but with no shell: a name
// with a slash is a path, taken as it stands (made absolute against the working folder, as the
// file keeps it for later starts from anywhere); any other name is looked for in the absolute
// folders of `path` (a PATH value, folders split by colons), first one first, as a file that
// may run. Nothing when no folder holds it.
std::optional<QString> playerCommandPath(const QString &command, const QString &path);

struct OfferedPlayer
{
    QString name;     // as the user knows it
    QString fileName; // where PATH finds it
};

// The common players `path` holds, and the desktop's own choice through xdg-open.
QList<OfferedPlayer> installedPlayers(const QString &path);
