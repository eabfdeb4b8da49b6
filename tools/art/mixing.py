# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
"""The mixing table: the bowl and what goes into it, the ingredients around
it and their pouring frames.  Everything that belongs in the bowl is drawn
on the bowl's own canvas (centre 384, 512), so it fits when centred there."""

import math

import cairo

import food
from core import (CRUMB, FLAVOUR_ORDER, FLAVOURS, TAU, Pic, circle, dark, ellipse, flat, gloss, heart,
                  line, mix, outline_of, poly, radial, rrect_c, shade, shadow, smooth, star_pts, vgrad)
import market
from market import matcha_tin, vanilla_bottle
from reg import picture

W, H = 768, 1024
BOWL_C = (384, 512)
BOWL_SIZE = (440, 340)
BOWL_W, BOWL_H = 412, 300
STAR = (383.999573, 620.821289)
POUR_AT = (STAR[0] + 60, STAR[1] - 20)      # where the bottle and the jar pour
EGG_AT = (STAR[0], STAR[1] - 20)            # where an egg cracks
MILK_HOME = (209.286545, 729.642578)
SUGAR_HOME = (108.452164, 529.97052)
EGG_BOWL = (590.660156, 688.709717)
EGGS = [(541.740479, 727.645813), (635.586304, 724.650757), (587.665039, 697.695007)]
WHISK_HOME = (657.550293, 490.036072)
FLAVOUR_HOME = (535, 300)
BERRIES = [(495.815887, 292.360779), (547.730652, 302.34436), (579.678162, 327.303375)]

MILK_SIZE = (100, 170)
SUGAR_SIZE = (104, 126)
EGG_SIZE = (72, 88)
POUR_SIZE = (320, 440)


def interior():
    """The inside of the bowl as (cx, cy, rx, ry), in design points: where the
    things that are poured in are placed."""
    return (384, 542, 190, 96)


BOWL_RIM_Y = interior()[1] + 3
BOWL_BODY_H = 200
BOWL_COLOUR = "#8fd0ff"


def opening():
    """The bowl's mouth, the inner edge of its rim, as (cx, cy, rx, ry): what is
    in the bowl is seen through it and nowhere else."""
    return (384, BOWL_RIM_Y - 3, BOWL_W / 2 - 14, BOWL_BODY_H * 0.38 - 12)


def draw_bowl(cr):
    shadow(cr, 384, 366, 190, 20, 0.35)
    food.bowl_3q(cr, 384, 462, BOWL_W, BOWL_BODY_H, BOWL_COLOUR, rim_y=BOWL_RIM_Y)


def bowl():
    p = Pic(*BOWL_SIZE, *BOWL_C)
    draw_bowl(p.cr)
    return p


def bowl_front():
    """The bowl's front wall and the near half of its rim, laid over whatever is
    dipped into the bowl (a container tipping out, the whisk's head, an egg):
    their lower part goes behind the wall, as into a real bowl, instead of
    being drawn over it.  The same drawing as the bowl, without its shadow,
    cut at the rim's widest line and with the mouth left open."""
    p = Pic(*BOWL_SIZE, *BOWL_C)
    cr = p.cr
    ox, oy, orx, ory = opening()
    cr.save()
    cr.rectangle(p.left, p.bottom, p.w, BOWL_RIM_Y - p.bottom)
    cr.clip()
    cr.rectangle(p.left, p.bottom, p.w, p.h)
    ellipse(cr, ox, oy, orx, ory)
    cr.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    cr.clip()
    cr.set_fill_rule(cairo.FILL_RULE_WINDING)
    food.bowl_3q(cr, 384, 462, BOWL_W, BOWL_BODY_H, BOWL_COLOUR, rim_y=BOWL_RIM_Y)
    cr.restore()
    return p


def _bowl_canvas():
    return Pic(*BOWL_SIZE, *BOWL_C)


def surface_at(level):
    """The top of what fills the bowl to `level` (1 = up to the rim), as an
    ellipse (cx, cy, rx, ry): a little below the mouth and narrower, as the
    bowl narrows downwards, so the inside wall shows above it at the back."""
    ox, oy, orx, ory = opening()
    drop = 6 + 70 * (1 - level)
    rx = orx - 4 - drop * 0.5
    return (ox, oy - drop, rx, ory * rx / orx)


def clip_to_surface(cr, level):
    """Clip to the part of the surface that is seen through the mouth."""
    ox, oy, orx, ory = opening()
    ellipse(cr, ox, oy, orx, ory)
    cr.clip()
    ellipse(cr, *surface_at(level))
    cr.clip()


