#!/bin/bash
# A private PipeWire with its PulseAudio service for tests, kept entirely inside DIR, as the
# GNOME desktop runs it: pipewire, wireplumber and pipewire-pulse.
#   server.sh start DIR [NULL-SINK-ARGUMENTS...]   starts it and waits until it answers;
#                                                  without sink arguments the last ones
#   server.sh stop DIR                             ends it, even when it is stopped (SIGSTOP)
# KORVEL_PIPEWIRE_SESSION_MANAGER=none starts it without WirePlumber.
# The PulseAudio socket is DIR/socket and DIR/pid the process id of pipewire-pulse, the process
# the clients talk to; DIR/pids holds every process started, DIR/*.log their output.
set -u

command=${1:?usage: server.sh start|stop DIR [NULL-SINK-ARGUMENTS...]}
dir=${2:?usage: server.sh start|stop DIR [NULL-SINK-ARGUMENTS...]}
shift 2

# Root's own settings, the session's sound server, the session's and the system's D-Bus and
# the display all stay out of it.
export HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" PULSE_RUNTIME_PATH="$dir/runtime/pulse"
export PIPEWIRE_RUNTIME_DIR="$dir/runtime" XDG_CONFIG_HOME="$dir/config"
export XDG_CONFIG_DIRS="$dir/config" XDG_STATE_HOME="$dir/state" XDG_DATA_HOME="$dir/data"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/no-bus"
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$dir/no-bus"
export PULSE_SERVER="unix:$dir/socket"
unset DISPLAY WAYLAND_DISPLAY PIPEWIRE_REMOTE PIPEWIRE_CONFIG_DIR WIREPLUMBER_CONFIG_DIR

