# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
"""The market: the shop with its ten items on the shelves, the basket, the
shopping lists and the shelf areas that the player taps."""

import math

import cairo

import food
from core import (FLAVOURS, Pic, circle, ellipse, flat, gloss, line, rrect, rrect_c, shade, shadow,
                 vgrad, smooth, star_pts, rgb, light, dark)
from reg import picture

W, H = 768, 1024

# Each item's shelf area: centre (where the market places it) and size.  The
# sizes keep neighbouring areas apart (the left column stands at 78-point
# steps) while each one covers the item painted on the shelf.
SHELF = {
    "bowl": (128.419403, 571.901611, 104, 74),
    "milk": (631.592896, 574.896729, 100, 90),
    "suger": (174.343948, 494.029541, 124, 78),
    "egg": (80.498085, 331.296814, 104, 74),
    "whisk": (171.348862, 672.736023, 104, 92),
    "vanilla": (385.996307, 497.024628, 100, 84),
    "chocolate": (135.407913, 408.170532, 104, 74),
    "greentea": (628.597839, 490.036072, 100, 74),
    "cookie": (382.002869, 409.168915, 100, 84),
    "strawberry": (631.592896, 412.163971, 100, 74),
}
SHELF_FILES = {"bowl": "panel_bowl.png", "milk": "panel_milk1.png", "suger": "panel_suger.png",
               "egg": "panel_egg.png", "whisk": "panel_whisk.png", "vanilla": "panel_vanilla.png",
               "chocolate": "panel_chocolate.png", "greentea": "panel_greentea.png",
               "cookie": "panel_cookie.png", "strawberry": "panel_strawberry.png"}
# size of each item picture (it flies into the basket)
ITEM_SIZE = {"bowl": (92, 62), "milk": (56, 86), "suger": (66, 70), "egg": (78, 62), "whisk": (94, 86),
             "vanilla": (52, 80), "chocolate": (92, 62), "greentea": (62, 70), "cookie": (84, 72),
             "strawberry": (88, 68)}

# items are drawn a little inside their pictures, so no outline is cut
ITEM_K = 0.88
# The sugar jar lands in the basket low down and behind the eggs, the whisk
# and the flavour, which are all drawn over it whatever the order of buying.
# So the jar is drawn as far right of its picture's centre as its shelf area
# allows, and the egg box, a small one, left of its own (both on the shelf as
# well): the eggs then end where the jar's lid begins, and the jar stands
# beside them in the basket.  (dx, dy) in design points; a shifted picture
# grows by twice the shift, so the egg's size above is its box's, 78 + 2 * 8.
ITEM_SHIFT = {"suger": (29, 0), "egg": (-8, 0)}

# the shopping list: done mark positions and the entry each one belongs to
MARKS = [("whisk", 309.12323, 617.825867), ("bowl", 309.12323, 502.016449),
         ("egg", 309.12323, 380.204956), ("suger", 534.751892, 617.825867),
         ("milk", 534.751892, 502.016449), (None, 534.751892, 379.218506)]
LIST_FILES = {"vanilla": "vanila_item_panel.png", "chocolate": "chocolate_item_panel.png",
              "greentea": "greentea_item_panel.png", "cookie": "cookie_item_panel.png",
              "strawberry": "strawberry_item_panel.png"}
LIST_W, LIST_H = 512, 392
# the scoop on the shop sign's cone: where the market puts its picture
SIGN_SCOOP = (320, 868)
SIGN_SCOOP_FILES = {f: "sign_scoop_%s.png" % f for f in FLAVOURS}


# The widths of an item's lines, in the item's own points: its outline, the
# outlines of the parts inside it (eggs, cookies, berries), the finer lines
# (the berry box's slats, the cookie on the box), the label's outline as a part
# of the outline and the smallest marks (leaves, the vanilla flower).  On the
# shelves and in the basket the items stand at ITEM_K, so SHELF_LINES gives
# them the dark outline of about 4 px that every screen has; the mixing table
# draws some of them larger with the thinner LINES.
LINES = {"outline": 4.5, "part": 3, "fine": 2.5, "label": 0.7, "mark": 2}
SHELF_LINES = {"outline": 5.2, "part": 4.5, "fine": 3.5, "label": 0.8, "mark": 2.5}


