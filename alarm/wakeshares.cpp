/*
 * Lets several users share one wake-up timer and one sleep hold. Each share registers itself in
 * WakeShares and reports its changes there; followTimers then arms the real timer for the earliest
 * due time, and followHolds picks the one reason to pass on. The timer's answers travel back to
 * all timer shares.
 */
#include "wakeshares.h"

WakeTimerShare::WakeTimerShare(WakeShares &shares) : m_shares(shares)
{
    m_shares.m_timers.append(this);
    // A share made after the timer has answered would otherwise know nothing until the next
    // change.
    setAnswer(m_shares.m_timer.answer());
}

WakeTimerShare::~WakeTimerShare()
{
    m_shares.m_timers.removeOne(this);
    m_shares.followTimers();
    m_shares.followHolds();
}

void WakeTimerShare::arm(qint64 dueSecsSinceEpoch)
{
    m_due = dueSecsSinceEpoch;
    m_shares.followTimers();
    // The holds are ranked by their timers' due times, so a changed time can change the reason.
    m_shares.followHolds();
}

void WakeTimerShare::release()
{
    m_due.reset();
    m_shares.followTimers();
    m_shares.followHolds();
}

SleepHoldShare::SleepHoldShare(WakeShares &shares, const WakeTimerShare &timer)
    : m_shares(shares), m_timer(timer)
{
    m_shares.m_holds.append(this);
}

SleepHoldShare::~SleepHoldShare()
{
    m_shares.m_holds.removeOne(this);
    m_shares.followHolds();
}

void SleepHoldShare::inhibit(const QString &reason)
{
    m_reason = reason;
    m_shares.followHolds();
}

void SleepHoldShare::release()
{
    m_reason.reset();
    m_shares.followHolds();
}

WakeShares::WakeShares(WakeAlarm &timer, SleepInhibitor &hold, QObject *parent)
    : QObject(parent), m_timer(timer), m_hold(hold)
{
    connect(&m_timer, &WakeAlarm::answerChanged, this, [this](WakeAlarm::Answer answer) {
        for (WakeTimerShare *share : std::as_const(m_timers)) {
            share->takeAnswer(answer);
        }
    });
}

WakeShares::~WakeShares() = default;

std::unique_ptr<WakeTimerShare> WakeShares::makeTimer()
{
    return std::make_unique<WakeTimerShare>(*this);
}

std::unique_ptr<SleepHoldShare> WakeShares::makeHold(const WakeTimerShare &timer)
{
    return std::make_unique<SleepHoldShare>(*this, timer);
}

void WakeShares::followTimers()
{
    std::optional<qint64> earliest;
    for (const WakeTimerShare *share : std::as_const(m_timers)) {
        if (share->due() && (!earliest || *share->due() < *earliest)) {
            earliest = share->due();
        }
    }
    // Shares due at 500 and 300 arm the timer for 300; adding one due at 400 changes nothing here,
    // and releasing the 300 arms it for 400.
    if (earliest == m_due) {
        return;
    }
    m_due = earliest;
    if (m_due) {
        m_timer.arm(*m_due);
    } else {
        m_timer.release();
    }
}

void WakeShares::followHolds()
{
    const SleepHoldShare *first = nullptr;
    for (const SleepHoldShare *share : std::as_const(m_holds)) {
        if (!share->reason()) {
            continue;
        }
        const std::optional<qint64> &due = share->timer().due();
        // The hold with the earliest due time wins. One without a due time loses to any that has
        // one, and on a tie the one registered first stays.
        if (!first || (due && (!first->timer().due() || *due < *first->timer().due()))) {
            first = share;
        }
    }
    const std::optional<QString> reason = first ? first->reason() : std::nullopt;
    if (reason == m_reason) {
        return;
    }
    m_reason = reason;
    if (m_reason) {
        m_hold.inhibit(*m_reason);
    } else {
        m_hold.release();
    }
}
