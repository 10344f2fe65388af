#pragma once

#include <functional>

// A beat once a second from the event loop, which drives the alarm; two tickers beat
// independently.
class Ticker
{
public:
    virtual ~Ticker() = default;

    // Calls `tick` at every beat from now on, in place of what an earlier start gave.
    virtual void start(std::function<void()> tick) = 0;
    // No more calls.
    virtual void stop() = 0;
};
