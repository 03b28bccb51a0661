#!/usr/bin/env bash
# The window's CPU use while nothing moves: starts `playhouse` in a window under Xvfb on
# the demo scene, lets it settle, then prints the CPU it used over 10 s as % of one
# core, from /proc/PID/stat. Usage: bench/idle_cpu.sh [PLAYHOUSE] [SECONDS] [SCENE]
set -u
here=$(cd "$(dirname "$0")" && pwd)
playhouse=${1:-$here/../build/release/playhouse}
seconds=${2:-10}
scene=${3:-Demo}
settle=4  # the demo moves on to its second scene after 2.5 s

work=$(mktemp -d)
xvfb_pid="" game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill -TERM "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill -TERM "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

[ -x "$playhouse" ] || { echo "idle_cpu: no playhouse at $playhouse" >&2; exit 2; }
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "idle_cpu: Xvfb did not start" >&2; exit 2; }

DISPLAY=":$(cat "$work/display")" DBUS_SESSION_BUS_ADDRESS=disabled: \
    "$playhouse" --scene "$scene" --log "$work/log" >/dev/null 2>&1 &
game_pid=$!
sleep "$settle"
kill -0 "$game_pid" 2>/dev/null || { echo "idle_cpu: playhouse stopped early" >&2; exit 2; }

# Fields 14 and 15 of /proc/PID/stat: user and system time in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
renderer=$(sed -n 's/.*window: drawing with //p' "$work/log" | head -n 1)
awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" -v r="$renderer" \
    -v scene="$scene" 'BEGIN { printf "idle cpu: %.2f%% of one core over %d s in \"%s\" (renderer: %s)\n",
                              100 * t / hz / s, s, scene, r }'
