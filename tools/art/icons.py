# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
"""Round buttons and the white icons that sit on them."""

import math

from core import (TAU, Pic, circle, ellipse, gloss, line, outline_of, poly, radial, rgb, rrect_c,
                 shade, shadow, smooth, star_pts)

ICON_OUT = "#3d2346"


def _white(cr, s, keep=False):
    """Fill the current path in white with the icon outline."""
    cr.set_source_rgb(1, 1, 1)
    cr.fill_preserve()
    cr.set_source_rgb(*rgb(ICON_OUT))
    cr.set_line_width(max(2.5, s * 0.07))
    cr.stroke_preserve() if keep else cr.stroke()


def icon_play(cr, x, y, s):
    smooth(cr, [(x - 0.32 * s, y + 0.42 * s), (x + 0.45 * s, y), (x - 0.32 * s, y - 0.42 * s)], k=0.15)
    _white(cr, s)


def icon_arrow(cr, x, y, s, direction=0.0):
    """A fat arrow pointing right, turned by `direction` radians (ccw)."""
    pts = [(-0.42, 0.14), (0.02, 0.14), (0.02, 0.38), (0.45, 0.0),
           (0.02, -0.38), (0.02, -0.14), (-0.42, -0.14)]
    c, sn = math.cos(direction), math.sin(direction)
    pts = [(x + s * (px * c - py * sn), y + s * (px * sn + py * c)) for px, py in pts]
    poly(cr, pts)
    _white(cr, s)


def icon_house(cr, x, y, s):
    poly(cr, [(x - 0.42 * s, y + 0.02 * s), (x, y + 0.42 * s), (x + 0.42 * s, y + 0.02 * s),
              (x + 0.3 * s, y + 0.02 * s), (x + 0.3 * s, y - 0.38 * s), (x + 0.08 * s, y - 0.38 * s),
              (x + 0.08 * s, y - 0.14 * s), (x - 0.08 * s, y - 0.14 * s), (x - 0.08 * s, y - 0.38 * s),
              (x - 0.3 * s, y - 0.38 * s), (x - 0.3 * s, y + 0.02 * s)])
    _white(cr, s)


def icon_gear(cr, x, y, s):
    n = 8
    pts = []
    for i in range(n * 4):
        a = i * TAU / (n * 4)
        r = 0.44 if (i % 4) in (0, 1) else 0.32
        pts.append((x + r * s * math.cos(a + 0.2), y + r * s * math.sin(a + 0.2)))
    poly(cr, pts)
    circle(cr, x, y, 0.14 * s)
    cr.set_fill_rule(1)  # even-odd: the hub is a hole
    _white(cr, s)
    cr.set_fill_rule(0)


def icon_star(cr, x, y, s, colour="#ffffff"):
    smooth(cr, star_pts(x, y, 0.46 * s, 0.22 * s), k=0.12)
    cr.set_source_rgb(*rgb(colour))
    cr.fill_preserve()
    line(cr, ICON_OUT, max(2.5, s * 0.07))


def icon_speaker(cr, x, y, s, on=True):
    poly(cr, [(x - 0.42 * s, y - 0.14 * s), (x - 0.42 * s, y + 0.14 * s), (x - 0.22 * s, y + 0.14 * s),
              (x + 0.02 * s, y + 0.36 * s), (x + 0.02 * s, y - 0.36 * s), (x - 0.22 * s, y - 0.14 * s)])
    _white(cr, s)
    cr.set_line_width(s * 0.09)
    if on:
        for r in (0.18, 0.32):
            cr.new_sub_path()
            cr.arc(x + 0.06 * s, y, r * s, -0.9, 0.9)
            cr.set_source_rgb(*rgb(ICON_OUT))
            cr.set_line_width(s * 0.13)
            cr.stroke_preserve()
            cr.set_source_rgb(1, 1, 1)
            cr.set_line_width(s * 0.07)
            cr.stroke()
    else:
        for a, b in (((0.16, 0.16), (0.42, -0.16)), ((0.16, -0.16), (0.42, 0.16))):
            cr.move_to(x + a[0] * s, y + a[1] * s)
            cr.line_to(x + b[0] * s, y + b[1] * s)
            cr.set_source_rgb(*rgb(ICON_OUT))
            cr.set_line_width(s * 0.15)
            cr.stroke_preserve()
            cr.set_source_rgb(1, 0.55, 0.55)
            cr.set_line_width(s * 0.08)
            cr.stroke()


