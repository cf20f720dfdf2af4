#!/bin/sh
# Starts the real program on the current X display, waits until its main
# window is mapped, checks how it was placed and that it carries the
# application icon, and quits it with Ctrl+Q as a user would; the program
# has to end by itself with exit code 0.
#   program-shows-window.sh PROGRAM maximized
#   program-shows-window.sh PROGRAM WIDTHxHEIGHT+X+Y
set -u
program=$1
expect=$2

# A first start: the place a closed window leaves in the user's settings
# must not reach another run.
XDG_CONFIG_HOME=$(mktemp -d) || exit 1
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT

"$program" &
pid=$!

fail() {
    echo "$1" >&2
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    exit 1
}

id=""
tries=0
while :; do
    tries=$((tries + 1))
    [ "$tries" -le 150 ] || fail "no mapped main window of $program"
    kill -0 "$pid" 2>/dev/null || fail "$program ended before showing its window"
    sleep 0.1
    id=$(xwininfo -root -tree 2>/dev/null | awk '/\("vemo" "vemo"\)/ { print $1; exit }')
    [ -n "$id" ] || continue
    xwininfo -id "$id" | grep -q 'Map State: IsViewable' && break
done

info=$(xwininfo -id "$id")
field() { echo "$info" | awk -F: -v key="$1" '$1 ~ key { gsub(/ /, "", $2); print $2; exit }'; }
geometry="$(field Width)x$(field Height)+$(field 'Absolute upper-left X')+$(field 'Absolute upper-left Y')"
state=$(xprop -id "$id" _NET_WM_STATE)
echo "window $id: $geometry, $state"

# The application icon reaches the window system (resources registered,
# SVG support present).
xprop -id "$id" _NET_WM_ICON | grep -q '_NET_WM_ICON(CARDINAL) = ' || fail "window has no icon"

case "$expect" in
maximized)
    echo "$state" | grep -q _NET_WM_STATE_MAXIMIZED_HORZ || fail "not maximized"
    echo "$state" | grep -q _NET_WM_STATE_MAXIMIZED_VERT || fail "not maximized"
    ;;
*)
    echo "$state" | grep -q MAXIMIZED && fail "maximized, expected a normal window"
    [ "$geometry" = "$expect" ] || fail "geometry $geometry, expected $expect"
    ;;
esac

xdotool windowfocus --sync "$id" key ctrl+q
tries=0
while kill -0 "$pid" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || fail "Ctrl+Q did not end the program"
    sleep 0.1
done
wait "$pid"
rc=$?
[ "$rc" -eq 0 ] || { echo "exit code $rc" >&2; exit 1; }
echo "ended with exit code 0"