def item(cr, name, x, y, k=1.0, lines=LINES):
    """Draw one shop item centred on (x, y) at size factor k (1 = the size
    of its picture), with the line widths `lines`."""
    cr.save()
    cr.translate(x, y)
    cr.scale(k, k)
    lw = lines["outline"]
    part, fine = lines["part"], lines["fine"]
    if name == "bowl":
        # the mixing table's bowl, small: its inside a shaded hollow, dark under
        # the back rim and lit at the front, not a flat blue pool
        cr.move_to(-44, 14)
        cr.curve_to(-44, -20, -24, -29, 0, -29)
        cr.curve_to(24, -29, 44, -20, 44, 14)
        cr.close_path()
        shade(cr, "#8fd0ff", horizontal=True, lw=lw, hi=0.5)
        ellipse(cr, 0, 14, 44, 12)
        shade(cr, "#cfeeff", lw=lw)
        ellipse(cr, 0, 13.5, 37, 8.5)
        g = cairo.LinearGradient(0, 22, 0, 5)
        g.add_color_stop_rgb(0, *rgb(dark("#8fd0ff", 0.22)))
        g.add_color_stop_rgb(0.5, *rgb(light("#8fd0ff", 0.45)))
        g.add_color_stop_rgb(1, *rgb(light("#8fd0ff", 0.75)))
        cr.set_source(g)
        cr.fill()
        ellipse(cr, 0, 11, 16, 3.5)
        flat(cr, "#ffffff", 0.5)
        gloss(cr, -26, -4, 6, 12, 0.6, -0.4)
    elif name == "milk":
        food.milk_bottle(cr, 0, 0, 50, 82, lw=lw)
    elif name == "suger":
        food.sugar_jar(cr, 0, 0, 62, 66, lw=lw)
    elif name == "egg":
        rrect_c(cr, 0, -14, 74, 30, 8)
        shade(cr, "#d9b38a", lw=lw)
        for dx in (-22, 0, 22):
            food.egg(cr, dx, 8, 11, 17, lw=part)
        rrect_c(cr, 0, -12, 74, 26, 8)
        shade(cr, "#e8c9a0", lw=lw)
        for dx in (-24, -8, 8, 24):
            circle(cr, dx, -12, 4)
            flat(cr, "#c49a6c")
    elif name == "whisk":
        food.whisk(cr, -8, -10, 84, angle=0.55, lw=lw)
    elif name == "vanilla":
        vanilla_bottle(cr, 0, 0, 48, 76, lw=lw, label=lines["label"], mark=lines["mark"])
    elif name == "chocolate":
        food.choc_bar(cr, 8, 0, 70, 44, 0.12, lw=lw)
        rrect_c(cr, -22, -4, 40, 52, 6)
        shade(cr, "#ff5a7a", lw=lw)
        rrect_c(cr, -22, -4, 40, 14, 4)
        flat(cr, "#ffd84a")
    elif name == "greentea":
        matcha_tin(cr, 0, 0, 58, 66, lw=lw, label=lines["label"], mark=lines["mark"])
    elif name == "cookie":  # a blue box of cookies, some peeping out of its top
        for i, (dx, dy, r) in enumerate(((-20, 14, 14), (0, 20, 15), (20, 14, 14))):
            food.cookie(cr, dx, dy, r, lw=part, seed=i)
        rrect_c(cr, 0, -6, 76, 46, 8)
        shade(cr, "#7ac3ff", outline="#2f6fa8", lw=lw)
        food.cookie(cr, 0, -6, 15, lw=fine)
    elif name == "strawberry":
        rrect_c(cr, 0, -16, 84, 32, 8)
        shade(cr, "#ffffff", outline="#4aa3ff", lw=lw)
        for dx in (-28, -4, 20, 36):
            cr.move_to(dx, -30)
            cr.line_to(dx + 6, -2)
        line(cr, "#4aa3ff", fine)
        for dx, dy, a in ((-22, 6, 0.3), (2, 11, -0.1), (24, 4, -0.4)):
            food.strawberry(cr, dx, dy, 34, a, lw=part)
        rrect_c(cr, 0, -18, 84, 26, 8)
        shade(cr, "#ffffff", outline="#4aa3ff", lw=lw, alpha=0.92)
    cr.restore()


def item_foot(name, k=ITEM_K):
    """How far below its centre an item's drawing ends, in design points: where
    its shelf board is put, so the item stands on it instead of floating above."""
    rec = cairo.RecordingSurface(cairo.CONTENT_COLOR_ALPHA, None)
    cr = cairo.Context(rec)
    cr.scale(1, -1)  # y up, as on every canvas
    cr.set_line_join(cairo.LINE_JOIN_ROUND)
    cr.set_line_cap(cairo.LINE_CAP_ROUND)
    item(cr, name, 0, 0, k, SHELF_LINES)
    _x, y, _w, h = rec.ink_extents()
    return y + h


