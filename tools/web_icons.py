# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
"""The web page's home-screen icons and the pictures its install offer shows, written to
programs/web/icons/:
- icon-192.png, icon-512.png: the game's icon (the vanilla flavour card, which is also the desktop
  window's icon) centred on a square of the page's pink ("any": shown as they are);
- icon-maskable-512.png: the same card within the middle 80 % (the part every launcher's mask
  keeps), the pink to the edges, so that a round or rounded launcher crops only pink;
- icon-180.png: the touch icon of an iPad's home screen (which rounds its corners itself);
- screenshot-*.png: a few of the game's screens (docs/screenshots/) at 360 x 480, for the
  install offer.
Run by tools/make_assets.sh after the pictures, with /usr/bin/python3 (Debian's python3-cairo);
the same input gives the same bytes.
"""

import os
import sys

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)

import png_shrink  # noqa: E402

ICON = os.path.join(ROOT, "assets", "iceream_level_venilla.png")
SCREENS = os.path.join(ROOT, "docs", "screenshots")
OUT = os.path.join(ROOT, "programs", "web", "icons")
PINK = (0xf4 / 255, 0x8f / 255, 0xb1 / 255)  # the web app manifest's theme colour
# name, size, the share of the height the card fills: 88 % leaves it whole in a round mask of an
# "any" icon; a maskable icon keeps it inside the 80 % circle that every mask leaves.
ICONS = (("icon-192.png", 192, 0.88), ("icon-512.png", 512, 0.88),
         ("icon-maskable-512.png", 512, 0.62), ("icon-180.png", 180, 0.88))
SCREENSHOTS = ("menu", "market_opening", "decoration_finished")
SCREENSHOT_SIZE = (360, 480)


def icon(size, card, share):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
    cr = cairo.Context(surface)
    cr.set_source_rgb(*PINK)
    cr.paint()
    scale = size * share / card.get_height()
    cr.translate((size - card.get_width() * scale) / 2, (size - card.get_height() * scale) / 2)
    cr.scale(scale, scale)
    cr.set_source_surface(card, 0, 0)
    cr.get_source().set_filter(cairo.FILTER_BEST)
    cr.paint()
    surface.flush()
    return surface


def screenshot(path):
    screen = cairo.ImageSurface.create_from_png(path)
    w, h = SCREENSHOT_SIZE
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, w, h)
    cr = cairo.Context(surface)
    cr.scale(w / screen.get_width(), h / screen.get_height())
    cr.set_source_surface(screen, 0, 0)
    cr.get_source().set_filter(cairo.FILTER_BEST)
    cr.paint()
    surface.flush()
    return surface


def main():
    png_shrink.tools_present()
    card = cairo.ImageSurface.create_from_png(ICON)
    os.makedirs(OUT, exist_ok=True)
    for name, size, share in ICONS:
        path = os.path.join(OUT, name)
        icon(size, card, share).write_to_png(path)
        png_shrink.shrink(path)
    for name in SCREENSHOTS:
        path = os.path.join(OUT, "screenshot-%s.png" % name)
        screenshot(os.path.join(SCREENS, name + ".png")).write_to_png(path)
        png_shrink.shrink(path)
    print("web icons: %s and %d screenshots written to %s"
          % (", ".join(n for n, _, _ in ICONS), len(SCREENSHOTS), OUT))


if __name__ == "__main__":
    main()
