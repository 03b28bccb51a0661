#!/usr/bin/env bash
# The game in a real window under Xvfb, with the window manager named or none: it opens
# on the demo scene wholly on the screen, a click on the big button reaches the button's
# script, F12 writes a shot, and SIGTERM closes it cleanly. Without a display it plays the
# headless demo instead, saying so.
# Usage: window_test.sh PLAYHOUSE CONTENT_DIR WINDOW_MANAGER|none
set -u
playhouse=$1
export PLAYHOUSE_CONTENT=$2
window_manager=$3
screen_w=1600
screen_h=900
# Where Demo.json puts the button, (3.2, 0.2), in logical pixels: 72 per unit from the
# centre of the 1280 x 720 screen.
button_x=870
button_y=346

test_name="window test ($window_manager)"
# shellcheck source=xvfb_lib.sh
source "$(dirname "$0")/xvfb_lib.sh"

# No display named, then one that is not there; once is enough.
if [ "$window_manager" = none ]; then
    for display in "" ":$((RANDOM % 1000 + 5000))"; do
        DISPLAY=$display WAYLAND_DISPLAY="" timeout 20 "$playhouse" >"$work/game.out" 2>&1 ||
            fail "without a display (DISPLAY=\"$display\") the headless demo failed"
        grep -qs "playing the headless demo" "$work/game.out" ||
            fail "without a display (DISPLAY=\"$display\") it did not say what it plays"
    done
fi

start_xvfb "${screen_w}x$screen_h"
start_window_manager "$window_manager"

"$playhouse" --scene Demo --shots "$work/shots" --log "$work/game.log" >"$work/game.out" 2>&1 &
game_pid=$!
wait_for 100 grep -qs "window: showing Demo" "$work/game.log" ||
    fail "the window did not open on the demo scene"
window=$(xdotool search --onlyvisible --name '^Playhouse$' | head -n 1)
[ -n "$window" ] || fail "no window named Playhouse on $DISPLAY"

on_screen() {
    window_geometry "$window" && [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] &&
        [ $((X + WIDTH)) -le "$screen_w" ] && [ $((Y + HEIGHT)) -le "$screen_h" ]
}
wait_for 50 on_screen || fail "the ${WIDTH}x$HEIGHT window at $X,$Y is not wholly on the screen"

# The logical screen is letterboxed into the window: scale it like the game does.
read -r x y < <(awk -v w="$WIDTH" -v h="$HEIGHT" -v bx="$button_x" -v by="$button_y" 'BEGIN {
    s = w / 1280 < h / 720 ? w / 1280 : h / 720
    printf "%d %d\n", (w - 1280 * s) / 2 + bx * s, (h - 720 * s) / 2 + by * s }')
xdotool mousemove --window "$window" "$x" "$y" click 1
wait_for 50 grep -qs "demo: button pressed" "$work/game.log" ||
    fail "clicking the button at $x,$y in the ${WIDTH}x$HEIGHT window logged nothing"

xdotool windowfocus --sync "$window" key F12
wait_for 50 grep -qs "window: shot" "$work/game.log" || fail "F12 wrote no shot"
shot=$(ls "$work"/shots/*.png 2>/dev/null | head -n 1)
[ -n "$shot" ] && [ "$(head -c 4 "$shot" | tail -c 3)" = "PNG" ] || fail "the shot is not a PNG"

kill -TERM "$game_pid"
wait_for 50 sh -c "! kill -0 $game_pid 2>/dev/null" || fail "the game did not quit on SIGTERM"
wait "$game_pid"
code=$?
game_pid=""
[ "$code" -eq 0 ] || fail "the game exited with $code"
grep -qs "window: closed" "$work/game.log" || fail "the game did not close its window"
echo "window test ($window_manager): passed"
