#!/bin/bash
# The whole `vemo-cli run` process (start, loading, calculation, evaluation,
# summary) beside the minimal loop of the same flight run as a plain process
# of its own (bench_floor_process: the flight with its path length and
# largest deflection, no drawn path), for the arrangements in
# bench/arrangements/ (5 000 000 steps each):
#   bench/run-process.sh [build dir] [core] [repetitions]
# Both pinned to one core with taskset, run in turns (the order swapped every
# repetition), wall-clock medians; then the evaluation's share of the
# calculation inside one process (bench_evaluation). Prints each goal as met
# or not met.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
core=${2:-2}
reps=${3:-7}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
. "$here/timing.sh"
export QT_QPA_PLATFORM=offscreen LC_ALL=C LANGUAGE=en
arrangements="empty magnetic lab"
cli="$build/tools/vemo-cli"
floor="$build/bench/bench_floor_process"

echo "== whole run: vemo-cli run beside the minimal loop as its own process"
echo "   $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg), pinned to core $core, $reps repetitions in turns"
for a in $arrangements; do
    "$cli" convert "$here/arrangements/$a.json" "$out/$a.vmo"
    "$build/bench/bench_floor_dump" "$out/$a.vmo" >"$out/$a.floor" 2>/dev/null
    # The same flight: as many points, the same end point, path length and
    # largest deflection.
    taskset -c "$core" "$cli" run "$out/$a.vmo" --lang en >"$out/$a.run"
    taskset -c "$core" "$floor" "$out/$a.floor" >"$out/$a.min"
    points=$(sed -n 's/^Calculated points: //p' "$out/$a.run")
    end=$(sed -n 's/^End position: x: \([^ ]*\) px = [^,]*, y: \([^ ]*\) px.*/x: \1 px, y: \2 px/p' "$out/$a.run")
    length=$(sed -n 's/^Path length: \([^ ]*\) px.*/\1/p' "$out/$a.run")
    deflection=$(sed -n 's/^Largest deflection from the start direction: \([^ ]*\) px.*/\1/p' "$out/$a.run")
    if [ "points: $points" != "$(sed -n 1p "$out/$a.min")" ] || [ "end: $end" != "$(sed -n 2p "$out/$a.min")" ] \
        || [ "length: $length px, deflection: $deflection px" != "$(sed -n 3p "$out/$a.min")" ]; then
        echo "   $a: the two processes computed different flights:"
        cat "$out/$a.run" "$out/$a.min"
        exit 1
    fi
done

for r in $(seq 1 "$reps"); do
    for a in $arrangements; do
        if [ $((r % 2)) -eq 1 ]; then
            elapsed_ms taskset -c "$core" "$floor" "$out/$a.floor" >>"$out/$a.floor.ms"
            elapsed_ms taskset -c "$core" "$cli" run "$out/$a.vmo" >>"$out/$a.run.ms"
        else
            elapsed_ms taskset -c "$core" "$cli" run "$out/$a.vmo" >>"$out/$a.run.ms"
            elapsed_ms taskset -c "$core" "$floor" "$out/$a.floor" >>"$out/$a.floor.ms"
        fi
    done
done


met=yes
printf "   %-10s %8s %22s %22s %7s\n" arrange points "minimal ms (range)" "vemo-cli run ms (range)" ratio
for a in $arrangements; do
    read -r fm flo fhi <<<"$(stats "$out/$a.floor.ms")"
    read -r rm rlo rhi <<<"$(stats "$out/$a.run.ms")"
    ratio=$(awk -v r="$rm" -v f="$fm" 'BEGIN { printf "%.2f", r / f }')
    awk -v x="$ratio" 'BEGIN { exit !(x <= 1.15) }' || met=no
    printf "   %-10s %8s %8s (%s-%s) %8s (%s-%s) %6sx\n" "$a" \
        "$(sed -n 's/^Calculated points: //p' "$out/$a.run")" "$fm" "$flo" "$fhi" "$rm" "$rlo" "$rhi" "$ratio"
done
echo "   load average now $(cut -d' ' -f1-3 /proc/loadavg)"
if [ $met = yes ]; then
    echo "   goal: whole run / minimal loop <= 1.15 in every arrangement: met"
else
    echo "   goal: whole run / minimal loop <= 1.15 in every arrangement: NOT met"
fi

echo "== evaluation beside the calculation, in one process (bench_evaluation)"
files=""
for a in $arrangements; do files="$files $out/$a.vmo"; done
# shellcheck disable=SC2086
taskset -c "$core" "$build/bench/bench_evaluation" --repetitions "$reps" $files 2>&1 |
    grep -v XDG_RUNTIME_DIR | sed 's/^/   /'