def _rim_edge(cr, level):
    """The rim's inner edge drawn again at the front, where what fills the bowl
    to `level` meets it, so the rim stays in front of it."""
    ox, oy, orx, ory = opening()
    cr.save()
    clip_to_surface(cr, level)
    cr.save()
    cr.translate(ox, oy)
    cr.scale(orx, ory)
    cr.arc(0, 0, 1, math.pi, TAU)
    cr.restore()
    line(cr, outline_of(dark(BOWL_COLOUR, 0.08)), 2.5)
    cr.restore()


def _surface(cr, colour, level, lw=3):
    """A liquid in the bowl: its surface, cut off at the front by the rim."""
    ox, oy, orx, ory = opening()
    cr.save()
    ellipse(cr, ox, oy, orx, ory)
    cr.clip()
    ellipse(cr, *surface_at(level))
    shade(cr, colour, lw=lw, hi=0.35, lo=0.12)
    cr.restore()
    _rim_edge(cr, level)


MILK_LEVEL = 0.82
MIX_LEVEL = 0.9


def milk_layer():
    p = _bowl_canvas()
    _surface(p.cr, "#fbfdff", MILK_LEVEL)
    sx, sy, srx, sry = surface_at(MILK_LEVEL)
    p.cr.save()
    clip_to_surface(p.cr, MILK_LEVEL)
    gloss(p.cr, sx - 60, sy + 26, 60, 12, 0.9)
    p.cr.restore()
    return p


def sugar_layer():
    p = _bowl_canvas()
    cr = p.cr
    cx, cy, rx, ry = interior()
    smooth(cr, [(cx - 80, cy - 6), (cx - 40, cy + 26), (cx + 5, cy + 40), (cx + 50, cy + 24),
                (cx + 84, cy - 4), (cx, cy - 22)], k=0.6)
    shade(cr, "#ffffff", outline="#b8c8e0", lw=3, hi=0, lo=0.08)
    for i in range(26):
        a = i * 2.39996
        d = 70 * math.sqrt((i + 0.5) / 26)
        smooth(cr, star_pts(cx + d * math.cos(a), cy + 8 + d * 0.35 * math.sin(a), 4.5, 1.8, n=4), k=0.1)
        flat(cr, "#cfe3ff")
    return p


def flavour_layer(flavour):
    p = _bowl_canvas()
    cr = p.cr
    cx, cy, rx, ry = interior()
    base = FLAVOURS[flavour]
    # What the flavour brings lies on the milk: drawn on its surface and cut
    # off where the bowl's rim hides it, so nothing spills onto the wall.
    sx, sy, srx, sry = surface_at(MILK_LEVEL)
    if flavour in ("vanilla", "chocolate", "greentea", "cookie"):
        cr.save()
        clip_to_surface(cr, MILK_LEVEL)
    if flavour == "vanilla":
        # a pool of golden extract spreading in the milk, speckled with seeds
        for dx, dy, r, alpha in ((-30, 2, 70, 0.55), (36, -6, 52, 0.5), (4, 14, 40, 0.7)):
            ellipse(cr, sx + dx, sy + dy, r, r * sry / srx)
            radial(cr, "#f2c46a", sx + dx, sy + dy, r, outline=False, hi=0.3, lo=0.1)
            ellipse(cr, sx + dx, sy + dy, r, r * sry / srx)
            flat(cr, "#fff6e0", 1 - alpha)
        for i in range(34):
            a = i * 2.39996
            d = math.sqrt((i + 0.5) / 34)
            ellipse(cr, sx - 4 + 80 * d * math.cos(a), sy + 4 + 26 * d * math.sin(a), 2.2, 1.4, a)
            flat(cr, "#3b2414")
    elif flavour == "chocolate":
        # melting chocolate: a glossy dark pool with broken chunks sinking in
        smooth(cr, [(sx - 90, sy), (sx - 50, sy + 24), (sx + 10, sy + 30), (sx + 80, sy + 16),
                    (sx + 96, sy - 6), (sx + 40, sy - 26), (sx - 40, sy - 24)], k=0.6)
        shade(cr, "#6b3b22", outline="#4a2816", lw=3, hi=0.3, lo=0.1)
        for dx, dy, r, a in ((-52, 4, 22, 0.3), (-6, 14, 18, -0.5), (38, -4, 24, 0.9), (70, 10, 15, 2.0),
                             (8, -14, 16, 1.4)):
            pts = [(sx + dx + r * (0.75 + 0.3 * ((k * 0.61) % 1)) * math.cos(a + k * TAU / 5),
                    sy + dy + r * 0.55 * (0.75 + 0.3 * ((k * 0.37) % 1)) * math.sin(a + k * TAU / 5))
                   for k in range(5)]
            poly(cr, pts)
            shade(cr, "#8a5533", outline="#3d2010", lw=2.5, hi=0.45)
        gloss(cr, sx - 40, sy + 12, 26, 5, 0.6)
    elif flavour == "greentea":
        smooth(cr, [(sx - 70, sy - 4), (sx - 30, sy + 24), (sx + 10, sy + 34), (sx + 56, sy + 20),
                    (sx + 76, sy - 6), (sx, sy - 20)], k=0.6)
        shade(cr, base, lw=3, hi=0.3)
        food.crumbs(cr, sx, sy + 6, 60, 16, n=30, colour=dark(base, 0.25), size=3)
    elif flavour == "cookie":
        cookie_pieces(cr, sx, sy, 150, 46, n=26, size=11, seed=1)
        food.cookie(cr, sx - 30, sy + 8, 26, lw=3)
        food.cookie(cr, sx + 44, sy - 6, 22, lw=3, seed=3)
        cookie_pieces(cr, sx, sy, 120, 40, n=10, size=7, seed=5)
    if flavour in ("vanilla", "chocolate", "greentea", "cookie"):
        cr.restore()
        _rim_edge(cr, MILK_LEVEL)
    if flavour == "strawberry":
        # Puree spread over the whole milk, so nothing under it shows through,
        # with a thin rim of milk left at the back.
        sx, sy, srx, sry = surface_at(MILK_LEVEL)
        cr.save()
        clip_to_surface(cr, MILK_LEVEL)
        pts = []
        for i in range(28):
            a = i * TAU / 28
            wob = 1 + 0.025 * math.sin(a * 5 + 0.7)
            pts.append((sx + (srx - 8) * wob * math.cos(a), sy - 8 + (sry - 3) * wob * math.sin(a)))
        smooth(cr, pts)
        shade(cr, base, lw=3, hi=0.3, lo=0.12)
        for dx, dy, r in ((-90, 6, 34), (70, 20, 28), (10, -22, 40)):
            ellipse(cr, sx + dx, sy + dy, r, r * 0.3)
            line(cr, "#ffffff", 4, 0.45)
        cr.restore()
        _rim_edge(cr, MILK_LEVEL)
        for dx, dy, a in ((-78, 14, 0.4), (70, 16, 0.2), (-28, -12, -0.3), (30, -10, 0.9), (0, 48, -0.15)):
            food.strawberry(cr, sx + dx, sy + dy, 40, a, lw=3)
    return p


