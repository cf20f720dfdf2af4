#!/bin/sh
# Runs every benchmark on one pinned core and prints their summaries:
#   bench/run-all.sh [build dir] [core]
# The build dir must be configured with -DVEMO_BUILD_BENCH=ON (Release for
# figures worth quoting). Medians of 7 repetitions; the integration table
# gives each ratio beside its goal.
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
sed -n '/^ns per step/,$p' "$out/integration.txt"

echo "== loading (bench_loading)"
taskset -c "$core" "$build/bench/bench_loading" --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true >"$out/loading.txt" 2>&1
grep -E "median|goal" "$out/loading.txt" | sed 's/\x1b\[[0-9;]*m//g'

echo "== animation (bench_animation under Xvfb)"
taskset -c "$core" sh "$here/run_animation.sh" "$build" 5 2>&1 | grep -v XDG_RUNTIME_DIR
