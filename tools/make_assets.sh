#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# Regenerates every asset of the game into assets/ from the tools in tools/:
#   1. tools/art/make.py      every picture, the contact sheet and the screen previews (docs/art/)
#   2. tools/sound/make.sh    the sounds (when present)
#   3. tools/particles/make.sh the particle descriptions and their textures (when present)
#   4. tools/web_icons.py     the web page's home-screen icons (programs/web/icons/)
#      tools/desktop_icons.py the desktop's icons, a scalable drawing and its PNGs (programs/desktop/icons/)
#   5. assets/picture_sizes.txt every picture's size (tools/picture_sizes.py)
#   6. assets/manifest.txt    every file under assets/ but itself, one relative path a line,
#                             sorted bytewise (LC_ALL=C)
# Every picture is made small for the download as it is written (tools/png_shrink.py: pngquant,
# then a lossless advpng pass), so the previews show the very pictures the game loads.
# Running it twice gives byte-identical files.  tools/README.md lists the Debian packages needed.
# The pictures need the system Python (Debian's python3-cairo and python3-gi live there);
# set PYTHON to use another interpreter that has them.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
PYTHON=${PYTHON:-/usr/bin/python3}

"$PYTHON" tools/art/make.py
if [ -f tools/sound/make.sh ]; then
    bash tools/sound/make.sh
fi
if [ -f tools/particles/make.sh ]; then
    bash tools/particles/make.sh
fi
"$PYTHON" tools/web_icons.py
if [ -f tools/desktop_icons.py ]; then
    "$PYTHON" tools/desktop_icons.py
fi

"$PYTHON" tools/picture_sizes.py assets

list=$(mktemp)
(cd assets && find . -type f ! -path ./manifest.txt | sed 's|^\./||' | LC_ALL=C sort) > "$list"
mv "$list" assets/manifest.txt
chmod 644 assets/manifest.txt
echo "assets: $(wc -l < assets/manifest.txt) files listed in assets/manifest.txt"
