#!/usr/bin/env bash
# Run under Xvfb by check_package.sh: starts the unpacked program as the menu does (in the
# user's home, which holds no database) for each place the user's database may be, waits for the
# main window, and checks the database the program reads (the folder whose catalogue it
# watches for changes) and the window's class (which must match the desktop entry's).
# Usage: menu_start_test.sh ROOT PROGRAM WM_CLASS
set -euo pipefail
root=$1
program=$root$2
wm_class=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bundled=$(realpath "$root/usr/share/zorvel")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The inodes, in hexadecimal, of what process $1 watches with inotify.
watched_inodes() {
    local fd
    for fd in /proc/"$1"/fd/*; do
        [[ $(readlink "$fd" 2>/dev/null) == anon_inode:inotify ]] || continue
        sed -n 's/.* ino:\([0-9a-f]*\) .*/\1/p' "/proc/$1/fdinfo/${fd##*/}"
    done
}

# Whether process $1 watches folder $2 (the program watches its database's folder).
watches() {
    local inode
    inode=$(printf '%x' "$(stat -c %i "$2")")
    for _ in $(seq 1 50); do
        watched_inodes "$1" | grep -qx "$inode" && return 0
        sleep 0.1
    done
    return 1
}

# Starts the program in folder $2 with the given environment (env's -u NAME and NAME=VALUE...)
# and checks that its main window shows, that it reads the database in $1, that it stays in
# the folder it was started in and that its window's class is right.
start_in() {
    local expected=$1 start=$2 pid id cwd class
    shift 2
    (cd "$start" && exec env "$@" "$program") &
    pid=$!
    id=
    for _ in $(seq 1 100); do
        id=$(xdotool search --onlyvisible --name '^Zorvel v\.2\.92c$' 2>/dev/null | head -n 1) &&
            [[ -n $id ]] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if [[ -z $id ]]; then
        fail "main window did not show (expected in $expected)"
    else
        watches "$pid" "$expected" || fail "program does not read the database in $expected"
        cwd=$(readlink "/proc/$pid/cwd")
        [[ $cwd == "$(realpath "$start")" ]] || fail "program left $start for $cwd"
        # WM_CLASS(STRING) = "instance", "class"
        class=$(xprop -id "$id" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
        [[ $class == "$wm_class" ]] || fail "window class is '$class', the entry says '$wm_class'"
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

# Homes with spaces in their paths, each with fresh settings.
home_new="$work/new user"                # no database of the user's own
home_empty="$work/empty user"            # the folder exists but holds no catalogue
home_own="$work/own user"                # ~/.local/share/zorvel holds a database
xdg_own="$work/data home/with spaces"    # XDG_DATA_HOME/zorvel holds a database
mkdir -p "$home_new" "$home_empty/.local/share/zorvel" "$home_own/.local/share" "$xdg_own"
cp -r "$bundled" "$home_own/.local/share/zorvel"
cp -r "$bundled" "$xdg_own/zorvel"
runtime=$work/runtime
mkdir -p "$runtime" && chmod 700 "$runtime"

# The first program must not race the virtual display's start: wait until it answers.
for _ in $(seq 1 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || { echo "FAIL: the virtual display $DISPLAY does not answer"; exit 1; }

for home in "$home_new" "$home_empty" "$home_own"; do
    expected=$bundled
    [[ $home == "$home_own" ]] && expected=$(realpath "$home_own/.local/share/zorvel")
    start_in "$expected" "$home" -u XDG_DATA_HOME HOME="$home" XDG_CONFIG_HOME="$home/.config" \
        XDG_RUNTIME_DIR="$runtime"
done
start_in "$(realpath "$xdg_own/zorvel")" "$home_new" HOME="$home_new" XDG_DATA_HOME="$xdg_own" \
    XDG_CONFIG_HOME="$home_new/.config" XDG_RUNTIME_DIR="$runtime"
# A relative XDG_DATA_HOME is not a place: the default under HOME counts.
start_in "$(realpath "$home_own/.local/share/zorvel")" "$home_own" HOME="$home_own" XDG_DATA_HOME=relative \
    XDG_CONFIG_HOME="$home_own/.config" XDG_RUNTIME_DIR="$runtime"

[[ $failures -eq 0 ]] || exit 1
echo "started from the menu in every database"
