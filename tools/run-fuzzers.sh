#!/usr/bin/env bash
# Runs every libFuzzer target of the fuzz preset for a bounded time each.
# Usage: tools/run-fuzzers.sh SECONDS_PER_TARGET [TARGET...]
# ZORVEL_FUZZ_BUILD names another build folder of the fuzz preset (default build/fuzz).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
build=${ZORVEL_FUZZ_BUILD:-build/fuzz}/fuzz
shopt -s nullglob
targets=("$build"/*_fuzz)
if [[ $# -gt 0 ]]; then
    targets=()
    for name in "$@"; do targets+=("$build/$name"); done
fi
if [[ ${#targets[@]} -eq 0 ]]; then
    echo "no fuzz targets built in $build"
    exit 0
fi
for target in "${targets[@]}"; do
    name=$(basename "$target")
    corpus=fuzz/corpus-$name
    mkdir -p "$corpus"
    seeds=()
    [[ -d fuzz/seeds/$name ]] && seeds=("fuzz/seeds/$name")
    echo "== $name for ${seconds}s"
    log=$(mktemp)
    if ! "$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "$corpus" "${seeds[@]}" >"$log" 2>&1; then
        tail -n 60 "$log"
        echo "$name found a failure"
        exit 1
    fi
    grep -E 'stat::number_of_executed_units' "$log" || true
    rm -f "$log"
done
