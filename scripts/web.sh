#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# Scoop Kitchen in a web browser (see docs/web.md).
#   scripts/web.sh build          builds the page into build-web/page/ (Debian's Emscripten)
#   scripts/web.sh serve [PORT]   serves build-web/page/ on http://127.0.0.1:PORT/ (8000 by default),
#                                 the compressed copies to a browser that accepts them
#   scripts/web.sh test           builds, serves on a free local port, runs the browser test in
#                                 headless Chromium, stops the server; non-zero on any failure
#   scripts/web.sh road-order     remakes programs/web/road_order.txt, the order in which the page
#                                 fetches its files (the road's screens in turn), from the demo's road
#   scripts/web.sh tablet-runs [N] the slowed tablet's frame rates by screen, N runs (10) on two cores
#   scripts/web.sh screenshots    remakes the page's pictures in docs/screenshots/ (page_*.png)
#   scripts/web.sh figures        the page's download size, and on the tablet (ratio 2 and 1, the CPU
#                                 slowed 1x and 4x) its first frame on a slow link, pace,
#                                 decoration frame time and frame rate by screen (software and
#                                 accelerated canvas; SCOOP_WEB_BEFORE=FOLDER: beside an earlier page)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

mode=${1:-}
[ $# -gt 0 ] && shift

# Debian's Emscripten runs its JavaScript tools with node and needs Debian's acorn, which lives
# where Debian's own node looks for modules; a node from elsewhere has to be told.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

build() {
    command -v emcc >/dev/null || { echo "web: emcc not found: apt-get install emscripten" >&2; exit 1; }
    # pugixml is compiled for the browser from Debian's source, fetched once into the build folder.
    bash scripts/pugixml-source.sh build-web/deps
    cmake --preset web >/dev/null
    cmake --build --preset web -j "$(nproc 2>/dev/null || echo 2)"
    echo "web: the page is in build-web/page/"
    # The docs hold the figures of the page as built (programs/web/page_files.cmake writes them).
    if ! cmp -s build-web/figures.md docs/web-figures.md; then
        cp build-web/figures.md docs/web-figures.md
        echo "web: docs/web-figures.md has this build's figures"
    fi
}

# Serves the page folder on 127.0.0.1 only; in the foreground, until interrupted.
serve() {
    local port=${1:-8000}
    [ -f build-web/page/index.html ] || { echo "web: no page yet: scripts/web.sh build" >&2; exit 1; }
    echo "web: http://127.0.0.1:$port/"
    exec python3 programs/web/serve.py "$port" build-web/page
}

free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()'
}

# The desktop program's frames of the moments that the browser test compares: a headless run of
# tests/programs/web/reference.script, whose screenshots land in the folder given.
reference_frames() {
    local out=$1
    [ -f build/build.ninja ] || [ -f build/Makefile ] || cmake --preset release -G Ninja >/dev/null
    cmake --build --preset release --target scoop-kitchen >/dev/null
    (cd "$out" && "$root/build/scoop-kitchen" --headless --lang en --script "$root/tests/programs/web/reference.script" \
        --trace desktop-trace.jsonl >/dev/null)
}

# Runs a command with the page served on a free local port (SCOOP_WEB_URL), then stops the
# server; returns the command's status.
with_server() {
    local out=$1
    shift
    local port server rc=0
    port=$(free_port)
    python3 programs/web/serve.py "$port" build-web/page >"$out/server.log" 2>&1 &
    server=$!
    trap 'kill "$server" 2>/dev/null || true' EXIT
    for _ in $(seq 1 50); do
        python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/index.html', timeout=1)" \
            2>/dev/null && break
        sleep 0.1
    done
    SCOOP_WEB_URL="http://127.0.0.1:$port/" "$@" || rc=$?
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    trap - EXIT
    return "$rc"
}

