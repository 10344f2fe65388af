#pragma once

#include <QString>

// Lends Qt's Wayland plug-in a token a desktop service gave for bringing a window to the
// front, for the activateWindow() made while this lives: the plug-in reads it from the
// environment. Taken back at the end, used or not, so the programs Korvel starts later never
// inherit it. Elsewhere, and without a token, nothing.
class OfferedActivationToken
{
public:
    OfferedActivationToken(const QString &platformName, const QString &token);
    ~OfferedActivationToken();

    OfferedActivationToken(const OfferedActivationToken &) = delete;
    OfferedActivationToken &operator=(const OfferedActivationToken &) = delete;

private:
    bool m_offered = false;
};
