# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
"""The decoration stage: 95 items in six categories, each with a thumbnail
for the side panel and an applied picture for the ice cream.

Each category is drawn on one canvas centred on its target node's position,
so whatever item is applied lands in place, and cone, cream, topping,
sprinkles and fruit stack into one ice cream."""

import math
import random

import cairo

import food
from core import (CRUMB, TAU, Pic, circle, dark, ellipse, flat, gloss, heart, light, line, poly, radial,
                 rrect, rrect_c, shade, shadow, smooth, star_pts, vgrad)
from reg import picture

W, H = 768, 1024
TARGET = {"cone": (384, 435.331238), "cream": (384, 693.906555), "caibain": (384, 693.906555),
          "sprinkle": (390.988098, 750.813049), "fruit": (384, 637)}
CANVAS = {"cone": (300, 400), "cream": (340, 320), "caibain": (340, 400), "sprinkle": (260, 200),
          "fruit": (340, 530)}
STACK = ["cone", "cream", "caibain", "sprinkle", "fruit"]
START = {"cone": "deco_cone_04.png", "cream": "cream_05.png", "caibain": "ice_cream_caibain_5.png",
         "sprinkle": "sprinkle_panel_13.png", "fruit": "fruits_03.png"}
COUNT = {"cone": 12, "cream": 12, "caibain": 17, "sprinkle": 30, "fruit": 12, "bg": 12}
APPLIED = {"cone": "deco_cone_0%d.png", "cream": "cream_0%d.png", "caibain": "ice_cream_caibain_%d.png",
           "sprinkle": "sprinkle_%d.png", "fruit": "fruits_0%d.png", "bg": "bg_0%d.png"}
THUMB = {"cone": "cone_panel_%d.png", "cream": "cream_panel_0%d.png", "caibain": "caibain_panel_%d.png",
         "sprinkle": "sprinkle_panel_%d.png", "fruit": "fruits_panel_0%d.png", "bg": "bg_panel_0%d.png"}
BUTTONS = [("01", 732.637634), ("02", 622), ("04", 512), ("03", 402), ("05", 292), ("06", 182)]
SLOTS_Y = [720, 620, 520, 420, 320, 220]
THUMB_SIZE = 92
BG_THUMB_R = 42  # inside the ring of the side panel's slot wells (radius 46)

RIM_Y, TIP_Y, CONE_W = 600, 262, 226
CREAM_BASE = 588
# The creams stay under the toppings' sauce, which covers the ice cream up to
# y = 814 at its sides and 834 in the middle: the soft serve's curl and the
# top scoop end just below it.
SWIRL_W, SWIRL_H = 280, 224
TOP_SCOOP_Y = 738


def applied_file(cat, i):
    return APPLIED[cat] % i


def thumb_file(cat, i):
    return THUMB[cat] % i


# ----------------------------------------------------------------- cones
CONES = [  # colour, grid, dip, dots, stripes
    (food.WAFFLE, True, None, None, None),
    ("#c98a4a", True, "#6b3b22", None, None),
    ("#ffb3cf", True, None, None, None),
    (food.WAFFLE, True, "#ff7aa8", ["#ffffff"], None),
    ("#8a5533", True, None, None, None),
    (food.WAFFLE, True, "#6b3b22", ["#ff5a7a", "#ffd84a", "#4aa3ff", "#5cc85a"], None),
    ("#9fe3ff", False, None, None, "#ffffff"),
    ("#fff0a8", False, None, None, "#ff7aa8"),
    ("#c8b0ff", True, "#ffffff", None, None),
    ("#8fe0a8", True, None, ["#ffffff", "#ff7aa8"], None),
    (food.WAFFLE, True, "#4aa3ff", None, None),
    ("#ffd08a", False, None, None, "#8a5533"),
]


def draw_cone(cr, i):
    colour, grid, dip, dots, stripes = CONES[i - 1]
    food.cone(cr, 384, RIM_Y, TIP_Y, CONE_W, colour=colour, grid=grid, dip=dip, dots=dots,
              stripes=stripes, lw=5)


# ----------------------------------------------------------------- creams
CREAMS = [  # shape, colours (bottom to top), bits
    ("swirl", ["#fff0b3"], None), ("swirl", ["#ff9cc2"], None), ("swirl", ["#8a5533"], None),
    ("scoops", ["#a8f0d0", "#a8f0d0"], "#6b3b22"), ("scoops", ["#ff9cc2", "#fff0b3"], None),
    ("scoops", ["#8a5533", "#e8d0a8"], CRUMB), ("swirl", ["#a8b8ff"], None),
    ("rainbow", ["#ff9cc2", "#fff0a8", "#a8f0d0", "#a8c8ff"], None),
    ("scoops", ["#9ccc5e", "#9ccc5e"], None), ("scoop", ["#fff07a"], None),
    ("swirl", ["#d0a8ff"], None), ("three", ["#ff9cc2", "#fff0b3", "#8a5533"], None),
]


