#!/usr/bin/env bash
# Installs what is missing, builds Zorvel and starts it with the bundled database.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh run
cmake --preset release -DZORVEL_BENCH=OFF >/dev/null
cmake --build --preset release --target zorvel

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    echo "No display found: start it under a virtual one, e.g. xvfb-run -a ./run.sh"
    exit 1
fi

# The program opens its database (zorvel.ini, Dbase/, zorvelhelp.rtf) in the working directory.
cd data
exec ../build/release/app/zorvel