alive() {
    local state
    state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

# A process id read back from DIR/pids may since have gone to another program.
ours() {
    [ "$(cat "/proc/$1/comm" 2>/dev/null)" = "$2" ] &&
        tr '\0' '\n' <"/proc/$1/environ" 2>/dev/null | grep -qxF "XDG_RUNTIME_DIR=$dir/runtime"
}

stop() {
    [ -f "$dir/pids" ] || return 0
    local -a pids=() names=()
    local pid name
    while read -r pid name; do
        if alive "$pid" && ours "$pid" "$name"; then
            pids+=("$pid")
            names+=("$name")
        fi
    done <"$dir/pids"
    rm -f "$dir/pids" "$dir/pid"
    [ ${#pids[@]} -eq 0 ] && return 0
    kill -CONT "${pids[@]}" 2>/dev/null
    kill -TERM "${pids[@]}" 2>/dev/null
    local signal
    for signal in KILL ""; do
        for _ in $(seq 100); do
            local left=()
            for pid in "${pids[@]}"; do
                alive "$pid" && left+=("$pid")
            done
            [ ${#left[@]} -eq 0 ] && return 0
            sleep 0.1
        done
        [ -n "$signal" ] && kill -"$signal" "${left[@]}" 2>/dev/null
    done
    echo "server.sh: ${names[*]} (${left[*]}) do not end" >&2
    return 1
}

# The sink arguments as SPA JSON strings.
quoted() {
    local text=${1//\\/\\\\}
    printf '"%s"' "${text//\"/\\\"}"
}

# The part every program's configuration shares: context PROPERTIES MODULE...
context() {
    echo "context.properties = { support.dbus = false log.level = 2 $1 }"
    echo "context.spa-libs = {"
    echo "    audio.convert.* = audioconvert/libspa-audioconvert"
    echo "    support.* = support/libspa-support"
    echo "}"
    echo "context.modules = ["
    shift
    local module
    for module in "$@"; do
        echo "    { name = libpipewire-module-$module }"
    done
    echo "]"
}

# Only what a null sink needs: no hardware, no real-time scheduling through D-Bus, no portal.
configure() {
    mkdir -p "$dir/config/pipewire" "$dir/config/wireplumber/main.lua.d"
    {
        context "core.daemon = true core.name = pipewire-0" protocol-native metadata \
            spa-node-factory client-node client-device access adapter link-factory \
            session-manager
        cat <<'EOF'
context.objects = [
    { factory = spa-node-factory
      args = { factory.name = support.node.driver node.name = Dummy-Driver
               node.group = pipewire.dummy priority.driver = 20000 } }
]
EOF
    } >"$dir/config/pipewire/pipewire.conf"
    {
        context "" protocol-native client-node adapter metadata protocol-pulse
        echo "pulse.properties = { server.address = [ $(quoted "unix:$dir/socket") ] }"
        # Loaded by pipewire-pulse itself, so they come back with it after a restart.
        echo "pulse.cmd = ["
        local sink
        for sink in "$@"; do
            echo "    { cmd = \"load-module\" args = $(quoted "module-null-sink $sink") }"
        done
        echo "]"
    } >"$dir/config/pipewire/pipewire-pulse.conf"
    {
        context "wireplumber.script-engine = lua-scripting" protocol-native client-node \
            client-device adapter metadata session-manager
        cat <<'EOF'
wireplumber.components = [
    { name = libwireplumber-module-lua-scripting, type = module }
    { name = main.lua, type = config/lua }
    { name = policy.lua, type = config/lua }
]
EOF
    } >"$dir/config/wireplumber/wireplumber.conf"
    cat >"$dir/config/wireplumber/main.lua.d/60-null-sinks-only.lua" <<'EOF'
alsa_monitor.enabled = false
v4l2_monitor.enabled = false
libcamera_monitor.enabled = false
default_access.properties["enable-flatpak-portal"] = false
EOF
}

launch() {
    local name=$1
    shift
    "$@" </dev/null >>"$dir/$name.log" 2>&1 &
    echo "$! $name" >>"$dir/pids"
    echo $!
}

started() {
    local pid name
    while read -r pid name; do
        if ! alive "$pid"; then
            echo "server.sh: $name ended at start:" >&2
            cat "$dir/$name.log" >&2
            return 1
        fi
    done <"$dir/pids"
}

# Every sink is there, and WirePlumber, which links the streams, has chosen a default.
ready() {
    local sinks info
    sinks=$(timeout 5 pactl list short sinks 2>/dev/null) || return 1
    [ "$(grep -c . <<<"$sinks")" -ge "$1" ] || return 1
    info=$(timeout 5 pactl info 2>/dev/null) || return 1
    [ "$1" -eq 0 ] || [ "${KORVEL_PIPEWIRE_SESSION_MANAGER:-}" = none ] ||
        ! grep -q '^Default Sink: @DEFAULT_SINK@$' <<<"$info"
}

start() {
    local program
    for program in pipewire wireplumber pipewire-pulse pactl; do
        command -v "$program" >/dev/null ||
            { echo "server.sh: $program is not installed" >&2; return 1; }
    done
    stop || return 1
    # WirePlumber would give a restarted server the volumes of the last one; the PulseAudio
    # servers of the tests start at 100 % every time, and so does this one.
    rm -rf "$dir/runtime" "$dir/socket" "$dir/state"
    mkdir -p "$dir/home" "$dir/runtime"
    chmod 700 "$dir/runtime"
    if [ $# -gt 0 ]; then
        printf '%s\n' "$@" >"$dir/sinks"
    fi
    local -a sinks=()
    [ -f "$dir/sinks" ] && mapfile -t sinks <"$dir/sinks"
    configure "${sinks[@]}"
    : >"$dir/pids"

    PIPEWIRE_CONFIG_DIR="$dir/config/pipewire" launch pipewire pipewire >/dev/null
    for _ in $(seq 200); do
        [ -S "$dir/runtime/pipewire-0" ] && break
        started || { stop; return 1; }
        sleep 0.05
    done
    # Without its session manager (KORVEL_PIPEWIRE_SESSION_MANAGER=none) PipeWire links no
    # stream to a sink, so none ever plays.
    [ "${KORVEL_PIPEWIRE_SESSION_MANAGER:-}" = none ] || launch wireplumber wireplumber >/dev/null
    local logged
    logged=$(cat "$dir/pipewire-pulse.log" 2>/dev/null | wc -l)
    PIPEWIRE_CONFIG_DIR="$dir/config/pipewire" launch pipewire-pulse pipewire-pulse >"$dir/pid"
    for _ in $(seq 200); do
        started || { stop; return 1; }
        ready ${#sinks[@]} && return 0
        # On a busy machine pipewire-pulse may run its commands before PipeWire takes them,
        # and it runs them once: its sinks never come.
        tail -n +$((logged + 1)) "$dir/pipewire-pulse.log" 2>/dev/null |
            grep -q "can't run command load-module" && break
        sleep 0.1
    done
    echo "server.sh: pipewire-pulse does not answer on $dir/socket with ${#sinks[@]} sinks:" >&2
    tail -n 20 "$dir"/*.log >&2
    stop
    return 1
}

# A start that failed is tried twice more, each from nothing.
startAgain() {
    local attempt
    for attempt in 1 2 3; do
        start "$@" && return 0
        [ "$attempt" -lt 3 ] && echo "server.sh: starting again" >&2
    done
    return 1
}

case "$command" in
start) startAgain "$@" ;;
stop) stop ;;
*) echo "server.sh: unknown command $command" >&2; exit 2 ;;
esac