def icon_share(cr, x, y, s):
    pts = [(x + 0.26 * s, y + 0.26 * s), (x - 0.26 * s, y), (x + 0.26 * s, y - 0.26 * s)]
    cr.move_to(*pts[0])
    cr.line_to(*pts[1])
    cr.line_to(*pts[2])
    cr.set_source_rgb(*rgb(ICON_OUT))
    cr.set_line_width(s * 0.16)
    cr.stroke_preserve()
    cr.set_source_rgb(1, 1, 1)
    cr.set_line_width(s * 0.07)
    cr.stroke()
    for px, py in pts:
        circle(cr, px, py, 0.13 * s)
        _white(cr, s)


def icon_more(cr, x, y, s):
    for dx in (-0.19, 0.19):
        for dy in (-0.19, 0.19):
            from core import rrect_c as rc
            rc(cr, x + dx * s, y + dy * s, 0.3 * s, 0.3 * s, 0.08 * s)
            _white(cr, s)


def icon_menu(cr, x, y, s):
    for dy in (0.22, 0.0, -0.22):
        rrect_c(cr, x + 0.08 * s, y + dy * s, 0.52 * s, 0.13 * s, 0.06 * s)
        _white(cr, s)
        circle(cr, x - 0.3 * s, y + dy * s, 0.08 * s)
        _white(cr, s)


def icon_check(cr, x, y, s):
    pts = [(x - 0.34 * s, y + 0.02 * s), (x - 0.1 * s, y - 0.24 * s), (x + 0.36 * s, y + 0.28 * s)]
    for lw, col in ((0.26, ICON_OUT), (0.15, "#ffffff")):
        poly(cr, pts, close=False)
        line(cr, col, lw * s)


def icon_cross(cr, x, y, s):
    for lw, col in ((0.26, ICON_OUT), (0.15, "#ffffff")):
        for a, b in (((-0.25, -0.25), (0.25, 0.25)), ((-0.25, 0.25), (0.25, -0.25))):
            cr.move_to(x + a[0] * s, y + a[1] * s)
            cr.line_to(x + b[0] * s, y + b[1] * s)
            line(cr, col, lw * s)


def icon_video(cr, x, y, s):
    rrect_c(cr, x - 0.08 * s, y - 0.04 * s, 0.56 * s, 0.44 * s, 0.08 * s)
    _white(cr, s)
    poly(cr, [(x + 0.2 * s, y - 0.04 * s), (x + 0.44 * s, y + 0.14 * s), (x + 0.44 * s, y - 0.22 * s)])
    _white(cr, s)
    smooth(cr, [(x - 0.16 * s, y + 0.08 * s), (x + 0.04 * s, y - 0.04 * s), (x - 0.16 * s, y - 0.16 * s)], k=0.1)
    cr.set_source_rgb(*rgb("#ff5a7a"))
    cr.fill()
    # a little gift star: watching gives a reward
    smooth(cr, star_pts(x + 0.3 * s, y + 0.3 * s, 0.16 * s, 0.07 * s), k=0.1)
    cr.set_source_rgb(*rgb("#ffd84a"))
    cr.fill_preserve()
    line(cr, ICON_OUT, s * 0.04)


def icon_globe(cr, x, y, s):
    circle(cr, x, y, 0.38 * s)
    _white(cr, s)
    cr.set_source_rgb(*rgb("#5aa9e6"))
    for rx in (0.16,):
        ellipse(cr, x, y, rx * s, 0.38 * s)
        cr.set_line_width(s * 0.05)
        cr.stroke()
    cr.move_to(x, y - 0.38 * s)
    cr.line_to(x, y + 0.38 * s)
    for dy in (-0.15, 0.0, 0.15):
        w = math.sqrt(max(0.0, 0.38 ** 2 - dy ** 2))
        cr.move_to(x - w * s, y + dy * s)
        cr.line_to(x + w * s, y + dy * s)
    cr.set_line_width(s * 0.05)
    cr.stroke()
    # speech bubble: languages
    ellipse(cr, x + 0.28 * s, y + 0.3 * s, 0.2 * s, 0.14 * s)
    cr.set_source_rgb(*rgb("#ffd84a"))
    cr.fill_preserve()
    line(cr, ICON_OUT, s * 0.045)


