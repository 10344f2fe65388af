#pragma once

#include <QString>
#include <QStringList>

// The folder of the running program, ending with "/", and where the user's own settings go
// when that folder is shared.
class ProgramFolder
{
public:
    virtual ~ProgramFolder() = default;
    virtual QString path() const = 0;
    // False for a folder the user may not write, such as an installed /usr/lib/korvel.
    virtual bool writable() const = 0;
    // Korvel's folder among the user's settings, ending with "/"; it may not exist yet.
    virtual QString userFolder() const = 0;
    // Korvel's folders among the settings an administrator keeps for every user, each ending
    // with "/", the one that counts most first.
    virtual QStringList sharedFolders() const = 0;
};
