# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
"""The web page's home-screen icons: the game's icon (the vanilla flavour card, which is also the
desktop window's icon) centred on a square of the page's pink, at 192 and 512 pixels, written to
programs/web/icons/.  Run by tools/make_assets.sh after the pictures, with /usr/bin/python3
(Debian's python3-cairo); the same input gives the same bytes.
"""

import os
import sys

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)

import png_shrink  # noqa: E402

ICON = os.path.join(ROOT, "assets", "iceream_level_venilla.png")
OUT = os.path.join(ROOT, "programs", "web", "icons")
PINK = (0xf4 / 255, 0x8f / 255, 0xb1 / 255)  # the web app manifest's theme colour
SIZES = (192, 512)


def icon(size, card):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
    cr = cairo.Context(surface)
    cr.set_source_rgb(*PINK)
    cr.paint()
    # The card fills 88 % of the height, so that a launcher's round mask leaves it whole.
    scale = size * 0.88 / card.get_height()
    cr.translate((size - card.get_width() * scale) / 2, (size - card.get_height() * scale) / 2)
    cr.scale(scale, scale)
    cr.set_source_surface(card, 0, 0)
    cr.get_source().set_filter(cairo.FILTER_BEST)
    cr.paint()
    surface.flush()
    return surface


def main():
    png_shrink.tools_present()
    card = cairo.ImageSurface.create_from_png(ICON)
    os.makedirs(OUT, exist_ok=True)
    for size in SIZES:
        path = os.path.join(OUT, "icon-%d.png" % size)
        icon(size, card).write_to_png(path)
        png_shrink.shrink(path)
    print("web icons: %s written to %s" % (", ".join("%d px" % s for s in SIZES), OUT))


if __name__ == "__main__":
    main()
