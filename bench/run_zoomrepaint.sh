#!/bin/sh
# The zoom-in repaint benchmark on a private X server (Xvfb, xcb platform):
#   bench/run_zoomrepaint.sh [build dir] [rounds]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
rounds=${2:-7}
QT_QPA_PLATFORM=xcb exec sh "$here/../tests/xvfb/with-xvfb.sh" 1280x1024 \
    "$build/bench/bench_zoomrepaint" "$rounds"
