#pragma once

#include "ports/clock.h"
#include "timetext.h"

// The machine's local clock, with the time text in the format of the locale that LC_ALL,
// LC_TIME or LANG names.
class SystemClock : public Clock
{
public:
    SystemClock();

    double timeOfDay() const override;
    QDateTime now() const override;
    QString timeText(double timeOfDay) const override;
    QString shortTimeText(double timeOfDay) const override;

private:
    TimeFormat m_format;
};
