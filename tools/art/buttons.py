# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
"""Every button of the game: round, shaded, with a white icon, and big enough
for small fingers.  The sizes here are the hit areas the screens test."""

import math

import food
from core import (Pic, circle, ellipse, flat, gloss, line, rrect_c, shade, shadow, smooth, star_pts)
from icons import button_disc, pill_button, round_button
from reg import picture

GREEN, PURPLE, ORANGE, BLUE = "#4cd964", "#8a6cf0", "#ff9f43", "#3fb6ff"
PINK, TEAL, YELLOW, RED, GREY = "#ff6fa8", "#2ec4a0", "#ffc531", "#ff5a5a", "#9aa4b0"

# name, diameter, colour, icon
ROUND = [
    ("video_ads_button.png", 100, PURPLE, "video"),
    ("Home-Button.png", 100, ORANGE, "home"),
    ("next.png", 110, GREEN, "next"),
    ("back.png", 110, GREEN, "back"),
    ("Multi_Button_lanternhollow.png", 120, BLUE, "globe"),
    ("btn_list.png", 100, ORANGE, "list"),
    ("Setting-Button.png", 96, PURPLE, "gear"),
    ("Rate-Us.png", 96, YELLOW, "star"),
    ("Sound-On.png", 96, BLUE, "sound_on"),
    ("Sound-Off.png", 96, GREY, "sound_off"),
    ("main_Share-Button.png", 96, TEAL, "share"),
    ("More.png", 96, PINK, "more"),
    ("Menu-Button.png", 96, ORANGE, "menu"),
    ("PopUp_Close.png", 68, RED, "cross"),
    ("done.png", 64, GREEN, "check"),
    # every arrow of the game is green, the paging ones too (the flavour choice pages with the
    # green next and back)
    ("Next_Arrow.png", 80, GREEN, "down"),
    ("Prew_Arrow.png", 80, GREEN, "up"),
    # the desktop's question before the game closes: staying is the big, bright answer, as
    # the menu's green play button, big enough for a whole small hand; leaving is a small grey
    # door, there for the grown-up who looks for it
    ("exit_yes.png", 112, GREY, "door"),
    ("exit_no.png", 196, GREEN, "play"),
]

for _name, _size, _colour, _icon in ROUND:
    picture(_name, round_button, _size, _colour, _icon)

picture("Play-Button.png", pill_button, 230, 130, GREEN, "play")


# ----------------------------------------------------------------- decoration categories
def _cat_cone(cr, x, y, s):
    food.cone(cr, x, y + 0.28 * s, y - 0.42 * s, 0.5 * s, lw=3)
    food.scoop(cr, x, y + 0.36 * s, 0.22 * s, "#ff9cc2", lw=3)


def _cat_cream(cr, x, y, s):
    food.soft_serve(cr, x, y - 0.32 * s, 0.62 * s, 0.68 * s, "#fff0b3", lw=3)


def _cat_topping(cr, x, y, s):
    food.scoop(cr, x, y - 0.08 * s, 0.34 * s, "#fff0b3", lw=3)
    food.drips(cr, x, y + 0.08 * s, 0.62 * s, "#7a4428", n=4, depth=0.2 * s, lw=3)


def _cat_sprinkles(cr, x, y, s):
    cols = ["#ff5a7a", "#ffd84a", "#4aa3ff", "#5cc85a", "#b06cf0", "#ff9f43"]
    for i in range(11):
        a = i * 2.39996
        d = 0.33 * s * math.sqrt((i + 0.5) / 11)
        cx, cy = x + d * math.cos(a), y + d * math.sin(a)
        cr.save()
        cr.translate(cx, cy)
        cr.rotate(a * 1.7)
        rrect_c(cr, 0, 0, 0.2 * s, 0.07 * s, 0.035 * s)
        shade(cr, cols[i % 6], lw=2)
        cr.restore()


def _cat_fruit(cr, x, y, s):
    food.fruit(cr, "strawberry", x, y, 0.72 * s)


