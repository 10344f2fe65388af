#include "clocktext.h"

QString clockText(const QString &timeText)
{
    if (timeText.size() >= 2 && timeText.at(1) == QLatin1Char(':')) {
        return QLatin1Char('0') + timeText.left(4);
    }
    return timeText.left(5);
}
