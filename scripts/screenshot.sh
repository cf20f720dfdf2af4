#!/bin/sh
# Makes a screenshot of vemo in simulation mode with an arrangement loaded,
# for the README. vemo runs on a private Xvfb and is driven like a user
# would: Ctrl+O, the file's path, Enter, Ctrl+R.
#
#   scripts/screenshot.sh [options] ARRANGEMENT.vmo OUTPUT.png
#
#   --binary PATH   the program to run (default: build/vemo)
#   --size WxH      the screen size (default: 1280x800)
#   --settle SEC    seconds to wait after Ctrl+R for the calculation (default: 3)
#   --lang CODE     the language of vemo's texts, de or en (default: de)
#   --locale NAME   the program's locale for its number texts (default: de_DE.UTF-8,
#                   en_US.UTF-8 with --lang en)
#   --then KEYS     xdotool keys pressed after the calculation (e.g. "ctrl+e" or "F1")
#   --window TITLE  photograph the window of vemo with this (German) title instead of the main one
#
# Needs Xvfb, x11-utils, xdotool and imagemagick: scripts/install-deps --screenshot
set -eu
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/tests/scripts/xvfb.sh"

usage() { sed -n '6,16s/^# \{0,1\}//p' "$0"; exit "${1:-2}"; }

binary=$repo/build/vemo
size=1280x800
settle=3
lang=de
locale=
then_keys=
window_title=
while [ $# -gt 0 ]; do
    case $1 in
        --binary) [ $# -ge 2 ] || usage >&2; binary=$2; shift 2 ;;
        --size) [ $# -ge 2 ] || usage >&2; size=$2; shift 2 ;;
        --settle) [ $# -ge 2 ] || usage >&2; settle=$2; shift 2 ;;
        --lang) [ $# -ge 2 ] || usage >&2; lang=$2; shift 2 ;;
        --locale) [ $# -ge 2 ] || usage >&2; locale=$2; shift 2 ;;
        --then) [ $# -ge 2 ] || usage >&2; then_keys=$2; shift 2 ;;
        --window) [ $# -ge 2 ] || usage >&2; window_title=$2; shift 2 ;;
        -h | --help) usage 0 ;;
        -*) echo "screenshot.sh: unknown option $1" >&2; usage >&2 ;;
        *) break ;;
    esac
done
[ $# -eq 2 ] || usage >&2
case $lang in
    de) : "${locale:=de_DE.UTF-8}" ;;
    en) : "${locale:=en_US.UTF-8}" ;;
    *) echo "screenshot.sh: --lang wants de or en, not $lang" >&2; exit 2 ;;
esac
case $size in
    *[!0-9x]* | x* | *x | *x*x*) echo "screenshot.sh: --size wants WIDTHxHEIGHT, not $size" >&2; exit 2 ;;
esac

for tool in Xvfb xwininfo xprop xdotool import; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "screenshot.sh: $tool is missing; scripts/install-deps --screenshot installs it" >&2
        exit 1
    fi
done
[ -x "$binary" ] || { echo "screenshot.sh: no program at $binary (build it first: make build)" >&2; exit 1; }
[ -f "$1" ] || { echo "screenshot.sh: no arrangement file $1" >&2; exit 1; }
arrangement=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
case $arrangement in
    *[!-A-Za-z0-9_./+]*)
        # xdotool types through the keyboard map; keep to characters every
        # layout has.
        echo "screenshot.sh: please use a path of plain ASCII letters, digits and ._-+/: $arrangement" >&2
        exit 1 ;;
esac
output=$2
case $output in /*) ;; *) output=$(pwd)/$output ;; esac

# The title vemo shows for a German text of the context $1 ("" for any):
# its translation from translations/vemo_<lang>.ts, or the German text while
# that translation is unfinished, as vemo itself does.
shown()
{
    translated=
    if [ "$lang" != de ]; then
        translated=$(awk -v context="$1" -v want="$2" '
            function inner(line, tag) {
                sub(".*<" tag ">", "", line); sub("</" tag ">.*", "", line)
                gsub("&lt;", "<", line); gsub("&gt;", ">", line); gsub("&quot;", "\"", line)
                gsub("&apos;", "\047", line); gsub("&amp;", "\\&", line)
                return line
            }
            /<name>/ { name = inner($0, "name") }
            /<source>/ { source = inner($0, "source") }
            /<translation>/ && source == want && (context == "" || name == context) {
                print inner($0, "translation"); exit
            }' "$repo/translations/vemo_$lang.ts")
    fi
    printf '%s\n' "${translated:-$2}"
}
untitled=$(shown vemo "%1[*] - vemo" | sed "s/%1/$(shown vemo Unbenannt)/; s/\[\*\]//")
open_title=$(shown vemo "Öffnen...")
open_failed=$(shown vemo "Öffnen Fehlgeschlagen")
refused=$(shown vemo "Böser Fehler!")
[ -z "$window_title" ] || window_title=$(shown "" "$window_title")

log=$(mktemp)
cleanup() { vemo_stop; xvfb_stop; rm -f "$log"; }
trap cleanup EXIT
trap 'exit 1' INT TERM

die()
{
    echo "screenshot.sh: $*" >&2
    echo "--- windows on $DISPLAY:" >&2
    xwininfo -root -children >&2 || true
    echo "--- output of vemo:" >&2
    cat "$log" >&2
    exit 1
}

# Waits until no window titled $1 of vemo is mapped any more.
wait_gone()
{
    n=0
    while find_window "$VEMO_PID" "$1" >/dev/null; do
        [ $n -lt 100 ] || return 1
        sleep 0.1
        n=$((n + 1))
    done
}

xvfb_start "${size}x24"
# The look of the screenshot must not depend on the desktop it is made on.
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
vemo_start "$binary" "$log" LC_ALL="$locale" LANG="$locale" -- --lang "$lang"
main=$(wait_for_window "$VEMO_PID" "$untitled" 30) || die "vemo showed no main window \"$untitled\""
xdotool windowfocus --sync "$main"

xdotool key --clearmodifiers ctrl+o
dialog=$(wait_for_window "$VEMO_PID" "$open_title" 10) ||
    die "Ctrl+O opened no dialog titled \"$open_title\""
xdotool windowfocus --sync "$dialog"
# The file-name field has the focus when the dialog opens.
xdotool type --clearmodifiers --delay 15 "$arrangement"
xdotool key --clearmodifiers Return
wait_gone "$open_title" || die "the open dialog did not close after Enter"
sleep 0.5
if find_window "$VEMO_PID" "$open_failed" >/dev/null; then
    die "vemo could not open $arrangement"
fi

xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers ctrl+r
sleep "$settle"
if find_window "$VEMO_PID" "$refused" >/dev/null; then
    die "vemo refused to calculate the flight path of $arrangement"
fi

shot=$main
if [ -n "$then_keys" ]; then
    # Word splitting on purpose: each word is one key.
    # shellcheck disable=SC2086
    xdotool key --clearmodifiers --delay 200 $then_keys
    sleep 1
fi
if [ -n "$window_title" ]; then
    shot=$(wait_for_window "$VEMO_PID" "$window_title" 10) ||
        die "no window titled \"$window_title\" after the keys $then_keys"
    sleep 0.5
fi
geometry=$(window_geometry "$shot")
import -display "$DISPLAY" -window root -crop "$geometry" +repage "$output"
echo "screenshot.sh: $output ($geometry of vemo with $(basename "$arrangement"))"
