#!/usr/bin/env bash
# SDL and the libraries around it open on the first call into them: a headless run that
# draws nothing opens none, and without one of them the game says which and plays on
# without what needs it. Usage: missing_sdl_test.sh PLAYHOUSE CONTENT_DIR
set -u
playhouse=$1
content=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export PLAYHOUSE_CONTENT=$content
none=$work/none

fail() {
    echo "missing SDL test: $*" >&2
    exit 1
}

# The loader names every library it maps.
LD_DEBUG=files "$playhouse" --headless --scene Menu --frames 60 >"$work/out" 2>&1 ||
    fail "the headless menu failed: $(tail -n 5 "$work/out")"
grep -E 'file=lib(SDL2|X11)' "$work/out" >/dev/null &&
    fail "the headless menu opened $(grep -oE 'file=lib(SDL2|X11)[^ ]*' "$work/out" | sort -u | tr '\n' ' ')"

# Each case: the variable naming the library's file, the command line, the exit code, and
# the lines the output must hold, split by ';'.
cases=(
    "PLAYHOUSE_SDL2|--headless --scene Menu --frames 120|0|^scene loaded: Menu$"
    "PLAYHOUSE_SDL2|--headless --shots $work/shots --scene Menu --frames 10|1|^shot $work/shots/Menu.png: cannot make an offscreen target: cannot load $none/lib: cannot open shared object file"
    "PLAYHOUSE_SDL2|--scene Menu|0|^playhouse: cannot open a window: cannot load $none/lib: cannot open shared object file;^playhouse: no window, playing the headless demo$"
    "PLAYHOUSE_SDL2_TTF|--headless --shots $work/shots --scene Menu --frames 10|0|^error: cannot start SDL_ttf: cannot load $none/lib: cannot open shared object file"
    "PLAYHOUSE_SDL2_IMAGE|--headless --shots $work/shots --scene Menu --frames 10|1|^error: cannot write '$work/shots/Menu.png': cannot load $none/lib: cannot open shared object file"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r variable arguments expected lines <<<"$entry"
    # shellcheck disable=SC2086  # the arguments are words
    env "$variable=$none/lib" DISPLAY=:0 "$playhouse" $arguments >"$work/out" 2>&1
    code=$?
    [ "$code" = "$expected" ] ||
        fail "$variable missing, $arguments: exit $code, not $expected: $(tail -n 5 "$work/out")"
    IFS=';' read -ra wanted <<<"$lines"
    for line in "${wanted[@]}"; do
        grep -E -- "$line" "$work/out" >/dev/null ||
            fail "$variable missing, $arguments: no line \"$line\" in: $(tail -n 5 "$work/out")"
    done
done
echo "missing SDL test: passed, ${#cases[@]} cases"