def pressed_path(cr, cy, r, foot, low, seed=0):
    """The outline of a scoop pressed into the cone's mouth: its round top, and
    from its widest on each side a convex curve down to its foot, which covers
    the end of the cone's rim and rounds off into a wavy lower edge lying over
    the rim."""
    x = 384
    cr.save()
    cr.translate(x, cy)
    cr.scale(r, r * 0.92)
    cr.new_sub_path()
    cr.arc(0, 0, 1, 0, math.pi)
    cr.restore()
    a, b = r - foot, cy - low  # the corner's reach across and down
    cr.curve_to(x - r, cy - 0.552 * b, x - foot - 0.552 * a, low, x - foot, low)
    n = 6
    x0, y0 = x - foot, low
    for k in range(1, n + 1):
        x1 = x - foot + k * 2 * foot / n
        y1 = low - 9 - 3 * math.sin(k * 1.9 + seed) if k % 2 else low + 1
        if k == n:
            y1 = low
        dx = x1 - x0
        cr.curve_to(x0 + dx * 0.5, y0, x1 - dx * 0.5, y1, x1, y1)
        x0, y0 = x1, y1
    cr.curve_to(x + foot + 0.552 * a, low, x + r, cy - 0.552 * b, x + r, cy)
    cr.close_path()


PRESSED = {650: (94, 562), 690: (94, 562)}  # the scoop's middle: its foot's half width and height


def pressed_scoop(cr, colour, cy, r, lw=5, seed=0):
    """The bottom scoop, drawn as one shape with one outline, so the rim is
    covered from end to end and nothing sticks out of the cream's outline (a
    lip drawn as a second shape under a round scoop showed as a squared-off
    tab on each side)."""
    pressed_path(cr, cy, r, *PRESSED[cy], seed=seed)
    radial(cr, colour, 384, cy, r, lw=lw)
    gloss(cr, 384 - r * 0.35, cy + r * 0.4, r * 0.35, r * 0.18, 0.6, 0.4)


def chips(cr, cx, cy, r, colour, n, seed, inside):
    """Chips strewn over a scoop's face as they lie in chip ice cream: flakes of
    uneven size and shape at every angle, spread without a pattern (chips laid
    on a spiral read as a ring of beads).  `inside(x, y)` keeps each chip well
    within the scoop's outline; a fixed seed keeps the picture the same from run
    to run."""
    rnd = random.Random(seed)
    placed = []
    tries = 0
    while len(placed) < n and tries < n * 40:
        tries += 1
        px = cx + (rnd.random() * 2 - 1) * r
        py = cy + (rnd.random() * 2 - 1) * r
        if not inside(px, py) or any((px - qx) ** 2 + (py - qy) ** 2 < (r * 0.15) ** 2 for qx, qy in placed):
            continue
        placed.append((px, py))
        size = r * (0.035 + 0.05 * rnd.random() ** 1.5)
        turn = rnd.random() * TAU
        stretch = 0.45 + 0.5 * rnd.random()
        corners = 4 + int(rnd.random() * 3)
        pts = []
        for j in range(corners):
            a = j * TAU / corners + (rnd.random() - 0.5) * 0.7
            d = size * (0.65 + 0.55 * rnd.random())
            u, v = d * math.cos(a), d * math.sin(a) * stretch
            pts.append((px + u * math.cos(turn) - v * math.sin(turn), py + u * math.sin(turn) + v * math.cos(turn)))
        smooth(cr, pts, k=0.3)
        flat(cr, colour)
        if size > r * 0.05:  # the bigger chips catch the light, which shows them on a dark scoop too
            ellipse(cr, px - size * 0.2, py + size * 0.25, size * 0.3, size * 0.16, turn)
            flat(cr, light(colour, 0.45), 0.8)


def inside_scoop(cx, cy, r, margin, bottom=None, above=None):
    """A test for a point well inside a scoop (and, when given, above its lower
    edge and outside a scoop `above` that covers it)."""
    def test(x, y):
        u, v = (x - cx) / r, (y - cy) / (r * 0.92)
        if y >= cy or bottom is None:
            ok = u * u + v * v < (1 - margin) ** 2
        else:
            ok = abs(u) < 0.95 - margin and y > bottom + r * margin
        if ok and above:
            ax, ay, ar = above
            ok = ((x - ax) / ar) ** 2 + ((y - ay) / (ar * 0.92)) ** 2 > 1.05
        return ok
    return test


