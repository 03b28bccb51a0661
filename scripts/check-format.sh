#!/usr/bin/env bash
# Fails when a C++ source of the repository is not formatted with .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run -Werror
