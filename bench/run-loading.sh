#!/bin/bash
# Loading large arrangements, whole processes: `vemo-cli info` of a file of
# n field regions, and the window opening it until the view has painted it
# (bench_openwindow on a private X server), for n = 0, 1 000, 3 000 and
# 10 000 (three kinds in turn, each with its own stacking value, a third of
# the electric regions turned):
#   bench/run-loading.sh [build dir] [core] [repetitions]
# Pinned to one core with taskset, the sizes and programs in turns,
# wall-clock medians. Prints each goal as met or not met; linear means a
# region from 3 000 to 10 000 costs at most 1.5 times one from 1 000 to 3 000.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
core=${2:-2}
reps=${3:-7}
if [ -z "${VEMO_LOADING_ON_XVFB:-}" ]; then
    VEMO_LOADING_ON_XVFB=1 QT_QPA_PLATFORM=xcb exec sh "$here/../tests/xvfb/with-xvfb.sh" \
        1280x1024 bash "$0" "$build" "$core" "$reps"
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
. "$here/timing.sh"
# Neither the recent-files list nor the window's place of the user is touched.
export XDG_CONFIG_HOME="$out/config" LC_ALL=C LANGUAGE=en
sizes="0 1000 3000 10000"
cli="$build/tools/vemo-cli"
window="$build/bench/bench_openwindow"

for n in $sizes; do
    awk -v n="$n" 'BEGIN {
        printf "{\"scene\": {\"timePerStep\": 1e-10, \"steps\": 300000, \"meterPerPx\": 0.0005, "
        printf "\"pxPerSec\": 90, \"timeLineDuration\": 30000, \"flightPathVisible\": true},\n"
        printf "\"probe\": {\"masse\": 9.10938188e-31, \"charge\": -1.6e-19, \"startSpeedX\": 1e6, "
        printf "\"startSpeedY\": 0, \"pos\": [0, 0], \"adaptiveStepLength\": 0.01, "
        printf "\"adaptiveStepControl\": true},\n\"fields\": ["
        for (i = 0; i < n; i++) {
            x = 50 + (i % 100) * 3; y = -50 + int(i / 100) * 3; z = sprintf("%.6f", 10 + i * 1e-6)
            if (i % 3 == 0)
                f = sprintf("{\"type\": 65537, \"pos\": [%d, %d], \"rect\": [0, 0, 20, 30], \"z\": %s, \"rotation\": %d, \"fieldPower\": 0.1}", x, y, z, i % 360)
            else if (i % 3 == 1)
                f = sprintf("{\"type\": 65538, \"pos\": [%d, %d], \"rect\": [0, 0, 20, 30], \"z\": %s, \"directionIntoPlane\": true, \"fluxDensity\": 1e-9}", x, y, z)
            else
                f = sprintf("{\"type\": 65539, \"pos\": [%d, %d], \"rect\": [0, 0, 20, 10], \"z\": %s, \"rotation\": 0}", x, y + 4000, z)
            printf "%s%s\n", (i ? "," : ""), f
        }
        print "]}"
    }' >"$out/r$n.json"
    "$cli" convert "$out/r$n.json" "$out/r$n.vmo"
    # Both read the whole file.
    fields=$("$cli" info "$out/r$n.vmo" | sed -n 's/^Fields: //p')
    shown=$(taskset -c "$core" "$window" "$out/r$n.vmo" 2>/dev/null | sed -n 's/^items \([0-9]*\),.*/\1/p')
    if [ "${fields:-0}" != "$n" ] || [ "$shown" != "$n" ]; then
        echo "   $n regions: info read ${fields:-0}, the window shows $shown"
        exit 1
    fi
done


for r in $(seq 1 "$reps"); do
    for n in $sizes; do
        if [ $((r % 2)) -eq 1 ]; then
            elapsed_ms taskset -c "$core" "$cli" info "$out/r$n.vmo" >>"$out/info$n.ms"
            elapsed_ms taskset -c "$core" "$window" "$out/r$n.vmo" >>"$out/window$n.ms"
        else
            elapsed_ms taskset -c "$core" "$window" "$out/r$n.vmo" >>"$out/window$n.ms"
            elapsed_ms taskset -c "$core" "$cli" info "$out/r$n.vmo" >>"$out/info$n.ms"
        fi
    done
done


echo "== loading: vemo-cli info and the window until the arrangement is shown, whole processes"
echo "   $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg), pinned to core $core, $reps repetitions in turns, window on Xvfb (xcb)"
printf "   %8s %24s %24s\n" regions "info ms (range)" "window ms (range)"
for n in $sizes; do
    read -r im ilo ihi <<<"$(stats "$out/info$n.ms")"
    read -r wm wlo whi <<<"$(stats "$out/window$n.ms")"
    printf "   %8s %10s (%s-%s) %10s (%s-%s)\n" "$n" "$im" "$ilo" "$ihi" "$wm" "$wlo" "$whi"
    eval "info$n=$im window$n=$wm"
done
echo "   load average now $(cut -d' ' -f1-3 /proc/loadavg)"

# Linear: a region from 3 000 to 10 000 costs at most 1.5 times what one
# costs from 1 000 to 3 000. The step from the empty file is left out: it
# holds what the process pays once, and on a display part of the file's
# reading overlaps the window's first appearance.
verdict() { awk -v x="$1" 'BEGIN { print (x ? "met" : "NOT met") }'; }
for what in info window; do
    eval "t1=\$${what}1000 t3=\$${what}3000 t10=\$${what}10000"
    awk -v a="$t1" -v b="$t3" -v c="$t10" -v w="$what" 'BEGIN {
        printf "   %s: %.4f ms per region from 1 000 to 3 000, %.4f ms per region from 3 000 to 10 000 (%.2fx)\n",
            w, (b - a) / 2000, (c - b) / 7000, ((c - b) / 7000) / ((b - a) / 2000) }'
done
echo "   goal: vemo-cli info of 10 000 regions <= 250 ms: $(verdict "$(awk -v x="$info10000" 'BEGIN { print (x <= 250) }')")"
echo "   goal: the window shows 10 000 regions <= 1000 ms: $(verdict "$(awk -v x="$window10000" 'BEGIN { print (x <= 1000) }')")"
linear=$(awk -v i1="$info1000" -v i3="$info3000" -v i10="$info10000" -v w1="$window1000" \
    -v w3="$window3000" -v w10="$window10000" 'BEGIN {
    ok = (i10 - i3) / 7000 <= 1.5 * (i3 - i1) / 2000 && (w10 - w3) / 7000 <= 1.5 * (w3 - w1) / 2000
    print ok }')
echo "   goal: loading linear in the number of regions (both): $(verdict "$linear")"
