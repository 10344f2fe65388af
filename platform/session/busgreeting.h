#pragma once

#include <QDBusPendingCall>
#include <QString>

#include <optional>

// Opens a connection named `name` to the bus at this address and greets the bus with an
// asynchronous Hello, whose answer is the connection's unique name; none when nothing listens
// there. QDBusConnection::connectToBus waits, on Qt's own D-Bus thread, for that answer, and a
// bus that takes the connection and never answers keeps that thread, and the program's end,
// which waits for it, there forever; a peer connection only opens the socket.
std::optional<QDBusPendingCall> greetBus(const QString &address, const QString &name,
                                         int timeoutMsecs);
