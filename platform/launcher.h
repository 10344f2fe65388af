#pragma once

#include <QString>

#include <optional>

// Starts a program with one argument and returns at once, never waiting for it.
class Launcher
{
public:
    virtual ~Launcher() = default;

    // Why a launch of the program would fail, in the system's words; nothing when it can start.
    virtual std::optional<QString> cannotStart(const QString &program) const = 0;

    // Nothing when the program was started, otherwise why not.
    virtual std::optional<QString> launch(const QString &program, const QString &argument) = 0;
};
