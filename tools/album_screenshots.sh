#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# Screenshots of the child's album in the game's window, after a restart:
#   docs/screenshots/album_kept.png    the sign that the finished ice cream goes into the album
#   docs/screenshots/album.png         the album opened from the menu, two ice creams, newest first
#   docs/screenshots/album_large.png   the newest shown large
#   docs/screenshots/album_empty.png   the album before anything is kept
# Two ice creams are made first by a scripted run (the demo plays the road, then the script
# goes back to the decoration twice and finishes an ice cream each time, as a player would) into
# the album folder of a data folder of its own ($XDG_DATA_HOME); then the game starts in a
# 600 x 800 window on a virtual display (Xvfb) on that data folder, xdotool taps the album
# button and a picture, and ImageMagick's import takes the window (scripts/window-play.sh).
# Needs the built game (build/scoop-kitchen) and: apt-get install -y xvfb xdotool imagemagick
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/window-play.sh"
out=$root/docs/screenshots
game=$window_game
work=$window_work
mkdir -p "$work/data"

cat > "$work/make.txt" <<SCRIPT
wait 76
key back
wait 3
tap @decoration_button
wait 3
tap @done_button
wait 3
key back
wait 3
tap @decoration_button
wait 3
tap @cone_button
wait 1.2
tap @cone_items[2]
wait 1.2
tap @bg_button
wait 1.2
tap @bg_items[4]
wait 1.2
tap @fruits_button
wait 1.2
tap @fruits_items[5]
wait 1.2
tap @done_button
wait 0.6
screenshot $out/album_kept.png
wait 3
album
SCRIPT
"$game" --headless --lang en --demo 1 --album "$work/data/scoop-kitchen/album" \
  --script "$work/make.txt" | grep '"ev":"album"'

printf 'wait 9\ntap @album_button\nwait 1\nscreenshot %s\n' "$out/album_empty.png" > "$work/empty.txt"
"$game" --headless --lang en --script "$work/empty.txt" > /dev/null

window_display ":${SCREENSHOT_DISPLAY:-78}" 1280x1024
window_start XDG_DATA_HOME="$work/data" --window 600x800 --lang en --nosound \
  --store "$work/store.json" >/dev/null 2>&1
window_wait
sleep 11 # the splash, then the main menu settles
window_click 100 700 # the album button
sleep 1.5
window_shot "$out/album.png"
window_click 214 680 # the top left place of the page
sleep 1
window_shot "$out/album_large.png"
window_stop_game
ls "$out"/album*
