#pragma once

// An alarm sound of Korvel's own, for when the user's player cannot be heard. It plays through
// the sound server to its default output until stopped, or until a time limit of its own.
// Both calls return at once; without a sound server nothing is heard and nothing fails.
class AlarmTone
{
public:
    virtual ~AlarmTone() = default;

    // Starts the tone, or keeps it going if it is already playing.
    virtual void start() = 0;

    // Ends the tone; nothing happens when none is playing.
    virtual void stop() = 0;
};
