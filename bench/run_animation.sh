#!/bin/sh
# The animation benchmark on a private X server (Xvfb, xcb platform):
#   bench/run_animation.sh [build dir] [seconds] [case] [fine-beam]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
seconds=${2:-5}
only=${3:-0}
arrangement=${4:-lab}
QT_QPA_PLATFORM=xcb exec sh "$here/../tests/xvfb/with-xvfb.sh" 1280x1024 \
    "$build/bench/bench_animation" "$seconds" "$only" "$arrangement"