def cookie_pieces(cr, cx, cy, rx, ry, n, size, seed):
    """Broken bits of cookie floating on the milk: lumps of uneven size and
    shape, each with a chip or two, strewn without a pattern (round crumbs of
    one size laid on a spiral read as a ring of beads)."""
    state = [seed * 7919 + 17]

    def rnd():
        state[0] = (state[0] * 1103515245 + 12345) % 2147483648
        return state[0] / 2147483648.0

    for _ in range(n):
        a, d = rnd() * TAU, math.sqrt(rnd())
        x, y = cx + rx * d * math.cos(a), cy + ry * d * math.sin(a)
        r = size * (0.55 + 0.9 * rnd())
        turn, corners = rnd() * TAU, 5 + int(rnd() * 3)
        pts = [(x + r * (0.7 + 0.45 * rnd()) * math.cos(turn + j * TAU / corners),
                y + r * 0.72 * (0.7 + 0.45 * rnd()) * math.sin(turn + j * TAU / corners))
               for j in range(corners)]
        smooth(cr, pts, k=0.25)
        shade(cr, "#d9a066", outline="#8a5a32", lw=2, hi=0.4, lo=0.15)
        if r > size * 0.8:
            ellipse(cr, x + r * 0.2 * math.cos(turn), y + r * 0.12, r * 0.24, r * 0.17, turn)
            flat(cr, CRUMB)


MIX_T = [0.35, 0.55, 0.75, 1.0]


def mix_frame(flavour, k):
    """Frame k (1-4) of the whisked mix: streaks of flavour swirl through the
    milk and blend, until frame 4 shows the finished smooth mix."""
    p = _bowl_canvas()
    cr = p.cr
    cx, cy, rx, ry = interior()
    base = FLAVOURS[flavour]
    if flavour == "vanilla":
        base = "#ffe07a"
    t = MIX_T[k - 1]
    body = mix("#ffffff", base, t)
    _surface(cr, body, MIX_LEVEL)
    cr.save()
    clip_to_surface(cr, MIX_LEVEL)
    cx, cy, srx, sry = surface_at(MIX_LEVEL)
    flat_k = sry / srx  # how much the round bowl is squashed seen from the front
    if k < 4:
        phase = (k - 1) * 1.1
        for arm in range(3):
            pts = []
            for j in range(22):
                s = j / 21.0
                a = phase + arm * TAU / 3 + s * 4.2
                r = 8 + s * 165
                pts.append((cx + r * math.cos(a), cy + r * flat_k * math.sin(a)))
            smooth(cr, pts, close=False)
            line(cr, mix(base, "#000000", 0.12 if flavour != "vanilla" else 0.0), 16 - 3 * k, 0.9)
            smooth(cr, pts, close=False)
            line(cr, "#ffffff", 5, 0.7 * (1 - t))
    else:
        for r in (120, 70):
            ellipse(cr, cx, cy, r, r * flat_k)
            line(cr, dark(base, 0.12), 4, 0.6)
        gloss(cr, cx - 60, cy + 24, 70, 12, 0.7)
    if flavour == "cookie":
        cookie_pieces(cr, cx, cy, 160, 56, n=14 + 3 * k, size=8 - k, seed=10 + k)
    if flavour == "strawberry" and k < 4:
        for i in range(4 - k + 1):
            food.strawberry(cr, cx - 80 + i * 50, cy + 10 - 12 * (i % 2), 26 - 4 * k, i, lw=2.5, leaves=False)
    cr.restore()
    return p


