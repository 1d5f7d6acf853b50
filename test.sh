#!/usr/bin/env bash
# Installs what is missing, builds Zorvel and runs every test: the release build,
# the AddressSanitizer + UndefinedBehaviorSanitizer build, and a short fuzzing run.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh test

echo "== clang-format"
git ls-files -- '*.cpp' '*.h' | xargs -r clang-format --dry-run --Werror

for preset in release asan; do
    echo "== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done

echo "== fuzz"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
tools/run-fuzzers.sh 15
