#pragma once

#include "countdown.h"
#include "ports/wakeability.h"
#include "ports/wakealarm.h"

#include <QDateTime>
#include <QString>

#include <optional>

// How long before the wake-up minute a suspended computer is woken, so that it has resumed and
// Korvel has ticked by the time the minute begins.
constexpr qint64 wakeTimerLeadSecs = 30;

// When the wake timer of an alarm armed at `now` is due, in whole seconds since the epoch: a
// little before the next moment the clock, in now's time zone, shows the wake-up minute (as
// wakeMinute() gives it with its `dial`), never before `now`. Where daylight saving skips that
// minute, the moment the clock jumps over it counts, since the alarm fires then. None while the
// clock shows the wake-up minute: the alarm fires at the next tick.
std::optional<qint64> wakeTimerDue(const QDateTime &now, int wakeMinute, Dial dial);

// When the wake timer for a ring at `ringAt` is due, armed at `now`, as wakeTimerDue gives it.
qint64 wakeTimerDueFor(const QDateTime &ringAt, const QDateTime &now);

// What the armed indicator's tooltip says about waking from sleep, for the wake timer's answer.
QString wakeNotice(WakeAlarm::Answer answer);

// What the armed indicator's tooltip says about waking from sleep: the computer's real-time
// clock first, since without one no timer wakes it, then the wake timer's answer, and before
// any answer, whether the helper may set a timer at all.
QString wakeNotice(WakeClock clock, std::optional<bool> helperMayWake, WakeAlarm::Answer answer);

// The About box's words on waking from sleep, for the helper korvel-wake in this program
// folder: whether the clock can wake the computer, and the command that gives the helper its
// capability, only where the helper lacks it.
QString wakeAboutText(const QString &programFolder, WakeClock clock,
                      std::optional<bool> helperMayWake);
