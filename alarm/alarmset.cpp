#include "alarmset.h"

#include <algorithm>

namespace {

constexpr int minutesPerDay = 24 * 60;

// The minutes of the day at which the clock shows the wake-up time: two on a 12-hour dial.
QList<int> shownMinutes(const WakeMinute &wake)
{
    const int length = dialMinutes(wake.dial);
    QList<int> minutes;
    for (int minute = wake.minute % length; minute < minutesPerDay; minute += length) {
        minutes.append(minute);
    }
    return minutes;
}

// Where an alarm rings: on its days at each of its minutes, or for a one-shot alarm with a
// ring, on that day at the one minute of its ring's half of the day.
struct RingPlaces
{
    RepeatDays days;
    std::optional<QDate> date;
    QList<int> minutes;
};

std::optional<RingPlaces> ringPlaces(const Alarm &alarm, const ClockFace &face)
{
    const std::optional<WakeMinute> wake = wakeMinute(alarm.wakeTime, face);
    if (!wake) {
        return std::nullopt;
    }
    RingPlaces places;
    places.minutes = shownMinutes(*wake);
    if (!alarm.days.empty()) {
        places.days = alarm.days;
    } else if (alarm.ring.isValid()) {
        places.date = alarm.ring.date();
        if (places.minutes.size() > 1) {
            const int half = alarm.ring.time().hour() < 12 ? 0 : 1;
            places.minutes = {places.minutes.at(half)};
        }
    } else {
        // A one-shot alarm whose ring is not known yet may ring on any day.
        for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
            places.days.insert(Qt::DayOfWeek(day));
        }
    }
    return places;
}

bool shareADay(const RingPlaces &first, const RingPlaces &second)
{
    if (first.date && second.date) {
        return *first.date == *second.date;
    }
    if (first.date) {
        return second.days.count(Qt::DayOfWeek(first.date->dayOfWeek())) > 0;
    }
    if (second.date) {
        return first.days.count(Qt::DayOfWeek(second.date->dayOfWeek())) > 0;
    }
    return std::any_of(first.days.begin(), first.days.end(),
                       [&second](Qt::DayOfWeek day) { return second.days.count(day) > 0; });
}

} // namespace

bool ringTogether(const Alarm &first, const Alarm &second, const ClockFace &face)
{
    const std::optional<RingPlaces> one = ringPlaces(first, face);
    const std::optional<RingPlaces> other = ringPlaces(second, face);
    if (!one || !other || !shareADay(*one, *other)) {
        return false;
    }
    return std::any_of(one->minutes.begin(), one->minutes.end(),
                       [&other](int minute) { return other->minutes.contains(minute); });
}

std::optional<Alarm> clashingAlarm(const Alarm &candidate, const QList<Alarm> &alarms,
                                   const ClockFace &face)
{
    for (const Alarm &alarm : alarms) {
        if (alarm.number != candidate.number && alarm.on && ringTogether(candidate, alarm, face)) {
            return alarm;
        }
    }
    return std::nullopt;
}

std::optional<Alarm> nextToRing(const QList<Alarm> &alarms)
{
    std::optional<Alarm> next;
    for (const Alarm &alarm : alarms) {
        if (!alarm.on || !alarm.ring.isValid()) {
            continue;
        }
        if (!next || alarm.ring < next->ring
            || (alarm.ring == next->ring && alarm.number < next->number)) {
            next = alarm;
        }
    }
    return next;
}

int nextAlarmNumber(const QList<Alarm> &alarms)
{
    int highest = 0;
    for (const Alarm &alarm : alarms) {
        highest = std::max(highest, alarm.number);
    }
    return highest + 1;
}
