#include "waketimer.h"

#include "repeat.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>

namespace {

struct WakeTexts
{
    Q_DECLARE_TR_FUNCTIONS(WakeTexts)
};

} // namespace

std::optional<qint64> wakeTimerDue(const QDateTime &now, int wakeMinute, Dial dial)
{
    const int length = dialMinutes(dial);
    const QTime shown = now.time();
    if ((shown.hour() * 60 + shown.minute()) % length == wakeMinute) {
        return std::nullopt;
    }
    const qint64 nowSecs = now.toSecsSinceEpoch();
    std::optional<qint64> next;
    // Today's and tomorrow's showings always hold the next one; a day more covers a skipped one.
    for (int day = 0; day <= 2; ++day) {
        for (int minute = wakeMinute; minute < 24 * 60; minute += length) {
            const qint64 at = firstShownAt(now.date().addDays(day), minute, now);
            if (at > nowSecs && (!next || at < *next)) {
                next = at;
            }
        }
    }
    if (!next) {
        return std::nullopt;
    }
    return std::max(*next - wakeTimerLeadSecs, nowSecs + 1);
}

qint64 wakeTimerDueFor(const QDateTime &ringAt, const QDateTime &now)
{
    return std::max(ringAt.toSecsSinceEpoch() - wakeTimerLeadSecs, now.toSecsSinceEpoch() + 1);
}

QString wakeNotice(WakeAlarm::Answer answer)
{
    switch (answer) {
    case WakeAlarm::Answer::Yes:
        return WakeTexts::tr("This computer will wake from sleep for the alarm.");
    case WakeAlarm::Answer::NoPermission:
        return WakeTexts::tr("This computer will not wake from sleep for the alarm: "
                             "Korvel may not wake it (see About).");
    case WakeAlarm::Answer::Failed:
        return WakeTexts::tr("This computer will not wake from sleep for the alarm: "
                             "its wake timer could not be set.");
    case WakeAlarm::Answer::Unknown:
        break;
    }
    return WakeTexts::tr("Start the alarm to learn whether this computer wakes from sleep "
                         "for it.");
}

QString wakeNotice(WakeClock clock, std::optional<bool> helperMayWake, WakeAlarm::Answer answer)
{
    switch (clock) {
    case WakeClock::Absent:
        return WakeTexts::tr("This computer will not wake from sleep for the alarm: it has no "
                             "real-time clock that can wake it.");
    case WakeClock::MayNotWake:
        return WakeTexts::tr("This computer will not wake from sleep for the alarm: its "
                             "real-time clock is not allowed to wake it.");
    case WakeClock::CanWake:
        break;
    }
    if (answer == WakeAlarm::Answer::Unknown && helperMayWake == false) {
        return WakeTexts::tr("This computer will wake from sleep for the alarm only where the "
                             "desktop's power manager wakes it: Korvel's helper may not "
                             "(see About).");
    }
    return wakeNotice(answer);
}

QString wakeAboutText(const QString &programFolder, WakeClock clock,
                      std::optional<bool> helperMayWake)
{
    QString text;
    switch (clock) {
    case WakeClock::Absent:
        text = WakeTexts::tr("This computer has no real-time clock that can wake it from "
                             "sleep, so a sleeping computer will not wake up for the alarm.");
        break;
    case WakeClock::MayNotWake:
        text = WakeTexts::tr("This computer's real-time clock is not allowed to wake it from "
                             "sleep, so a sleeping computer will not wake up for the alarm.");
        break;
    case WakeClock::CanWake:
        text = WakeTexts::tr("This computer's real-time clock can wake it from sleep for the "
                             "alarm.");
        break;
    }
    text += QStringLiteral("\r\r");
    if (helperMayWake == true) {
        return text
               + WakeTexts::tr("Korvel's helper korvel-wake has its capability to set "
                               "the wake-up time.");
    }
    if (!helperMayWake) {
        return text
               + WakeTexts::tr("Whether Korvel's helper korvel-wake may set the wake-up "
                               "time cannot be read here.");
    }
    QString helper = programFolder + QStringLiteral("korvel-wake");
    // Typed into a shell as it stands, so a folder with blanks or quotes must not split it.
    if (helper.contains(QRegularExpression(QStringLiteral("[^A-Za-z0-9_./~+-]")))) {
        helper = QLatin1Char('\'') + helper.replace(QLatin1Char('\''), QStringLiteral("'\\''"))
                 + QLatin1Char('\'');
    }
    //: Keep "korvel-wake", "korvel" and the command as they are; %1 is the helper's path.
    return text
           + WakeTexts::tr("To let Korvel set the wake-up time, give its helper korvel-wake, "
                           "beside the korvel program, its capability once:\r"
                           "sudo setcap cap_wake_alarm+ep %1")
                 .arg(helper);
}
