#pragma once

#include "ports/sleepinhibitor.h"
#include "ports/wakealarm.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class WakeShares;

// One alarm's wake timer: the computer wakes for the earliest of all alarms' times.
class WakeTimerShare : public WakeAlarm
{
    Q_OBJECT

public:
    explicit WakeTimerShare(WakeShares &shares);
    ~WakeTimerShare() override;
    WakeTimerShare(const WakeTimerShare &) = delete;
    WakeTimerShare &operator=(const WakeTimerShare &) = delete;

    void arm(qint64 dueSecsSinceEpoch) override;
    void release() override;

    const std::optional<qint64> &due() const { return m_due; }
    void takeAnswer(Answer answer) { setAnswer(answer); }

private:
    WakeShares &m_shares;
    std::optional<qint64> m_due;
};

// One alarm's sleep hold: the computer is held awake while any alarm holds it.
class SleepHoldShare : public SleepInhibitor
{
public:
    SleepHoldShare(WakeShares &shares, const WakeTimerShare &timer);
    ~SleepHoldShare() override;
    SleepHoldShare(const SleepHoldShare &) = delete;
    SleepHoldShare &operator=(const SleepHoldShare &) = delete;

    void inhibit(const QString &reason) override;
    void release() override;

    const std::optional<QString> &reason() const { return m_reason; }
    // The alarm's own wake timer, whose time orders the reasons.
    const WakeTimerShare &timer() const { return m_timer; }

private:
    WakeShares &m_shares;
    const WakeTimerShare &m_timer;
    std::optional<QString> m_reason;
};

// The system's one wake timer and one sleep hold, shared by the alarms: the timer is set for
// the earliest time any alarm asks for, and let go when none asks; the hold is held while any
// alarm holds it, under the reason of the alarm that wakes first.
class WakeShares : public QObject
{
    Q_OBJECT

public:
    WakeShares(WakeAlarm &timer, SleepInhibitor &hold, QObject *parent = nullptr);
    ~WakeShares() override;
    WakeShares(const WakeShares &) = delete;
    WakeShares &operator=(const WakeShares &) = delete;

    // An alarm's parts; each must go before the shares.
    std::unique_ptr<WakeTimerShare> makeTimer();
    std::unique_ptr<SleepHoldShare> makeHold(const WakeTimerShare &timer);

    // What the system is asked for now.
    const std::optional<qint64> &due() const { return m_due; }
    const std::optional<QString> &reason() const { return m_reason; }

private:
    friend class WakeTimerShare;
    friend class SleepHoldShare;
    void followTimers();
    void followHolds();

    WakeAlarm &m_timer;
    SleepInhibitor &m_hold;
    QList<WakeTimerShare *> m_timers;
    QList<SleepHoldShare *> m_holds;
    std::optional<qint64> m_due;
    std::optional<QString> m_reason;
};
