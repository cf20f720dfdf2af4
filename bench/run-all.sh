#!/bin/sh
# Runs every benchmark on one pinned core (entering simulation mode on four
# from it) and prints their summaries:
#   bench/run-all.sh [build dir] [core]
# The build dir must be configured with -DVEMO_BUILD_BENCH=ON (Release for
# figures worth quoting). Medians of 7 repetitions; every goal is printed as
# met or not met beside its figures.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
core=${2:-2}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

echo "== machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg), pinned to core $core"

echo "== calculation (bench_integration)"
taskset -c "$core" "$build/bench/bench_integration" --benchmark_repetitions=7 \
    --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true >"$out/integration.txt" 2>&1
sed -n '/^cores/,/^one-shot/p' "$out/integration.txt"
sed -n 's/.*list capacity \([0-9.]*\) bytes\/point (goal < 64).*/\1/p' "$out/integration.txt" |
    awk '{ print "goal: list capacity < 64 bytes per point: " ($1 < 64 ? "met" : "NOT met") }'
sed -n '/^ns per step/,$p' "$out/integration.txt"

echo "== loading (bench_loading)"
taskset -c "$core" "$build/bench/bench_loading" --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true >"$out/loading.txt" 2>&1
grep -E "median|goal" "$out/loading.txt" | sed 's/\x1b\[[0-9;]*m//g'

# Loading as the user waits for it: vemo-cli info and the window until the
# opened arrangement is painted, whole processes.
bash "$here/run-loading.sh" "$build" "$core" 7 2>&1 | grep -v XDG_RUNTIME_DIR

echo "== animation (bench_animation under Xvfb)"
taskset -c "$core" sh "$here/run_animation.sh" "$build" 5 2>&1 | grep -v XDG_RUNTIME_DIR |
    tee "$out/animation.txt"
sed -n 's/^interval 16 ms: \([0-9.]*\) frames\/s at \([0-9.]*\) % .*/\1 \2/p' "$out/animation.txt" |
    awk '{ print "goal: about 60 frames/s at < 5 % of one core: " ($1 >= 55 && $2 < 5 ? "met" : "NOT met") }'

echo "== the drawn path in the window: zoom-in repaint (bench_zoomrepaint under Xvfb)"
taskset -c "$core" sh "$here/run_zoomrepaint.sh" "$build" 7 2>&1 | grep -v XDG_RUNTIME_DIR |
    tee "$out/zoom.txt"
sed -n 's/^slowest step (median of [0-9]* rounds): \([0-9.]*\) ms.*/\1/p' "$out/zoom.txt" |
    awk '{ print "goal: slowest zoom-in step <= 200 ms: " ($1 <= 200 ? "met" : "NOT met") }'

# Entering simulation mode for a long flight beside vemo-cli's run of the
# same file, both on four cores from the given one (the window computes
# and follows the flight on threads of its own).
bash "$here/run_entersimulation.sh" "$build" "$core-$((core + 3))" 7 2>&1 | grep -v XDG_RUNTIME_DIR

echo "== kept paths (bench_keptpaths under Xvfb)"
QT_QPA_PLATFORM=xcb taskset -c "$core" sh "$here/../tests/xvfb/with-xvfb.sh" 1280x1024 \
    "$build/bench/bench_keptpaths" 2>&1 | grep -v XDG_RUNTIME_DIR

# The whole vemo-cli run beside the minimal loop as its own process, and the
# evaluation's share of the calculation.
bash "$here/run-process.sh" "$build" "$core" 7

echo "== undo history (bench_undo, 10,000 items, offscreen)"
QT_QPA_PLATFORM=offscreen taskset -c "$core" "$build/bench/bench_undo" 10000 300 2>&1 |
    grep -v -e XDG_RUNTIME_DIR -e propagateSizeHints

# A measurement series on two cores: the given one and the next.
bash "$here/run_series.sh" "$build" "$core,$((core + 1))" 7
