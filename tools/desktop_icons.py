# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
"""The desktop's icon for the hicolor theme, drawn with the picture tools' cairo paths on a
transparent background: a waffle cone holding a vanilla and a strawberry scoop with a cherry.

- scoop-kitchen.svg: the drawing itself, scalable (the theme's scalable/apps);
- scoop-kitchen-SIZE.png at 48 to 512 px: the same drawing;
- scoop-kitchen-16.png and -32.png: a simpler shape that still reads at a glance at that size
  (one scoop on a plain cone, thick outlines, no fine lines), drawn on the pixel grid.

Written to programs/desktop/icons/; the 128 px one is also the window's own icon. Run by
tools/make_assets.sh after the pictures, with /usr/bin/python3 (Debian's python3-cairo); the
same input gives the same bytes.
"""

import math
import os
import sys

import cairo

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "art"))

import png_shrink  # noqa: E402
from core import FLAVOURS, TAU, circle, dark, flat, gloss, line, outline_of, poly, radial, shadow  # noqa: E402
import food  # noqa: E402

OUT = os.path.join(ROOT, "programs", "desktop", "icons")
SIZES = (16, 32, 48, 64, 128, 256, 512)
SIMPLE = (16, 32)  # the sizes that get the simpler shape
D = 512.0  # the drawing's square in design points, y up
SPRINKLES = ("#ffffff", "#7ad7f0", "#ffd84a", "#9be07a")


def full(cr):
    """The icon as the larger sizes and the SVG show it."""
    shadow(cr, 256, 30, 92, 14, 0.25)
    food.cone(cr, 256, 236, 28, 236, lw=9)
    food.scoop(cr, 256, 292, 112, FLAVOURS["vanilla"], lw=9, seed=1)
    food.scoop(cr, 256, 378, 92, FLAVOURS["strawberry"], drips=7, lw=9, seed=2)
    for i in range(9):
        a = (i * 2.39996 + 0.7) % TAU
        d = 58 * math.sqrt((i * 0.618 + 0.2) % 1.0)
        x, y = 256 + d * math.cos(a), 392 + d * math.sin(a) * 0.8
        cr.save()
        cr.translate(x, y)
        cr.rotate(a)
        poly(cr, [(-11, -4), (11, -4), (11, 4), (-11, 4)])
        cr.restore()
        flat(cr, SPRINKLES[i % len(SPRINKLES)])
    # The cherry on top, its stem bending to the right.
    cr.move_to(262, 478)
    cr.curve_to(266, 494, 280, 502, 296, 504)
    line(cr, "#4f7a2a", 9)
    circle(cr, 256, 462, 30)
    radial(cr, "#e8283f", 256, 462, 30, lw=8)
    gloss(cr, 246, 472, 9, 6, 0.8)


def simple(cr, size):
    """The icon for 16 and 32 px: one strawberry scoop on a plain cone, outlines of about one and
    a half pixels, the shapes on whole pixels."""
    px = D / size  # one pixel in design points
    lw = 1.5 * px if size <= 16 else 2.0 * px
    u = D / 16  # the drawing in sixteenths: one pixel of the 16 px icon
    cone = [(256 - 4.5 * u, 8.5 * u), (256 + 4.5 * u, 8.5 * u), (256, 0.5 * u)]
    poly(cr, cone)
    flat(cr, food.WAFFLE, keep=True)
    line(cr, outline_of(food.WAFFLE), lw)
    if size >= 32:
        # Two criss-cross lines of the waffle, where a pixel can show them.
        cr.save()
        poly(cr, cone)
        cr.clip()
        for x0 in (-3, 3):
            cr.move_to(256 + (x0 - 4) * u, 8.5 * u)
            cr.line_to(256 + (x0 + 4) * u, 0)
            cr.move_to(256 - (x0 - 4) * u, 8.5 * u)
            cr.line_to(256 - (x0 + 4) * u, 0)
        line(cr, dark(food.WAFFLE, 0.35), px)
        cr.restore()
    circle(cr, 256, 11 * u, 4.5 * u)
    flat(cr, FLAVOURS["strawberry"], keep=True)
    line(cr, outline_of(FLAVOURS["strawberry"]), lw)
    if size >= 32:
        circle(cr, 256 - 1.8 * u, 12.8 * u, 1.1 * u)
        flat(cr, "#ffffff", 0.8)


def canvas(surface, size):
    """A context on which the drawing's 512 design points, y up, fill size pixels."""
    cr = cairo.Context(surface)
    cr.scale(size / D, size / D)
    cr.translate(0, D)
    cr.scale(1, -1)
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    return cr


def png(size, path):
    surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
    cr = canvas(surface, size)
    if size in SIMPLE:
        simple(cr, size)
    else:
        full(cr)
    surface.flush()
    surface.write_to_png(path)
    png_shrink.shrink(path)


def svg(path):
    surface = cairo.SVGSurface(path, D, D)
    surface.set_document_unit(cairo.SVGUnit.PX)
    full(canvas(surface, D))
    surface.finish()


def main():
    png_shrink.tools_present()
    os.makedirs(OUT, exist_ok=True)
    svg(os.path.join(OUT, "scoop-kitchen.svg"))
    for size in SIZES:
        png(size, os.path.join(OUT, "scoop-kitchen-%d.png" % size))
    print("desktop icons: scoop-kitchen.svg and %s written to %s"
          % (", ".join("%d px" % s for s in SIZES), OUT))


if __name__ == "__main__":
    main()
