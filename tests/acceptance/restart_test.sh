#!/bin/sh
# Plays the ads script, then starts the game again on the same preferences and checks that
# the toy its rewarded video unlocked is still open.
# usage: restart_test.sh PLAYHOUSE ACCEPTANCE_DIR
data=$(mktemp -d) || exit 1
trap 'rm -rf "$data"' EXIT
PLAYHOUSE_DATA_DIR=$data "$1" --headless --play "$2/ads.play" || exit 1
PLAYHOUSE_DATA_DIR=$data "$1" --headless --play "$2/restart/unlock_kept.play"
