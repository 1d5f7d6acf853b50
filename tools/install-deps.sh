#!/usr/bin/env bash
# Installs the Debian 12 packages that Zorvel needs and that are missing.
# Usage: tools/install-deps.sh run|test
set -euo pipefail

profile=${1:-run}

# Building and running the program.
packages=(
    cmake ninja-build g++ pkg-config ccache
    qt6-base-dev qt6-qpa-plugins libqt6printsupport6 qt6-image-formats-plugins
    libgl-dev fonts-liberation2 qt6-translations-l10n gettext
)
if [[ $profile == test ]]; then
    packages+=(
        libgtest-dev libgmock-dev libbenchmark-dev
        clang libclang-rt-14-dev clang-format
        xvfb xauth xdotool openbox x11-utils imagemagick
        poppler-utils cups cups-client cups-bsd printer-driver-cups-pdf
        desktop-file-utils appstream dpkg-dev file time hyperfine locales lintian
    )
fi

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [[ $status == installed ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