def vanilla_bottle(cr, x, y, w, h, lw=3.5, open_=False, angle=0.0, label=0.7, mark=2):
    cr.save()
    cr.translate(x, y)
    cr.rotate(angle)
    rrect_c(cr, 0, -h * 0.12, w, h * 0.72, w * 0.3)
    shade(cr, "#c98a3a", outline="#6a3a1a", horizontal=True, lw=lw, hi=0.35)
    rrect_c(cr, 0, h * 0.3, w * 0.42, h * 0.2, 5)
    shade(cr, "#c98a3a", outline="#6a3a1a", lw=lw)
    if not open_:
        rrect_c(cr, 0, h * 0.42, w * 0.56, h * 0.16, 6)
        shade(cr, "#ff7aa8", lw=lw)
    else:
        ellipse(cr, 0, h * 0.4, w * 0.2, h * 0.035)
        flat(cr, "#5a2a10")
    rrect_c(cr, 0, -h * 0.12, w * 0.8, h * 0.36, 8)
    shade(cr, "#fff6d0", outline="#6a3a1a", lw=lw * label)
    food.vanilla_flower(cr, 0, -h * 0.12, w * 0.5, lw=mark)
    gloss(cr, -w * 0.28, -h * 0.05, w * 0.07, h * 0.22, 0.6)
    cr.restore()


def matcha_tin(cr, x, y, w, h, lw=3.5, label=0.7, mark=2):
    rrect_c(cr, x, y - 4, w, h - 8, 8)
    shade(cr, "#6cbf3a", horizontal=True, lw=lw)
    rrect_c(cr, x, y + h / 2 - 6, w + 4, 14, 5)
    shade(cr, "#3f8f2a", lw=lw)
    rrect_c(cr, x, y - 6, w * 0.74, h * 0.44, 8)
    shade(cr, "#fff6d0", outline="#3f7a2a", lw=lw * label)
    food.leaf(cr, x - 6, y - 6, h * 0.36, 0.5, colour="#5cb83a", lw=mark)
    food.leaf(cr, x + 8, y - 8, h * 0.3, -0.5, colour="#8fd14f", lw=mark)
    gloss(cr, x - w * 0.32, y, w * 0.06, h * 0.25, 0.5)


def item_picture(name):
    w, h = ITEM_SIZE[name]
    dx, dy = ITEM_SHIFT.get(name, (0, 0))
    p = Pic(w + 2 * abs(dx), h + 2 * abs(dy))
    item(p.cr, name, p.w / 2 + dx, p.h / 2 + dy, ITEM_K, SHELF_LINES)
    return p


def shelf_area(name):
    """The shelf area of an item: the size of its hit area.  The game keeps
    it invisible; it is drawn as a soft glow so that it shows on the
    contact sheet."""
    x, y, w, h = SHELF[name]
    p = Pic(w, h)
    rrect_c(p.cr, w / 2, h / 2, w - 4, h - 4, 14)
    flat(p.cr, "#fff3a0", 0.35, keep=True)
    line(p.cr, "#ffb300", 3, 0.6)
    return p


# ----------------------------------------------------------------- the shop
CABINETS = [  # x0, x1, y0, y1 (the wooden cabinets that hold the shelves)
    (14, 244, 280, 735),
    (292, 480, 352, 560),
    (528, 740, 360, 640),
]


