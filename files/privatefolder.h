#pragma once

#include <QString>

#include <optional>

// Why `path` is no folder that only this user may enter, or nothing when it is one: a folder
// itself (not a link to one), owned by this user, that nobody else may enter or write. A name
// in a shared place (the temporary folder) is safe only inside such a folder.
std::optional<QString> notPrivateFolder(const QString &path);

// The same, after making the folder (0700) where nothing stands yet.
std::optional<QString> makePrivateFolder(const QString &path);