def draw_cream(cr, i):
    shape, cols, bits = CREAMS[i - 1]
    x = 384
    if shape == "swirl":
        food.soft_serve(cr, x, CREAM_BASE, SWIRL_W, SWIRL_H, cols[0], lw=5)
    elif shape == "rainbow":
        th = SWIRL_H / 3.6
        food.soft_serve(cr, x, CREAM_BASE, SWIRL_W, SWIRL_H, cols[0], lw=5)
        cr.save()
        cr.rectangle(0, CREAM_BASE + th * 0.95, W, H)
        cr.clip()
        food.soft_serve(cr, x, CREAM_BASE, SWIRL_W, SWIRL_H, cols[1], lw=5)
        cr.restore()
        cr.save()
        cr.rectangle(0, CREAM_BASE + th * 1.87, W, H)
        cr.clip()
        food.soft_serve(cr, x, CREAM_BASE, SWIRL_W, SWIRL_H, cols[2], lw=5)
        cr.restore()
    elif shape == "scoops":
        pressed_scoop(cr, cols[0], 650, 122, seed=1)
        if bits:
            chips(cr, x, 650, 122, bits, 26, i * 10 + 1,
                  inside_scoop(x, 650, 122, 0.16, PRESSED[650][1], (x, TOP_SCOOP_Y, 96)))
        food.scoop(cr, x, TOP_SCOOP_Y, 96, cols[1], lw=5, seed=2)
        if bits:
            chips(cr, x, TOP_SCOOP_Y, 96, bits, 20, i * 10 + 2, inside_scoop(x, TOP_SCOOP_Y, 96, 0.16))
    elif shape == "scoop":
        pressed_scoop(cr, cols[0], 690, 140, seed=3)
    elif shape == "three":
        food.scoop(cr, x - 62, 642, 92, cols[0], lw=5, seed=1)
        food.scoop(cr, x + 62, 642, 92, cols[1], lw=5, seed=2)
        food.scoop(cr, x, 748, 94, cols[2], lw=5, seed=3)


# ----------------------------------------------------------------- toppings
SAUCES = ["#6b3b22", "#e8a040", "#ff4d6d", "#fff6e8", "#5ab0ff", "#6fd3a0", None, None, "#6b3b22",
          "#e8a040", "#ffc83a", "#ff8fb3", "#4a2816", None, None, None, None]


# The toppings are drawn on the top scoop of two scoops; the decoration sizes
# and places them for every other cream (its catalogue's fits).
CAP_C, CAP_R, CAP_RY = (384, 738), 96, 88


def sauce_cap(cr, colour, seed):
    """Sauce poured over the top of the scoop: it follows the scoop's round top
    just outside its outline and runs down in drips that end on the scoop."""
    cx, cy = CAP_C
    r, ry = CAP_R + 3, CAP_RY + 3
    pts = []
    for k in range(13):  # the round top, from the right side over to the left
        a = math.radians(12 + k * 13)
        pts.append((cx + r * math.cos(a), cy + ry * math.sin(a)))
    n = 11
    for k in range(n + 1):  # the lower edge, back to the right, drips inside the scoop
        a = math.radians(168 - k * 156 / n)
        ex = cx + r * 0.96 * math.cos(a)
        edge = cy + ry * math.sin(a) * 0.55
        if 0 < k < n and k % 2 == 1:
            half_w = math.sqrt(max(0.0, 1 - ((ex - cx) / CAP_R) ** 2))
            edge -= (22 + 18 * abs(math.sin(k * 1.7 + seed))) * half_w
        pts.append((ex, edge))
    smooth(cr, pts, k=0.45)
    shade(cr, colour, lw=4, hi=0.5)
    gloss(cr, cx - 36, cy + 62, 30, 8, 0.6)