def _cat_bg(cr, x, y, s):
    rrect_c(cr, x, y, 0.74 * s, 0.6 * s, 0.08 * s)
    shade(cr, "#9fe3ff", lw=3, hi=0.2)
    cr.save()
    rrect_c(cr, x, y, 0.74 * s, 0.6 * s, 0.08 * s)
    cr.clip()
    ellipse(cr, x - 0.15 * s, y - 0.32 * s, 0.4 * s, 0.22 * s)
    flat(cr, "#6fd36a")
    ellipse(cr, x + 0.25 * s, y - 0.34 * s, 0.35 * s, 0.2 * s)
    flat(cr, "#4fb84a")
    circle(cr, x + 0.18 * s, y + 0.14 * s, 0.1 * s)
    flat(cr, "#ffd84a")
    cr.restore()
    rrect_c(cr, x, y, 0.74 * s, 0.6 * s, 0.08 * s)
    line(cr, "#3d2346", 3)


CATEGORY_ICONS = {"01": (_cat_cone, PINK), "02": (_cat_cream, YELLOW), "03": (_cat_sprinkles, PURPLE),
                  "04": (_cat_topping, ORANGE), "05": (_cat_fruit, GREEN), "06": (_cat_bg, BLUE)}


def category_button(key, size=100):
    fn, colour = CATEGORY_ICONS[key]
    p = Pic(size, size)
    r = size / 2
    button_disc(p.cr, r, r, r, colour)
    circle(p.cr, r, r + 1, r * 0.68)
    flat(p.cr, "#ffffff", 0.9)
    fn(p.cr, r, r + 1, size * 0.62)
    return p


for _k in CATEGORY_ICONS:
    picture("buttton_%s.png" % _k, category_button, _k)


def done_frame(size=96):
    """The ring under the decoration's done button."""
    p = Pic(size, size)
    cr = p.cr
    r = size / 2
    shadow(cr, r, r - 4, r * 0.9, r * 0.9, 0.3)
    # the rays' tips rounded off well inside the picture, so none looks cut at its edge
    smooth(cr, star_pts(r, r, r * 0.9, r * 0.74, n=12), k=0.5)
    shade(cr, YELLOW, lw=3)
    circle(cr, r, r, r * 0.7)
    flat(cr, "#fff6d0")
    circle(cr, r, r, r * 0.7)
    line(cr, "#e0a020", 3)
    return p


picture("buttton_07.png", done_frame)


# ----------------------------------------------------------------- hint hand and drop star
def hint_hand(w=112, h=84):
    """A pointing hand, index finger to the right (the machine turns it by
    90 degrees, so there it points down at what to touch)."""
    p = Pic(w, h)
    cr = p.cr
    skin, out = "#ffd2b0", "#8a4a3a"
    # sleeve
    rrect_c(cr, 14, 40, 26, 56, 10)
    shade(cr, BLUE, lw=4)
    # fist
    rrect_c(cr, 48, 38, 50, 52, 18)
    shade(cr, skin, outline=out, lw=4)
    # index finger
    rrect_c(cr, 80, 52, 58, 20, 10)
    shade(cr, skin, outline=out, lw=4)
    rrect_c(cr, 101, 52, 10, 11, 4)
    flat(cr, "#ffffff", 0.8)
    # curled fingers
    for i, yy in enumerate((35, 22)):
        rrect_c(cr, 66, yy, 24, 14, 7)
        shade(cr, skin, outline=out, lw=3)
    # thumb
    ellipse(cr, 56, 62, 16, 8, 0.3)
    shade(cr, skin, outline=out, lw=3)
    gloss(cr, 40, 52, 10, 6, 0.5)
    return p


picture("Hint_hand.png", hint_hand)


def drop_star(size=140):
    p = Pic(size, size)
    r = size / 2
    food.star(p.cr, r, r - 2, r * 0.96, "#ff3b47", lw=5)
    return p


picture("1471709227_Star Red.png", drop_star)