test_tools() {
    (cd tests/programs/web && { [ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund --loglevel=error; })
}

test_page() {
    build
    local out=build-web/test-output
    rm -rf "$out"
    mkdir -p "$out"
    reference_frames "$out"
    test_tools
    SCOOP_WEB_OUT="$root/$out" with_server "$out" node tests/programs/web/page.test.mjs
}

# The download and the time figures of the page, on the tablet (tests/programs/web/figures.mjs).
# SCOOP_WEB_BEFORE=FOLDER measures an earlier build's page folder in the same run, beside it.
figures() {
    build
    local out=build-web/figures page=build-web/page
    mkdir -p "$out"
    size() { du -cb "$@" | tail -n 1 | cut -f 1; }
    sent() { local n=0 f; for f in "$@"; do
        if [ -f "$f.br" ]; then f=$f.br; elif [ -f "$f.gz" ]; then f=$f.gz; fi
        n=$((n + $(stat -c %s "$f"))); done; echo "$n"; }
    local assets=("$page"/assets/*.png "$page"/assets/*.mp3 "$page"/assets/*.plist "$page"/assets/manifest.txt)
    printf 'download: %-28s %10s bytes, sent compressed %10s\n' \
        "wasm" "$(size "$page/scoop-kitchen.wasm")" "$(sent "$page/scoop-kitchen.wasm")" \
        "script (module, page, html)" "$(size "$page/scoop-kitchen.js" "$page/page.js" "$page/index.html")" \
        "$(sent "$page/scoop-kitchen.js" "$page/page.js" "$page/index.html")" \
        "build.json" "$(size "$page/build.json")" "$(sent "$page/build.json")" \
        "assets (${#assets[@]} files)" "$(size "${assets[@]}")" "$(sent "${assets[@]}")"
    test_tools
    if [ -n "${SCOOP_WEB_BEFORE:-}" ]; then
        local port server
        port=$(free_port)
        python3 programs/web/serve.py "$port" "$SCOOP_WEB_BEFORE" >"$out/server-before.log" 2>&1 &
        server=$!
        sleep 1
        SCOOP_WEB_BEFORE_URL="http://127.0.0.1:$port/" with_server "$out" node tests/programs/web/figures.mjs || true
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    else
        with_server "$out" node tests/programs/web/figures.mjs
    fi
}

# The road's order of fetching (programs/web/road_order.txt), from the demo's road in the page.
road_order() {
    build
    local out=build-web/road-order
    mkdir -p "$out"
    test_tools
    with_server "$out" sh -c 'node tests/programs/web/road_order.mjs "$SCOOP_WEB_URL" programs/web/road_order.txt'
    build
}

# The slowed tablet run again and again on two cores (CI's size): tests/programs/web/tablet_runs.mjs.
tablet_runs() {
    build
    local out=build-web/tablet-runs
    mkdir -p "$out"
    test_tools
    with_server "$out" sh -c 'taskset -c 0,1 node tests/programs/web/tablet_runs.mjs "$SCOOP_WEB_URL" "$0"' "${1:-10}"
}

# The page's pictures in docs/screenshots/ (tests/programs/web/screenshots.mjs), made as small as
# the other screenshots.
screenshots() {
    build
    local out=build-web/screenshots
    mkdir -p "$out"
    test_tools
    with_server "$out" sh -c 'node tests/programs/web/screenshots.mjs "$SCOOP_WEB_URL" docs/screenshots'
    python3 -c "
import sys; sys.path.insert(0, 'tools'); import png_shrink
for f in sys.argv[1:]: png_shrink.shrink(f)
" docs/screenshots/page_settings_menu.png docs/screenshots/page_settings_market.png docs/screenshots/page_landscape.png
}

case "$mode" in
build) build ;;
screenshots) screenshots ;;
road-order) road_order ;;
tablet-runs) tablet_runs "$@" ;;
serve) serve "$@" ;;
test) test_page ;;
figures) figures ;;
*)
    echo "usage: $0 build | serve [PORT] | test | figures | road-order | tablet-runs [RUNS] | screenshots" >&2
    exit 2
    ;;
esac
