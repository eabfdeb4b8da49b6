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
# button and a picture, and ImageMagick's import takes the window.
# Needs the built game (build/scoop-kitchen) and: apt-get install -y xvfb xdotool imagemagick
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/docs/screenshots
game=$root/build/scoop-kitchen
work=$(mktemp -d)
display=:${SCREENSHOT_DISPLAY:-78}
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display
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

sleep 1
# Design points in the 600 x 800 window (0.78125 pixels a point, y down from the top).
album_button=(78 253)   # at (100, 700)
first_picture=(167 269) # the top left place of the page, at (214, 680)
XDG_DATA_HOME=$work/data "$game" --window 600x800 --lang en --nosound \
  --store "$work/store.json" >/dev/null 2>&1 &
pid=$!
sleep 11 # the splash, then the main menu settles
win=$(xdotool search --pid "$pid" | tail -1)
xdotool mousemove --window "$win" "${album_button[@]}" click 1
sleep 1.5
import -window "$win" "$out/album.png"
xdotool mousemove --window "$win" "${first_picture[@]}" click 1
sleep 1
import -window "$win" "$out/album_large.png"
kill "$pid"
wait "$pid" 2>/dev/null || true
ls "$out"/album*
