#include "ringschedule.h"

void RingSchedule::arm(const QDateTime &now, const WakeMinute &wake, const QDateTime &keptRing)
{
    m_wake = wake;
    m_lastTick = now;
    m_lastRingEnd = QDateTime();
    m_ring = nextRing(now, wake, m_days);
    if (keptRing.isValid() && keptRing < m_ring && keptRing.secsTo(now) >= 0) {
        m_ring = shownBy(now, keptRing.toSecsSinceEpoch());
    }
}

RingSchedule::Step RingSchedule::tick(const QDateTime &now)
{
    if (!m_ring.isValid()) {
        return Step::Wait;
    }
    if (now < m_lastTick) {
        lookAgain(now);
    }
    m_lastTick = now;
    switch (ringDue(m_ring, now)) {
    case RingDue::NotYet:
        return Step::Wait;
    case RingDue::Ring:
        return Step::Ring;
    case RingDue::Missed:
        break;
    }
    // A later showing within the hour still rings: a 12-hour dial's other half, or this
    // morning's ring after days asleep.
    const QDateTime recent = nextRing(now.addSecs(60 - latestRingSecs), m_wake, m_days);
    if (recent.isValid() && ringDue(recent, now) == RingDue::Ring) {
        m_ring = recent;
        return Step::Ring;
    }
    return Step::Missed;
}

void RingSchedule::lookAgain(const QDateTime &now)
{
    const QDateTime from = m_lastRingEnd.isValid() && m_lastRingEnd > now ? m_lastRingEnd : now;
    m_ring = nextRing(from, m_wake, m_days);
}

void RingSchedule::clockChanged(const QDateTime &now)
{
    if (m_ring.isValid() && m_ring > now) {
        lookAgain(now);
    }
}

QDateTime RingSchedule::after(const QDateTime &now) const
{
    return nextRing(now.addSecs(60), m_wake, m_days);
}

void RingSchedule::advance(const QDateTime &now)
{
    m_lastRingEnd = m_ring.addSecs(60);
    m_ring = nextRing(m_lastRingEnd > now ? m_lastRingEnd : now, m_wake, m_days);
}
