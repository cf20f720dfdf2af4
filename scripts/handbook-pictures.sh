#!/bin/sh
# Makes every picture of docs/handbuch.md again, from the shipped examples,
# with scripts/screenshot.sh (vemo on a private Xvfb). Run it after any change
# to the window; the pictures land in docs/bilder/. With --lang en it makes
# the English window's pictures of docs/handbook.md instead, beside the German
# ones under English names.
#
#   scripts/handbook-pictures.sh [--lang de|en] [BUILD-DIRECTORY]    (default: de, build)
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
lang=de
if [ "${1:-}" = --lang ]; then
    [ $# -ge 2 ] || { echo "handbook-pictures.sh: --lang wants de or en" >&2; exit 2; }
    lang=$2
    shift 2
fi
case $lang in
    de | en) ;;
    *) echo "handbook-pictures.sh: --lang wants de or en, not $lang" >&2; exit 2 ;;
esac
build=${1:-$repo/build}
examples=$build/examples
out=$repo/docs/bilder
mkdir -p "$out"

shot() { # GERMAN-NAME ENGLISH-NAME EXAMPLE [screenshot.sh options]
    name=$1
    [ "$lang" = de ] || name=$2
    example=$3
    shift 3
    # A second try when the private X server was lost to a parallel run.
    for try in 1 2 3; do
        if sh "$repo/scripts/screenshot.sh" --binary "$build/vemo" --lang "$lang" "$@" \
            "$examples/$example.vmo" "$out/$name.png"; then
            return 0
        fi
        echo "handbook-pictures.sh: $name failed (try $try)" >&2
    done
    return 1
}

shot bearbeiten edit-mode fadenstrahlrohr --then ctrl+e
shot simulation simulation-mode fadenstrahlrohr
shot braunsche-roehre cathode-ray-tube braunsche-roehre
shot wienfilter wien-filter wienfilter
shot massenspektrometer mass-spectrometer massenspektrometer-neon20
shot zyklotron cyclotron zyklotron --settle 6
shot exb-drift crossed-fields exb-drift
# screenshot.sh finds the window by its German title in either language.
shot hilfefenster help-window fadenstrahlrohr --then F1 --window "Handbuch - vemo"
