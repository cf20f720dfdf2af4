#!/bin/sh
# Starts an installed vemo on a private X server (xcb platform) and checks
# that its main window is mapped; with a file, that vemo opened it (the
# window is titled after the file).
#
#   window-appears.sh BINARY [FILE.vmo]
#
# Exit 0 when the window appeared, 1 when not, 77 when a tool is missing.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../tests/scripts/xvfb.sh"

[ $# -eq 1 ] || [ $# -eq 2 ] || { echo "usage: $0 BINARY [FILE.vmo]" >&2; exit 2; }
binary=$1
file=${2:-}
for tool in Xvfb xwininfo xprop; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is missing (scripts/install-deps installs it)"
        exit 77
    fi
done
[ -x "$binary" ] || { echo "FAIL: $binary is not an executable file"; exit 1; }
if [ -n "$file" ]; then
    [ -f "$file" ] || { echo "FAIL: $file is not a file"; exit 1; }
    title="$(basename "$file") - vemo"
else
    title="Unbenannt - vemo"
fi

log=$(mktemp)
cleanup() { vemo_stop; xvfb_stop; rm -f "$log"; }
trap cleanup EXIT
trap 'exit 1' INT TERM

xvfb_start
# The title waited for is the German one, whatever the system's language.
if [ -n "$file" ]; then
    vemo_start "$binary" "$log" LANGUAGE=de -- "$file"
else
    vemo_start "$binary" "$log" LANGUAGE=de
fi
if window=$(wait_for_window "$VEMO_PID" "$title" 30); then
    echo "ok: $binary shows its window \"$title\" $window ($(window_geometry "$window")) on $DISPLAY"
    exit 0
fi
if kill -0 "$VEMO_PID" 2>/dev/null; then
    echo "FAIL: $binary runs but shows no window titled \"$title\" within 30 s"
    xwininfo -root -children || true
else
    wait "$VEMO_PID" && status=0 || status=$?
    VEMO_PID=""
    echo "FAIL: $binary ended with status $status before its window appeared"
fi
echo "--- output of $binary:"
cat "$log"
exit 1
