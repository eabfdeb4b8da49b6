# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
"""The desktop's icons for the hicolor theme: the very picture of the page's home-screen icons
(tools/web_icons.py: the vanilla flavour card centred on a square of the page's pink), at the
sizes a desktop asks for, written to programs/desktop/icons/scoop-kitchen-SIZE.png.  The 64 px one
is also the window's own icon.  Run by tools/make_assets.sh after the pictures, with /usr/bin/python3
(Debian's python3-cairo); the same input gives the same bytes.
"""

import os
import sys

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)

import png_shrink  # noqa: E402
import web_icons  # noqa: E402  the source picture and the square it is set on

OUT = os.path.join(ROOT, "programs", "desktop", "icons")
SIZES = (16, 32, 48, 64, 128, 256, 512)


def main():
    png_shrink.tools_present()
    card = cairo.ImageSurface.create_from_png(web_icons.ICON)
    os.makedirs(OUT, exist_ok=True)
    for size in SIZES:
        path = os.path.join(OUT, "scoop-kitchen-%d.png" % size)
        web_icons.icon(size, card, 0.88).write_to_png(path)  # as the page's "any" icons
        png_shrink.shrink(path)
    print("desktop icons: %s written to %s" % (", ".join("%d px" % s for s in SIZES), OUT))


if __name__ == "__main__":
    main()
