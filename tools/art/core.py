# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
"""Drawing kit shared by every picture of the game.

Every picture is drawn in the game's own coordinates: y grows upwards and one
unit is one design point.  A picture that belongs to a place on a screen is
opened with that place as its centre, so that its parts can be drawn directly
at the design positions where the screen shows them (the cream lands on the
cone, the stream runs out of the nozzle, the milk falls into the bowl).
"""

import math

import cairo
import gi

gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import Pango, PangoCairo  # noqa: E402

TAU = 2 * math.pi


# ----------------------------------------------------------------- colours
def rgb(c):
    """'#rrggbb' or a tuple -> (r, g, b) floats."""
    if isinstance(c, str):
        c = c.lstrip("#")
        return tuple(int(c[i:i + 2], 16) / 255.0 for i in (0, 2, 4))
    return tuple(c[:3])


def mix(a, b, t):
    a, b = rgb(a), rgb(b)
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def light(c, t=0.35):
    return mix(c, (1, 1, 1), t)


def dark(c, t=0.3):
    return mix(c, (0, 0, 0), t)


def outline_of(c):
    return mix(dark(c, 0.55), (0.25, 0.1, 0.2), 0.25)


# One colour per flavour, the same in every stage of the game.
FLAVOURS = {
    "vanilla": "#fff0b3",
    "chocolate": "#8a5533",
    "greentea": "#9ccc5e",
    "cookie": "#e8d0a8",
    "strawberry": "#ff9cc2",
}
CRUMB = "#4a3020"
FLAVOUR_ORDER = ["vanilla", "chocolate", "greentea", "cookie", "strawberry"]


# ----------------------------------------------------------------- canvas
class Pic:
    """A transparent picture of w x h pixels whose centre sits at design
    point (cx, cy).  Drawing uses design coordinates, y up."""

    def __init__(self, w, h, cx=None, cy=None):
        self.w, self.h = int(w), int(h)
        self.cx = self.w / 2 if cx is None else cx
        self.cy = self.h / 2 if cy is None else cy
        self.surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, self.w, self.h)
        cr = cairo.Context(self.surf)
        cr.translate(self.w / 2 - self.cx, self.h / 2 + self.cy)
        cr.scale(1, -1)
        cr.set_line_join(cairo.LINE_JOIN_ROUND)
        cr.set_line_cap(cairo.LINE_CAP_ROUND)
        self.cr = cr

    @property
    def left(self):
        return self.cx - self.w / 2

    @property
    def bottom(self):
        return self.cy - self.h / 2

    @property
    def right(self):
        return self.cx + self.w / 2

    @property
    def top(self):
        return self.cy + self.h / 2

    def save(self, path):
        self.surf.flush()
        self.surf.write_to_png(path)


# ----------------------------------------------------------------- paths
def rrect(cr, x, y, w, h, r):
    """Rounded rectangle with bottom-left corner (x, y)."""
    r = min(r, w / 2, h / 2)
    cr.new_sub_path()
    cr.arc(x + w - r, y + r, r, -TAU / 4, 0)
    cr.arc(x + w - r, y + h - r, r, 0, TAU / 4)
    cr.arc(x + r, y + h - r, r, TAU / 4, TAU / 2)
    cr.arc(x + r, y + r, r, TAU / 2, 3 * TAU / 4)
    cr.close_path()


def rrect_c(cr, cx, cy, w, h, r):
    rrect(cr, cx - w / 2, cy - h / 2, w, h, r)


def ellipse(cr, cx, cy, rx, ry, angle=0.0):
    cr.save()
    cr.translate(cx, cy)
    cr.rotate(angle)
    cr.scale(rx, ry)
    cr.new_sub_path()
    cr.arc(0, 0, 1, 0, TAU)
    cr.close_path()
    cr.restore()


def circle(cr, cx, cy, r):
    cr.new_sub_path()
    cr.arc(cx, cy, r, 0, TAU)
    cr.close_path()


def poly(cr, pts, close=True):
    cr.move_to(*pts[0])
    for p in pts[1:]:
        cr.line_to(*p)
    if close:
        cr.close_path()


