#!/usr/bin/env bash
# `playhouse --headless --shots DIR` shoots every shipped scene: one 1280 x 720 PNG
# named after each scene file. Usage: shots_test.sh PLAYHOUSE CONTENT_DIR
set -u
playhouse=$1
content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "shots test: $*" >&2
    exit 1
}

PLAYHOUSE_CONTENT=$content "$playhouse" --headless --shots "$work" >"$work/out" 2>&1 ||
    fail "playhouse failed: $(tail -n 5 "$work/out")"
count=0
for scene in "$content"/scenes/*.json; do
    name=$(basename "$scene" .json)
    png="$work/$name.png"
    [ -f "$png" ] || fail "no shot of \"$name\""
    # The PNG header's width and height, big-endian after the IHDR tag.
    size=$(od -An -tu1 -j16 -N8 "$png" | awk '{ printf "%dx%d", (($1*256+$2)*256+$3)*256+$4, (($5*256+$6)*256+$7)*256+$8 }')
    [ "$size" = "1280x720" ] || fail "\"$name\" is $size, not 1280x720"
    count=$((count + 1))
done
[ "$count" -gt 0 ] || fail "no scenes in $content/scenes"
echo "shots test: passed, $count scenes"
