#!/usr/bin/env bash
# Full screen under Xvfb, a display with no window manager, whose 16:10 shape letterboxes
# the 1280 x 720 canvas: the window covers the whole display, a click where the letterbox
# puts the demo scene's button presses it, and Escape leaves full screen.
# Usage: fullscreen_test.sh PLAYHOUSE CONTENT_DIR
set -u
playhouse=$1
content=$2
screen_w=1920
screen_h=1200
# The demo scene's button in logical pixels, as in window_test.sh.
button_x=870
button_y=346

test_name="full screen test"
# shellcheck source=xvfb_lib.sh
source "$(dirname "$0")/xvfb_lib.sh"

# The shipped content with the window mode that is always full screen.
mkdir "$work/content"
for entry in "$content"/*; do
    [ "$(basename "$entry")" = settings.json ] || ln -s "$(readlink -f "$entry")" "$work/content/"
done
sed 's/"windowMode": *"[a-z]*"/"windowMode": "fullscreen"/' "$content/settings.json" \
    >"$work/content/settings.json"
grep -q '"windowMode": "fullscreen"' "$work/content/settings.json" || fail "no windowMode to set"
export PLAYHOUSE_CONTENT=$work/content

start_xvfb "${screen_w}x$screen_h"

"$playhouse" --scene Demo --log "$work/game.log" >"$work/game.out" 2>&1 &
game_pid=$!
wait_for 100 grep -qs "window: showing Demo" "$work/game.log" || fail "the window did not open"
wait_for 50 grep -qs "window: full screen ${screen_w}x$screen_h" "$work/game.log" ||
    fail "the window did not go full screen on the ${screen_w}x$screen_h display"
window=$(xdotool search --onlyvisible --name '^Playhouse$' | head -n 1)
[ -n "$window" ] || fail "no window named Playhouse on $DISPLAY"

covers() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$X" -eq 0 ] && [ "$Y" -eq 0 ] && [ "$WIDTH" -eq "$screen_w" ] && [ "$HEIGHT" -eq "$screen_h" ]
}
wait_for 50 covers || fail "the full-screen window is ${WIDTH}x$HEIGHT at $X,$Y, not the display"

# Where the letterbox of the whole display puts the button, in display pixels.
read -r x y < <(awk -v w="$screen_w" -v h="$screen_h" -v bx="$button_x" -v by="$button_y" 'BEGIN {
    s = w / 1280 < h / 720 ? w / 1280 : h / 720
    printf "%d %d\n", (w - 1280 * s) / 2 + bx * s, (h - 720 * s) / 2 + by * s }')
xdotool mousemove "$x" "$y" click 1
wait_for 50 grep -qs "demo: button pressed" "$work/game.log" ||
    fail "a click at $x,$y, where the letterboxed button is, pressed nothing"

xdotool windowfocus --sync "$window" key Escape
wait_for 50 grep -qs "window: windowed" "$work/game.log" || fail "Escape did not leave full screen"
smaller() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "$WIDTH" -lt "$screen_w" ] && [ "$HEIGHT" -lt "$screen_h" ]
}
wait_for 50 smaller || fail "after Escape the window still covers the display"

kill -TERM "$game_pid"
wait "$game_pid"
code=$?
game_pid=""
[ "$code" -eq 0 ] || fail "the game exited with $code"
echo "full screen test: passed"
