#!/usr/bin/env bash
# Installs what is missing, builds Zorvel and runs every test: the release build,
# the AddressSanitizer + UndefinedBehaviorSanitizer build, and a short fuzzing run.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh test

echo "== clang-format"
git ls-files -- '*.cpp' '*.h' | xargs -r clang-format --dry-run --Werror

passed=0
failed=0
for preset in release asan; do
    echo "== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    log=build/$preset/ctest-summary.log
    ctest --preset "$preset" --parallel "$(nproc)" | tee "$log"
    # "100% tests passed, 0 tests failed out of 25"
    summary=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
    bad=$(sed -E 's/.*passed, ([0-9]+) tests failed.*/\1/' <<<"$summary")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
done

echo "== fuzz"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
tools/run-fuzzers.sh 15

echo "test.sh: $passed passed, $failed failed"
