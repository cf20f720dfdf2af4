#!/bin/bash
# A measurement series of 16 flights of 300,000 steps each (the fine-beam
# tube, "genau", voltage 100-400 V, radius), as whole vemo-cli series
# processes: --jobs 1 beside --jobs 2, both pinned to the same two cores with
# taskset, run in turns (the order swapped every repetition), wall-clock
# medians. Goal: --jobs 2 takes at most 0.6 of the time of --jobs 1.
#   bench/run_series.sh [build dir] [two cores, e.g. 2,3] [repetitions]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
cores=${2:-2,3}
reps=${3:-7}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen LC_ALL=C LANGUAGE=en
cli="$build/tools/vemo-cli"

sed 's/"steps": 4000/"steps": 300000/' "$here/../examples/fadenstrahlrohr.json" >"$out/tube.json"
"$cli" convert "$out/tube.json" "$out/tube.vmo"
series() {
    taskset -c "$cores" "$cli" series "$out/tube.vmo" --vary voltage --from 100 --to 400 \
        --count 16 --measure radius --method genau --jobs "$1" --csv -
}

echo "== measurement series: 16 flights of 300,000 steps, --jobs 1 beside --jobs 2"
echo "   $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg), pinned to cores $cores, $reps repetitions in turns"
# Both give the same table.
series 1 >"$out/one.csv" 2>/dev/null
series 2 >"$out/two.csv" 2>/dev/null
if ! cmp -s "$out/one.csv" "$out/two.csv" || [ "$(wc -l <"$out/one.csv")" -ne 17 ]; then
    echo "   --jobs 1 and --jobs 2 computed different series:"
    cat "$out/one.csv" "$out/two.csv"
    exit 1
fi

. "$here/timing.sh"
for r in $(seq 1 "$reps"); do
    if [ $((r % 2)) -eq 1 ]; then
        elapsed_ms series 1 >>"$out/one.ms"
        elapsed_ms series 2 >>"$out/two.ms"
    else
        elapsed_ms series 2 >>"$out/two.ms"
        elapsed_ms series 1 >>"$out/one.ms"
    fi
done

read -r om olo ohi <<<"$(stats "$out/one.ms")"
read -r tm tlo thi <<<"$(stats "$out/two.ms")"
ratio=$(awk -v t="$tm" -v o="$om" 'BEGIN { printf "%.2f", t / o }')
echo "   --jobs 1: $om ms ($olo-$ohi), --jobs 2: $tm ms ($tlo-$thi), ratio ${ratio}x"
echo "   load average now $(cut -d' ' -f1-3 /proc/loadavg)"
if awk -v x="$ratio" 'BEGIN { exit !(x <= 0.6) }'; then
    echo "   goal: --jobs 2 / --jobs 1 <= 0.6 on two cores: met"
else
    echo "   goal: --jobs 2 / --jobs 1 <= 0.6 on two cores: NOT met"
fi
