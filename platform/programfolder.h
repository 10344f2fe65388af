#pragma once

#include <QString>

// The folder of the running program, ending with "/".
class ProgramFolder
{
public:
    virtual ~ProgramFolder() = default;
    virtual QString path() const = 0;
};

// The folder of the executable as the system reports it, whatever way Korvel was started.
class ExecutableFolder : public ProgramFolder
{
public:
    QString path() const override;
};
