#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# Screenshots of what the desktop lays over the game in its window, the note that a picture was
# kept and the exit question, over the main menu in each language given (default: en fr):
#   docs/screenshots/share_saved.png, exit_question.png     for en
#   docs/screenshots/share_saved_LANG.png, exit_question_LANG.png   for the others
# The game runs in a 600 x 800 window on a virtual display (Xvfb), with a fresh store and a
# HOME of its own in a temporary folder (the kept picture goes there); xdotool opens the settings,
# presses share, then the back key, and ImageMagick's import takes the window
# (scripts/window-play.sh plays it).
# Needs the built game (build/scoop-kitchen) and: apt-get install -y xvfb xdotool imagemagick
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/window-play.sh"
out=$root/docs/screenshots
work=$window_work
window_display ":${SCREENSHOT_DISPLAY:-77}" 1280x1024

for lang in "${@:-en fr}"; do
  for l in $lang; do
    suffix=$([[ $l == en ]] && echo "" || echo "_$l")
    mkdir -p "$work/$l/Pictures"
    window_start HOME="$work/$l" --window 600x800 --lang "$l" --nosound \
      --store "$work/$l/store.json" >/dev/null 2>&1
    window_wait "$l"
    sleep 11 # the splash, then the main menu settles
    window_click 700 200 # the settings button
    sleep 1.5
    window_click 700 440 # the share button, unfolded: no rate button on the desktop
    sleep 1 # the flash has faded, the note stays 3 s
    window_shot "$out/share_saved$suffix.png"
    sleep 4
    window_key Escape
    sleep 1.2
    window_shot "$out/exit_question$suffix.png"
    window_stop_game
  done
done
ls "$out"