def draw_topping(cr, i):
    x, top = 384, 836
    sauce = SAUCES[i - 1]
    if sauce:
        sauce_cap(cr, sauce, i)
    if i == 7:  # whipped cream cap
        for k, (dx, dy, r) in enumerate(((-62, 0, 40), (62, 0, 40), (-30, 20, 44), (30, 20, 44), (0, 48, 42))):
            circle(cr, x + dx, top - 40 + dy, r)
            radial(cr, "#ffffff", x + dx, top - 40 + dy, r, outline="#d6c8d8", lw=4, lo=0.08)
    if i in (8, 9):  # wafer rolls
        for dx, a in ((-30, 0.35), (34, -0.3)):
            cr.save()
            cr.translate(x + dx, top)
            cr.rotate(a)
            rrect_c(cr, 0, 0, 22, 104, 10)
            shade(cr, "#e8b066", horizontal=True, lw=4)
            for k in range(5):
                cr.move_to(-11, -44 + k * 22)
                cr.line_to(11, -34 + k * 22)
            line(cr, "#b87a3a", 3)
            cr.restore()
    if i == 10:
        food.cookie(cr, x + 20, top - 10, 44, lw=4)
    if i == 12:
        for dx, dy in ((-60, -30), (0, -6), (56, -36)):
            heart(cr, x + dx, top - 30 + dy, 16)
            shade(cr, "#ff3b6b", lw=3)
    if i == 13:  # chocolate shell pieces
        for k, (dx, dy, a) in enumerate(((-58, -34, 0.5), (-18, -10, -0.3), (30, -26, 0.9), (60, -52, -0.6))):
            poly(cr, [(x + dx - 20, top + dy), (x + dx + 16, top + dy + 12), (x + dx + 22, top + dy - 14),
                      (x + dx - 6, top + dy - 22)])
            shade(cr, "#6b3b22", lw=3)
    if i == 14:  # marshmallows
        for k, (dx, dy) in enumerate(((-60, -44), (-10, -18), (44, -40), (10, -62), (72, -70), (-76, -84))):
            rrect_c(cr, x + dx, top + dy, 36, 30, 10)
            shade(cr, ["#ffffff", "#ffc8dc", "#c8e8ff"][k % 3], outline="#9a7aaa", lw=3)
    if i == 15:  # a lollipop
        cr.move_to(x + 24, top - 70)
        cr.line_to(x + 54, top + 10)
        line(cr, "#9a7aaa", 13)
        cr.move_to(x + 24, top - 70)
        cr.line_to(x + 54, top + 10)
        line(cr, "#ffffff", 8)
        circle(cr, x + 58, top + 18, 30)
        radial(cr, "#ff7aa8", x + 58, top + 18, 30, lw=4)
        cr.new_sub_path()
        for k in range(36):
            a = k * 0.45
            r = 2 + k * 0.72
            cr.line_to(x + 58 + r * math.cos(a), top + 18 + r * math.sin(a))
        line(cr, "#ffffff", 5)
    if i == 16:  # gummy drops
        for k, (dx, dy) in enumerate(((-64, -40), (-22, -14), (24, -28), (66, -54), (0, -66), (-40, -80))):
            ellipse(cr, x + dx, top + dy, 17, 20)
            radial(cr, ["#ff5a5a", "#ffd84a", "#5cc85a", "#4aa3ff", "#b06cf0", "#ff9f43"][k], x + dx,
                   top + dy, 18, lw=3)
    if i == 17:  # rainbow drizzle, zigzagging over the scoop and ending on it
        for k, c in enumerate(["#ff5a5a", "#ffd84a", "#5cc85a", "#4aa3ff"]):
            y = top - 34 - k * 16
            half = CAP_R * math.sqrt(max(0.0, 1 - ((y - 10 - CAP_C[1]) / CAP_RY) ** 2)) - 16
            pts = [(x - half + j * 2 * half / 8, y + (12 if j % 2 else -8)) for j in range(9)]
            smooth(cr, pts, close=False)
            line(cr, dark(c, 0.3), 10)
            smooth(cr, pts, close=False)
            line(cr, c, 6)


# ----------------------------------------------------------------- sprinkles
# 30 sprinkles, six to a page: each page a set of colours, and on every page six
# different mixes of shapes and sizes, so no two items look alike.  The colours
# are deep enough to show on the white and pink of the creams.
SPRINKLE_MIXES = [  # shapes, size, how many
    (["rod"], 16, 46), (["dot"], 20, 30), (["star"], 22, 24), (["heart"], 22, 24),
    (["rod", "dot"], 14, 52), (["square", "chip", "star"], 18, 34),
]
PALETTES = [["#ff3b6b", "#ffc531", "#2f8fff", "#3fbf4a", "#a24ef0", "#ff8a1f"],
            ["#ff7aa8", "#4aa3ff", "#ffb52e", "#45c98a", "#b47cff"],
            ["#5a2e16", "#8a5533", "#3a1f0e", "#ffffff", "#d9a066"],
            ["#ff2d5a", "#ff7aa8", "#ffffff", "#c2185b"],
            ["#ffc531", "#c0c8d8", "#ff9f1a", "#ffffff", "#e6a800"]]


