#!/bin/bash
# Runs bench_tone against a private PulseAudio server and then a private PipeWire with its
# PulseAudio service, each with one stereo null sink.
#   run_tone.sh BENCH_TONE [DIR] [ROUNDS] [SECONDS]
set -u
bench=${1:?usage: run_tone.sh BENCH_TONE [DIR] [ROUNDS] [SECONDS]}
dir=${2:-/tmp/korvel-bench-tone}
rounds=${3:-20}
seconds=${4:-60}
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
    "$bench" latency "$rounds" || exit 1
    "$bench" cpu "$seconds" || exit 1
    bash "$server" stop "$KORVEL_PULSE_DIR"
    trap - EXIT
done
