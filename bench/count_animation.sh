#!/bin/sh
# Instructions per animation frame, counted by callgrind over the measured
# span only (start-up and warm-up are not counted): a figure that does not
# move with the machine's load, for comparing two builds.
#   bench/count_animation.sh [build dir] [seconds]
# Needs valgrind. Each case runs in its own process.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
seconds=${2:-5}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
printf '%-32s %8s %14s %12s\n' case ticks instructions "per frame"
for c in 1 2 3; do
    QT_QPA_PLATFORM=xcb sh "$here/../tests/xvfb/with-xvfb.sh" 1280x1024 \
        valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/cg.%p" \
        "$build/bench/bench_animation" "$seconds" "$c" >"$out/log" 2>&1
    line=$(grep -E '^(program|40 ms)' "$out/log" | head -n 1)
    name=$(printf '%s\n' "$line" | sed -E 's/ +[0-9.]+ +[0-9.]+ +[0-9.]+ +[0-9]+$//')
    ticks=$(printf '%s\n' "$line" | awk '{print $NF}')
    # The bench's process is the one that counted anything.
    ir=$(grep -h '^summary:' "$out"/cg.* | awk '{print $2}' | sort -n | tail -n 1)
    rm -f "$out"/cg.*
    printf '%-32s %8s %14s %12s\n' "$name" "$ticks" "$ir" "$(( ir / ticks ))"
done
