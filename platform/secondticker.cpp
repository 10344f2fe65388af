#include "secondticker.h"

#include <utility>

SecondTicker::SecondTicker()
{
    // A coarse timer drifts up to 5 %, so the clock could skip or repeat a second.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(1000);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
        if (m_tick) {
            m_tick();
        }
    });
}

void SecondTicker::start(std::function<void()> tick)
{
    m_tick = std::move(tick);
    m_timer.start();
}

void SecondTicker::stop()
{
    m_timer.stop();
    m_tick = {};
}