# ----------------------------------------------------------------- milk
def milk_home():
    p = Pic(*MILK_SIZE)
    shadow(p.cr, 50, 10, 40, 8, 0.3)
    food.milk_bottle(p.cr, 50, 84, 84, 154)
    return p


def stream(cr, x0, y0, x1, y1, colour, width, wobble=0.0, outline=None):
    """A poured stream from (x0, y0) falling to (x1, y1)."""
    pts_l, pts_r = [], []
    n = 10
    for i in range(n + 1):
        s = i / n
        x = x0 + (x1 - x0) * (s * s)
        y = y0 + (y1 - y0) * s
        w = width * (1.0 - 0.35 * s) + wobble * math.sin(s * 9)
        pts_l.append((x - w / 2, y))
        pts_r.append((x + w / 2, y))
    smooth(cr, pts_l + list(reversed(pts_r)), k=0.4)
    shade(cr, colour, outline=outline, lw=3, horizontal=True, hi=0.3, lo=0.1)
    ellipse(cr, x1, y1, width * 0.9, width * 0.25)
    flat(cr, colour)


# The bottle tips towards the bowl from the left, the side it is carried in
# from, so it stays clear of the eggs on the right while it pours.
MILK_POUR_SIZE = (440, 440)
MILK_POSE = [  # angle (degrees, ccw), centre offset from the pouring place, stream
    (0, (-84, 89), 0), (-35, (-94, 111), 0), (-70, (-104, 124), 0), (-100, (-110, 129), 20),
    (-115, (-114, 131), 26), (-115, (-114, 131), 22), (-100, (-110, 129), 10), (-50, (-96, 117), 0),
]


def milk_frame(k):
    angle, (dx, dy), flow = MILK_POSE[k - 1]
    p = Pic(*MILK_POUR_SIZE, *POUR_AT)
    cr = p.cr
    bx, by = POUR_AT[0] + dx, POUR_AT[1] + dy
    a = math.radians(angle)
    h = 160
    mx, my = bx - math.sin(a) * h * 0.5, by + math.cos(a) * h * 0.5
    if flow:
        stream(cr, mx, my, mx + 12, interior()[1] + 10, "#fbfdff", flow, wobble=2, outline="#8fa8c8")
    elif k == 8:
        circle(cr, mx + 4, my - 30, 6)
        shade(cr, "#fbfdff", outline="#8fa8c8", lw=2)
    food.milk_bottle(cr, bx, by, 86, h, angle=a)
    return p


# ----------------------------------------------------------------- sugar
def sugar_home():
    p = Pic(*SUGAR_SIZE)
    shadow(p.cr, 52, 10, 42, 8, 0.3)
    food.sugar_jar(p.cr, 52, 62, 90, 106)
    return p


SUGAR_POSE = [(40, (10, 100), 0), (100, (0, 125), 0), (130, (-10, 135), 8), (150, (-2, 140), 14),
              (125, (-14, 135), 14), (150, (-2, 140), 12), (90, (0, 122), 4)]


def sugar_frame(k):
    angle, (dx, dy), grains = SUGAR_POSE[k - 1]
    p = Pic(*POUR_SIZE, *POUR_AT)
    cr = p.cr
    bx, by = POUR_AT[0] + dx, POUR_AT[1] + dy
    a = math.radians(angle)
    h = 112
    mx, my = bx - math.sin(a) * h * 0.55, by + math.cos(a) * h * 0.55
    for i in range(grains * 2):
        gx = mx - 10 + ((i * 37) % 30) - 8 * (i % 3)
        gy = my - 12 - (i * 61 % 100) / 100 * (my - interior()[1] - 10)
        rrect_c(cr, gx, gy, 7, 7, 2)
        shade(cr, "#ffffff", outline="#7a8aaa", lw=1.5)
    if k >= 3:  # little motion marks: the jar is being shaken
        for s in (-1, 1):
            cr.move_to(bx + s * 70, by + 20)
            cr.line_to(bx + s * 86, by + 34)
            cr.move_to(bx + s * 74, by)
            cr.line_to(bx + s * 92, by + 4)
        line(cr, "#ffffff", 5, 0.9)
    food.sugar_jar(cr, bx, by, 92, h, angle=a, lid=False)
    return p


