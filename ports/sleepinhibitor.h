#pragma once

#include <QString>

// Keeps the computer from suspending itself while it sits idle, so that an armed alarm can
// ring. It never stands in the way of a suspend the user asks for and never keeps the screen
// on. Both calls return at once; the desktop's answer, or its silence, arrives later.
class SleepInhibitor
{
public:
    virtual ~SleepInhibitor() = default;

    // Holds the computer awake under this user-visible reason, in place of any earlier hold.
    virtual void inhibit(const QString &reason) = 0;

    // Lets the computer suspend itself again; nothing happens when nothing is held.
    virtual void release() = 0;
};
