#!/usr/bin/env bash
# Memory over a long run: the monkey's random play for EVENTS events (100 000 by default)
# on the given build, its peak resident memory every 10 000 events, and how much the peak
# grew after the first 10 000 (the goal: less than 2 MB, a flat curve).
# Usage: bench/monkey_memory.sh [BUILD] [EVENTS] [SEED]   (BUILD: build/release)
set -u
here=$(cd "$(dirname "$0")" && pwd)
playhouse=${1:-$here/../build/release}/playhouse
events=${2:-100000}
seed=${3:-1}
step=10000

[ -x "$playhouse" ] || { echo "monkey_memory: no playhouse at $playhouse" >&2; exit 2; }
out=$(PLAYHOUSE_CONTENT=${PLAYHOUSE_CONTENT:-$here/../content} \
    "$playhouse" --headless --monkey "$seed" --events "$events" --memory "$step" 2>&1)
code=$?
echo "$out" | awk -v step="$step" '
    /^monkey: event [0-9]+, frame [0-9]+, peak memory [0-9]+ KB, heap in use [0-9]+ KB$/ {
        event = $3 + 0; frame = $5 + 0; kb = $8 + 0; heap = $13 + 0
        printf "%7d events %8d frames  peak %6d KB  heap in use %6d KB\n", event, frame, kb, heap
        if (event == step) first = kb
        last = kb
    }
    END {
        if (first != "") printf "peak growth after the first %d events: %d KB\n", step, last - first
    }'
echo "$out" | tail -n 1
exit $code
