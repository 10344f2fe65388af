#include "exitrestore.h"

#include <QtGlobal>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <utility>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::mutex s_mutex;
// Held while the volumes are given back, so that the watch's end waits for another thread's.
std::mutex s_running;
std::function<void()> s_giveBack;
std::atomic<pid_t> s_process = 0;
bool s_handlerRegistered = false;

pid_t currentProcess()
{
    // Not glibc's getpid(): a child of vfork() must not find its parent's number.
    return static_cast<pid_t>(::syscall(SYS_getpid));
}

void giveBackOnce()
{
    if (s_process != currentProcess()) {
        return;
    }
    const std::lock_guard running(s_running);
    std::function<void()> giveBack;
    {
        const std::lock_guard lock(s_mutex);
        giveBack = std::exchange(s_giveBack, nullptr);
    }
    if (giveBack) {
        giveBack();
    }
}

} // namespace

ExitRestore::ExitRestore(std::function<void()> giveBack)
{
    const std::lock_guard lock(s_mutex);
    Q_ASSERT(!s_giveBack);
    s_giveBack = std::move(giveBack);
    s_process = currentProcess();
    // Registered after whatever set up the sound connection, so it runs before that is torn down.
    if (!s_handlerRegistered && std::atexit(giveBackOnce) == 0) {
        s_handlerRegistered = true;
    }
}

ExitRestore::~ExitRestore()
{
    {
        const std::lock_guard lock(s_mutex);
        s_giveBack = nullptr;
    }
    const std::lock_guard running(s_running);
}

// Takes the place of the C library's _exit() for every library this program loads (it is
// exported from the executable for that, see CMakeLists.txt). The C library's own exit() does
// not come here. The C library declares it noreturn in its own attribute's spelling, which the
// definition repeats: clang takes [[noreturn]] only on a first declaration.
extern "C" __attribute__((noreturn)) void _exit(int status)
{
    giveBackOnce();
    ::syscall(SYS_exit_group, status);
    __builtin_unreachable();
}