def smooth(cr, pts, close=True, k=0.5):
    """Closed (or open) curve through the points (Catmull-Rom as Bezier)."""
    n = len(pts)
    cr.move_to(*pts[0])
    last = n if close else n - 1
    for i in range(last):
        p0 = pts[(i - 1) % n] if (close or i > 0) else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (close or i + 2 < n) else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * k / 3, p1[1] + (p2[1] - p0[1]) * k / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * k / 3, p2[1] - (p3[1] - p1[1]) * k / 3)
        cr.curve_to(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    if close:
        cr.close_path()


def star_pts(cx, cy, r_out, r_in, n=5, rot=0.0):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = TAU / 4 + rot + i * TAU / (2 * n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def heart(cr, cx, cy, s):
    cr.move_to(cx, cy - s)
    cr.curve_to(cx - 1.3 * s, cy - 0.1 * s, cx - 0.9 * s, cy + 1.0 * s, cx, cy + 0.45 * s)
    cr.curve_to(cx + 0.9 * s, cy + 1.0 * s, cx + 1.3 * s, cy - 0.1 * s, cx, cy - s)
    cr.close_path()


# ----------------------------------------------------------------- paint
def shade(cr, base, outline=None, lw=4.0, hi=0.45, lo=0.22, horizontal=False,
          keep=False, alpha=1.0):
    """Fill the current path with a soft top-light gradient of `base` and
    stroke it with a darker outline of the same hue."""
    x1, y1, x2, y2 = cr.fill_extents()
    if horizontal:
        g = cairo.LinearGradient(x1, 0, x2, 0)
    else:
        g = cairo.LinearGradient(0, y2, 0, y1)
    g.add_color_stop_rgba(0.0, *light(base, hi), alpha)
    g.add_color_stop_rgba(0.55, *rgb(base), alpha)
    g.add_color_stop_rgba(1.0, *dark(base, lo), alpha)
    cr.set_source(g)
    if outline is False or lw <= 0:
        cr.fill_preserve() if keep else cr.fill()
        return
    cr.fill_preserve()
    cr.set_source_rgba(*rgb(outline or outline_of(base)), alpha)
    cr.set_line_width(lw)
    cr.stroke_preserve() if keep else cr.stroke()


def radial(cr, base, cx, cy, r, outline=None, lw=4.0, hi=0.5, lo=0.25):
    """Fill the current path with a round-light gradient (balls, scoops)."""
    g = cairo.RadialGradient(cx - r * 0.35, cy + r * 0.35, r * 0.1, cx, cy, r * 1.15)
    g.add_color_stop_rgb(0.0, *light(base, hi))
    g.add_color_stop_rgb(0.6, *rgb(base))
    g.add_color_stop_rgb(1.0, *dark(base, lo))
    cr.set_source(g)
    cr.fill_preserve()
    if outline is not False and lw > 0:
        cr.set_source_rgb(*rgb(outline or outline_of(base)))
        cr.set_line_width(lw)
    cr.stroke() if (outline is not False and lw > 0) else cr.new_path()


def flat(cr, colour, alpha=1.0, keep=False):
    cr.set_source_rgba(*rgb(colour), alpha)
    cr.fill_preserve() if keep else cr.fill()


def line(cr, colour, lw, alpha=1.0):
    cr.set_source_rgba(*rgb(colour), alpha)
    cr.set_line_width(lw)
    cr.stroke()


def gloss(cr, cx, cy, rx, ry, alpha=0.55, angle=0.0):
    """A soft white highlight."""
    cr.save()
    cr.translate(cx, cy)
    cr.rotate(angle)
    cr.scale(rx, ry)
    g = cairo.RadialGradient(0, 0, 0.0, 0, 0, 1.0)
    g.add_color_stop_rgba(0, 1, 1, 1, alpha)
    g.add_color_stop_rgba(1, 1, 1, 1, 0)
    cr.set_source(g)
    cr.arc(0, 0, 1, 0, TAU)
    cr.fill()
    cr.restore()


def shadow(cr, cx, cy, rx, ry, alpha=0.22):
    cr.save()
    cr.translate(cx, cy)
    cr.scale(rx, ry)
    g = cairo.RadialGradient(0, 0, 0.0, 0, 0, 1.0)
    g.add_color_stop_rgba(0, 0.2, 0.1, 0.15, alpha)
    g.add_color_stop_rgba(1, 0.2, 0.1, 0.15, 0)
    cr.set_source(g)
    cr.arc(0, 0, 1, 0, TAU)
    cr.fill()
    cr.restore()


def vgrad(cr, x1, y1, x2, y2, stops):
    """Fill a rectangle with a vertical gradient; stops from top to bottom."""
    g = cairo.LinearGradient(0, y2, 0, y1)
    for t, c in stops:
        g.add_color_stop_rgb(t, *rgb(c))
    cr.rectangle(x1, y1, x2 - x1, y2 - y1)
    cr.set_source(g)
    cr.fill()


# ----------------------------------------------------------------- text
def text(cr, x, y, s, size, colour="#ffffff", outline="#5a2d50", lw=None,
         family="Noto Sans", weight="Bold", max_w=None, align_center=True):
    """Draw text centred on (x, y), shaped by Pango (Arabic joins, Devanagari
    conjuncts, CJK) with a dark outline for legibility."""
    cr.save()
    cr.translate(x, y)
    cr.scale(1, -1)
    layout = PangoCairo.create_layout(cr)
    fd = Pango.FontDescription.from_string("%s %s %d" % (family, weight, size))
    layout.set_font_description(fd)
    layout.set_text(s, -1)
    layout.set_alignment(Pango.Alignment.CENTER)
    PangoCairo.update_layout(cr, layout)
    ink, logical = layout.get_pixel_extents()
    tw, th = logical.width, logical.height
    k = 1.0
    if max_w and tw > max_w:
        k = max_w / tw
        cr.scale(k, k)
    cr.translate(-(logical.x + tw / 2), -(logical.y + th / 2))
    PangoCairo.layout_path(cr, layout)
    if outline:
        cr.set_source_rgb(*rgb(outline))
        cr.set_line_width((lw or max(3.0, size * 0.22)) / k)
        cr.stroke_preserve()
    cr.set_source_rgb(*rgb(colour))
    cr.fill()
    cr.restore()
    return tw * k, th * k
