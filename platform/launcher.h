#pragma once

#include <QString>

// Starts a program with one argument and returns at once, never waiting for it.
class Launcher
{
public:
    virtual ~Launcher() = default;
    virtual void launch(const QString &program, const QString &argument) = 0;
};
