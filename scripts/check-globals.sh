#!/usr/bin/env bash
# Fails when the engine, the game or the app keep state for the whole process: a
# `current()` or `instance()` accessor, or a static variable that is not a constant. A
# run's state lives in its runtime (Runtime::state, its systems and services), so two
# runtimes in one process never see each other. What is process-wide by nature (the table
# of script types, a library handle, an immutable cache) says so where it is declared, on
# its line or the line above: `// process-wide: why`.
set -euo pipefail
cd "$(dirname "$0")/.."

found=0
report() {
    echo "$1" >&2
    found=1
}

sources=$(git ls-files 'engine/*.h' 'engine/*.cpp' 'game/*.h' 'game/*.cpp' 'app/*.h' 'app/*.cpp' \
    'bench/*.h' 'bench/*.cpp')

# The table of script types is the one accessor allowed: like a class table, it is filled
# once, before any runtime, and holds no run's state.
while IFS= read -r hit; do
    report "$hit: a process-wide accessor; find it through the runtime instead"
done < <(grep -nE '\b(current|instance)\(\)' $sources | grep -vE 'TypeRegistry(::|& )instance\(\)' || true)

# Static data: `static` (or `thread_local`) followed by a declaration that is not a
# function and not a constant.
while IFS=: read -r file line text; do
    previous=$(sed -n "$((line - 1))p" "$file")
    [[ $text == *"process-wide:"* || $previous == *"process-wide:"* ]] && continue
    report "$file:$line: state for the whole process:$text"
done < <(grep -nE '^\s*(static|inline static|static inline|thread_local)\s' $sources |
    grep -vE ':\s*(static|inline static|static inline)\s+(constexpr|const\s|consteval)' |
    grep -vE 'static_assert|static_cast' |
    grep -vE '\)\s*(const)?\s*(noexcept)?\s*(override)?\s*(\{.*|;|)\s*$' |
    grep -vE '\(\s*$|,\s*$' || true)

exit $found
