#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# Remakes the desktop window's pictures in docs/screenshots/ that the software centres show
# (programs/desktop/*.metainfo.xml.in): the main menu's and the market's settings row unfolded,
# clicked with xdotool, then the demo's vanilla road pouring the sugar, filling the cone and
# dressing the ice cream up. The built game plays in a real window under Xvfb, and ImageMagick's
# import takes the window (scripts/window-play.sh). Needs the Debian packages xvfb, xdotool and
# imagemagick, and a release build (build/scoop-kitchen).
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
window_stop_game

# The demo in the window keeps to the clock from its first frame, so each picture is taken that
# many seconds after the window shows (the moments of the headless demo's trace, each in the
# middle of a second or more that looks the same).
window_start --window 600x800 --nosound --lang en --store "$window_work/demo-store" \
    --album "$window_work/album" --demo 1
window_wait demo
shown=$(date +%s.%N)
shot_at() {
    sleep "$(awk -v at="$1" -v shown="$shown" -v now="$(date +%s.%N)" 'BEGIN {
        d = shown + at - now; printf "%.2f", (d > 0 ? d : 0) }')"
    window_shot "docs/screenshots/$2"
}
shot_at 30.8 desktop_mixing.png      # the sugar pours into the milk
shot_at 51.3 desktop_machine.png     # the mix runs into the cone
shot_at 69.5 desktop_decoration.png  # the ice cream dressed up, before done
/usr/bin/python3 -c "
import sys; sys.path.insert(0, 'tools'); import png_shrink
for f in sys.argv[1:]: png_shrink.shrink(f)
" docs/screenshots/desktop_{settings_menu,settings_market,mixing,machine,decoration}.png
echo "desktop-screenshots: docs/screenshots/desktop_{settings_menu,settings_market,mixing,machine,decoration}.png"
