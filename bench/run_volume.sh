#!/bin/bash
# Runs bench_volume against a private PulseAudio server with 3 and then 16 null sinks
# (stereo, 5.1 and mono in turn), then the tick benchmark. A second bench_volume, built from an
# earlier tree, runs its fade benchmark on the same servers for comparison.
#   run_volume.sh BENCH_VOLUME [DIR] [ROUNDS] [EARLIER_BENCH_VOLUME]
set -u
bench=${1:?usage: run_volume.sh BENCH_VOLUME [DIR] [ROUNDS]}
dir=${2:-/tmp/korvel-bench-volume}
rounds=${3:-500}
earlier=${4:-}
server="$(cd "$(dirname "$0")" && pwd)/../tests/pulse/server.sh"

export PULSE_SERVER="unix:$dir/socket" HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime"
export PULSE_RUNTIME_PATH="$dir/runtime" QT_QPA_PLATFORM=offscreen KORVEL_PULSE_DIR="$dir"
trap 'bash "$server" stop "$dir"' EXIT

kinds=("channels=2 channel_map=front-left,front-right"
       "channels=6 channel_map=front-left,front-right,rear-left,rear-right,front-center,lfe"
       "channels=1 channel_map=mono")
for count in 3 16; do
    sinks=()
    for ((i = 0; i < count; ++i)); do
        sinks+=("sink_name=bench$i ${kinds[i % 3]}")
    done
    bash "$server" start "$dir" "${sinks[@]}" || exit 1
    "$bench" volume "$rounds" || exit 1
    "$bench" fade "$((rounds / 5))" || exit 1
    if [ -n "$earlier" ]; then
        "$earlier" fade "$((rounds / 5))" || exit 1
    fi
    bash "$server" stop "$dir"
done
"$bench" ticks "$rounds"
