#pragma once

#include "launcher.h"

// Runs the program directly, without a shell, detached and with its standard streams on
// /dev/null: a player that kept Korvel's terminal would die with it. A name without a slash
// is looked for in the folders of PATH, as the shell would.
class ProcessLauncher : public Launcher
{
public:
    std::optional<QString> cannotStart(const QString &program) const override;
    std::optional<QString> launch(const QString &program, const QString &argument) override;
};