def market_bg():
    p = Pic(W, H)
    cr = p.cr
    vgrad(cr, 0, 0, W, H, [(0, "#ffe1ec"), (1, "#fff1dc")])
    for i in range(0, W, 64):  # wallpaper stripes
        cr.rectangle(i, 250, 32, H)
    flat(cr, "#ffffff", 0.28)
    # floor
    vgrad(cr, 0, 0, W, 270, [(0, "#f6c7a0"), (1, "#e8a97a")])
    for i in range(-6, 14):
        cr.move_to(i * 70, 0)
        cr.line_to(384 + (i * 70 - 384) * 0.55, 270)
    for y in (60, 130, 200):
        cr.move_to(0, y)
        cr.line_to(W, y)
    line(cr, "#d58f5f", 3, 0.5)
    cr.rectangle(0, 262, W, 16)
    shade(cr, "#b86f45", lw=0)
    # awning with scallops at the top
    cr.rectangle(0, 930, W, 94)
    flat(cr, "#ffffff")
    for i in range(0, W, 96):
        cr.rectangle(i, 930, 48, 94)
    flat(cr, "#ff6f91")
    for i in range(16):
        cr.new_sub_path()
        cr.arc_negative(i * 48 + 24, 932, 24, 0, -3.14159)
        cr.close_path()
        flat(cr, "#ff6f91" if i % 2 == 0 else "#ffffff")
        cr.new_sub_path()
        cr.arc_negative(i * 48 + 24, 932, 24, 0, -3.14159)
        line(cr, "#b23a62", 3)
    cr.rectangle(0, 928, W, 8)
    flat(cr, "#b23a62")
    # shop sign: a basket and a cone, no words; the scoop on the cone is the
    # chosen flavour's, a picture of its own that the market lays over the sign
    rrect_c(cr, 384, 845, 300, 110, 40)
    shade(cr, "#ffd84a", outline="#b87a10", lw=6)
    rrect_c(cr, 384, 845, 270, 84, 30)
    line(cr, "#ffffff", 4, 0.7)
    food.cone(cr, SIGN_SCOOP[0], 860, 800, 40, lw=3)
    basket_shape(cr, 430, 840, 0.36)
    # windows at the back wall between the cabinets
    for x0, x1, y0, y1 in CABINETS:
        shadow(cr, (x0 + x1) / 2, y0 - 6, (x1 - x0) * 0.55, 16, 0.3)
        rrect(cr, x0, y0, x1 - x0, y1 - y0, 14)
        shade(cr, "#c8875a", outline="#7a4a2a", lw=6, horizontal=True, hi=0.25)
        rrect(cr, x0 + 12, y0 + 12, x1 - x0 - 24, y1 - y0 - 24, 8)
        shade(cr, "#f3d3b0", outline="#a86a42", lw=3, hi=0.1, lo=0.15)
    # a plank under each item, and the item on it
    for name, (x, y, w, h) in SHELF.items():
        cab = next(c for c in CABINETS if c[0] <= x <= c[1] and c[2] <= y <= c[3])
        iw, ih = ITEM_SIZE[name]
        dx, dy = ITEM_SHIFT.get(name, (0, 0))
        # the board's top meets the foot of the item's drawing (its outline
        # sinks in a little), and the shadow lies just under the item
        board = y + dy - item_foot(name) + 1
        rrect(cr, cab[0] + 10, board - 14, cab[1] - cab[0] - 20, 14, 4)
        shade(cr, "#d99a68", outline="#7a4a2a", lw=3)
        shadow(cr, x + dx, board + 1, iw * 0.45, 6, 0.3)
        item(cr, name, x + dx, y + dy, ITEM_K, SHELF_LINES)
    # a poster of a sundae over the middle cabinet
    rrect_c(cr, 386, 676, 150, 140, 16)
    shade(cr, "#ffffff", outline="#7a4a2a", lw=6, hi=0, lo=0.05)
    rrect_c(cr, 386, 676, 124, 114, 10)
    vgrad(cr, 324, 619, 448, 733, [(0, "#bfe6ff"), (1, "#fff0f6")])
    food.cone(cr, 386, 676, 628, 44, lw=3)
    food.scoop(cr, 386, 688, 24, FLAVOURS["chocolate"], lw=3)
    food.scoop(cr, 386, 712, 20, FLAVOURS["strawberry"], lw=3)
    food.fruit(cr, "cherry", 388, 734, 22)
    return p


def sign_scoop(flavour):
    p = Pic(60, 56, *SIGN_SCOOP)
    food.scoop(p.cr, *SIGN_SCOOP, 22, FLAVOURS[flavour], lw=3,
               bits=food.CRUMB if flavour == "cookie" else None)
    return p


# ----------------------------------------------------------------- basket
RIM_RY = 42  # how far the basket's opening is seen from above


def _rim_front(cr, rx):
    """The front half of the basket's rim, from its right end to its left."""
    for i in range(25):
        a = math.pi * i / 24
        cr.line_to(rx * math.cos(a), 14 - RIM_RY * math.sin(a))


