#!/bin/sh
# Runs a command under openbox on the X server of $DISPLAY (see
# with-xvfb.sh), for tests where focus and clicks depend on a window manager:
#   with-xvfb.sh 1280x1024 sh with-window-manager.sh command [arguments...]
# A manager that quits at once (seen under heavy load, many servers starting
# side by side) is started again, up to three times; its own words are shown
# when it never takes over.
set -u
log=$(mktemp) || exit 1
wm=
for attempt in 1 2 3; do
    openbox --sm-disable >"$log" 2>&1 &
    wm=$!
    # The manager has taken over when it has set its check window on the root.
    tries=0
    while ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        if ! kill -0 "$wm" 2>/dev/null || [ "$tries" -ge 100 ]; then
            kill "$wm" 2>/dev/null
            wait "$wm" 2>/dev/null
            wm=
            break
        fi
        tries=$((tries + 1))
        sleep 0.1
    done
    [ -n "$wm" ] && break
done
if [ -z "$wm" ]; then
    echo "openbox did not start:" >&2
    cat "$log" >&2
    rm -f "$log"
    exit 1
fi
rm -f "$log"
"$@"
rc=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $rc
