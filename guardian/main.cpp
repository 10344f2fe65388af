// korvel-guardian: holds what Korvel owes the user's sound (the volumes and mute flags of the
// outputs it silenced or is fading in) and gives it back the moment Korvel ends, however it
// ends: a crash, SIGKILL and the OOM killer included. It is bound to Korvel by the pipe on its
// standard input (protocol.h) and does nothing else: it reaches the sound server only once that
// pipe has closed, for a few seconds, and then ends. No privileges, no Qt.

#include "protocol.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/volume.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace guardianprotocol;
using Clock = std::chrono::steady_clock;

// The whole give-back, from the connection to the last answer.
constexpr auto giveBackTime = std::chrono::seconds(3);

struct Sink
{
    std::string name;
    pa_cvolume volume{};
    bool muted = false;
};

struct Server
{
    pa_mainloop *loop = nullptr;
    pa_context *context = nullptr;
    std::vector<Sink> sinks;
    bool listed = false;
    int waiting = 0;
    bool refused = false;
};

bool boundToKorvel()
{
    struct stat input = {};
    const int flags = fcntl(STDIN_FILENO, F_GETFL);
    return fstat(STDIN_FILENO, &input) == 0 && S_ISFIFO(input.st_mode) && flags >= 0
           && (flags & O_ACCMODE) == O_RDONLY;
}

// Runs the loop until `done` or the deadline; false at the deadline or a broken connection.
template<typename Done>
bool runUntil(Server &server, Clock::time_point deadline, Done done)
{
    while (!done()) {
        const pa_context_state_t state = pa_context_get_state(server.context);
        if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED) {
            return false;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        if (pa_mainloop_prepare(server.loop, static_cast<int>(left.count())) < 0
            || pa_mainloop_poll(server.loop) < 0 || pa_mainloop_dispatch(server.loop) < 0) {
            return false;
        }
    }
    return true;
}

void sinkListed(pa_context *, const pa_sink_info *info, int last, void *data)
{
    auto &server = *static_cast<Server *>(data);
    if (last != 0) {
        server.listed = true;
        return;
    }
    if (info != nullptr && info->name != nullptr) {
        server.sinks.push_back({info->name, info->volume, info->mute != 0});
    }
}

void answered(pa_context *, int success, void *data)
{
    auto &server = *static_cast<Server *>(data);
    --server.waiting;
    server.refused = server.refused || success == 0;
}

void sent(Server &server, pa_operation *operation)
{
    if (operation != nullptr) {
        ++server.waiting;
        pa_operation_unref(operation);
    } else {
        server.refused = true;
    }
}

// The volumes owed, shaped to the sink as it is now: a sink that came back with another number
// of channels gets the loudest of them on every channel.
pa_cvolume shaped(const Owed &owed, const Sink &sink)
{
    pa_cvolume volume = sink.volume;
    const std::uint32_t loudest = *std::max_element(owed.volumes.begin(), owed.volumes.end());
    for (unsigned channel = 0; channel < volume.channels; ++channel) {
        volume.values[channel] =
            owed.volumes.size() == volume.channels ? owed.volumes[channel] : loudest;
    }
    return volume;
}

int giveBack(const std::vector<Owed> &owed)
{
    if (owed.empty()) {
        return gaveBack;
    }
    const Clock::time_point deadline = Clock::now() + giveBackTime;
    Server server;
    server.loop = pa_mainloop_new();
    if (server.loop == nullptr) {
        return unanswered;
    }
    server.context = pa_context_new(pa_mainloop_get_api(server.loop), "Korvel guardian");
    int status = unanswered;
    if (server.context != nullptr
        && pa_context_connect(server.context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0
        && runUntil(server, deadline,
                    [&] { return pa_context_get_state(server.context) == PA_CONTEXT_READY; })) {
        pa_operation *listing = pa_context_get_sink_info_list(server.context, sinkListed, &server);
        if (listing != nullptr) {
            pa_operation_unref(listing);
        }
        if (listing != nullptr && runUntil(server, deadline, [&] { return server.listed; })) {
            for (const Owed &entry : owed) {
                const auto sink = std::find_if(server.sinks.begin(), server.sinks.end(),
                                               [&](const Sink &s) { return s.name == entry.name; });
                std::vector<std::uint32_t> now;
                if (sink != server.sinks.end()) {
                    now.assign(sink->volume.values, sink->volume.values + sink->volume.channels);
                }
                // Away, or turned by the user since: not Korvel's to change.
                if (sink == server.sinks.end() || !atKorvelLevel(entry, now, sink->muted)) {
                    continue;
                }
                const pa_cvolume volume = shaped(entry, *sink);
                sent(server, pa_context_set_sink_volume_by_name(server.context, entry.name.c_str(),
                                                                &volume, answered, &server));
                sent(server,
                     pa_context_set_sink_mute_by_name(server.context, entry.name.c_str(),
                                                      entry.muted ? 1 : 0, answered, &server));
            }
            if (runUntil(server, deadline, [&] { return server.waiting <= 0; })
                && !server.refused) {
                status = gaveBack;
            }
        }
    }
    if (status != gaveBack) {
        std::fputs("korvel-guardian: the sound server did not take the volumes owed in time\n",
                   stderr);
    }
    if (server.context != nullptr) {
        pa_context_disconnect(server.context);
        pa_context_unref(server.context);
    }
    pa_mainloop_free(server.loop);
    return status;
}

} // namespace

int main()
{
    if (!boundToKorvel()) {
        std::fputs("korvel-guardian: its standard input must be a pipe from Korvel\n", stderr);
        return refused;
    }
    // Korvel's end is the end of the pipe: a terminal's or a session's signals meant for Korvel
    // must not take away what it owes while Korvel still runs, or once it has been killed.
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT, SIGPIPE}) {
        std::signal(signalNumber, SIG_IGN);
    }
    prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
    Reader reader;
    char bytes[4096];
    for (;;) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (poll(&input, 1, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        const ssize_t length = read(STDIN_FILENO, bytes, sizeof bytes);
        if (length == 0 || (length < 0 && errno != EINTR && errno != EAGAIN)) {
            break;
        }
        if (length > 0) {
            const std::size_t refusedBefore = reader.refusedLines();
            reader.take(std::string_view(bytes, static_cast<std::size_t>(length)));
            if (reader.refusedLines() != refusedBefore) {
                std::fputs("korvel-guardian: refused a line it cannot read\n", stderr);
            }
        }
    }
    return giveBack(reader.owed());
}
