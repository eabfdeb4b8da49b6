# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Plays the built game in a real window on a virtual display, as a player would: sourced by the
# scripts that take the window's pictures or play it in other shapes
# (scripts/desktop-screenshots.sh, scripts/window-shapes.sh, tools/window_screenshots.sh,
# tools/album_screenshots.sh).
#   . scripts/window-play.sh             checks Xvfb, xdotool, import and the build ($window_game);
#                                        makes a temporary folder, $window_work
#   window_need openbox                  and another command (one apt-get line for all missing)
#   window_display :N WxH [openbox]      a screen of W x H on display :N, with a window manager
#   window_start [VAR=VALUE...] ARG...   build/scoop-kitchen ARG... (silent audio), VARs set
#   window_wait [WHAT]                   until its window shows: $window_id
#   window_click X Y                     at a design point (768 x 1024, y up) of the frame
#   window_click_at X Y                  at a pixel of the window
#   window_key KEY                       a key to the window (xdotool's names: Escape, F11)
#   window_shot FILE                     the window into a PNG
#   window_point X Y, window_size        where a design point lies, the window's size: "x y"
#   window_stop_game, window_stop        the game; everything (done on exit, also by a signal)
#   window_fail MESSAGE                  "NAME: MESSAGE" on stderr (NAME the script's), exit 1
# The frame keeps its shape in any window: as large as fits, centred, bars beside or above it.
# Every wait for the game's window is bounded, so a game that does not come fails with a line
# that says so instead of hanging.

window_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
window_name=$(basename "$0" .sh)
window_game=$window_root/build/scoop-kitchen
window_xvfb=
window_wm=
window_pid=
window_id=

window_fail() {
    echo "$window_name: $*" >&2
    exit 1
}

# Fails, naming the Debian packages to install, when any of the commands is missing.
window_need() {
    local cmd missing=() packages=()
    for cmd in "$@"; do
        command -v "$cmd" >/dev/null && continue
        missing+=("$cmd")
        case $cmd in
        Xvfb) packages+=(xvfb) ;;
        import) packages+=(imagemagick) ;;
        *) packages+=("$cmd") ;;
        esac
    done
    [ ${#missing[@]} = 0 ] && return 0
    cmd=$(printf '%s, ' "${missing[@]}")
    window_fail "needs ${cmd%, }: apt-get install -y ${packages[*]}"
}

window_stop_game() {
    if [ -n "$window_pid" ]; then
        kill "$window_pid" 2>/dev/null || true
        wait "$window_pid" 2>/dev/null || true
    fi
    window_pid='' window_id=''
}

window_stop() {
    local p
    window_stop_game
    for p in $window_wm $window_xvfb; do
        kill "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
    window_wm='' window_xvfb=''
}

# A screen of SIZE (WxH) on DISPLAY (":N"), made the display of everything after; with "openbox"
# a window manager too, for full screen and resizing to mean what they do on a desktop.
window_display() {
    local display=$1 size=$2 wm=${3:-}
    [ -z "$wm" ] || window_need "$wm"
    [ ! -e "/tmp/.X${display#:}-lock" ] ||
        window_fail "display $display is in use: give the script another number"
    Xvfb "$display" -screen 0 "${size}x24" >/dev/null 2>&1 &
    window_xvfb=$!
    export DISPLAY=$display
    local _
    for _ in $(seq 50); do
        kill -0 "$window_xvfb" 2>/dev/null || window_fail "Xvfb did not start on $display"
        xdotool getdisplaygeometry >/dev/null 2>&1 && break
        sleep 0.1
    done
    xdotool getdisplaygeometry >/dev/null 2>&1 || window_fail "Xvfb on $display does not answer"
    if [ -n "$wm" ]; then
        "$wm" >/dev/null 2>&1 &
        window_wm=$!
        sleep 1 # the manager takes the screen
    fi
}

# The game with the arguments after the leading VAR=VALUE words, which go into its environment.
# Its output goes where the caller's does (redirect the call to silence it).
window_start() {
    local vars=()
    while [ $# -gt 0 ] && [[ $1 =~ ^[A-Za-z_][A-Za-z0-9_]*= ]]; do
        vars+=("$1")
        shift
    done
    env SDL_AUDIODRIVER=dummy "${vars[@]}" "$window_game" "$@" &
    window_pid=$!
    window_id=
}

# Waits (10 s at most) for the game's window; a failure names WHAT first where given.
# shellcheck disable=SC2120 # WHAT is optional
window_wait() {
    local what=${1:+$1: } _
    for _ in $(seq 50); do
        kill -0 "$window_pid" 2>/dev/null || window_fail "${what}the game ended before its window showed"
        window_id=$(xdotool search --pid "$window_pid" 2>/dev/null | tail -1) && [ -n "$window_id" ] &&
            return 0
        sleep 0.2
    done
    window_fail "${what}no window"
}

window_size() {
    # shellcheck disable=SC2034 # the position is set beside the size
    local WIDTH HEIGHT X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$window_id")"
    echo "$WIDTH $HEIGHT"
}

# Where the design point X Y (768 x 1024, y up) lies in the window now: the frame as large as
# fits, centred.
window_point() {
    awk -v x="$1" -v y="$2" -v w="$(window_size)" 'BEGIN {
        split(w, size, " "); w = size[1]; h = size[2]
        s = w / 768 < h / 1024 ? w / 768 : h / 1024
        printf "%.0f %.0f\n", (w - 768 * s) / 2 + x * s, (h - 1024 * s) / 2 + (1024 - y) * s
    }'
}

window_click_at() { xdotool mousemove --window "$window_id" "$1" "$2" click 1; }

window_click() {
    local point
    point=$(window_point "$1" "$2")
    window_click_at "${point% *}" "${point#* }"
}

window_key() { xdotool key --window "$window_id" "$1"; }

window_shot() { import -window "$window_id" "$1"; }

window_need Xvfb xdotool import
[ -x "$window_game" ] || window_fail "no build/scoop-kitchen: build the release preset first"
window_work=$(mktemp -d)
trap 'window_stop; rm -rf "$window_work"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
