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
# (build/scoop-kitchen). The window is played with scripts/window-play.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/window-play.sh
window_need openbox
work=$window_work

# How many trace lines say that: a menu press plays "play_btn.mp3", the flavour choice comes.
count() { grep -c "$1" "$work/trace" || true; }

n=0
for shape in 1920x1080 1000x600 600x800; do
    n=$((n + 1))
    w=${shape%x*} h=${shape#*x}
    # Room around the window for the manager's title bar.
    window_display ":$((${SCOOP_DISPLAY:-90} + n))" "$((w + 160))x$((h + 160))" openbox
    rm -f "$work/store" "$work/trace"
    window_start --window "$shape" --nosound --lang en --store "$work/store" --trace "$work/trace"
    window_wait "$shape"
    sleep 7 # the splash, then the main menu
    [ "$(window_size)" = "$w $h" ] || window_fail "$shape: the window is $(window_size)"
    window_shot "docs/screenshots/window_$shape.png"

    # A click in the bar beside the frame (or above it), then on play.
    if [ $((w * 4)) -gt $((h * 3)) ]; then bar=(5 $((h / 2))); else bar=($((w / 2)) 5); fi
    window_click_at "${bar[@]}"
    sleep 1
    [ "$(count play_btn.mp3)" = 0 ] || window_fail "$shape: a click in the bar played"
    [ "$(count '"class":"level_screen"')" = 0 ] || window_fail "$shape: a click in the bar went on"
    window_click 500 200
    sleep 1.5
    [ "$(count play_btn.mp3)" = 1 ] || window_fail "$shape: a click on play did not play"
    [ "$(count '"class":"level_screen"')" = 1 ] || window_fail "$shape: play did not lead on"

    # Resized, then full screen and back: the back key (Escape) goes back to the menu, and play
    # is clicked where the frame now lies.
    seen=
    for step in resize full back; do
        case $step in
        resize) xdotool windowsize "$window_id" $((w * 2 / 3)) $((h * 2 / 3)) ;;
        full | back)
            xdotool windowactivate --sync "$window_id" 2>/dev/null || true
            window_key F11
            ;;
        esac
        sleep 1.5
        window_key Escape
        sleep 1.5
        before=$(count play_btn.mp3)
        window_click 500 200
        sleep 1.5
        [ "$(count play_btn.mp3)" = $((before + 1)) ] ||
            window_fail "$shape: after $step ($(window_size)) a click on play did not play"
        seen="$seen, $step $(window_size | tr ' ' x)"
    done
    echo "window-shapes: $shape: bars, play plays, a click in the bar does nothing$seen:" \
        "play plays"
    window_stop
done
# The frame's edge: resized to a size whose fitted frame once fell on half pixels (1400 x 500),
# the middle row holds the frame and the pink bars and nothing between them (a black column
# stood there); the question whether to leave dims the bars with the game.
window_display ":$((${SCOOP_DISPLAY:-90} + n + 1))" 1600x700 openbox
window_start --window 600x800 --nosound --lang en --store "$work/store"
window_wait 1400x500
sleep 7
xdotool windowsize "$window_id" 1400 500
sleep 1.5
row() { window_shot "$work/$1.png" && convert "$work/$1.png" -crop "1400x1+0+250" txt:- | tail -n +2; }
row edge > "$work/edge.txt"
[ "$(window_size)" = "1400 500" ] || window_fail "1400x500: the window is $(window_size)"
if grep -q 'srgb(0,0,0)' "$work/edge.txt"; then
    window_fail "1400x500: a black column at $(grep -m1 'srgb(0,0,0)' "$work/edge.txt" | cut -d: -f1)"
fi
xdotool windowactivate --sync "$window_id" 2>/dev/null || true
window_key Escape
sleep 1.5
row question > "$work/question.txt"
if grep -q '^0,0: .*srgb(241,210,232)' "$work/question.txt"; then
    window_fail "1400x500: the question whether to leave leaves the bars bright"
fi
echo "window-shapes: 1400x500: no seam between the frame and the bars; the question dims the bars"
window_stop
/usr/bin/python3 -c "
import sys; sys.path.insert(0, 'tools'); import png_shrink
for f in sys.argv[1:]: png_shrink.shrink(f)
" docs/screenshots/window_1920x1080.png docs/screenshots/window_1000x600.png \
    docs/screenshots/window_600x800.png
echo "window-shapes: docs/screenshots/window_1920x1080.png, window_1000x600.png, window_600x800.png"
