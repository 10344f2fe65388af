#pragma once

#include <QString>

// The five-character "hh:mm" form that is shown, typed and compared.
QString clockText(const QString &timeText);

// The quick settings add a little more than one and two hours, on purpose.
inline constexpr double inOneHourOffset = 0.0418;
inline constexpr double inTwoHoursOffset = 0.0836;
