#pragma once

#include <QString>

// Whether the D-Bus bus at this address answers a greeting within the deadline. Runs the
// calling thread's event loop meanwhile; returns at once when nothing listens there.
bool busAnswers(const QString &address, int deadlineMsecs);

// Qt's accessibility bridge connects to the session bus at the first widget, on Qt's own D-Bus
// thread and with no deadline, and the program's end waits for that thread: a bus that takes
// the connection and never answers keeps the program from starting and from ending. When the
// session bus does not answer within the deadline, this process and the programs it starts go
// on without one. Call it before the first widget; returns the bus's address as it was.
QString turnAwayFromSilentSessionBus(int deadlineMsecs);