def sprinkle_params(i):
    shapes, size, n = SPRINKLE_MIXES[(i - 1) % 6]
    return shapes, PALETTES[(i - 1) // 6], size, n


def one_sprinkle(cr, shape, x, y, s, a, col, rim=True):
    cr.save()
    cr.translate(x, y)
    cr.rotate(a)
    lw = max(1.5, s * 0.12)
    o = dark(col, 0.45)
    if shape == "rod":
        rrect_c(cr, 0, 0, s * 1.5, s * 0.45, s * 0.22)
    elif shape == "dot":
        circle(cr, 0, 0, s * 0.38)
    elif shape == "star":
        smooth(cr, star_pts(0, 0, s * 0.6, s * 0.26), k=0.1)
    elif shape == "heart":
        heart(cr, 0, 0, s * 0.42)
    elif shape == "square":
        rrect_c(cr, 0, 0, s * 0.6, s * 0.6, s * 0.1)
    else:
        smooth(cr, [(0, s * 0.45), (s * 0.4, -s * 0.3), (-s * 0.4, -s * 0.3)], k=0.3)
    # a thin light rim, so that a sprinkle shows on a sauce of its own colour (red ones vanished
    # on the red sauce); the white thumbnails need none
    if rim:
        cr.set_source_rgba(1, 1, 1, 0.9)
        cr.set_line_width(lw + 3.5)
        cr.stroke_preserve()
    shade(cr, col, outline=o, lw=lw)
    cr.restore()


def scatter(cr, i, cx, cy, rx, ry, n=None, s=None, k=1.0, rim=True):
    """Item i's sprinkles spread over an ellipse; n and s, when given, replace
    the item's own count and size (k scales its size)."""
    shapes, pal, size, count = sprinkle_params(i)
    n = count if n is None else n
    s = size * k if s is None else s
    rnd = random.Random(1000 + i)
    for j in range(n):
        # sunflower spread, a little jittered: even cover without clumps
        a = j * 2.39996 + rnd.random() * 0.5
        d = min(1.0, math.sqrt((j + 0.5) / n) + (rnd.random() - 0.5) * 0.12)
        one_sprinkle(cr, shapes[j % len(shapes)], cx + rx * d * math.cos(a), cy + ry * d * math.sin(a),
                     s * (0.85 + 0.3 * rnd.random()), rnd.random() * TAU, pal[j % len(pal)], rim)


def draw_sprinkles(cr, i):
    scatter(cr, i, 390.988098, 772, 100, 56)


# ----------------------------------------------------------------- fruit
# the two at the sides sit on the cream of every kind, inside its outline
FRUIT_SPOTS = [(384, 846, 76, 0.0), (308, 694, 58, -0.35), (460, 694, 58, 0.35)]


def draw_fruit(cr, i):
    kind = food.FRUITS[i - 1]
    for x, y, s, a in FRUIT_SPOTS[1:]:
        food.fruit(cr, kind, x, y, s, a)
    x, y, s, a = FRUIT_SPOTS[0]
    food.fruit(cr, kind, x, y, s, a)


# ----------------------------------------------------------------- backgrounds
def pedestal(cr):
    """The little stand that holds the cone up in every background."""
    shadow(cr, 384, 196, 120, 18, 0.3)
    ellipse(cr, 384, 212, 96, 22)
    shade(cr, "#ffffff", outline="#9a7aaa", lw=4, hi=0, lo=0.1)
    rrect_c(cr, 384, 240, 34, 56, 10)
    shade(cr, "#ffffff", outline="#9a7aaa", lw=4, horizontal=True, hi=0, lo=0.1)
    ellipse(cr, 384, 274, 60, 16)
    shade(cr, "#ff9cc2", outline="#9a7aaa", lw=4)


def cloud(cr, x, y, s, alpha=1.0):
    for dx, dy, r in ((-0.6, 0, 0.45), (0, 0.2, 0.6), (0.6, 0, 0.45)):
        circle(cr, x + dx * s, y + dy * s, r * s)
    cr.set_source_rgba(1, 1, 1, alpha)
    cr.fill()


def ring_arc(cr, cx, cy, rx, ry, angle, a0, a1):
    """Part of a planet's ring, a tilted ellipse, with a dark edge."""
    for colour, lw in (("#b87a10", 11), ("#ffd84a", 7)):
        cr.save()
        cr.translate(cx, cy)
        cr.rotate(angle)
        cr.scale(rx, ry)
        cr.new_sub_path()
        cr.arc(0, 0, 1, a0, a1)
        cr.restore()
        line(cr, colour, lw)


def draw_bg(cr, i):
    if i == 0:  # the parlour the stage opens in
        vgrad(cr, 0, 0, W, H, [(0, "#ffe8f2"), (1, "#fff4e0")])
        for x in range(0, W, 80):
            cr.rectangle(x, 240, 40, H)
        flat(cr, "#ffd6e6", 0.55)
        rrect(cr, -10, 0, W + 20, 250, 0)
        shade(cr, "#ffc9a8", lw=0)
        rrect(cr, -10, 228, W + 20, 28, 10)
        shade(cr, "#ffffff", outline="#d58f6f", lw=4)
    elif i == 1:  # sunny hills
        vgrad(cr, 0, 0, W, H, [(0, "#7fd0ff"), (1, "#e0f6ff")])
        circle(cr, 620, 900, 70)
        flat(cr, "#ffe066")
        for x, y, s in ((180, 880, 70), (520, 760, 55), (300, 980, 45)):
            cloud(cr, x, y, s)
        ellipse(cr, 200, 120, 420, 260)
        shade(cr, "#7ad36a", lw=0)
        ellipse(cr, 620, 80, 400, 230)
        shade(cr, "#5cc85a", lw=0)
    elif i == 2:  # beach
        vgrad(cr, 0, 0, W, H, [(0, "#8fdcff"), (1, "#d8f6ff")])
        cr.rectangle(0, 260, W, 240)
        shade(cr, "#3fb6ff", lw=0)
        for k in range(8):
            cr.move_to(k * 100, 470)
            cr.curve_to(k * 100 + 25, 485, k * 100 + 50, 455, k * 100 + 75, 470)
        line(cr, "#ffffff", 4, 0.7)
        vgrad(cr, 0, 0, W, 280, [(0, "#ffe8a8"), (1, "#ffd27a")])
        circle(cr, 150, 880, 80)
        flat(cr, "#ffd23f")
    elif i == 3:  # candy land
        vgrad(cr, 0, 0, W, H, [(0, "#ffd6f0"), (1, "#fff0f8")])
        for k, (x, y) in enumerate(((140, 560), (640, 620), (200, 860), (600, 900))):
            cr.move_to(x, y - 40)
            cr.line_to(x, y - 200)
            line(cr, "#ffffff", 12)
            circle(cr, x, y, 60)
            radial(cr, ["#ff7aa8", "#7ac3ff", "#ffd84a", "#8fe08a"][k], x, y, 60, lw=5)
            cr.new_sub_path()
            for j in range(46):
                a = j * 0.45
                cr.line_to(x + (2 + j * 1.1) * math.cos(a), y + (2 + j * 1.1) * math.sin(a))
            line(cr, "#ffffff", 7, 0.9)
    elif i == 4:  # night
        vgrad(cr, 0, 0, W, H, [(0, "#2a2a6a"), (1, "#6a5ab0")])
        # a crescent moon: the moon with its shadowed part cut out, so the sky shows there (a
        # disc of a fixed colour over it read as a lighter or darker bite)
        cr.save()
        circle(cr, 600, 880, 70)
        cr.clip()
        cr.rectangle(0, 0, W, H)
        circle(cr, 634, 902, 60)
        cr.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        flat(cr, "#fff6c0")
        cr.restore()
        rnd = random.Random(4)
        for k in range(40):
            smooth(cr, star_pts(rnd.random() * W, 300 + rnd.random() * 720, 9, 4), k=0.1)
            flat(cr, "#fff6c0", 0.9)
    elif i == 5:  # rainbow
        vgrad(cr, 0, 0, W, H, [(0, "#c8ecff"), (1, "#ffffff")])
        for k, c in enumerate(["#ff5a5a", "#ff9f43", "#ffd84a", "#5cc85a", "#4aa3ff", "#8a6cf0"]):
            cr.new_sub_path()
            cr.arc(384, 300, 520 - k * 40, 0, math.pi)
            line(cr, c, 40)
        cloud(cr, 80, 320, 80)
        cloud(cr, 690, 320, 80)
    elif i == 6:  # under the sea
        vgrad(cr, 0, 0, W, H, [(0, "#3fb6ff"), (1, "#1a6ab0")])
        rnd = random.Random(6)
        for k in range(26):
            r = 8 + rnd.random() * 20
            circle(cr, rnd.random() * W, rnd.random() * H, r)
            line(cr, "#ffffff", 3, 0.6)
        vgrad(cr, 0, 0, W, 200, [(0, "#ffe0a0"), (1, "#f0c070")])
        for x in (120, 660):
            for k in range(4):
                smooth(cr, [(x - 10, 190), (x - 30 + k * 20, 300 + k * 30), (x + 10 + k * 6, 420 + k * 20),
                            (x + 10, 190)], k=0.5)
                shade(cr, "#5cc85a", lw=3)
    elif i == 7:  # flower garden
        vgrad(cr, 0, 0, W, H, [(0, "#b8f0ff"), (1, "#e8fff0")])
        vgrad(cr, 0, 0, W, 320, [(0, "#8fe08a"), (1, "#5cc85a")])
        rnd = random.Random(7)
        for k in range(14):
            x, y = rnd.random() * W, 40 + rnd.random() * 250
            for j in range(5):
                a = j * TAU / 5
                circle(cr, x + 14 * math.cos(a), y + 14 * math.sin(a), 11)
            flat(cr, ["#ff7aa8", "#ffd84a", "#ffffff", "#b06cf0"][k % 4])
            circle(cr, x, y, 8)
            flat(cr, "#ff9f43")
    elif i == 8:  # pink polka dots
        vgrad(cr, 0, 0, W, H, [(0, "#ff9cc2"), (1, "#ffc8dc")])
        for j in range(12):
            for k in range(9):
                circle(cr, k * 96 + (48 if j % 2 else 0), j * 96, 22)
        flat(cr, "#ffffff", 0.55)
    elif i == 9:  # candy stripes
        vgrad(cr, 0, 0, W, H, [(0, "#ffffff"), (1, "#fff4f8")])
        for k in range(-12, 14):
            poly(cr, [(k * 80, 0), (k * 80 + 40, 0), (k * 80 + 40 + 600, H), (k * 80 + 600, H)])
        flat(cr, "#ffb3cf", 0.8)
    elif i == 10:  # snowy mountains
        vgrad(cr, 0, 0, W, H, [(0, "#a8d8ff"), (1, "#eaf6ff")])
        for x, y, w in ((160, 620, 320), (560, 700, 380)):
            poly(cr, [(x - w, 200), (x, y), (x + w, 200)])
            shade(cr, "#8aa8d8", lw=4, outline="#5a78a8")
            poly(cr, [(x - w * 0.28, y - (y - 200) * 0.28), (x, y), (x + w * 0.28, y - (y - 200) * 0.28),
                      (x + w * 0.1, y - (y - 200) * 0.22), (x - w * 0.05, y - (y - 200) * 0.3)])
            flat(cr, "#ffffff")
        vgrad(cr, 0, 0, W, 260, [(0, "#ffffff"), (1, "#e0ecff")])
        rnd = random.Random(10)
        for k in range(40):
            circle(cr, rnd.random() * W, 260 + rnd.random() * 760, 4 + rnd.random() * 4)
        flat(cr, "#ffffff", 0.9)
    elif i == 11:  # space
        vgrad(cr, 0, 0, W, H, [(0, "#1a1040"), (1, "#4a2a80")])
        rnd = random.Random(11)
        for k in range(60):
            circle(cr, rnd.random() * W, rnd.random() * H, 1.5 + rnd.random() * 2.5)
        flat(cr, "#ffffff", 0.9)
        # the planets lie in the open sky the decoration leaves: the ringed one
        # between the left panel and the cone, the blue one between the cone and
        # the side panel, both clear of the buttons at the top and of the stand
        px, py, pr = 224, 376, 58
        ring_arc(cr, px, py, pr * 1.5, pr * 0.32, -0.3, 0, math.pi)  # the far half, behind
        circle(cr, px, py, pr)
        radial(cr, "#ff9f43", px, py, pr, lw=4)
        ring_arc(cr, px, py, pr * 1.5, pr * 0.32, -0.3, math.pi, TAU)  # the near half, in front
        circle(cr, 574, 446, 48)
        radial(cr, "#5cc8ff", 574, 446, 48, lw=4)
    elif i == 12:  # sunset with hearts
        vgrad(cr, 0, 0, W, H, [(0, "#ff9a8a"), (0.6, "#ffc88a"), (1, "#fff0b0")])
        circle(cr, 384, 300, 160)
        flat(cr, "#ffe066", 0.8)
        rnd = random.Random(12)
        for k in range(16):
            heart(cr, rnd.random() * W, 400 + rnd.random() * 600, 14 + rnd.random() * 14)
            flat(cr, "#ffffff", 0.6)
    pedestal(cr)


# ----------------------------------------------------------------- pictures
def applied(cat, i):
    w, h = CANVAS[cat]
    p = Pic(w, h, *TARGET[cat])
    DRAW[cat](p.cr, i)
    return p


def background(i):
    p = Pic(W, H)
    draw_bg(p.cr, i)
    return p


def _fit(cr, size, box, centre):
    """Map the design box (w, h) around `centre` into a size x size tile."""
    k = size / max(box)
    cr.translate(size / 2, size / 2)
    cr.scale(k, k)
    cr.translate(-centre[0], -centre[1])


def thumbnail(cat, i):
    s = THUMB_SIZE
    p = Pic(s, s)
    cr = p.cr
    if cat == "cone":
        _fit(cr, s, (280, 390), (384, 434))
        draw_cone(cr, i)
    elif cat == "cream":
        # on a little cone, so every cream reads as ice cream
        _fit(cr, s, (360, 420), (384, 640))
        food.cone(cr, 384, RIM_Y, 450, CONE_W, lw=6)
        draw_cream(cr, i)
    elif cat == "caibain":
        _fit(cr, s, (290, 290), (384, 762))
        food.scoop(cr, 384, 742, 100, "#fff6e0", lw=5)
        draw_topping(cr, i)
    elif cat == "sprinkle":
        scatter(cr, i, s / 2, s / 2, 34, 34, max(9, sprinkle_params(i)[3] // 3), None, 0.85, rim=False)
    elif cat == "fruit":
        food.fruit(cr, food.FRUITS[i - 1], s / 2, s / 2 - 4, 62)
    elif cat == "bg":
        # round like the slot it lies in: the middle of the background, with
        # the stand the cone sits on, seen through a porthole
        r = BG_THUMB_R
        circle(cr, s / 2, s / 2, r)
        cr.save()
        cr.clip_preserve()
        cr.save()
        k = 2 * r / W
        cr.translate(s / 2 - r, s / 2 - H * k / 2)
        cr.scale(k, k)
        draw_bg(cr, i)
        cr.restore()
        cr.restore()
        line(cr, "#5a3a6a", 4)
    return p


def side_panel():
    """The right panel: six slot wells where the thumbnails show."""
    w, h = 106, 680
    p = Pic(w, h, 714.456787, 455.093475)
    cr = p.cr
    x = 714.456787
    rrect_c(cr, x, 455.093475, w - 6, h - 6, 40)
    shade(cr, "#ffd6ea", outline="#9a4a7a", lw=5, hi=0.4, lo=0.05)
    for y in SLOTS_Y:
        circle(cr, 715, y, 46)
        shade(cr, "#fff7fb", outline="#e89ac0", lw=3, hi=0, lo=0.08)
    return p


def main_panel():
    w, h = 120, 680
    p = Pic(w, h, 62.527603, 455.093475)
    cr = p.cr
    rrect_c(cr, 62.527603, 455.093475, w - 6, h - 6, 44)
    shade(cr, "#e0d4ff", outline="#5a3a8a", lw=5, hi=0.4, lo=0.05)
    for _, y in BUTTONS:
        circle(cr, 55.539097, y, 53)
        flat(cr, "#ffffff", 0.5)
    return p


def decoration_level():
    """The decoration choice picture: a dressed-up ice cream on a stage."""
    p = Pic(500, 640, 384, 512)
    cr = p.cr
    ellipse(cr, 384, 262, 150, 30)
    shade(cr, "#ffd84a", outline="#b87a10", lw=5)
    cr.save()
    cr.translate(384, 530)
    cr.scale(0.85, 0.85)
    cr.translate(-384, -576)
    draw_cone(cr, 6)
    draw_cream(cr, 12)
    draw_topping(cr, 3)
    draw_sprinkles(cr, 1)
    draw_fruit(cr, 2)
    cr.restore()
    for x, y, r in ((180, 760, 26), (600, 800, 22), (600, 380, 18), (170, 420, 16)):
        smooth(cr, star_pts(x, y, r, r * 0.42), k=0.1)
        shade(cr, "#ffd84a", lw=3)
    return p


DRAW = {"cone": draw_cone, "cream": draw_cream, "caibain": draw_topping, "sprinkle": draw_sprinkles,
        "fruit": draw_fruit}

picture("decoration_bg.png", background, 0)
picture("panel_01.png", main_panel)
picture("panel_02.png", side_panel)
picture("decoration_level.png", decoration_level)
for _cat, _n in COUNT.items():
    for _i in range(1, _n + 1):
        picture(thumb_file(_cat, _i), thumbnail, _cat, _i)
        if _cat == "bg":
            picture(applied_file(_cat, _i), background, _i)
        else:
            picture(applied_file(_cat, _i), applied, _cat, _i)

