#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# Writes the screenshots of docs/screenshots/ with headless runs of the built game: the menu, and
# the demo's vanilla road at the moments of each stage worth showing.
set -euo pipefail
cd "$(dirname "$0")/.."
out=docs/screenshots
mkdir -p "$out"
game=build/scoop-kitchen
script=$(mktemp)
trap 'rm -f "$script"' EXIT

printf 'wait 9\nscreenshot %s/menu.png\n' "$out" > "$script"
"$game" --headless --lang en --script "$script" > /dev/null

# The keys' ring (docs/access.md): on the menu's play button after the first Tab, and drawn
# inside the corner around the flavour choice's home button.
{
    echo "wait 9";   echo "key tab"; echo "wait 0.5"; echo "screenshot $out/focus_ring.png"
    echo "tap @play_button"; echo "wait 2.5"; echo "key tab"; echo "wait 0.3"; echo "key tab"
    echo "wait 0.5"; echo "screenshot $out/focus_ring_corner.png"
} > "$script"
"$game" --headless --lang en --script "$script" > /dev/null

# The demo plays vanilla; each line waits until the moment of its picture (seconds from start).
{
    echo "wait 9.3";  echo "screenshot $out/market_opening.png"
    echo "wait 5.9";  echo "screenshot $out/market_two_items.png"
    echo "wait 13.1"; echo "screenshot $out/mixing_start.png"
    echo "wait 13.6"; echo "screenshot $out/mixing_done.png"
    echo "wait 2.8";  echo "screenshot $out/machine_start.png"
    echo "wait 7.8";  echo "screenshot $out/machine_filled.png"
    echo "wait 2.6";  echo "screenshot $out/decoration_opening.png"
    echo "wait 1.6";  echo "screenshot $out/decoration_category.png"
    echo "wait 16.8"; echo "screenshot $out/decoration_finished.png"
} > "$script"
"$game" --headless --lang en --demo 1 --script "$script" > /dev/null
ls "$out"
