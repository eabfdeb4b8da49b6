# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
"""Signs for the parent, without words, like the rest of the game: the album's sign for a
picture kept for this visit only (the browser or the folder refused to store it), and the page's
two signs on the menu: "not ready to play offline yet" (a cloud with its download arrow and an
hourglass) and "a new version is ready" (two arrows round, as a reload)."""

import math

from album import book
from core import Pic, circle, line, poly, rrect_c, shade, shadow
from icons import ICON_OUT, _white, button_disc
from reg import picture

# The page's own pictures (programs/web/icons/), drawn by make.py beside the assets.
PAGE = {}


def hourglass(cr, x, y, s):
    """A small hourglass on a round badge: "not yet", "for now"."""
    circle(cr, x, y, 0.5 * s)
    shade(cr, "#ffd36b", outline="#b07818", lw=max(2.0, s * 0.07), hi=0.3)
    w, h = 0.26 * s, 0.32 * s
    poly(cr, [(x - w, y + h), (x + w, y + h), (x - w, y - h), (x + w, y - h)])
    _white(cr, s * 0.6)
    poly(cr, [(x - w * 0.45, y - h * 0.65), (x + w * 0.45, y - h * 0.65), (x, y - h * 0.15)])
    shade(cr, "#e89a3c", lw=0, hi=0, lo=0)


def album_sign_visit():
    """The album that a picture kept for this visit only shrinks into: the book paler, without
    the sparkles of a kept picture, and an hourglass on it."""
    w = h = 150
    p = Pic(w, h)
    cr = p.cr
    shadow(cr, w / 2, h / 2 - 10, 52, 60, 0.2)
    book(cr, w / 2 - 8, h / 2 + 6, 112, colour="#e6bcd2")
    hourglass(cr, w / 2 + 38, h / 2 - 40, 54)
    return p


def cloud_path(cr, x, y, s):
    for dx, dy, r in ((-0.3, -0.05, 0.22), (0.02, 0.1, 0.3), (0.32, -0.06, 0.2)):
        circle(cr, x + dx * s, y + dy * s, r * s)
    rrect_c(cr, x + 0.01 * s, y - 0.14 * s, 0.84 * s, 0.2 * s, 0.1 * s)


def sign_offline_not_ready(size=96):
    """Not ready to play offline yet: a cloud with an arrow down out of it (the game still coming
    onto the device), greyed, and an hourglass."""
    p = Pic(size, size)
    cr = p.cr
    r = size / 2
    button_disc(cr, r, r, r, "#b9c3d6")
    cloud_path(cr, r - 0.04 * size, r + 0.12 * size, 0.62 * size)
    cr.set_fill_rule(0)
    cr.set_source_rgb(1, 1, 1)
    cr.fill()
    s = 0.34 * size
    x, y = r - 0.04 * size, r - 0.02 * size
    poly(cr, [(x - 0.12 * s, y + 0.3 * s), (x + 0.12 * s, y + 0.3 * s), (x + 0.12 * s, y - 0.1 * s),
              (x + 0.32 * s, y - 0.1 * s), (x, y - 0.48 * s), (x - 0.32 * s, y - 0.1 * s),
              (x - 0.12 * s, y - 0.1 * s)])
    shade(cr, "#7d8aa6", outline=ICON_OUT, lw=max(2.0, size * 0.03), hi=0.2)
    hourglass(cr, r + 0.27 * size, r - 0.27 * size, 0.36 * size)
    return p


def sign_update(size=96):
    """A new version is ready: two white arrows chasing each other round, on green."""
    p = Pic(size, size)
    cr = p.cr
    r = size / 2
    button_disc(cr, r, r, r, "#5fd07a")
    ring = 0.25 * size
    for start in (0.15, 0.15 + math.pi):
        cr.new_path()
        cr.arc(r, r, ring, start, start + 2.3)
        line(cr, ICON_OUT, 0.16 * size)
        cr.arc(r, r, ring, start, start + 2.3)
        line(cr, "#ffffff", 0.1 * size)
        end = start + 2.3
        tx, ty = r + ring * math.cos(end), r + ring * math.sin(end)
        # the head points along the circle, forwards
        fx, fy = -math.sin(end), math.cos(end)
        nx, ny = math.cos(end), math.sin(end)
        a = 0.13 * size
        poly(cr, [(tx + fx * a, ty + fy * a), (tx + nx * a, ty + ny * a), (tx - nx * a, ty - ny * a)])
        _white(cr, size * 0.5)
    return p


picture("album_sign_visit.png", album_sign_visit)
PAGE["sign-offline.png"] = sign_offline_not_ready
PAGE["sign-update.png"] = sign_update

