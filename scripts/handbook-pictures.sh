#!/bin/sh
# Makes every picture of docs/handbuch.md again, from the shipped examples,
# with scripts/screenshot.sh (vemo on a private Xvfb). Run it after any change
# to the window; the pictures land in docs/bilder/.
#
#   scripts/handbook-pictures.sh [BUILD-DIRECTORY]    (default: build)
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build}
examples=$build/examples
out=$repo/docs/bilder
mkdir -p "$out"

shot() { # NAME EXAMPLE [screenshot.sh options]
    name=$1
    example=$2
    shift 2
    # A second try when the private X server was lost to a parallel run.
    for try in 1 2 3; do
        if sh "$repo/scripts/screenshot.sh" --binary "$build/vemo" "$@" \
            "$examples/$example.vmo" "$out/$name.png"; then
            return 0
        fi
        echo "handbook-pictures.sh: $name failed (try $try)" >&2
    done
    return 1
}

shot bearbeiten fadenstrahlrohr --then ctrl+e
shot simulation fadenstrahlrohr
shot braunsche-roehre braunsche-roehre
shot wienfilter wienfilter
shot massenspektrometer massenspektrometer-neon20
shot zyklotron zyklotron --settle 6
shot exb-drift exb-drift
shot hilfefenster fadenstrahlrohr --then F1 --window "Handbuch - vemo"
