#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# Screenshots of what the desktop lays over the game in its window, the note that a picture was
# kept and the exit question, over the main menu in each language given (default: en fr):
#   docs/screenshots/share_saved.png, exit_question.png     for en
#   docs/screenshots/share_saved_LANG.png, exit_question_LANG.png   for the others
# The game runs in a 600 x 800 window on a virtual display (Xvfb), with a fresh store and a
# HOME of its own in a temporary folder (the kept picture goes there); xdotool opens the settings,
# presses share, then the back key, and ImageMagick's import takes the window.
# Needs the built game (build/scoop-kitchen) and: apt-get install -y xvfb xdotool imagemagick
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/docs/screenshots
game=$root/build/scoop-kitchen
work=$(mktemp -d)
display=:${SCREENSHOT_DISPLAY:-77}
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display
sleep 2

# Design points of the home settings buttons, in the 600 x 800 window (0.78125 pixels a point).
settings=(547 644) # the settings button at (700, 200)
share=(547 456)    # the share button, unfolded, at (700, 440): no rate button on the desktop

for lang in "${@:-en fr}"; do
  for l in $lang; do
    suffix=$([[ $l == en ]] && echo "" || echo "_$l")
    mkdir -p "$work/$l/Pictures"
    HOME=$work/$l "$game" --window 600x800 --lang "$l" --nosound --store "$work/$l/store.json" \
      >/dev/null 2>&1 &
    pid=$!
    sleep 11 # the splash, then the main menu settles
    win=$(xdotool search --pid "$pid" | tail -1)
    xdotool mousemove --window "$win" "${settings[@]}" click 1
    sleep 1.5
    xdotool mousemove --window "$win" "${share[@]}" click 1
    sleep 1 # the flash has faded, the note stays 3 s
    import -window "$win" "$out/share_saved$suffix.png"
    sleep 4
    xdotool key --window "$win" Escape
    sleep 1.2
    import -window "$win" "$out/exit_question$suffix.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
  done
done
ls "$out"