# ----------------------------------------------------------------- eggs
def egg_frame(k):
    """1 whole egg, 2 cracked, 3 the shell opens and the yolk drops, 4 the
    egg in the bowl (white and yolk)."""
    p = Pic(*EGG_SIZE)
    cr = p.cr
    cx, cy = EGG_SIZE[0] / 2, EGG_SIZE[1] / 2
    if k in (1, 2):
        food.egg(cr, cx, cy, 30, 38)
        if k == 2:
            poly(cr, [(cx - 28, cy + 4), (cx - 16, cy + 12), (cx - 6, cy), (cx + 6, cy + 12),
                      (cx + 16, cy + 2), (cx + 28, cy + 10)], close=False)
            line(cr, "#8a5a3a", 4)
    elif k == 3:
        # The egg has slipped out of its shell onto the milk at the back of
        # the bowl, with a ripple round it.  No shell is left: when the next
        # egg's turn cuts the crack short here, this is what stays, and an
        # open shell with a dangling yolk must not stay on the rim.
        ey = cy - 22
        ellipse(cr, cx, ey - 2, 31, 10)
        line(cr, "#c8d8ec", 2.5, 0.9)
        smooth(cr, [(cx - 26, ey - 1), (cx - 14, ey + 9), (cx + 6, ey + 10), (cx + 24, ey + 4),
                    (cx + 22, ey - 8), (cx - 2, ey - 11), (cx - 20, ey - 9)], k=0.6)
        shade(cr, "#ffffff", outline="#d0c8b8", lw=3, hi=0, lo=0.05)
        ellipse(cr, cx, ey + 1, 12, 9)
        radial_yolk(cr, cx, ey + 1, 11)
    else:
        smooth(cr, [(cx - 32, cy - 4), (cx - 18, cy + 22), (cx + 8, cy + 20), (cx + 30, cy + 8),
                    (cx + 26, cy - 18), (cx - 4, cy - 24), (cx - 26, cy - 20)], k=0.6)
        shade(cr, "#ffffff", outline="#d0c8b8", lw=3, hi=0, lo=0.05)
        circle(cr, cx, cy, 15)
        radial_yolk(cr, cx, cy, 15)
    return p


def radial_yolk(cr, x, y, r):
    radial(cr, "#ffc21a", x, y, r, lw=3)
    gloss(cr, x - r * 0.3, y + r * 0.35, r * 0.35, r * 0.2, 0.8)


def egg_cosy(cr, ex, ey):
    """The egg that stays in the bowl is asleep, tucked up to its chin under a
    little knitted blanket: its closed eyes and the "z" over it tell that it is
    not one to take, and once the two others are poured the bowl still shows
    a sleeping egg, not a hat left behind.  The egg itself is the egg picture
    lying under the bowl's front; this draws the blanket and the face on it."""
    top = ey + 8  # the blanket's hem, just under the egg's face

    def blanket():
        cr.move_to(ex - 38, ey - 24)
        cr.curve_to(ex - 40, top - 6, ex - 36, top + 2, ex - 30, top + 2)
        cr.curve_to(ex - 12, top + 6, ex + 12, top + 6, ex + 30, top + 2)
        cr.curve_to(ex + 36, top + 2, ex + 40, top - 6, ex + 38, ey - 24)
        cr.close_path()

    base = "#a9d9ff"
    blanket()
    shade(cr, base, lw=4, hi=0.4, lo=0.15)
    cr.save()
    blanket()
    cr.clip()
    for k in range(-3, 4):  # the knitted ribs
        cr.move_to(ex + k * 11, ey - 24)
        cr.line_to(ex + k * 11, top + 6)
        line(cr, dark(base, 0.15), 2.5, 0.55)
    cr.restore()
    rrect_c(cr, ex, top - 2, 72, 14, 7)  # the folded hem
    shade(cr, "#ffffff", outline="#4aa3ff", lw=3, hi=0, lo=0.08)
    for dx in (-24, -8, 8, 24):
        circle(cr, ex + dx, top - 2, 3)
        flat(cr, "#ff9cc2")
    # the sleeping face on the egg's shell
    for s in (-1, 1):
        cr.move_to(ex + s * 11 - 6, ey + 24)
        cr.curve_to(ex + s * 11 - 3, ey + 20, ex + s * 11 + 3, ey + 20, ex + s * 11 + 6, ey + 24)
        line(cr, "#5a3a2a", 3)
        ellipse(cr, ex + s * 17, ey + 17, 5, 3)
        flat(cr, "#ff9cc2", 0.8)
    # "z z": fast asleep
    for zx, zy, zs in ((ex - 8, ey + 47, 5), (ex + 5, ey + 53, 3)):  # over its own head
        poly(cr, [(zx - zs, zy + zs), (zx + zs, zy + zs), (zx - zs, zy - zs), (zx + zs, zy - zs)],
             close=False)
        line(cr, "#4aa3ff", 3)


