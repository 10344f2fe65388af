// korvel-wake DUE: holds a timer on CLOCK_REALTIME_ALARM, due at DUE (whole seconds since the
// epoch), so that a suspended computer wakes up for it. It lives only as long as the pipe from
// its caller on its standard input (protocol.h): it ends when the timer expires, when that pipe
// closes, and on SIGTERM. The only part of Korvel that holds a capability, and it holds nothing
// but CAP_WAKE_ALARM, and that only until the timer is set.

#include "protocol.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <linux/capability.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

using namespace wakeprotocol;

// A repeated alarm on one day of the week rings up to seven days ahead; a day more covers a
// change of the clocks and a wake-up time near midnight.
constexpr long long furthest = 8LL * 24 * 60 * 60;

// One line on stderr, in the words of a printf format.
[[gnu::format(printf, 2, 3)]] int fail(int status, const char *format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::fputs("korvel-wake: ", stderr);
    std::vfprintf(stderr, format, arguments);
    std::fputc('\n', stderr);
    va_end(arguments);
    return status;
}

bool parseSeconds(const char *text, long long &value)
{
    if (*text == '\0') {
        return false;
    }
    value = 0;
    for (const char *at = text; *at != '\0'; ++at) {
        if (*at < '0' || *at > '9' || value > (__LONG_LONG_MAX__ - 9) / 10) {
            return false;
        }
        value = value * 10 + (*at - '0');
    }
    return true;
}

// Keeps at most CAP_WAKE_ALARM, where it is held at all; nothing inheritable or ambient.
bool holdOnly(bool keepWakeAlarm)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    const int index = CAP_TO_INDEX(CAP_WAKE_ALARM);
    const __u32 mask = keepWakeAlarm ? CAP_TO_MASK(CAP_WAKE_ALARM) : 0;
    for (int i = 0; i < _LINUX_CAPABILITY_U32S_3; ++i) {
        data[i].permitted = i == index ? data[i].permitted & mask : 0;
        data[i].effective = i == index ? data[i].permitted : 0;
        data[i].inheritable = 0;
    }
    if (prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0) != 0) {
        return false;
    }
    return syscall(SYS_capset, &header, data) == 0;
}

// Whether standard input is the read end of a pipe: the one thing that binds the helper to its
// caller. A terminal or /dev/null would leave a timer that nobody can let go of.
bool boundToCaller()
{
    struct stat input = {};
    const int flags = fcntl(STDIN_FILENO, F_GETFL);
    return fstat(STDIN_FILENO, &input) == 0 && S_ISFIFO(input.st_mode) && flags >= 0
           && (flags & O_ACCMODE) == O_RDONLY;
}

// Whether the caller has let go: its end of the pipe is closed. Bytes it should never have
// written are read and ignored.
bool callerLetGo()
{
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, 0) <= 0) {
        return false;
    }
    char ignored[256];
    const ssize_t length = read(STDIN_FILENO, ignored, sizeof ignored);
    return length == 0 || (length < 0 && errno != EINTR && errno != EAGAIN);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        return fail(refused, "usage: korvel-wake DUE (seconds since the epoch)");
    }
    long long due = 0;
    if (!parseSeconds(argv[1], due)) {
        return fail(refused, "not a time in whole seconds since the epoch: %s", argv[1]);
    }
    const long long now = std::time(nullptr);
    if (due < now) {
        return fail(refused, "the time %lld has passed", due);
    }
    if (due - now > furthest) {
        return fail(refused, "the time %lld is more than 8 days ahead", due);
    }
    if (!boundToCaller()) {
        return fail(refused, "its standard input must be a pipe from its caller");
    }
    // A caller that ended before the helper started has already let go.
    if (callerLetGo()) {
        return released;
    }
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) {
        return fail(failed, "cannot forbid new privileges: %s", std::strerror(errno));
    }
    if (!holdOnly(true)) {
        return fail(failed, "cannot drop its capabilities: %s", std::strerror(errno));
    }
    const int timer = timerfd_create(CLOCK_REALTIME_ALARM, TFD_CLOEXEC);
    if (timer < 0 && (errno == EPERM || errno == EACCES)) {
        return fail(noCapability, "no permission to wake this computer: the program needs the "
                                  "capability cap_wake_alarm");
    }
    if (timer < 0) {
        return fail(failed, "no wake alarm timer: %s", std::strerror(errno));
    }
    itimerspec when{};
    when.it_value.tv_sec = static_cast<time_t>(due);
    if (timerfd_settime(timer, TFD_TIMER_ABSTIME, &when, nullptr) != 0) {
        return fail(failed, "cannot set the timer: %s", std::strerror(errno));
    }
    if (!holdOnly(false)) {
        return fail(failed, "cannot drop its capabilities: %s", std::strerror(errno));
    }
    std::printf("%s%lld\n", setPrefix, due);
    std::fflush(stdout);
    pollfd waits[] = {{timer, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    for (;;) {
        if (poll(waits, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail(failed, "cannot wait for the timer: %s", std::strerror(errno));
        }
        if (waits[0].revents != 0) {
            return expired;
        }
        if (waits[1].revents != 0 && callerLetGo()) {
            return released;
        }
    }
}
