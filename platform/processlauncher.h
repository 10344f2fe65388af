#pragma once

#include "launcher.h"

// Runs the program directly, without a shell, detached and with its standard streams on
// /dev/null: a player that kept Korvel's terminal would die with it.
class ProcessLauncher : public Launcher
{
public:
    void launch(const QString &program, const QString &argument) override;
};