EGG_BOWL_CANVAS = (200, 140)


def egg_bowl(front):
    p = Pic(*EGG_BOWL_CANVAS, *EGG_BOWL)
    cr = p.cr
    x, y = EGG_BOWL
    if not front:
        shadow(cr, x, y - 46, 90, 14, 0.3)
        ellipse(cr, x, y + 6, 96, 26)
        shade(cr, "#ffd84a", lw=4)
        ellipse(cr, x, y + 4, 84, 18)
        flat(cr, "#e0a820")
    else:
        egg_cosy(cr, *EGGS[2])
        cr.move_to(x - 96, y + 6)
        cr.curve_to(x - 92, y - 40, x - 50, y - 52, x, y - 52)
        cr.curve_to(x + 50, y - 52, x + 92, y - 40, x + 96, y + 6)
        cr.curve_to(x + 50, y - 14, x - 50, y - 14, x - 96, y + 6)
        cr.close_path()
        shade(cr, "#ffd84a", lw=4, horizontal=True)
        for dx in (-50, 0, 50):
            circle(cr, x + dx, y - 30, 6)
            flat(cr, "#ffffff", 0.8)
        gloss(cr, x - 56, y - 24, 12, 6, 0.6)
    return p


# ----------------------------------------------------------------- whisk
def whisk_home():
    p = Pic(110, 200)
    shadow(p.cr, 55, 30, 40, 10, 0.25)
    food.whisk(p.cr, 66, 60, 190, angle=-0.35)
    return p


def whisk_in_bowl():
    """The whisk upright in the mix: the wire head is at the picture centre,
    so the head follows the points the mixing moves it through."""
    p = Pic(120, 420)
    food.whisk(p.cr, 60, 210, 240, angle=0.15)
    return p


# ----------------------------------------------------------------- flavour items
ITEM_SIZE = (112, 140)


def flavour_item(kind):
    p = Pic(*ITEM_SIZE)
    cr = p.cr
    x, y = ITEM_SIZE[0] / 2, ITEM_SIZE[1] / 2
    shadow(cr, x, 10, 44, 8, 0.3)
    if kind == "vanilla_01":
        vanilla_bottle(cr, x, y - 4, 70, 120)
    elif kind == "vanilla_02":
        vanilla_bottle(cr, x, y - 4, 70, 120, open_=True)
        # A drip of extract running from the open mouth down the neck, ending in
        # a round drop: liquid, as the bottle is held and as it tips over (a
        # drop standing over the mouth read as a candle's flame).
        nx, top = x - 15, y + 44
        cr.move_to(nx + 4, top + 2)
        cr.curve_to(nx - 1, top + 1, nx - 3, top - 4, nx - 3, top - 10)
        cr.curve_to(nx - 3, top - 14, nx - 5, top - 17, nx - 7, top - 21)
        cr.curve_to(nx - 11, top - 27, nx - 3, top - 33, nx + 1, top - 27)
        cr.curve_to(nx + 2, top - 24, nx + 1, top - 20, nx + 1, top - 14)
        cr.curve_to(nx + 1, top - 8, nx + 3, top - 3, nx + 8, top - 1)
        cr.close_path()
        shade(cr, "#f2c46a", outline="#6a3a1a", lw=2, hi=0.45)
        gloss(cr, nx - 5, top - 24, 1.6, 2.6, 0.9)
    elif kind == "chocolate":  # the wrapped bar of the market, bigger
        market.item(cr, "chocolate", x, y - 24, 1.15)
    elif kind == "greentea":
        matcha_tin(cr, x, y - 8, 84, 112, lw=4)
    elif kind == "cookie":  # the box of cookies of the market, bigger
        market.item(cr, "cookie", x, y - 14, 1.3)
    return p


