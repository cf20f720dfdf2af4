#!/bin/sh
# Runs a command under openbox on the X server of $DISPLAY (see
# with-xvfb.sh), for tests where focus and clicks depend on a window manager:
#   with-xvfb.sh 1280x1024 sh with-window-manager.sh command [arguments...]
set -u
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# The manager has taken over when it has set its check window on the root.
tries=0
while ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    if ! kill -0 "$wm" 2>/dev/null || [ "$tries" -ge 100 ]; then
        echo "openbox did not start" >&2
        kill "$wm" 2>/dev/null
        exit 1
    fi
    tries=$((tries + 1))
    sleep 0.1
done
"$@"
rc=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $rc
