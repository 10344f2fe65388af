#pragma once

#include <functional>

// Gives the user's volumes back on every end of the process that is not a crash, whoever ends
// it: the return from main, exit() called by Korvel or inside a library, and _exit() called
// inside a library, as Qt's Wayland plug-in does when the compositor goes away. `giveBack` runs
// at most once, on the thread that ends the process, while the rest of the program may still
// run; it must be bounded and wait for nothing but the sound server. A child that a fork left
// in the process's place never runs it. Create it once the sound connection is up; only one
// may exist at a time, and the end of the process after it is gone runs nothing.
class ExitRestore
{
public:
    explicit ExitRestore(std::function<void()> giveBack);
    ~ExitRestore();
    ExitRestore(const ExitRestore &) = delete;
    ExitRestore &operator=(const ExitRestore &) = delete;
};
