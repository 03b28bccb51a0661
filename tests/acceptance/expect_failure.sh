#!/bin/sh
# Runs a play script that must fail: checks the exit code and that the message names the line.
# usage: expect_failure.sh PLAYHOUSE SCRIPT CODE MESSAGE
out=$("$1" --headless --play "$2" 2>&1)
code=$?
if [ "$code" -ne "$3" ]; then
  echo "expected exit code $3, got $code"; echo "$out"; exit 1
fi
case "$out" in
  *"$4"*) echo "$out" | tail -n 1; exit 0 ;;
  *) echo "expected the message: $4"; echo "$out"; exit 1 ;;
esac
