#!/usr/bin/env bash
# Runs every libFuzzer target of the fuzz preset for a bounded time each, as many at once as
# there are processors (each target still gets its full time).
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

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# Runs one target; its log is kept in $logs/NAME.log and its verdict in $logs/NAME.status.
run_target() {
    local target=$1 name corpus
    name=$(basename "$target")
    corpus=fuzz/corpus-$name
    mkdir -p "$corpus"
    local seeds=()
    [[ -d fuzz/seeds/$name ]] && seeds=("fuzz/seeds/$name")
    if "$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "$corpus" "${seeds[@]}" >"$logs/$name.log" 2>&1; then
        echo ok >"$logs/$name.status"
    else
        echo failed >"$logs/$name.status"
    fi
}

slots=$(nproc)
for target in "${targets[@]}"; do
    while [[ $(jobs -rp | wc -l) -ge $slots ]]; do
        wait -n || true
    done
    echo "== $(basename "$target") for ${seconds}s"
    run_target "$target" &
done
wait

failed=0
for target in "${targets[@]}"; do
    name=$(basename "$target")
    if [[ $(cat "$logs/$name.status" 2>/dev/null) != ok ]]; then
        tail -n 60 "$logs/$name.log"
        echo "$name found a failure"
        failed=1
    else
        echo "$name: $(grep -E 'stat::number_of_executed_units' "$logs/$name.log" || true)"
    fi
done
exit "$failed"
