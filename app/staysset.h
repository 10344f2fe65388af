#pragma once

#include <QString>

class Messages;

// The file whose presence says that the user asked not to be told again that the alarm stays set.
inline const QString staysSetToldFileName = QStringLiteral("stays-set-told");

// Before the Quit button ends Korvel with an alarm armed, says that the alarm stays set for
// `time` and that Korvel starts again at login, until the user checks the box not to be told
// again; `folder` (ending with "/") keeps that choice beside the kept alarm.
void tellAlarmStaysSet(Messages &messages, const QString &folder, const QString &time);
