# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
"""The child's album: the menu's button to it (a little book with a heart),
the frame a kept ice cream sits in on a page, the arrows that turn its
pages, the sign that a picture went into it, and the empty album's page with
a cone that calls the child to make the first ice cream.  Wordless, like the
rest of the game."""

import food
from buttons import GREEN, YELLOW
from core import Pic, circle, flat, heart, line, poly, rrect_c, shade, shadow, star_pts
from icons import ICON_OUT, button_disc, round_button
from reg import picture

BOOK = "#ff8fc0"
PAGE = "#fffaf0"

# a kept picture on a page is 192 x 256 (half its size); the frame shows round it
FRAME_W, FRAME_H = 216, 280


def book(cr, x, y, s, colour=BOOK):
    """A closed album seen from the front: a padded cover, the pages' edge on
    the right, a heart on the cover."""
    rrect_c(cr, x + 0.05 * s, y - 0.02 * s, 0.74 * s, 0.9 * s, 0.07 * s)
    shade(cr, PAGE, outline=ICON_OUT, lw=max(2.5, s * 0.045), hi=0, lo=0.1)
    rrect_c(cr, x - 0.03 * s, y, 0.74 * s, 0.9 * s, 0.08 * s)
    shade(cr, colour, outline=ICON_OUT, lw=max(2.5, s * 0.05), hi=0.45)
    rrect_c(cr, x - 0.33 * s, y, 0.1 * s, 0.9 * s, 0.04 * s)
    flat(cr, "#ffffff", 0.45)
    heart(cr, x + 0.02 * s, y - 0.02 * s, 0.2 * s)
    shade(cr, "#ffffff", outline=ICON_OUT, lw=max(2.0, s * 0.035), hi=0, lo=0.08)


def icon_album(cr, x, y, s):
    book(cr, x, y, s)


def album_button(size=120):
    """As big as the language button, so that it reads as one of the menu's."""
    p = Pic(size, size)
    r = size / 2
    button_disc(p.cr, r, r, r, YELLOW)
    icon_album(p.cr, r, r + r * 0.02, size * 0.6)
    return p


def album_frame():
    """A white photo frame with a soft shadow and four corner tabs."""
    w, h = FRAME_W + 12, FRAME_H + 14
    p = Pic(w, h)
    cr = p.cr
    shadow(cr, w / 2, h / 2 - 6, FRAME_W * 0.52, FRAME_H * 0.5, 0.3)
    rrect_c(cr, w / 2, h / 2, FRAME_W, FRAME_H, 14)
    shade(cr, "#ffffff", outline="#e7b7d0", lw=4, hi=0, lo=0.05)
    for dx in (-1, 1):
        for dy in (-1, 1):
            cx, cy = w / 2 + dx * (FRAME_W / 2 - 16), h / 2 + dy * (FRAME_H / 2 - 16)
            poly(cr, [(cx + dx * 14, cy + dy * 14), (cx - dx * 14, cy + dy * 14),
                      (cx + dx * 14, cy - dy * 14)])
            flat(cr, "#ffb3d4")
    return p


def album_sign():
    """The album that a kept picture shrinks into: the book, bigger, with
    sparkles round it."""
    w = h = 150
    p = Pic(w, h)
    cr = p.cr
    shadow(cr, w / 2, h / 2 - 10, 52, 60, 0.3)
    book(cr, w / 2, h / 2, 120)
    for (sx, sy, r) in ((22, 120, 12), (128, 126, 9), (132, 30, 11)):
        poly(cr, star_pts(sx, sy, r, r * 0.45, 4))
        shade(cr, "#ffe066", outline="#c98a1a", lw=2, hi=0.3)
    return p


def album_empty():
    """An open album with nothing in it yet: an empty dashed place for a
    picture on each page, and, standing in front, a cone with a happy scoop
    and a play arrow beside it: "make one"."""
    w, h = 520, 420
    p = Pic(w, h)
    cr = p.cr
    shadow(cr, w / 2, h / 2 - 20, 240, 170, 0.3)
    # the two pages, a little apart at the spine
    for dx in (-1, 1):
        cx = w / 2 + dx * 118
        rrect_c(cr, cx, h / 2 + 20, 228, 300, 18)
        shade(cr, PAGE, outline="#c97aa6", lw=5, hi=0, lo=0.08)
        rrect_c(cr, cx, h / 2 + 34, 150, 200, 12)
        cr.set_dash([14, 10])
        line(cr, "#e7a6c8", 5)
        cr.set_dash([])
    rrect_c(cr, w / 2, h / 2 + 20, 14, 300, 7)
    flat(cr, "#e7a6c8")
    # the cone in front, in the middle
    food.cone(cr, w / 2, 150, 22, 96, lw=4)
    food.scoop(cr, w / 2, 176, 56, "#ff9cc2", lw=4)
    food.face(cr, w / 2, 180, 28)
    # the way to play
    circle(cr, w / 2 + 150, 88, 50)
    shade(cr, "#4cd964", outline="#1f6b32", lw=5)
    poly(cr, [(w / 2 + 134, 116), (w / 2 + 176, 88), (w / 2 + 134, 60)])
    shade(cr, "#ffffff", outline=ICON_OUT, lw=4, hi=0, lo=0.05)
    return p


picture("album_button.png", album_button)
picture("album_frame.png", album_frame)
picture("album_sign.png", album_sign)
picture("album_empty.png", album_empty)
picture("album_next.png", round_button, 110, GREEN, "next")  # green, as every arrow
picture("album_back.png", round_button, 110, GREEN, "back")
