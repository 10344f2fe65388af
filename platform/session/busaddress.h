#pragma once

#include <QByteArray>
#include <QString>

// The session bus's address as libdbus finds it, without starting a bus: the environment's, or
// the user's bus in the runtime folder; empty when there is none.
QString sessionBusAddress(const QByteArray &environmentAddress, const QString &runtimeFolder);
