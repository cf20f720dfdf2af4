# Shell functions for running vemo on a private X server (sourced, POSIX sh).
#
#   xvfb_start [WIDTHxHEIGHTxDEPTH]   starts Xvfb on a free display, sets DISPLAY
#   xvfb_stop                         ends that Xvfb
#   vemo_start BINARY LOG [VAR=VALUE...] [-- ARG...]
#                                     starts BINARY on it (xcb) with these extra
#                                     environment settings and arguments, and
#                                     its own settings folder; sets VEMO_PID
#   vemo_stop                         ends that program
#   wait_for_window PID NAME SECONDS  prints the id of a mapped top-level window
#                                     of PID titled NAME, or fails after SECONDS
#   window_geometry ID                prints WIDTHxHEIGHT+X+Y of a window

XVFB_PID=""
VEMO_PID=""

xvfb_start()
{
    _xv_screen=${1:-1280x800x24}
    _xv_dir=$(mktemp -d)
    # Xvfb picks a free display itself and writes its number once it accepts
    # connections, so parallel runs never race for a display number.
    Xvfb -displayfd 3 -screen 0 "$_xv_screen" -nolisten tcp 3>"$_xv_dir/display" \
        >"$_xv_dir/log" 2>&1 &
    XVFB_PID=$!
    _xv_i=0
    while [ ! -s "$_xv_dir/display" ]; do
        if ! kill -0 "$XVFB_PID" 2>/dev/null || [ $_xv_i -ge 100 ]; then
            echo "Xvfb did not start:" >&2
            cat "$_xv_dir/log" >&2
            rm -rf "$_xv_dir"
            XVFB_PID=""
            return 1
        fi
        sleep 0.1
        _xv_i=$((_xv_i + 1))
    done
    DISPLAY=":$(tr -d '\n' <"$_xv_dir/display")"
    export DISPLAY
    rm -rf "$_xv_dir"
}

xvfb_stop()
{
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    fi
}

vemo_start()
{
    # A private runtime directory keeps Qt from warning about a missing one;
    # a private settings folder keeps the user's recent files untouched.
    _xv_runtime=""
    [ -n "${XDG_RUNTIME_DIR:-}" ] || _xv_runtime=$(mktemp -d)
    _xv_config=$(mktemp -d)
    _xv_binary=$1
    _xv_log=$2
    shift 2
    # The binary goes where "--" stands (or at the end): settings before
    # it, arguments after it.
    _xv_n=$#
    _xv_placed=0
    while [ "$_xv_n" -gt 0 ]; do
        _xv_arg=$1
        shift
        if [ "$_xv_placed" -eq 0 ] && [ "$_xv_arg" = "--" ]; then
            set -- "$@" "$_xv_binary"
            _xv_placed=1
        else
            set -- "$@" "$_xv_arg"
        fi
        _xv_n=$((_xv_n - 1))
    done
    [ "$_xv_placed" -eq 1 ] || set -- "$@" "$_xv_binary"
    env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$_xv_runtime}" \
        XDG_CONFIG_HOME="$_xv_config" "$@" >"$_xv_log" 2>&1 &
    VEMO_PID=$!
}

vemo_stop()
{
    if [ -n "$VEMO_PID" ]; then
        kill "$VEMO_PID" 2>/dev/null || true
        wait "$VEMO_PID" 2>/dev/null || true
        VEMO_PID=""
    fi
    if [ -n "${_xv_runtime:-}" ]; then
        rm -rf "$_xv_runtime"
        _xv_runtime=""
    fi
    if [ -n "${_xv_config:-}" ]; then
        rm -rf "$_xv_config"
        _xv_config=""
    fi
}

# Qt also creates unmapped helper windows (clipboard, selection owner), so a
# window counts only when it is viewable, belongs to the process and carries
# the expected title. The X tools run in a UTF-8 locale so that titles such
# as "Öffnen..." come out as written.
find_window()
{
    for _xv_id in $(LC_ALL=C.UTF-8 xwininfo -root -children 2>/dev/null | awk '$1 ~ /^0x/ { print $1 }'); do
        _xv_pid=$(LC_ALL=C.UTF-8 xprop -id "$_xv_id" _NET_WM_PID 2>/dev/null | awk -F' = ' 'NF == 2 { print $2 }')
        [ "$_xv_pid" = "$1" ] || continue
        LC_ALL=C.UTF-8 xwininfo -id "$_xv_id" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
        _xv_title=$(LC_ALL=C.UTF-8 xprop -id "$_xv_id" _NET_WM_NAME 2>/dev/null | sed -n 's/^[^=]* = "\(.*\)"$/\1/p')
        [ "$_xv_title" = "$2" ] || continue
        echo "$_xv_id"
        return 0
    done
    return 1
}

wait_for_window()
{
    _xv_i=0
    while [ $_xv_i -lt $(($3 * 10)) ]; do
        find_window "$1" "$2" && return 0
        kill -0 "$1" 2>/dev/null || return 1
        sleep 0.1
        _xv_i=$((_xv_i + 1))
    done
    return 1
}

window_geometry()
{
    xwininfo -id "$1" | awk '
        /Absolute upper-left X:/ { x = $NF }
        /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { printf "%sx%s+%s+%s\n", w, h, x, y }'
}