def icon_list(cr, x, y, s):
    rrect_c(cr, x, y - 0.02 * s, 0.62 * s, 0.78 * s, 0.08 * s)
    _white(cr, s)
    rrect_c(cr, x, y + 0.38 * s, 0.3 * s, 0.14 * s, 0.05 * s)
    cr.set_source_rgb(*rgb("#ffb347"))
    cr.fill_preserve()
    line(cr, ICON_OUT, s * 0.04)
    for i, dy in enumerate((0.16, -0.02, -0.2)):
        cr.move_to(x - 0.04 * s, y + dy * s)
        cr.line_to(x + 0.2 * s, y + dy * s)
        line(cr, "#8a6a9a", s * 0.06)
        poly(cr, [(x - 0.22 * s, y + dy * s), (x - 0.16 * s, y + (dy - 0.06) * s),
                  (x - 0.08 * s, y + (dy + 0.07) * s)], close=False)
        line(cr, "#3fb55a", s * 0.05)


def icon_door(cr, x, y, s):
    """A door standing open with an arrow going out of it: leaving, said quietly."""
    rrect_c(cr, x - 0.14 * s, y, 0.5 * s, 0.84 * s, 0.06 * s)
    _white(cr, s)
    poly(cr, [(x - 0.3 * s, y - 0.34 * s), (x - 0.3 * s, y + 0.34 * s), (x - 0.02 * s, y + 0.42 * s),
              (x - 0.02 * s, y - 0.42 * s)])
    cr.set_source_rgb(*rgb(ICON_OUT))
    cr.fill()
    icon_arrow(cr, x + 0.22 * s, y - 0.02 * s, 0.5 * s)


ICONS = {
    "door": icon_door,
    "play": icon_play, "home": icon_house, "gear": icon_gear, "star": icon_star,
    "sound_on": lambda cr, x, y, s: icon_speaker(cr, x, y, s, True),
    "sound_off": lambda cr, x, y, s: icon_speaker(cr, x, y, s, False),
    "share": icon_share, "more": icon_more, "menu": icon_menu, "check": icon_check,
    "cross": icon_cross, "video": icon_video, "globe": icon_globe, "list": icon_list,
    "next": lambda cr, x, y, s: icon_arrow(cr, x, y, s, 0.0),
    "back": lambda cr, x, y, s: icon_arrow(cr, x, y, s, math.pi),
    "down": lambda cr, x, y, s: icon_arrow(cr, x, y, s, -math.pi / 2),
    "up": lambda cr, x, y, s: icon_arrow(cr, x, y, s, math.pi / 2),
}


def button_disc(cr, x, y, r, colour):
    """The round body of a button: soft shadow, rim, shaded face, gloss."""
    shadow(cr, x, y - r * 0.12, r * 1.02, r * 0.98, 0.35)
    circle(cr, x, y, r * 0.96)
    cr.set_source_rgb(*rgb(outline_of(colour)))
    cr.fill()
    circle(cr, x, y + r * 0.03, r * 0.86)
    radial(cr, colour, x, y + r * 0.03, r * 0.86, outline=False)
    circle(cr, x, y + r * 0.03, r * 0.86)
    cr.set_source_rgba(1, 1, 1, 0.6)
    cr.set_line_width(max(2.0, r * 0.06))
    cr.stroke()
    gloss(cr, x - r * 0.22, y + r * 0.42, r * 0.45, r * 0.22, 0.6, 0.3)


def round_button(size, colour, icon, icon_scale=0.62):
    p = Pic(size, size)
    r = size / 2
    button_disc(p.cr, r, r, r, colour)
    ICONS[icon](p.cr, r, r + r * 0.02, size * icon_scale)
    return p


def pill_button(w, h, colour, icon):
    p = Pic(w, h)
    cr = p.cr
    shadow(cr, w / 2, h / 2 - h * 0.08, w * 0.52, h * 0.5, 0.3)
    rrect_c(cr, w / 2, h / 2, w * 0.96, h * 0.92, h * 0.46)
    cr.set_source_rgb(*rgb(outline_of(colour)))
    cr.fill()
    rrect_c(cr, w / 2, h / 2 + h * 0.02, w * 0.88, h * 0.78, h * 0.39)
    shade(cr, colour, outline=False, hi=0.5)
    rrect_c(cr, w / 2, h / 2 + h * 0.02, w * 0.88, h * 0.78, h * 0.39)
    cr.set_source_rgba(1, 1, 1, 0.6)
    cr.set_line_width(4)
    cr.stroke()
    gloss(cr, w * 0.38, h * 0.72, w * 0.3, h * 0.12, 0.6)
    ICONS[icon](cr, w / 2, h / 2 + 2, h * 0.66)
    return p
