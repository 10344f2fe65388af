#pragma once

#include <QByteArray>
#include <QString>

inline const QString autostartArgument = QStringLiteral("--autostart");

// The autostart entry that starts `program` at the next login, minimised, with the kept alarm
// armed; a freedesktop desktop entry.
QByteArray autostartEntry(const QString &program);

// Puts the entry in place, whole or not at all, making its folder if needed, or removes it;
// throws FileError.
void setAutostart(const QString &fileName, const QString &program, bool wanted);
