#pragma once

#include "ports/ticker.h"

#include <QTimer>

// A precise one-second timer of the event loop.
class SecondTicker : public Ticker
{
public:
    SecondTicker();

    void start(std::function<void()> tick) override;
    void stop() override;

    const QTimer &timer() const { return m_timer; }

private:
    QTimer m_timer;
    std::function<void()> m_tick;
};
