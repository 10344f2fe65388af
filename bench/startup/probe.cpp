// Starts a program on the current X display and reports, in milliseconds from the start, when
// the X server mapped its top-level window of the given name and when drawing into that window
// last happened before a quiet spell; then the program's memory some seconds later, and how
// many of fontconfig's cache files it maps.
// Usage: startup_probe WINDOW_NAME SETTLE_SECONDS PROGRAM [ARGUMENTS...]
// Prints one line:
// "mapped_ms=... painted_ms=... rss_kb=... pss_kb=... private_dirty_kb=... font_caches=...".

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>

namespace {

// Drawing that stops for this long counts as a finished first frame. Shorter than a text
// cursor's blink, longer than the gaps between the pieces of one frame.
constexpr double quietMs = 250;
constexpr double giveUpMs = 120000;

double nowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

[[noreturn]] void die(const std::string &message)
{
    std::fprintf(stderr, "startup_probe: %s\n", message.c_str());
    std::exit(2);
}

template<typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    ReplyPointer<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr),
                                                &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::string textProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t atom)
{
    const auto cookie =
        xcb_get_property(connection, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    ReplyPointer<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->format != 8) {
        return {};
    }
    return std::string(static_cast<const char *>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

std::optional<xcb_rectangle_t> geometry(xcb_connection_t *connection, xcb_window_t window)
{
    ReplyPointer<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    if (!reply) {
        return std::nullopt;
    }
    return xcb_rectangle_t{reply->x, reply->y, reply->width, reply->height};
}

bool overlaps(const xcb_rectangle_t &a, const xcb_rectangle_t &b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height
           && b.y < a.y + a.height;
}

struct Memory
{
    long rss = -1;
    long pss = -1;
    long privateDirty = -1;
};

// In kB, from the kernel's sums over all of the process's mappings.
Memory memoryKb(pid_t pid)
{
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    if (!rollup) {
        die("cannot read /proc/" + std::to_string(pid) + "/smaps_rollup");
    }
    Memory memory;
    std::string line;
    while (std::getline(rollup, line)) {
        std::istringstream fields(line);
        std::string key;
        long value = 0;
        fields >> key >> value;
        if (key == "Rss:") {
            memory.rss = value;
        } else if (key == "Pss:") {
            memory.pss = value;
        } else if (key == "Private_Dirty:") {
            memory.privateDirty = value;
        }
    }
    if (memory.rss < 0 || memory.pss < 0 || memory.privateDirty < 0) {
        die("smaps_rollup lacks Rss, Pss or Private_Dirty");
    }
    return memory;
}

// fontconfig maps the larger of its cache files; a program that found them stale scanned the
// fonts itself instead (about 0.4 s) and has none of them mapped.
int mappedFontCaches(pid_t pid)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> files;
    std::string line;
    while (std::getline(maps, line)) {
        const auto path = line.find('/');
        if (path != std::string::npos && line.find("/fontconfig/", path) != std::string::npos
            && line.find(".cache-", path) != std::string::npos) {
            files.insert(line.substr(path));
        }
    }
    return static_cast<int>(files.size());
}

bool exited(pid_t pid)
{
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (exited(pid)) {
            return;
        }
        usleep(50000);
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
}

class Watch
{
public:
    Watch(const std::string &windowName) : m_windowName(windowName)
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection)) {
            die("cannot open the X display");
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_netWmName = internAtom(m_connection, "_NET_WM_NAME");

        const xcb_query_extension_reply_t *damage =
            xcb_get_extension_data(m_connection, &xcb_damage_id);
        if (!damage || !damage->present) {
            die("the X server has no DAMAGE extension");
        }
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(
            m_connection, xcb_damage_query_version(m_connection, 1, 1), nullptr));

        // Listening before the program starts, so neither its first map nor its first drawing
        // can be missed. Without compositing, drawing into any window damages the root.
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        if (xcb_generic_error_t *error = xcb_request_check(
                m_connection, xcb_change_window_attributes_checked(m_connection, m_root,
                                                                   XCB_CW_EVENT_MASK, &mask))) {
            std::free(error);
            die("cannot watch the root window");
        }
        const xcb_damage_damage_t damageId = xcb_generate_id(m_connection);
        if (xcb_generic_error_t *error = xcb_request_check(
                m_connection, xcb_damage_create_checked(m_connection, damageId, m_root,
                                                        XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES))) {
            std::free(error);
            die("cannot watch drawing on the root window");
        }
    }
    ~Watch() { xcb_disconnect(m_connection); }
    Watch(const Watch &) = delete;
    Watch &operator=(const Watch &) = delete;

    int fd() const { return xcb_get_file_descriptor(m_connection); }

    void handlePending()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            const double at = nowMs();
            const int type = event->response_type & 0x7f;
            if (type == XCB_MAP_NOTIFY && !mapped) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                if (isNamed(map->window)) {
                    mapped = at;
                    m_area = geometry(m_connection, map->window);
                }
            } else if (type == m_damageEvent && mapped && m_area) {
                const auto *damage = reinterpret_cast<xcb_damage_notify_event_t *>(event);
                if (overlaps(damage->area, *m_area)) {
                    painted = at;
                }
            }
            std::free(event);
        }
        if (xcb_connection_has_error(m_connection)) {
            die("lost the X display");
        }
    }

    std::optional<double> mapped;
    std::optional<double> painted;

private:
    bool isNamed(xcb_window_t window)
    {
        std::string name = textProperty(m_connection, window, m_netWmName);
        if (name.empty()) {
            name = textProperty(m_connection, window, XCB_ATOM_WM_NAME);
        }
        return name == m_windowName;
    }

    std::string m_windowName;
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_netWmName = 0;
    int m_damageEvent = 0;
    std::optional<xcb_rectangle_t> m_area;
};

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 4) {
        die("usage: startup_probe WINDOW_NAME SETTLE_SECONDS PROGRAM [ARGUMENTS...]");
    }
    const std::string program = argv[3];
    const int settleSeconds = std::atoi(argv[2]);
    auto watch = std::make_unique<Watch>(argv[1]);

    const double started = nowMs();
    const pid_t pid = fork();
    if (pid < 0) {
        die("fork failed");
    }
    if (pid == 0) {
        close(watch->fd());
        execv(argv[3], argv + 3);
        std::fprintf(stderr, "startup_probe: cannot start %s: %s\n", argv[3], std::strerror(errno));
        _exit(127);
    }

    pollfd watched{watch->fd(), POLLIN, 0};
    for (;;) {
        watch->handlePending();
        const double now = nowMs();
        if (watch->painted && now - *watch->painted >= quietMs) {
            break;
        }
        if (exited(pid)) {
            die(program + " ended before it had drawn its window \"" + argv[1] + "\"");
        }
        if (now - started > giveUpMs) {
            stop(pid);
            die("no drawn window named \"" + std::string(argv[1]) + "\" within 120 s");
        }
        poll(&watched, 1, 10);
    }
    const double mapped = *watch->mapped - started;
    const double painted = *watch->painted - started;
    watch.reset();

    sleep(static_cast<unsigned>(settleSeconds));
    if (exited(pid)) {
        die(program + " ended before its memory was read");
    }
    const Memory memory = memoryKb(pid);
    const int fontCaches = mappedFontCaches(pid);
    stop(pid);
    std::printf("mapped_ms=%.1f painted_ms=%.1f rss_kb=%ld pss_kb=%ld private_dirty_kb=%ld "
                "font_caches=%d\n",
                mapped, painted, memory.rss, memory.pss, memory.privateDirty, fontCaches);
    return 0;
}
