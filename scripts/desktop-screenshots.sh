#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# Remakes the pictures of the desktop window's settings in docs/screenshots/ (the main menu's and
# the market's row unfolded): the built game in a real window under Xvfb, clicked with xdotool,
# the window taken with ImageMagick's import. Needs the Debian packages xvfb, xdotool and
# imagemagick, and a release build (build/scoop-kitchen).
set -euo pipefail
cd "$(dirname "$0")/.."
display=:${SCOOP_DISPLAY:-97}
store=$(mktemp)
rm -f "$store"
Xvfb "$display" -screen 0 1024x900x24 >/dev/null 2>&1 &
xvfb=$!
game=
trap 'kill $game 2>/dev/null; wait $game 2>/dev/null; kill $xvfb 2>/dev/null; rm -f "$store"' EXIT
export DISPLAY=$display
sleep 1
SDL_AUDIODRIVER=dummy build/scoop-kitchen --window 600x800 --nosound --lang en --store "$store" &
game=$!
wid=
for _ in $(seq 50); do
    wid=$(xdotool search --name "^Scoop Kitchen$" 2>/dev/null | head -1) && [ -n "$wid" ] && break
    sleep 0.2
done
[ -n "$wid" ] || { echo "desktop-screenshots: no window" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$wid")"
# A click at a design point (768 x 1024, y up).
click() { xdotool mousemove $((X + $1 * WIDTH / 768)) $((Y + HEIGHT - $2 * HEIGHT / 1024)) click 1; }
shot() { import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "docs/screenshots/$1"; }
sleep 7            # the splash, then the main menu
click 700 200      # the home settings button
sleep 2.5
shot desktop_settings_menu.png
click 500 200      # play
sleep 2
click 384 512      # the vanilla flavour
sleep 4
click 60 960       # the market's settings button
sleep 2.5
shot desktop_settings_market.png
/usr/bin/python3 -c "
import sys; sys.path.insert(0, 'tools'); import png_shrink
for f in sys.argv[1:]: png_shrink.shrink(f)
" docs/screenshots/desktop_settings_menu.png docs/screenshots/desktop_settings_market.png
echo "desktop-screenshots: docs/screenshots/desktop_settings_menu.png, desktop_settings_market.png"
