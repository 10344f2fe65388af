#pragma once

// What korvel-wake and its caller say to each other. The caller starts it as
// "korvel-wake DUE" (whole seconds since the epoch) with the read end of a pipe on its standard
// input, keeps the write end open and never writes to it; closing the write end, or ending,
// releases the helper. Once its timer is set the helper prints one line, "set DUE".
// Plain C++, since the helper has no Qt.

namespace wakeprotocol {

// The helper's exit statuses.
constexpr int expired = 0;      // the timer expired at its due time
constexpr int failed = 1;       // the system refused something else
constexpr int refused = 2;      // a wrong argument, or no pipe from its caller on standard input
constexpr int noCapability = 3; // it lacks the capability cap_wake_alarm
constexpr int released = 4;     // the caller closed its end of the pipe, or had ended

// The answer line, followed by DUE and a line end.
constexpr char setPrefix[] = "set ";

} // namespace wakeprotocol
