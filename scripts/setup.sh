#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# Sets Scoop Kitchen up on a Debian machine and then plays or tests it.
#   scripts/setup.sh play [game options]   install what is missing, build, start the game
#   scripts/setup.sh test                  install what is missing, build, run every test
#                                          (the release build, then the sanitizer build)
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-play}
[ $# -gt 0 ] && shift

install_missing() {
    local wanted missing=()
    mapfile -t wanted < <(grep -v '^\s*#' scripts/debian-packages.txt | sed '/^\s*$/d')
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 2)

build() {
    cmake --preset "$1" -G Ninja >/dev/null
    cmake --build --preset "$1" -j "$jobs"
}

install_missing
case "$mode" in
play)
    build release
    exec build/scoop-kitchen "$@"
    ;;
test)
    build release
    ctest --preset release -j "$jobs"
    # Installed as a packager would: the DESTDIR tree, its validators, the installed demo, licences.
    bash scripts/check-install.sh build
    # The Debian package: dpkg-buildpackage in a copy of the tree, lintian, the package unpacked
    # into a scratch root with dpkg -x, its demo played headless.
    JOBS=$jobs bash scripts/check-package.sh build
    # The benchmarks once, briefly, so that they keep building and running.
    for b in build/bench/*_bench; do
        [ -x "$b" ] && "$b" --benchmark_min_time=0.05
    done
    # The file readers and the script parser under libFuzzer, briefly.
    bash scripts/fuzz.sh 15
    # The game in a web browser: built with Emscripten, played in headless Chromium.
    bash scripts/web.sh test
    build asan
    ctest --preset asan -j "$jobs"
    ;;
*)
    echo "usage: $0 play [game options] | test" >&2
    exit 2
    ;;
esac
