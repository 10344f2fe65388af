// korvel-wake DUE: holds a timer on CLOCK_REALTIME_ALARM, due at DUE (whole seconds since the
// epoch), so that a suspended computer wakes up for it. It ends when the timer expires (status
// 0), when its parent ends, and on SIGTERM. It prints "set DUE" once the timer is set. The only
// part of Korvel that holds a capability, and it holds nothing but CAP_WAKE_ALARM, and that only
// until the timer is set.

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

constexpr int refused = 2;
constexpr int noCapability = 3;
constexpr int failed = 1;
constexpr long long furthest = 48LL * 60 * 60;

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
    prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
    return syscall(SYS_capset, &header, data) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const pid_t parent = getppid();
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
        return fail(refused, "the time %lld is more than 48 hours ahead", due);
    }
    // A parent that ended before the death signal was asked for would leave the timer behind.
    if (prctl(PR_SET_PDEATHSIG, SIGKILL, 0, 0, 0) != 0 || getppid() != parent) {
        return fail(failed, "its parent has ended");
    }
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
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
    std::printf("set %lld\n", due);
    std::fflush(stdout);
    unsigned long long expirations = 0;
    while (read(timer, &expirations, sizeof expirations) < 0) {
        if (errno != EINTR) {
            return fail(failed, "cannot wait for the timer: %s", std::strerror(errno));
        }
    }
    return 0;
}
