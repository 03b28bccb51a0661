#!/usr/bin/env bash
# Full screen under Xvfb, with the window manager named or none: the window's inside covers
# the whole screen, a click where the letterbox puts a button presses it, and Escape leaves
# full screen. Once full screen from the start (the "fullscreen" window mode) on a 16:10
# screen that letterboxes the 1280 x 720 canvas, and once as the menu asks for it after the
# window has shown, when a window manager has already framed it.
# Usage: fullscreen_test.sh PLAYHOUSE CONTENT_DIR WINDOW_MANAGER|none
set -u
playhouse=$1
content=$2
window_manager=$3

test_name="full screen test ($window_manager)"
# shellcheck source=xvfb_lib.sh
source "$(dirname "$0")/xvfb_lib.sh"

# The shipped content with the window mode that is always full screen.
mkdir "$work/fullscreen"
for entry in "$content"/*; do
    [ "$(basename "$entry")" = settings.json ] || ln -s "$(readlink -f "$entry")" "$work/fullscreen/"
done
sed 's/"windowMode": *"[a-z]*"/"windowMode": "fullscreen"/' "$content/settings.json" \
    >"$work/fullscreen/settings.json"
grep -q '"windowMode": "fullscreen"' "$work/fullscreen/settings.json" || fail "no windowMode to set"

# screen, content, scene, a button's centre in logical pixels, what its press logs.
# Demo.json's button as in window_test.sh; the menu's "play" at (300, -30) from the centre.
cases=(
    "1920x1200 $work/fullscreen Demo 870 346 demo: button pressed"
    "1280x720 $content Menu 940 390 scene loaded: Selection"
    "1920x1080 $content Menu 940 390 scene loaded: Selection"
)

covers() {
    window_geometry "$window" &&
        [ "$X" -eq 0 ] && [ "$Y" -eq 0 ] && [ "$WIDTH" -eq "$screen_w" ] && [ "$HEIGHT" -eq "$screen_h" ]
}

# The place list's navigation asks for full screen as it starts, as the menu's does; on a
# busy machine that start can come after the key, and then the key is pressed again.
left_full_screen() {
    if [ "$(grep -c "window: full screen" "$work/game.log")" -gt \
        "$(grep -c "window: windowed" "$work/game.log")" ]; then
        xdotool windowfocus --sync "$window" key Escape
        return 1
    fi
    ! covers
}

for case in "${cases[@]}"; do
    read -r screen case_content scene button_x button_y pressed <<<"$case"
    screen_w=${screen%x*} screen_h=${screen#*x}
    test_name="full screen test ($window_manager, $screen, $scene)"
    start_xvfb "$screen"
    start_window_manager "$window_manager"
    rm -f "$work/game.log"
    PLAYHOUSE_CONTENT=$case_content "$playhouse" --scene "$scene" --log "$work/game.log" \
        >"$work/game.out" 2>&1 &
    game_pid=$!
    wait_for 100 grep -qs "window: showing $scene" "$work/game.log" || fail "the window did not open"
    wait_for 50 grep -qs "window: full screen ${screen_w}x$screen_h" "$work/game.log" ||
        fail "the window did not go full screen on the $screen screen"
    window=$(xdotool search --onlyvisible --name '^Playhouse$' | head -n 1)
    [ -n "$window" ] || fail "no window named Playhouse on $DISPLAY"
    wait_for 50 covers || fail "the full-screen window is ${WIDTH}x$HEIGHT at $X,$Y, not the screen"

    # Where the letterbox of the whole screen puts the button, in screen pixels.
    read -r x y < <(awk -v w="$screen_w" -v h="$screen_h" -v bx="$button_x" -v by="$button_y" 'BEGIN {
        s = w / 1280 < h / 720 ? w / 1280 : h / 720
        printf "%d %d\n", (w - 1280 * s) / 2 + bx * s, (h - 720 * s) / 2 + by * s }')
    xdotool mousemove "$x" "$y" click 1
    wait_for 50 grep -qs "$pressed" "$work/game.log" ||
        fail "a click at $x,$y, where the letterboxed button is, did not log \"$pressed\""

    xdotool windowfocus --sync "$window" key Escape
    wait_for 50 grep -qs "window: windowed" "$work/game.log" || fail "Escape did not leave full screen"
    # The menu asks for a 1280 x 720 window, as big as the smallest screen: off full screen
    # it need not be smaller, only elsewhere.
    wait_for 50 left_full_screen || fail "after Escape the window still covers the screen"

    kill -TERM "$game_pid"
    wait "$game_pid"
    code=$?
    game_pid=""
    [ "$code" -eq 0 ] || fail "the game exited with $code"
    stop_xvfb
done
echo "full screen test ($window_manager): passed"
