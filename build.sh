#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Talerjagd developers
# SPDX-License-Identifier: GPL-2.0-or-later
# Set-up, build and run for a fresh Debian 12 machine.
#   ./build.sh play          install what is missing, build, start the game on the default data folder
#   ./build.sh test          install what is missing, build, run the whole test suite headless
#   ./build.sh test asan     the same under AddressSanitizer + UndefinedBehaviorSanitizer
#   ./build.sh package       the Debian packages as shipped (updates through the package manager) in
#                            build/package, checked by lintian
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev qt6-translations-l10n
    libuemf-dev libsdl2-mixer-dev libsodium-dev libmp3lame-dev libicu-dev
    fonts-dejavu-core fonts-liberation fonts-blankenburg
    xvfb xauth libxcb-damage0-dev libxcb-xtest0-dev
    pulseaudio pulseaudio-utils
    openssl
    qt6-svg-dev libemf2svg-dev libicu-dev
    desktop-file-utils appstream dpkg-dev reuse
    lintian
    clang libclang-rt-dev
    weston qt6-wayland
)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() {
    local preset=$1
    cmake --preset "$preset"
    cmake --build --preset "$preset" --parallel "$(nproc)"
}

cmd=${1:-}
case "$cmd" in
play)
    install_missing
    build dev
    cd build/dev/data
    exec ../src/shell/talerjagd
    ;;
test)
    preset=${2:-dev}
    install_missing
    build "$preset"
    export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
    ctest --preset "$preset" --parallel "$(nproc)"
    ;;
package)
    install_missing
    exec tests/install/lintian.sh . build/package
    ;;
*)
    echo "usage: $0 play | test [asan] | package" >&2
    exit 2
    ;;
esac
