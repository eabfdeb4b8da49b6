# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
"""What the desktop program lays over the game in its window: the question
before the game closes (a panel with a picture of leaving and a big question
mark; its yes and no buttons are round buttons of buttons.py) and the note
that a picture of the frame was kept (a camera, an arrow and the kept picture
with a tick).  Both are wordless: the game is played in eleven languages by
children who may not read yet, and a picture says the same to all of them
(and one picture each keeps the page's first download small)."""

import food
from core import Pic, circle, ellipse, flat, line, poly, radial, rrect_c, shade, shadow, smooth, text
from front import TITLE_OUT
from reg import picture

PANEL_W, PANEL_H = 560, 580
PANEL_X, PANEL_Y = 384, 540  # where the program centres the panel


def door_going_out(cr, x, y, s):
    """An open door with a little ice cream walking out of it, an arrow
    showing the way: "leave", for a child who does not read yet."""
    # the doorway, dark inside, in a wooden frame
    rrect_c(cr, x - 0.2 * s, y, 0.56 * s, 0.9 * s, 0.05 * s)
    shade(cr, "#c98a52", outline="#6b3b1f", lw=5)
    rrect_c(cr, x - 0.2 * s, y - 0.03 * s, 0.44 * s, 0.8 * s, 0.03 * s)
    flat(cr, "#3a2440")
    # the door itself, swung open towards us
    poly(cr, [(x - 0.42 * s, y - 0.43 * s), (x - 0.42 * s, y + 0.37 * s),
              (x - 0.7 * s, y + 0.45 * s), (x - 0.7 * s, y - 0.52 * s)])
    shade(cr, "#ffb35c", outline="#6b3b1f", lw=5, horizontal=True)
    circle(cr, x - 0.63 * s, y - 0.04 * s, 0.035 * s)
    flat(cr, "#ffe066")
    # a cone on its way out, in front of the doorway
    food.cone(cr, x - 0.1 * s, y - 0.02 * s, y - 0.4 * s, 0.22 * s, lw=3)
    food.scoop(cr, x - 0.1 * s, y + 0.06 * s, 0.13 * s, "#ff9cc2", lw=3)
    food.face(cr, x - 0.1 * s, y + 0.06 * s, 0.1 * s)
    # the way out
    pts = [(x + 0.16 * s, y - 0.06 * s), (x + 0.42 * s, y - 0.06 * s), (x + 0.42 * s, y - 0.18 * s),
           (x + 0.64 * s, y + 0.02 * s), (x + 0.42 * s, y + 0.22 * s), (x + 0.42 * s, y + 0.1 * s),
           (x + 0.16 * s, y + 0.1 * s)]
    poly(cr, pts)
    shade(cr, "#4cd964", outline="#1f6b32", lw=5)


def exit_question_panel():
    """The question's panel, centred where the program puts it; the lower
    part is left free for the big "stay" and the small "leave"."""
    w, h = PANEL_W, PANEL_H
    p = Pic(w + 20, h + 20, PANEL_X, PANEL_Y)
    cr = p.cr
    shadow(cr, PANEL_X, PANEL_Y - 12, w * 0.52, h * 0.5, 0.4)
    rrect_c(cr, PANEL_X, PANEL_Y, w - 6, h - 6, 48)
    shade(cr, "#ffe3f1", outline=TITLE_OUT, lw=6, hi=0.5, lo=0.05)
    rrect_c(cr, PANEL_X, PANEL_Y + 97, w - 50, h - 224, 32)
    shade(cr, "#fff8fc", outline="#f2a6c9", lw=4, hi=0, lo=0.04)
    door_going_out(cr, PANEL_X + 20, PANEL_Y + 150, 200)
    text(cr, PANEL_X, PANEL_Y - 18, "?", 76, colour="#ff6fa8", outline=TITLE_OUT, lw=10)
    return p


def photo_icon(cr, x, y, s):
    """A little framed picture: sky, sun, a green hill."""
    rrect_c(cr, x, y, s, 0.8 * s, 0.1 * s)
    shade(cr, "#ffffff", outline="#3d2346", lw=4, hi=0, lo=0.08)
    cr.save()
    rrect_c(cr, x, y, 0.8 * s, 0.6 * s, 0.06 * s)
    cr.clip()
    cr.rectangle(x - s, y - s, 2 * s, 2 * s)
    flat(cr, "#9fe3ff")
    ellipse(cr, x - 0.2 * s, y - 0.36 * s, 0.45 * s, 0.26 * s)
    flat(cr, "#6fd36a")
    ellipse(cr, x + 0.28 * s, y - 0.4 * s, 0.4 * s, 0.24 * s)
    flat(cr, "#4fb84a")
    circle(cr, x + 0.2 * s, y + 0.12 * s, 0.1 * s)
    flat(cr, "#ffd84a")
    cr.restore()
    rrect_c(cr, x, y, 0.8 * s, 0.6 * s, 0.06 * s)
    line(cr, "#3d2346", 3)


def camera(cr, x, y, s):
    """A little camera seen from the front."""
    rrect_c(cr, x - 0.18 * s, y + 0.36 * s, 0.3 * s, 0.16 * s, 0.05 * s)
    shade(cr, "#8a6cf0", outline="#3d2346", lw=3)
    rrect_c(cr, x, y, s, 0.7 * s, 0.14 * s)
    shade(cr, "#b9a6ff", outline="#3d2346", lw=4, hi=0.4)
    circle(cr, x, y - 0.02 * s, 0.25 * s)
    shade(cr, "#ffffff", outline="#3d2346", lw=4, hi=0)
    circle(cr, x, y - 0.02 * s, 0.14 * s)
    radial(cr, "#3fb6ff", x, y - 0.02 * s, 0.14 * s, lw=2)
    circle(cr, x + 0.34 * s, y + 0.2 * s, 0.06 * s)
    flat(cr, "#ffe066")


def saved_note():
    """Shown a few seconds after a picture of the frame was kept, on a white
    pill: the camera, an arrow, and the kept picture with a green tick."""
    w, h = 300, 112
    p = Pic(w, h)
    cr = p.cr
    shadow(cr, w / 2, h / 2 - 8, w * 0.5, h * 0.46, 0.35)
    rrect_c(cr, w / 2, h / 2, w - 10, h - 14, (h - 14) / 2)
    shade(cr, "#ffffff", outline="#2ec4a0", lw=6, hi=0, lo=0.06)
    camera(cr, 72, h / 2, 62)
    poly(cr, [(114, h / 2 - 7), (140, h / 2 - 7), (140, h / 2 - 17), (160, h / 2),
              (140, h / 2 + 17), (140, h / 2 + 7), (114, h / 2 + 7)])
    shade(cr, "#4cd964", outline="#1f6b32", lw=3)
    photo_icon(cr, 212, h / 2, 76)
    circle(cr, 244, h / 2 - 24, 17)
    shade(cr, "#4cd964", outline="#1f6b32", lw=3)
    smooth(cr, [(236, h / 2 - 24), (242, h / 2 - 30), (253, h / 2 - 16)], close=False, k=0.0)
    line(cr, "#ffffff", 4)
    return p


picture("exit_question_panel.png", exit_question_panel)
picture("share_saved_note.png", saved_note)
