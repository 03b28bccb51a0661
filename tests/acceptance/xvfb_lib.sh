# Shared by the tests that run the game in a window under Xvfb; sourced after setting
# `test_name`. Gives a work folder that goes at exit with the game, the window manager and
# Xvfb, `fail`, `wait_for`, `start_xvfb WIDTHxHEIGHT`, which exports DISPLAY,
# `start_window_manager NAME` ("none" starts nothing) and `window_geometry WINDOW`.
# Without Xvfb the test is skipped (exit 77); any other missing tool fails it.

# The test's displays have no session bus: keep SDL from looking for one.
export DBUS_SESSION_BUS_ADDRESS=disabled:

command -v Xvfb >/dev/null || {
    echo "$test_name: skipped, Xvfb is not installed (scripts/setup.sh installs it)"
    exit 77
}

work=$(mktemp -d)
# The window manager keeps its files in the work folder, not the home folder.
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data
xvfb_pid="" wm_pid="" game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
    [ -n "$wm_pid" ] && kill -TERM "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill -TERM "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "$test_name: $*" >&2
    for f in game.out game.log; do
        [ -s "$work/$f" ] && { echo "--- $f" >&2; tail -n 20 "$work/$f" >&2; }
    done
    exit 1
}

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
    local tenths=$1
    shift
    for ((i = 0; i < tenths; ++i)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

need() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
    done
}

# Xvfb picks a free display itself and writes its number.
start_xvfb() {
    need xdotool xwininfo xprop
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.err" &
    xvfb_pid=$!
    wait_for 100 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.err")"
    export DISPLAY=":$(cat "$work/display")"
    # A loaded machine may take a moment before the display takes clients.
    wait_for 100 xprop -root -len 0 >/dev/null 2>&1 || fail "Xvfb at $DISPLAY takes no clients"
}

# A window manager is up once it names its check window on the root window.
wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

start_window_manager() {
    [ "$1" = none ] && return 0
    need "$1"
    # Started again once if it gives up at once, as it may on a display just opened.
    for attempt in 1 2; do
        "$1" >"$work/wm.out" 2>&1 &
        wm_pid=$!
        wait_for 100 wm_running && return 0
        kill -0 "$wm_pid" 2>/dev/null && break
    done
    fail "$1 did not start: $(tail -n 5 "$work/wm.out")"
}

# X, Y, WIDTH and HEIGHT of the window's inside on the screen. xdotool's position of a
# window in a frame is off by the frame's border, xwininfo's is not.
window_geometry() {
    local info
    info=$(xwininfo -id "$1") || return 1
    X=$(awk '/Absolute upper-left X:/ { print $NF }' <<<"$info")
    Y=$(awk '/Absolute upper-left Y:/ { print $NF }' <<<"$info")
    WIDTH=$(awk '/^ *Width:/ { print $NF }' <<<"$info")
    HEIGHT=$(awk '/^ *Height:/ { print $NF }' <<<"$info")
}

# Ends the game, the window manager and Xvfb, for a test that starts them again.
stop_xvfb() {
    for pid in "$game_pid" "$wm_pid" "$xvfb_pid"; do
        [ -n "$pid" ] && kill -TERM "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    game_pid="" wm_pid="" xvfb_pid=""
    rm -f "$work/display"
}
