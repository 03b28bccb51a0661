# Shared by the tests that run the game in a window under Xvfb; sourced after setting
# `test_name`. Gives a work folder that goes at exit with the game and Xvfb, `fail`,
# `wait_for` and `start_xvfb WIDTHxHEIGHT`, which exports DISPLAY.

# The test's displays have no session bus: keep SDL from looking for one.
export DBUS_SESSION_BUS_ADDRESS=disabled:

work=$(mktemp -d)
xvfb_pid="" game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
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

# Xvfb picks a free display itself and writes its number.
start_xvfb() {
    for tool in Xvfb xdotool; do
        command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
    done
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.err" &
    xvfb_pid=$!
    wait_for 100 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.err")"
    export DISPLAY=":$(cat "$work/display")"
}
