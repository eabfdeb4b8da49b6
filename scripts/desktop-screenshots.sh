#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# Remakes the pictures of the desktop window's settings in docs/screenshots/ (the main menu's and
# the market's row unfolded): the built game in a real window under Xvfb, clicked with xdotool,
# the window taken with ImageMagick's import (scripts/window-play.sh). Needs the Debian packages
# xvfb, xdotool and imagemagick, and a release build (build/scoop-kitchen).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/window-play.sh
window_display ":${SCOOP_DISPLAY:-97}" 1024x900
window_start --window 600x800 --nosound --lang en --store "$window_work/store"
window_wait
sleep 7                   # the splash, then the main menu
window_click 700 200      # the home settings button
sleep 2.5
window_shot docs/screenshots/desktop_settings_menu.png
window_click 500 200      # play
sleep 2
window_click 384 512      # the vanilla flavour
sleep 4
window_click 60 960       # the market's settings button
sleep 2.5
window_shot docs/screenshots/desktop_settings_market.png
/usr/bin/python3 -c "
import sys; sys.path.insert(0, 'tools'); import png_shrink
for f in sys.argv[1:]: png_shrink.shrink(f)
" docs/screenshots/desktop_settings_menu.png docs/screenshots/desktop_settings_market.png
echo "desktop-screenshots: docs/screenshots/desktop_settings_menu.png, desktop_settings_market.png"
