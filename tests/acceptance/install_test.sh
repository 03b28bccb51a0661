#!/bin/sh
# Installs the game into a fresh prefix and runs the installed game from another folder,
# with nothing pointing it at the source tree: it must find its own content.
# usage: install_test.sh BUILD_DIR CMAKE
build=$1
cmake=$2
prefix=$(mktemp -d) || exit 1
trap 'rm -rf "$prefix"' EXIT
fail() {
    echo "install test: $*" >&2
    exit 1
}
unset PLAYHOUSE_CONTENT
"$cmake" --install "$build" --prefix "$prefix" >"$prefix/install.log" 2>&1 ||
    fail "cmake --install failed: $(tail -n 5 "$prefix/install.log")"
game=$prefix/bin/playhouse
[ -x "$game" ] || fail "no executable at bin/playhouse"
[ -f "$prefix/share/playhouse/content/settings.json" ] || fail "no content in share/playhouse"
cd "$prefix" || exit 1
out=$("$game" --check 2>&1) || fail "the installed content does not check: $out"
case "$out" in
    *"checked 0 scenes"*) fail "the installed game found no scenes: $out" ;;
esac
"$game" --headless --play "$prefix/share/playhouse/content/play/demo.play" >"$prefix/play.log" 2>&1 ||
    fail "the installed game did not play its demo: $(tail -n 5 "$prefix/play.log")"
echo "install test: passed ($out)"
