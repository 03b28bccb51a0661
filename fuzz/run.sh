#!/usr/bin/env bash
# Runs the fuzz targets of a build made with PLAYHOUSE_FUZZ (the clang and clang-asan
# presets) for SECONDS each, all at once, each seeded from the shipped files of its
# format and given its dictionary. Inputs that crash are kept in BUILD/fuzz/findings/.
#   fuzz/run.sh BUILD SECONDS [TARGET...]      e.g. fuzz/run.sh build/clang-asan 30
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=$2
shift 2
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(scene prefab animation settings preferences play_script)

seeds() {
  case $1 in
    scene) ls content/scenes/*.json ;;
    prefab) ls content/prefabs/*.json ;;
    animation) ls content/animations/*.json ;;
    settings) echo content/settings.json ;;
    preferences) ls fuzz/seeds/preferences/* ;;
    play_script) ls content/play/*.play tests/acceptance/*.play ;;
  esac
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
findings="$build/fuzz/findings"
mkdir -p "$findings"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$work/$t"
  seeds "$t" | while read -r f; do cp "$f" "$work/$t/"; done
  dict=fuzz/$t.dict
  [ "$t" != prefab ] || dict=fuzz/scene.dict  # a prefab is written like a scene
  "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
    -dict="$dict" -artifact_prefix="$findings/$t-" -print_final_stats=1 "$work/$t" \
    > "$work/$t.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$work/$t.log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz_$t: ${seconds}s, $runs inputs, no fault"
  else
    failed=1
    echo "fuzz_$t: FAULT (input kept in $findings/)"
    grep -v '^#[0-9]' "$work/$t.log" | tail -40
  fi
done
exit $failed
