#!/bin/sh
# Ansicht > Sprache > English on a German system, then "Jetzt neu starten"
# in the question that follows: the program ends and starts again in English,
# with the choice remembered. Driven with keys under openbox, as a person
# without a mouse would.
#
#   with-xvfb.sh 1280x1024 sh with-window-manager.sh sh language-restart.sh BINARY
#
# Exit 0 when it restarted in English, 1 when not, 77 when a tool is missing.
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/xvfb.sh"
binary=${1:?usage: language-restart.sh BINARY}
for tool in xdotool xprop; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is missing (scripts/install-deps installs it)"
        exit 77
    fi
done

log=$(mktemp)
settings=$(mktemp -d)
restarted=""
cleanup() {
    [ -n "$restarted" ] && kill "$restarted" 2>/dev/null
    vemo_stop
    rm -rf "$log" "$settings"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
fail() {
    echo "FAIL: $*"
    echo "--- output of vemo:"
    cat "$log"
    exit 1
}

# Under a window manager the program's windows sit inside its frames, so
# they are looked for by title with xdotool: window_titled TITLE SECONDS.
window_titled() {
    _n=0
    while :; do
        _id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$_id" ] && { echo "$_id"; return 0; }
        _n=$((_n + 1))
        [ $_n -lt $(($2 * 10)) ] || return 1
        sleep 0.1
    done
}

# The restarted program inherits this environment: German system, private
# settings.
export XDG_CONFIG_HOME="$settings" LANGUAGE=de
vemo_start "$binary" "$log" XDG_CONFIG_HOME="$settings" LANGUAGE=de
main=$(window_titled "Unbenannt - vemo" 30) || fail "no German main window"
xdotool windowactivate --sync "$main"
# Ansicht (Alt+A); from its first entry Up wraps to the last one, the
# language submenu; its third entry is English.
xdotool key --delay 300 alt+a Up Right Down Down Return
box=$(window_titled "Sprache" 10) || fail "no question after choosing English"
xdotool windowactivate --sync "$box"
# "Später" has the focus; the button before it restarts.
xdotool key --delay 300 shift+Tab space

n=0
while kill -0 "$VEMO_PID" 2>/dev/null; do
    n=$((n + 1))
    [ $n -lt 100 ] || fail "the first program did not end"
    sleep 0.1
done
VEMO_PID=""
restarted_window=$(window_titled "Untitled - vemo" 15) || fail "no English window after the restart"
restarted=$(xdotool getwindowpid "$restarted_window" 2>/dev/null || true)
grep -q '^language=en$' "$settings/vemo/vemo.conf" || fail "the choice was not remembered"
echo "restarted in English (window $restarted_window, process $restarted)"
exit 0