def berry_bowl(front):
    p = Pic(170, 110, *FLAVOUR_HOME)
    cr = p.cr
    x, y = FLAVOUR_HOME
    if not front:
        shadow(cr, x, y - 40, 80, 12, 0.3)
        ellipse(cr, x, y + 4, 82, 24)
        shade(cr, "#ffffff", outline="#4aa3ff", lw=4)
        ellipse(cr, x, y + 2, 72, 16)
        flat(cr, "#cfe8ff")
    else:
        cr.move_to(x - 82, y + 4)
        cr.curve_to(x - 78, y - 36, x - 44, y - 46, x, y - 46)
        cr.curve_to(x + 44, y - 46, x + 78, y - 36, x + 82, y + 4)
        cr.curve_to(x + 40, y - 14, x - 40, y - 14, x - 82, y + 4)
        cr.close_path()
        shade(cr, "#ffffff", outline="#4aa3ff", lw=4, horizontal=True, hi=0, lo=0.1)
        for dx in (-44, 0, 44):
            heart(cr, x + dx, y - 28, 8)
            flat(cr, "#ff6f91")
    return p


def berry():
    p = Pic(46, 50)
    food.strawberry(p.cr, 23, 25, 34, lw=3)
    return p


# ----------------------------------------------------------------- the table
def kitchen_bg():
    p = Pic(W, H)
    cr = p.cr
    # wall with tiles and a window
    vgrad(cr, 0, 820, W, H, [(0, "#d6f0ff"), (1, "#bfe6ff")])
    for x in range(0, W, 64):
        cr.move_to(x, 820)
        cr.line_to(x, H)
    for y in range(820, H, 64):
        cr.move_to(0, y)
        cr.line_to(W, y)
    line(cr, "#ffffff", 3, 0.7)
    rrect_c(cr, 384, 935, 260, 150, 24)
    shade(cr, "#ffffff", outline="#7a8aaa", lw=6, hi=0, lo=0.05)
    rrect_c(cr, 384, 935, 230, 122, 16)
    vgrad(cr, 270, 875, 498, 995, [(0, "#7fd0ff"), (1, "#e0f6ff")])
    circle(cr, 440, 960, 22)
    flat(cr, "#ffe066")
    ellipse(cr, 330, 955, 40, 14)
    flat(cr, "#ffffff")
    cr.move_to(384, 875)
    cr.line_to(384, 995)
    cr.move_to(270, 935)
    cr.line_to(498, 935)
    line(cr, "#ffffff", 6)
    # table with a gingham cloth
    vgrad(cr, 0, 0, W, 830, [(0, "#ffeaf2"), (1, "#ffd9e8")])
    for i in range(0, W, 48):
        cr.rectangle(i, 0, 24, 830)
    flat(cr, "#ff9cc2", 0.35)
    for j in range(0, 830, 48):
        cr.rectangle(0, j, W, 24)
    flat(cr, "#ff9cc2", 0.35)
    cr.rectangle(0, 812, W, 26)
    shade(cr, "#ff6f91", lw=0)
    for i in range(0, W + 32, 32):
        circle(cr, i, 812, 10)
    flat(cr, "#ff6f91")
    # the near end of the table: the recipe in pictures, and a tea towel
    recipe_card(cr, *RECIPE_CARD)
    tea_towel(cr, 640, 96)
    return p


def _plus(cr, x, y, s=9):
    cr.move_to(x - s, y)
    cr.line_to(x + s, y)
    cr.move_to(x, y - s)
    cr.line_to(x, y + s)
    line(cr, "#ff6f91", 5)


def recipe_card(cr, x, y):
    """A recipe pinned to the table, in pictures: milk, sugar, two eggs, the
    flavour and the whisk make an ice cream.  The flavour's own ingredient and
    the scoop it makes are a picture of their own per flavour (recipe_scoop)."""
    cr.save()
    cr.translate(x, y)
    cr.rotate(math.radians(3))
    shadow(cr, 6, -8, 200, 104, 0.25)
    rrect_c(cr, 0, 0, 380, 196, 22)
    shade(cr, "#fffaf2", outline="#d9a0b8", lw=4, hi=0, lo=0.06)
    for ly in (-4, -76):  # ruled lines under each row
        cr.move_to(-160, ly)
        cr.line_to(160, ly)
    line(cr, "#ffd0e0", 3)
    rrect_c(cr, 0, 96, 96, 26, 6)  # tape
    flat(cr, "#9fd4ff", 0.75)
    # first row: milk + sugar + two eggs
    food.milk_bottle(cr, -132, 38, 34, 64, lw=2.5)
    _plus(cr, -90, 36)
    food.sugar_jar(cr, -46, 32, 44, 52, lw=2.5)
    _plus(cr, 2, 36)
    food.egg(cr, 44, 32, 15, 20, lw=2.5)
    food.egg(cr, 84, 32, 15, 20, lw=2.5)
    # second row: + flavour + whisk = ice cream
    _plus(cr, -146, -40)
    _plus(cr, -56, -40)
    food.whisk(cr, -16, -54, 74, angle=0.35, lw=2.5)
    for dy in (-5, 5):
        cr.move_to(22, -40 + dy)
        cr.line_to(40, -40 + dy)
    line(cr, "#ff6f91", 5)
    food.cone(cr, 84, -36, -86, 44, lw=2.5)
    cr.restore()


