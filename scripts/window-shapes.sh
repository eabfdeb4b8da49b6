#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# The desktop window in shapes other than the frame's own: the built game in a window of each
# size on a virtual display (Xvfb) with a window manager (openbox, for full screen to mean what
# it does on a desktop), the main menu taken as a picture (docs/screenshots/window_WxH.png) with
# ImageMagick's import, then played with xdotool as a player would: a click in a bar must do
# nothing, a click on play must play. Then the window is resized and sent full screen and back
# (F11), and play is clicked again each time. Fails, saying why, when any of it goes wrong. Needs
# the Debian packages xvfb, openbox, xdotool and imagemagick, and a release build
# (build/scoop-kitchen).
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
xvfb=
wm=
game=
stop() {
    for p in $game $wm $xvfb; do
        kill "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
    game= wm= xvfb=
}
trap 'stop; rm -rf "$work"' EXIT
fail() { echo "window-shapes: $*" >&2; exit 1; }

# Where a design point (768 x 1024, y up) lies in a window of W x H: the frame as large as fits,
# centred. Prints "x y".
point() {
    python3 -c "
w, h, x, y = map(float, '$1 $2 $3 $4'.split())
s = min(w / 768, h / 1024)
print(round((w - 768 * s) / 2 + x * s), round((h - 1024 * s) / 2 + (1024 - y) * s))"
}
# Clicks at pixel x y of the window.
click_at() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }
# How many trace lines say that: a menu press plays "play_btn.mp3", the flavour choice comes.
count() { grep -c "$1" "$work/trace" || true; }
size_now() {
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    echo "${WIDTH} ${HEIGHT}"
}

n=0
for shape in 1920x1080 1000x600 600x800; do
    n=$((n + 1))
    w=${shape%x*} h=${shape#*x}
    display=:$((${SCOOP_DISPLAY:-90} + n))
    # Room around the window for the manager's title bar.
    Xvfb "$display" -screen 0 "$((w + 160))x$((h + 160))x24" >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=$display
    sleep 1
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
    rm -f "$work/store" "$work/trace"
    SDL_AUDIODRIVER=dummy build/scoop-kitchen --window "$shape" --nosound --lang en \
        --store "$work/store" --trace "$work/trace" &
    game=$!
    wid=
    for _ in $(seq 50); do
        wid=$(xdotool search --name "^Scoop Kitchen$" 2>/dev/null | head -1) && [ -n "$wid" ] && break
        sleep 0.2
    done
    [ -n "$wid" ] || fail "$shape: no window"
    sleep 7 # the splash, then the main menu
    [ "$(size_now)" = "$w $h" ] || fail "$shape: the window is $(size_now)"
    import -window "$wid" "docs/screenshots/window_$shape.png"

    # A click in the bar beside the frame (or above it), then on play.
    if [ $((w * 4)) -gt $((h * 3)) ]; then bar="5 $((h / 2))"; else bar="$((w / 2)) 5"; fi
    click_at $bar
    sleep 1
    [ "$(count play_btn.mp3)" = 0 ] || fail "$shape: a click in the bar played"
    [ "$(count '"class":"level_screen"')" = 0 ] || fail "$shape: a click in the bar went on"
    click_at $(point "$w" "$h" 500 200)
    sleep 1.5
    [ "$(count play_btn.mp3)" = 1 ] || fail "$shape: a click on play did not play"
    [ "$(count '"class":"level_screen"')" = 1 ] || fail "$shape: play did not lead on"

    # Resized, then full screen and back: the back key (Escape) goes back to the menu, and play
    # is clicked where the frame now lies.
    seen=
    for step in resize full back; do
        case $step in
        resize) xdotool windowsize "$wid" $((w * 2 / 3)) $((h * 2 / 3)) ;;
        full | back) xdotool windowactivate --sync "$wid" 2>/dev/null || true; xdotool key --window "$wid" F11 ;;
        esac
        sleep 1.5
        xdotool key --window "$wid" Escape
        sleep 1.5
        before=$(count play_btn.mp3)
        click_at $(point $(size_now) 500 200)
        sleep 1.5
        [ "$(count play_btn.mp3)" = $((before + 1)) ] ||
            fail "$shape: after $step ($(size_now)) a click on play did not play"
        seen="$seen, $step $(size_now | tr ' ' x)"
    done
    echo "window-shapes: $shape: bars, play plays, a click in the bar does nothing$seen:" \
        "play plays"
    stop
done
/usr/bin/python3 -c "
import sys; sys.path.insert(0, 'tools'); import png_shrink
for f in sys.argv[1:]: png_shrink.shrink(f)
" docs/screenshots/window_1920x1080.png docs/screenshots/window_1000x600.png \
    docs/screenshots/window_600x800.png
echo "window-shapes: docs/screenshots/window_1920x1080.png, window_1000x600.png, window_600x800.png"
