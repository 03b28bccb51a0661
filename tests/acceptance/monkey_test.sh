#!/usr/bin/env bash
# The monkey: a run is the same run for the same seed, and it stops with the seed and
# the event at a logged error and at a character lost off the screen.
#   monkey_test.sh PLAYHOUSE CONTENT FIXTURES
set -uo pipefail
playhouse=$1 content=$2 fixtures=$3
status=0

fail() {
  echo "FAIL: $*"
  status=1
}

first=$(PLAYHOUSE_CONTENT=$content "$playhouse" --headless --monkey 7 --events 150 2>&1 | tail -n 1)
second=$(PLAYHOUSE_CONTENT=$content "$playhouse" --headless --monkey 7 --events 150 2>&1 | tail -n 1)
[[ $first == "monkey: seed 7, 150 events, "*" frames, no fault" ]] || fail "shipped content: $first"
[[ $first == "$second" ]] || fail "seed 7 twice: '$first' then '$second'"

expect_fault() {
  local folder=$1 pattern=$2 out code
  out=$(PLAYHOUSE_CONTENT=$fixtures/$folder "$playhouse" --headless --monkey 3 --events 2000 2>&1)
  code=$?
  [[ $code -eq 1 ]] || fail "$folder: exit $code, expected 1"
  grep -Eq "$pattern" <<<"$out" || fail "$folder: no line matching '$pattern' in: $(tail -n 3 <<<"$out")"
}
expect_fault lost '^monkey: seed 3, event [0-9]+ \(.*\) in "Menu": "Lost kid" is off the screen at \([0-9]+, [0-9-]+\) for good$'
expect_fault broken "^monkey: seed 3, event [0-9]+ \\(scene \"Broken\"\\) in \"Menu\": logged error: cannot load scene 'Broken'"

exit $status
