#pragma once

#include "repeat.h"

#include <QDateTime>

// When an armed alarm rings, from its arming through each of its rings: the next ring on a
// chosen day, a ring that comes late, one that is missed, and a clock that is set back.
class RingSchedule
{
public:
    void setDays(const RepeatDays &days) { m_days = days; }
    const RepeatDays &days() const { return m_days; }
    bool repeats() const { return !m_days.empty(); }

    // Arms at `now`. A kept ring from before a restart counts when it is still to come or not yet
    // an hour gone, so that a late start rings or tells the miss.
    void arm(const QDateTime &now, const WakeMinute &wake, const QDateTime &keptRing = {});

    // No ring: a wake-up time the clock never shows.
    void clear() { m_ring = QDateTime(); }

    // The ring it waits for.
    const QDateTime &ring() const { return m_ring; }

    enum class Step { Wait, Ring, Missed };
    // What the tick at `now` does. A ring more than an hour late is missed, unless the wake-up
    // minute showed again within the hour. A clock set back looks for the wake-up minute again
    // from there, never before the end of the last ring.
    Step tick(const QDateTime &now);

    // After a ring or a miss: the ring on the next chosen day.
    void advance(const QDateTime &now);

    // The clock was set or its time zone changed: a ring still to come is looked for again on
    // the clock as it is now, never before the end of the last ring.
    void clockChanged(const QDateTime &now);

    // The first ring whose minute begins after `now`'s.
    QDateTime after(const QDateTime &now) const;

private:
    void lookAgain(const QDateTime &now);

    RepeatDays m_days;
    WakeMinute m_wake;
    QDateTime m_ring;
    QDateTime m_lastTick;
    QDateTime m_lastRingEnd;
};
