#!/usr/bin/env bash
# End-to-end test of the program on an X display (run it under xvfb-run): start-up with and
# without the tip window, a broken database, and a zero room width typed by real X input.
# Usage: program_test.sh PATH/TO/zorvel PATH/TO/data
set -uo pipefail

program=$(realpath "$1")
data=$(realpath "$2")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

openbox >/dev/null 2>&1 &
sleep 0.5

# The window id of the first window named exactly $1, waiting up to $2 seconds; empty if none.
wait_window() {
    local name=$1 seconds=${2:-10} id
    for ((i = 0; i < seconds * 10; i++)); do
        id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -1)
        if [[ -n $id ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Waits up to $2 seconds for process $1 to end; sets $status to its exit status, or "running".
# Called directly, never in a command substitution: only this shell can wait for its child.
wait_exit() {
    local pid=$1 seconds=${2:-10}
    status=running
    for ((i = 0; i < seconds * 10; i++)); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            status=$?
            return
        fi
        sleep 0.1
    done
}

# Starts the program in folder $1 with settings folder $2, no database of the user's and no
# bundled one (so only folder $1 may hold one), its standard error in $2/stderr; sets $pid.
start() {
    (cd "$1" && XDG_CONFIG_HOME=$2 XDG_DATA_HOME=$2/data ZORVEL_BUNDLED_DATABASE=$work/none \
        exec "$program" 2>"$2/stderr") &
    pid=$!
}

stop() {
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

store_setting() { # $1: settings folder, $2: stored text
    mkdir -p "$1/Zorvel"
    printf '[Zorvel2demo]\nShow%%20Tips%%20at%%20Startup=%s\n' "$2" >"$1/Zorvel/Zorvel.ini"
}

main_title='Zorvel v.2.92c'
tip_title='Zorvel 2.92c: Совет дня'
error_title='Ошибка'

echo "1. A first start shows the tip window over the main window"
config=$work/first
mkdir -p "$config"
start "$data" "$config"
main=$(wait_window "$main_title") || fail "no main window"
tip=$(wait_window "$tip_title") || fail "no tip window at the first start"
if [[ -n ${main:-} && -n ${tip:-} ]]; then
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep 0x)
    main_at=$(grep -n -i "$(printf '0x%x' "$main")\$" <<<"$stacking" | cut -d: -f1)
    tip_at=$(grep -n -i "$(printf '0x%x' "$tip")\$" <<<"$stacking" | cut -d: -f1)
    [[ -n $main_at && -n $tip_at && $tip_at -gt $main_at ]] || fail "tip window not above the main window"
    grep -q 'Startup=1' "$config/Zorvel/Zorvel.ini" 2>/dev/null || fail "\"1\" not stored on the first start"
    xdotool windowactivate --sync "$tip" key Return
    sleep 0.5
    xdotool search --onlyvisible --name "^${tip_title}\$" >/dev/null && fail "Enter left the tip window open"
fi
stop

echo "2. A start with \"0\" stored shows no tip window"
config=$work/off
store_setting "$config" 0
start "$data" "$config"
main=$(wait_window "$main_title") || fail "no main window"
sleep 1.5
xdotool search --onlyvisible --name "^${tip_title}\$" >/dev/null && fail "tip window shown with \"0\" stored"

echo "3. Typing 0 into the width box and clicking another control reports it"
if [[ -n ${main:-} ]]; then
    # Width box dimens(1) at (2040, 840) twips in the window, height box dimens(2) 360 lower:
    # their centres at 15 twips to the pixel.
    xdotool windowactivate --sync "$main"
    xdotool mousemove --window "$main" 152 65 click 1
    xdotool key ctrl+a type 0
    xdotool mousemove --window "$main" 152 89 click 1
    box=$(wait_window "$error_title" 5) || fail "no error message after a zero width"
    if [[ -n ${box:-} ]]; then
        xdotool windowactivate --sync "$box" key Return
        sleep 0.5
        xdotool search --onlyvisible --name "^${error_title}\$" >/dev/null && fail "the message came back"
    fi
    kill -0 "$pid" 2>/dev/null || fail "the program ended"
fi
stop

echo "4. A start without zorvel.ini shows only the error box and exits with 1"
empty=$work/empty
mkdir -p "$empty"
config=$work/broken
mkdir -p "$config"
start "$empty" "$config"
box=$(wait_window "$error_title") || fail "no error box without zorvel.ini"
xdotool search --onlyvisible --name "^(${main_title}|${tip_title})\$" >/dev/null && fail "a program window was shown"
if [[ -n ${box:-} ]]; then
    xdotool windowactivate --sync "$box" key Return
fi
wait_exit "$pid" 10
[[ $status == 1 ]] || fail "exit status $status instead of 1"
looked=$(grep -c '^zorvel: no luminaire database (zorvel.ini) in ' "$config/stderr")
[[ $looked == 3 ]] || fail "standard error does not name the 3 folders looked in: $(cat "$config/stderr")"

echo "5. The preview and the help window open with their frames centred on the main window's"
# Frame centre of window $1 as "x y": its client area on the screen and the frame's extents.
frame_centre() {
    local x y w h left right top bottom
    read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4}
        /Absolute upper-left Y/ {y = $4} /Width:/ {w = $2} /Height:/ {h = $2}
        END {print x, y, w, h}')
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo $((x - left + (w + left + right) / 2)) $((y - top + (h + top + bottom) / 2))
}
# Fails unless window $2 (named $1) is centred on the main window within 3 pixels.
check_centred() {
    local mx my wx wy
    read -r mx my < <(frame_centre "$main")
    read -r wx wy < <(frame_centre "$2")
    if ((mx - wx > 3 || wx - mx > 3 || my - wy > 3 || wy - my > 3)); then
        fail "$1 centred at $wx,$wy, the main window at $mx,$my"
    fi
}
config=$work/centred
store_setting "$config" 0
start "$data" "$config"
main=$(wait_window "$main_title") || fail "no main window"
if [[ -n ${main:-} ]]; then
    xdotool windowactivate --sync "$main"
    # Tab from the length box to the luminaire list; Down selects its first type.
    for _ in 1 2 3 4 5 6; do xdotool key Tab; done
    xdotool key Down
    sleep 0.3
    # Print (PrintIt at (2250, 4200) twips, 852 x 372): the preview, as printprev is ticked.
    xdotool mousemove --window "$main" 178 292 click 1
    preview=$(wait_window 'Предварительный просмотр' 5) || fail "no preview window"
    if [[ -n ${preview:-} ]]; then
        check_centred "the preview" "$preview"
        xdotool windowactivate --sync "$preview" key Return # OK has the focus
        sleep 0.5
    fi
    # Help (Aboutbutt at (1250, 4200) twips).
    xdotool mousemove --window "$main" 111 292 click 1
    help=$(wait_window 'Помощь по работе с программой' 5) || fail "no help window"
    [[ -n ${help:-} ]] && check_centred "the help window" "$help"
fi
stop

if ((failures > 0)); then
    echo "$failures failure(s)"
    exit 1
fi
echo "all passed"
