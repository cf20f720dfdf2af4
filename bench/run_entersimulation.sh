#!/bin/bash
# Entering simulation mode for the fine-beam tube at 5,000,000 steps until
# its path is drawn (bench_entersimulation, the real window on a private
# Xvfb) beside the whole `vemo-cli run` process of the same file:
#   bench/run_entersimulation.sh [build dir] [cores] [repetitions]
# Both on the same cores (taskset -c, default 2-5: the window computes on a
# thread of its own and works out what follows the flight side by side;
# vemo-cli uses one), run in turns with the order swapped every repetition,
# wall-clock medians. Prints the goal (at most 1.2 times) as met or not met.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
cores=${2:-2-5}
reps=${3:-7}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export LC_ALL=C LANGUAGE=en
cli="$build/tools/vemo-cli"
sed 's/"steps": 4000,/"steps": 5000000,/' "$here/../examples/fadenstrahlrohr.json" >"$out/fine.json"
QT_QPA_PLATFORM=offscreen "$cli" convert "$out/fine.json" "$out/fine.vmo"

. "$here/timing.sh"
window() {
    QT_QPA_PLATFORM=xcb taskset -c "$cores" sh "$here/../tests/xvfb/with-xvfb.sh" 1280x1024 \
        "$(cd "$build" && pwd)/bench/bench_entersimulation" "$out/fine.vmo" >>"$out/window.ms"
}
cli_run() {
    QT_QPA_PLATFORM=offscreen elapsed_ms taskset -c "$cores" "$cli" run "$out/fine.vmo" >>"$out/cli.ms"
}

echo "== entering simulation mode (fine-beam tube, 5,000,000 steps) beside vemo-cli run"
echo "   $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg), cores $cores, $reps repetitions in turns"
for r in $(seq 1 "$reps"); do
    if [ $((r % 2)) -eq 1 ]; then
        window
        cli_run
    else
        cli_run
        window
    fi
done
read -r w wlo whi <<<"$(stats "$out/window.ms")"
read -r c clo chi <<<"$(stats "$out/cli.ms")"
ratio=$(awk -v a="$w" -v b="$c" 'BEGIN { printf "%.2f", a / b }')
echo "   window, entering until drawn ms (range)  $w ($wlo-$whi)"
echo "   vemo-cli run, whole process ms (range)   $c ($clo-$chi)"
echo "   ratio $ratio"
echo "   load average now $(cut -d' ' -f1-3 /proc/loadavg)"
if awk -v r="$ratio" 'BEGIN { exit !(r <= 1.2) }'; then
    echo "   goal: entering simulation mode / vemo-cli run <= 1.2: met"
else
    echo "   goal: entering simulation mode / vemo-cli run <= 1.2: NOT met"
fi
