#!/usr/bin/env bash
# Whole-process start-up of the program, from launch to its main window on the screen, against
# a plain Qt Widgets program with the same widgets, nesting and texts (minimal_window), in the
# same run on the same X server; the processor time each used (user + system, less sensitive
# to other load on the machine than the wall-clock time) and the peak memory (maximum resident
# set) of both. An earlier build of the program (before a change) may be measured in the same
# run, beside both.
# Usage: startup_bench.sh PATH/TO/zorvel PATH/TO/minimal_window PATH/TO/data [RUNS [PATH/TO/earlier/zorvel]]
# Without a display it runs itself under xvfb-run. Needs openbox, xdotool and /usr/bin/time.
set -euo pipefail

if [[ -z ${DISPLAY:-} ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

program=$(realpath "$1")
minimal=$(realpath "$2")
data=$(realpath "$3")
runs=${4:-15}
earlier=${5:+$(realpath "$5")}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT

# The program without the tip window: "0" stored in a settings folder of its own.
mkdir -p "$work/config/Zorvel"
printf '[Zorvel2demo]\nShow%%20Tips%%20at%%20Startup=0\n' >"$work/config/Zorvel/Zorvel.ini"
# A runtime folder as a desktop session has, where the program listens for files opened later.
mkdir -m 700 "$work/runtime"

openbox >/dev/null 2>&1 &
sleep 0.5

# One start: prints "milliseconds kilobytes cpu-milliseconds". $1 the command, $2 the window
# title.
measure() {
    local command=$1 title=$2 start end pid
    start=$(date +%s%N)
    (cd "$data" && XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime exec /usr/bin/time -f '%M %U %S' -o "$work/rss" "$command") &
    pid=$!
    for ((i = 0; i < 2000; i++)); do
        if xdotool search --onlyvisible --name "^${title}\$" >/dev/null 2>&1; then
            break
        fi
        sleep 0.005
    done
    end=$(date +%s%N)
    pkill -TERM -P "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    tail -1 "$work/rss" | awk -v ms=$(((end - start) / 1000000)) '{ printf "%d %d %d\n", ms, $1, ($2 + $3) * 1000 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure "$program" 'Zorvel v.2.92c' >/dev/null # warm the file cache
measure "$minimal" 'Minimal window' >/dev/null
[[ -n $earlier ]] && measure "$earlier" 'Zorvel v.2.92c' >/dev/null
: >"$work/zorvel"
: >"$work/minimal"
: >"$work/earlier"
for ((run = 0; run < runs; run++)); do # alternate, so that all see the same machine load
    measure "$program" 'Zorvel v.2.92c' >>"$work/zorvel"
    measure "$minimal" 'Minimal window' >>"$work/minimal"
    if [[ -n $earlier ]]; then
        measure "$earlier" 'Zorvel v.2.92c' >>"$work/earlier"
    fi
done

zt=$(cut -d' ' -f1 "$work/zorvel" | median)
mt=$(cut -d' ' -f1 "$work/minimal" | median)
zm=$(cut -d' ' -f2 "$work/zorvel" | median)
mm=$(cut -d' ' -f2 "$work/minimal" | median)
zc=$(cut -d' ' -f3 "$work/zorvel" | median)
mc=$(cut -d' ' -f3 "$work/minimal" | median)
printf '%-16s %12s %16s %16s\n' "" "start-up, ms" "processor, ms" "peak memory, KiB"
printf '%-16s %12s %16s %16s\n' "zorvel" "$zt" "$zc" "$zm"
printf '%-16s %12s %16s %16s\n' "minimal_window" "$mt" "$mc" "$mm"
if [[ -n $earlier ]]; then
    et=$(cut -d' ' -f1 "$work/earlier" | median)
    em=$(cut -d' ' -f2 "$work/earlier" | median)
    ec=$(cut -d' ' -f3 "$work/earlier" | median)
    printf '%-16s %12s %16s %16s\n' "earlier zorvel" "$et" "$ec" "$em"
    awk -v et="$et" -v mt="$mt" -v ec="$ec" -v mc="$mc" -v em="$em" -v mm="$mm" \
        'BEGIN { printf "earlier ratio: time %.2f, processor %.2f, memory %.2f\n", et / mt, ec / (mc > 0 ? mc : 1), em / mm }'
fi
awk -v zt="$zt" -v mt="$mt" -v zc="$zc" -v mc="$mc" -v zm="$zm" -v mm="$mm" \
    'BEGIN { printf "ratio: time %.2f, processor %.2f, memory %.2f (goal: at most 1.03 each), medians of '"$runs"' runs\n", zt / mt, zc / (mc > 0 ? mc : 1), zm / mm }'
