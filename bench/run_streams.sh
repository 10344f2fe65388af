#!/bin/bash
# Runs bench_streams against a private PulseAudio server and then a private PipeWire with its
# PulseAudio service, each with one stereo null sink.
#   run_streams.sh BENCH_STREAMS [DIR] [SECONDS]
set -u
bench=${1:?usage: run_streams.sh BENCH_STREAMS [DIR] [SECONDS]}
dir=${2:-/tmp/korvel-bench-streams}
seconds=${3:-60}
tests="$(cd "$(dirname "$0")" && pwd)/../tests"

for kind in pulse pipewire; do
    server="$tests/$kind/server.sh"
    export PULSE_SERVER="unix:$dir/$kind/socket" HOME="$dir/$kind/home"
    export XDG_RUNTIME_DIR="$dir/$kind/runtime" PULSE_RUNTIME_PATH="$dir/$kind/runtime"
    export KORVEL_PULSE_DIR="$dir/$kind"
    trap 'bash "$server" stop "$KORVEL_PULSE_DIR"' EXIT
    bash "$server" start "$KORVEL_PULSE_DIR" \
        "sink_name=stereo channels=2 channel_map=front-left,front-right" || exit 1
    echo "== $kind"
    "$bench" cpu "$seconds" || exit 1
    bash "$server" stop "$KORVEL_PULSE_DIR"
    trap - EXIT
done
