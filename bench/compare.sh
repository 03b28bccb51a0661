#!/usr/bin/env bash
# Per-frame cost of the engine's headless benchmark next to the same workloads on bare Box2D,
# and of the shipped car wash, which only the engine runs.
# Each process is timed whole; start-up cancels out in (median t6000 - median t1) / 5999.
# Start-up itself: the whole process up to the end of the menu's first headless frame, next
# to plain Box2D's one-frame park process, in alternating runs (median and fastest).
# Usage: bench/compare.sh BUILD_DIR [runs]
set -euo pipefail

usage() {
    echo "usage: $0 BUILD_DIR [runs]" >&2
    exit 2
}
[[ $# -ge 1 && $# -le 2 ]] || usage
build=$1
runs=${2:-7}
[[ $runs =~ ^[1-9][0-9]*$ ]] || usage

frames=6000
engine=$build/playhouse
plain=$build/bench/plain_box2d
if [[ ! -x $plain ]]; then
    echo "no $plain: build the plain_box2d target first" >&2
    exit 1
fi
with_engine=1
if [[ ! -x $engine ]]; then
    with_engine=0
    echo "no playhouse in $build yet: measuring the plain program only"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints the wall time of one whole run in nanoseconds, read from a monotonic clock.
timer='
import subprocess, sys, time
start = time.perf_counter_ns()
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, check=True)
print(time.perf_counter_ns() - start)
'
elapsed_ns() { python3 -c "$timer" "$@"; }

# Fills cmd with the command line of one program on one workload.
command_for() {
    if [[ $1 == engine ]]; then
        cmd=("$engine" --bench "$2" --frames "$3")
    else
        cmd=("$plain" "$2" --frames "$3")
    fi
}

median() {
    sort -n "$1" | awk '{ v[NR] = $1 }
        END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Microseconds per frame of one program on one workload, from the medians of its timings.
per_frame_us() {
    awk -v a="$(median "$work/$1.$2.1")" -v b="$(median "$work/$1.$2.$frames")" \
        -v n=$((frames - 1)) 'BEGIN { printf "%.2f", (b - a) / n / 1000 }'
}

# Milliseconds of the median and of the fastest run in a timings file.
summary_ms() {
    awk -v m="$(median "$1")" '{ if (NR == 1 || $1 < min) min = $1 }
        END { printf "median %.2f ms, fastest %.2f ms", m / 1e6, min / 1e6 }' "$1"
}

if ((with_engine)); then
    echo "start-up"
    menu=("$engine" --headless --scene Menu --frames 1)
    first=("$plain" park --frames 1)
    "${menu[@]}" >/dev/null 2>&1  # warms the caches
    for ((round = 0; round < 3 * runs; round++)); do
        elapsed_ns "${menu[@]}" 2>/dev/null >>"$work/startup.engine"
        elapsed_ns "${first[@]}" >>"$work/startup.plain"
    done
    echo "  engine: $(summary_ms "$work/startup.engine")  (Menu, first frame)"
    echo "  plain:  $(summary_ms "$work/startup.plain")  (park, one frame)"
    awk -v e="$(median "$work/startup.engine")" -v p="$(median "$work/startup.plain")" \
        'BEGIN { printf "  start-up: engine/plain %.2f (medians)\n", e / p }'
fi

workloads=(park hose)
((with_engine)) && workloads+=(carwash)

for workload in "${workloads[@]}"; do
    echo "$workload"
    programs=(plain)
    ((with_engine)) && programs=(engine plain)
    [[ $workload == carwash ]] && programs=(engine)
    for program in "${programs[@]}"; do
        command_for "$program" "$workload" "$frames"
        line=$("${cmd[@]}" | grep -m1 "^$workload frames=") || line="(no summary line)"
        printf '  %-8s%s\n' "$program:" "$line"  # this run also warms the caches
    done
    for ((round = 0; round < runs; round++)); do
        for n in 1 "$frames"; do
            for program in "${programs[@]}"; do
                command_for "$program" "$workload" "$n"
                elapsed_ns "${cmd[@]}" >>"$work/$program.$workload.$n"
            done
        done
    done
    if [[ $workload == carwash ]]; then
        echo "  per frame: engine $(per_frame_us engine "$workload") us"
        continue
    fi
    plain_us=$(per_frame_us plain "$workload")
    if ((with_engine)); then
        engine_us=$(per_frame_us engine "$workload")
        ratio=$(awk -v e="$engine_us" -v p="$plain_us" \
            'BEGIN { if (p > 0) printf "%.2f", e / p; else print "n/a" }')
        echo "  per frame: engine $engine_us us, plain $plain_us us, engine/plain $ratio"
    else
        echo "  per frame: plain $plain_us us"
    fi
done