def basket_shape(cr, x, y, k, front=True, back=True):
    """The shopping basket, centred on (x, y) at factor k (1 = 300 wide).  Its
    opening is seen from well above, so what lies in it shows down to the
    front of the rim."""
    cr.save()
    cr.translate(x, y)
    cr.scale(k, k)
    if back:
        # handle
        cr.new_sub_path()
        cr.arc(0, 20, 108, 0.15, 3.0)
        line(cr, "#7a4a2a", 22)
        cr.new_sub_path()
        cr.arc(0, 20, 108, 0.15, 3.0)
        line(cr, "#ff8fb3", 13)
        ellipse(cr, 0, 14, 146, RIM_RY)
        shade(cr, "#b87a4a", outline="#6a3a1a", lw=5)
        ellipse(cr, 0, 12, 132, RIM_RY - 8)
        flat(cr, "#7a4a2a")
    if front:
        def body():
            cr.move_to(-148, 14)
            cr.line_to(-128, -78)
            cr.curve_to(-110, -92, 110, -92, 128, -78)
            cr.line_to(148, 14)
            _rim_front(cr, 148)
            cr.close_path()
        body()
        shade(cr, "#e0a463", outline="#6a3a1a", lw=5)
        cr.save()
        body()
        cr.clip()
        for i in range(-5, 6):  # weave
            cr.move_to(i * 24, 10)
            cr.line_to(i * 22, -82)
        line(cr, "#b87a4a", 4, 0.8)
        for yy in (-44, -66):
            cr.move_to(-140, yy + 12)
            cr.curve_to(-80, yy - 10, 80, yy - 10, 140, yy + 12)
        line(cr, "#b87a4a", 5, 0.8)
        gloss(cr, -70, -52, 40, 10, 0.35)
        cr.restore()
        cr.new_path()
        cr.move_to(148, 14)
        _rim_front(cr, 148)
        line(cr, "#ff8fb3", 10)
    cr.restore()


def basket(front):
    # the rim sits low in the picture so that the items dropped in show
    # their tops over it
    p = Pic(310, 240)
    basket_shape(p.cr, 155, 96, 1.0, front=front, back=not front)
    return p


# ----------------------------------------------------------------- shopping list
def list_panel(flavour):
    """The shopping list, drawn where the market shows it (centre 384, 512):
    six entries, each with a tick box exactly where the done mark lands."""
    p = Pic(LIST_W, LIST_H, 384, 512)
    cr = p.cr
    x0, y0 = 384 - LIST_W / 2, 512 - LIST_H / 2
    shadow(cr, 384, 500, LIST_W * 0.5, LIST_H * 0.5, 0.35)
    rrect(cr, x0 + 3, y0 + 3, LIST_W - 6, LIST_H - 6, 30)
    shade(cr, "#fffaf0", outline="#7a4a6a", lw=6, hi=0.0, lo=0.06)
    cr.save()
    rrect(cr, x0 + 3, y0 + 3, LIST_W - 6, LIST_H - 6, 30)
    cr.clip()
    cr.rectangle(x0, 664, LIST_W, 60)
    shade(cr, FLAVOURS[flavour] if flavour != "vanilla" else "#ffd84a",
          outline=False, hi=0.3)
    for yy in range(344, 650, 40):  # ruled paper
        cr.move_to(x0 + 20, yy)
        cr.line_to(x0 + LIST_W - 20, yy)
    line(cr, "#bfe3ff", 2)
    cr.restore()
    rrect(cr, x0 + 3, y0 + 3, LIST_W - 6, LIST_H - 6, 30)
    line(cr, "#7a4a6a", 6)
    # header: the basket and a cone of the chosen flavour
    basket_shape(cr, 344, 683, 0.13)
    food.cone(cr, 424, 690, 668, 22, lw=2.5)
    food.scoop(cr, 424, 694, 13, FLAVOURS[flavour], lw=2.5, bits=food.CRUMB if flavour == "cookie" else None)
    for x in (290, 478):
        smooth(cr, star_pts(x, 686, 10, 4.5), k=0.1)
        shade(cr, "#ffffff", outline="#b87a9a", lw=2)
    for name, mx, my in MARKS:
        name = name or flavour
        iw, ih = ITEM_SIZE[name]
        k = min(78 / iw, 70 / ih)
        item(cr, name, mx - 96, my, k)
        rrect_c(cr, mx, my, 52, 52, 12)
        shade(cr, "#ffffff", outline="#9a7aaa", lw=4, hi=0, lo=0.06)
    return p


for _n in SHELF:
    picture(SHELF_FILES[_n], shelf_area, _n)
    picture("%s.png" % _n, item_picture, _n)
for _f, _file in LIST_FILES.items():
    picture(_file, list_panel, _f)
picture("market_bg.png", market_bg)
for _f, _file in SIGN_SCOOP_FILES.items():
    picture(_file, sign_scoop, _f)
picture("basket_01.png", basket, True)
picture("basket_02.png", basket, False)

