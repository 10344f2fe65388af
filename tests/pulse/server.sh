#!/bin/bash
# A private PulseAudio server for tests and benchmarks, kept entirely inside DIR.
#   server.sh start DIR [NULL-SINK-ARGUMENTS...]   starts it and waits until it answers;
#                                                  without sink arguments the last ones
#   server.sh stop DIR                             ends it, even when it is stopped (SIGSTOP)
# The socket is DIR/socket, the process id DIR/pid and the server's output DIR/server.log.
set -u

command=${1:?usage: server.sh start|stop DIR [NULL-SINK-ARGUMENTS...]}
dir=${2:?usage: server.sh start|stop DIR [NULL-SINK-ARGUMENTS...]}
shift 2

# Root's own settings, any session server, the session's D-Bus, on which PulseAudio would
# register itself, and the display, through which D-Bus would be looked for, stay out of it.
export HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" PULSE_RUNTIME_PATH="$dir/runtime"
export PULSE_SERVER="unix:$dir/socket"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/no-bus"
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$dir/no-bus"
unset DISPLAY WAYLAND_DISPLAY

alive() {
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

ours() {
    grep -q pulseaudio "/proc/$1/cmdline" 2>/dev/null
}

stop() {
    [ -f "$dir/pid" ] || return 0
    local pid
    pid=$(cat "$dir/pid")
    rm -f "$dir/pid"
    if ! alive "$pid" || ! ours "$pid"; then
        return 0
    fi
    kill -CONT "$pid" 2>/dev/null
    kill -TERM "$pid" 2>/dev/null
    for _ in $(seq 100); do
        alive "$pid" || return 0
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null
    for _ in $(seq 100); do
        alive "$pid" || return 0
        sleep 0.1
    done
    echo "server.sh: pulseaudio $pid does not end" >&2
    return 1
}

start() {
    command -v pulseaudio >/dev/null ||
        { echo "server.sh: pulseaudio is not installed (Debian package pulseaudio)" >&2; return 1; }
    command -v pactl >/dev/null ||
        { echo "server.sh: pactl is not installed (Debian package pulseaudio-utils)" >&2; return 1; }
    stop
    mkdir -p "$dir/home" "$dir/runtime"
    if [ $# -gt 0 ]; then
        printf '%s\n' "$@" >"$dir/sinks"
    fi
    local -a sinks=() modules=()
    [ -f "$dir/sinks" ] && mapfile -t sinks <"$dir/sinks"
    for sink in "${sinks[@]}"; do
        modules+=(-L "module-null-sink $sink")
    done
    # -n: no default configuration, so only these modules load. Running as root only
    # earns a warning in the log.
    pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 --realtime=no \
        --high-priority=no --no-cpu-limit --log-target=stderr \
        -L "module-native-protocol-unix socket=$dir/socket auth-anonymous=1" \
        "${modules[@]}" </dev/null >>"$dir/server.log" 2>&1 &
    local pid=$!
    echo "$pid" >"$dir/pid"
    for _ in $(seq 200); do
        if ! alive "$pid"; then
            echo "server.sh: pulseaudio ended at start:" >&2
            cat "$dir/server.log" >&2
            rm -f "$dir/pid"
            return 1
        fi
        if timeout 5 pactl info >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    echo "server.sh: pulseaudio does not answer on $dir/socket:" >&2
    cat "$dir/server.log" >&2
    stop
    return 1
}

case "$command" in
start) start "$@" ;;
stop) stop ;;
*) echo "server.sh: unknown command $command" >&2; exit 2 ;;
esac