# The recipe card on the table: the scoop on its cone is the flavour being
# made, a picture of its own that the mixing lays over the card.
RECIPE_CARD = (232, 138)
RECIPE_SCOOP = (316, 122)
RECIPE_SCOOP_FILES = {f: "recipe_scoop_%s.png" % f for f in FLAVOUR_ORDER}


RECIPE_SCOOP_SIZE = (440, 110)  # reaches from the scoop over to the ingredient's place
INGREDIENT_AT = (-100, -40)     # on the card


def recipe_ingredient(cr, flavour, x, y):
    """The flavour's ingredient as the market sells it, small."""
    if flavour == "strawberry":
        for dx, dy, a in ((-10, -4, 0.3), (10, -2, -0.3), (0, 10, 0.0)):
            food.strawberry(cr, x + dx, y + dy, 22, a, lw=2.5)
        return
    market.item(cr, flavour, x, y, 0.5)


def recipe_scoop(flavour):
    p = Pic(*RECIPE_SCOOP_SIZE, *RECIPE_SCOOP)
    cr = p.cr
    cr.translate(*RECIPE_CARD)
    cr.rotate(math.radians(3))  # as the card lies
    recipe_ingredient(cr, flavour, *INGREDIENT_AT)
    food.scoop(cr, 84, -18, 24, FLAVOURS[flavour], lw=2.5,
               bits=food.CRUMB if flavour == "cookie" else None)
    return p


def tea_towel(cr, x, y):
    """A folded tea towel with blue stripes."""
    cr.save()
    cr.translate(x, y)
    cr.rotate(math.radians(-8))
    shadow(cr, 4, -10, 120, 70, 0.22)
    rrect_c(cr, 0, 0, 210, 120, 14)
    shade(cr, "#ffffff", outline="#7aa6d8", lw=4, hi=0, lo=0.06)
    cr.save()
    rrect_c(cr, 0, 0, 210, 120, 14)
    cr.clip()
    for sx in (-70, -54, 54, 70):
        cr.rectangle(sx - 5, -60, 10, 120)
    flat(cr, "#7ac3ff", 0.8)
    cr.rectangle(-105, 16, 210, 44)  # the folded-over half, a shade darker
    flat(cr, "#4a6f9f", 0.08)
    cr.move_to(-105, 16)
    cr.line_to(105, 16)
    line(cr, "#7aa6d8", 3)
    cr.restore()
    heart(cr, 0, -22, 14)
    flat(cr, "#ff9cc2")
    cr.restore()


# ----------------------------------------------------------------- register
picture("ice_make_bg.png", kitchen_bg)
for _f, _file in RECIPE_SCOOP_FILES.items():
    picture(_file, recipe_scoop, _f)
picture("ice_make_bowl.png", bowl)
picture("ice_make_bowl_front.png", bowl_front)
picture("bowl-milk.png", milk_layer)
picture("bowl-suger.png", sugar_layer)
picture("ice_make_egg_Bowl_01.png", egg_bowl, True)
picture("ice_make_egg_Bowl_02.png", egg_bowl, False)
for _k in range(1, 5):
    picture("ice_make_egg_%02d.png" % _k, egg_frame, _k)
picture("ice_make_milk.png", milk_home)
picture("ice_make_suger.png", sugar_home)
picture("ice_make_whisk_01.png", whisk_home)
picture("ice_make_whisk_02.png", whisk_in_bowl)
for _k in range(1, 9):
    picture("milk_anim_%02d.png" % _k, milk_frame, _k)
for _k in range(1, 8):
    picture("suger_anim_%02d.png" % _k, sugar_frame, _k)
LAYER_FILES = {"vanilla": "vanilla_bowl.png", "chocolate": "chocolate_01.png",
               "greentea": "greentea_flavor.png", "cookie": "cookies_01.png",
               "strawberry": "_strawberry.png"}
for _f, _file in LAYER_FILES.items():
    picture(_file, flavour_layer, _f)
    for _k in range(1, 5):
        picture("mix_%s_%02d.png" % (_f, _k), mix_frame, _f, _k)
picture("vanilla_bottle_01.png", flavour_item, "vanilla_01")
picture("vanilla_bottle_02.png", flavour_item, "vanilla_02")
picture("chocolate_box.png", flavour_item, "chocolate")
picture("greentea_box.png", flavour_item, "greentea")
picture("cookie_box.png", flavour_item, "cookie")
picture("strawberry_bowl_01.png", berry_bowl, True)
picture("strawberry_bowl_02.png", berry_bowl, False)
picture("strawberry_bowl_03.png", berry)

