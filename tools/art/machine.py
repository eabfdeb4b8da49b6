# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
"""The freezing machine and its parts.  Every part is drawn in design points
at the place where the machine layout puts it, so the lid covers the opening
at the drop marker, the stream runs from the nozzle into the cone under it
and the cream grows out of the cone."""

import math

import food
from core import (CRUMB, FLAVOURS, Pic, circle, dark, ellipse, flat, gloss, light, line,
                 outline_of, poly, radial, rgb, rrect, rrect_c, shade, shadow, smooth, star_pts, vgrad)
from reg import picture

W, H = 768, 1024
BODY = (428.925781, 539.954102)
BODY_SIZE = (560, 600)
LID = (377.011505, 829.477539)
LID_SIZE = (300, 46)
SWITCH = (614.620789, 759.593323)
SWITCH_SIZE = (58, 86)
LIGHT = (565.701172, 757.596619)
LIGHT_SIZE = (36, 36)
HANDLE = (387.993408, 695.697693)
HANDLE_SIZE = (112, 132)
STAND = (580.676331, 530.968811)
STAND_SIZE = (140, 190)
MARKER = (283.165192, 831.475281)
POUR = (MARKER[0] - 10, MARKER[1] + 60)
POUR_SIZE = (250, 300)
CONE_FRONT = (383.001617, 476.059174)
CONE_BACK = (383.001617, 479.05423)
CONE_SIZE = (140, 180)
CRUSH_AT = (386.995087, 545.944153)
CRUSH_SIZE = (80, 210)
CREAM_AT = (383.001617, 585.878479)
CREAM_SIZE = (170, 200)
BOWL_AT = (130, 200)
BOWL_SIZE = (204, 132)

# geometry of the machine, design points
OPENING = (MARKER[0], 824)        # the hopper's mouth under the lid
NOZZLE_TIP = (387, 640)
RIM_Y, TIP_Y, CONE_W = 506, 398, 108   # the cone under the nozzle
STREAM_END, STREAM_END_HALF = (387, 518), 10.5   # the stream's end, in the cone's mouth
CURL_JOIN = 540                 # where the first curl's sides become the stream's
BODY_COL = "#bfe6ff"
TRIM = "#ff7aa8"

FLAVOUR_INDEX = {"cookie": 0, "greentea": 1, "strawberry": 2, "vanilla": 3, "chocolate": 4}
BOWL_MIX = {"cookie": 1, "greentea": 2, "strawberry": 3, "vanilla": 4, "chocolate": 5}
CRUSH = {"vanilla": "vanilla", "chocolate": "choco", "greentea": "green", "cookie": "cookie",
         "strawberry": "strawbery"}


def fcol(f):
    return "#ffe9a0" if f == "vanilla" else FLAVOURS[f]


# ----------------------------------------------------------------- body
def draw_body(cr):
    x0, x1, y0, y1 = 172, 688, 276, 812
    for fx in (215, 645):
        rrect_c(cr, fx, 262, 60, 30, 12)
        shade(cr, "#7a8aaa", lw=4)
    shadow(cr, 430, 262, 280, 20, 0.3)
    rrect(cr, x0, y0, x1 - x0, y1 - y0, 46)
    shade(cr, BODY_COL, outline="#3f5f8a", lw=6, horizontal=True, hi=0.5, lo=0.2)
    gloss(cr, 215, 560, 18, 200, 0.55)
    # pink band and dots
    rrect(cr, x0 + 4, 330, x1 - x0 - 8, 34, 10)
    shade(cr, TRIM, lw=0)
    for i in range(9):
        circle(cr, x0 + 40 + i * 55, 347, 6)
        flat(cr, "#ffffff", 0.9)
    # the top with the rails the lid slides on and the hopper
    rrect(cr, x0 + 10, 792, x1 - x0 - 20, 26, 10)
    shade(cr, "#9fd2f5", outline="#3f5f8a", lw=4)
    ox, oy = OPENING
    rrect_c(cr, ox, 812, 124, 30, 12)
    shade(cr, "#e8f6ff", outline="#3f5f8a", lw=4)
    ellipse(cr, ox, oy, 50, 11)
    shade(cr, "#3a4a66", outline="#3f5f8a", lw=3, hi=0.1)
    # the bay where the cone is filled
    rrect(cr, 298, 370, 180, 298, 40)
    shade(cr, "#eaf6ff", outline="#3f5f8a", lw=5, hi=0.0, lo=0.12)
    rrect(cr, 312, 374, 152, 24, 10)
    shade(cr, "#9aa8c0", lw=3)
    for i in range(5):
        rrect_c(cr, 330 + i * 29, 386, 16, 7, 3)
        flat(cr, "#6a7890")
    # the nozzle
    poly(cr, [(364, 668), (410, 668), (400, 652), (397, NOZZLE_TIP[1]), (377, NOZZLE_TIP[1]), (374, 652)])
    shade(cr, "#c9d6e8", outline="#3f5f8a", lw=4, horizontal=True)
    # control panel for the light and the switch
    rrect(cr, 526, 706, 140, 104, 22)
    shade(cr, "#ffffff", outline="#3f5f8a", lw=4, hi=0, lo=0.08)
    # a snowflake badge: it freezes
    cx, cy = 236, 480
    circle(cr, cx, cy, 40)
    shade(cr, "#ffffff", outline="#3f5f8a", lw=4, hi=0)
    for k in range(3):
        a = k * math.pi / 3
        cr.move_to(cx - 28 * math.cos(a), cy - 28 * math.sin(a))
        cr.line_to(cx + 28 * math.cos(a), cy + 28 * math.sin(a))
    line(cr, "#4aa3ff", 6)
    circle(cr, cx, cy, 7)
    flat(cr, "#4aa3ff")
    # a smile for the machine
    food.face(cr, 236, 620, 34)


def body():
    p = Pic(*BODY_SIZE, *BODY)
    draw_body(p.cr)
    return p


def draw_lid(cr, x, y):
    rrect_c(cr, x, y - 2, LID_SIZE[0] - 12, 30, 14)
    shade(cr, TRIM, lw=5, hi=0.5)
    rrect_c(cr, x + 96, y + 8, 44, 18, 8)
    shade(cr, "#ffd84a", lw=4)
    for i in range(5):
        circle(cr, x - 110 + i * 40, y - 2, 5)
        flat(cr, "#ffffff", 0.85)
    gloss(cr, x - 60, y + 6, 70, 5, 0.6)


def lid():
    p = Pic(*LID_SIZE, *LID)
    draw_lid(p.cr, *LID)
    return p


def draw_switch(cr, x, y, on):
    rrect_c(cr, x, y, 50, 78, 16)
    shade(cr, "#6a7890", lw=4)
    rrect_c(cr, x, y, 30, 56, 12)
    flat(cr, "#3a4a66")
    ky = y + 16 if on else y - 16
    circle(cr, x, ky, 19)
    radial(cr, "#4cd964" if on else "#ff5a5a", x, ky, 19, lw=4)
    gloss(cr, x - 6, ky + 7, 7, 4, 0.8)


def switch(on):
    p = Pic(*SWITCH_SIZE, *SWITCH)
    draw_switch(p.cr, *SWITCH, on)
    return p


def draw_light(cr, x, y, on):
    if on:
        gloss(cr, x, y, 18, 18, 0.0)
    circle(cr, x, y, 15)
    radial(cr, "#7dff6a" if on else "#8a6a6a", x, y, 15, lw=3.5)
    if on:
        gloss(cr, x - 4, y + 4, 7, 5, 0.95)


def light_pic(on):
    p = Pic(*LIGHT_SIZE)
    draw_light(p.cr, LIGHT_SIZE[0] / 2, LIGHT_SIZE[1] / 2, on)
    return p


def draw_handle(cr, x, y, pulled):
    """The lever: up and a little to the left at rest, swung over to the right
    once pulled.  The pulled arm is shorter (it leans towards the player) but
    still shows well between the hub and the knob, so the knob never floats;
    the swing stays inside the picture, whose size is the lever's hit area."""
    hub = (x, y - 30)
    length, ang = (60, math.radians(-36)) if pulled else (72, math.radians(8))
    kx, ky = hub[0] - length * math.sin(ang), hub[1] + length * math.cos(ang)
    cr.move_to(*hub)
    cr.line_to(kx, ky)
    line(cr, "#3f5f8a", 16)
    cr.move_to(*hub)
    cr.line_to(kx, ky)
    line(cr, "#c9d6e8", 9)
    circle(cr, kx, ky, 17)
    radial(cr, TRIM, kx, ky, 17, lw=4)
    circle(cr, *hub, 19)
    shade(cr, "#c9d6e8", outline="#3f5f8a", lw=4)
    circle(cr, *hub, 7)
    flat(cr, "#3f5f8a")


def handle(pulled):
    p = Pic(*HANDLE_SIZE, *HANDLE)
    draw_handle(p.cr, *HANDLE, pulled)
    return p


# ----------------------------------------------------------------- cone
def cone_front_draw(cr, x, rim_y=RIM_Y, tip_y=TIP_Y):
    food.cone(cr, x, rim_y, tip_y, CONE_W, lw=4, rim=False)
    ellipse(cr, x, rim_y, CONE_W / 2, 9)
    cr.save()
    cr.rectangle(x - CONE_W, rim_y - 20, CONE_W * 2, 20)
    cr.clip()
    ellipse(cr, x, rim_y, CONE_W / 2 + 2, 11)
    shade(cr, light(food.WAFFLE, 0.15), lw=4)
    cr.restore()


def cone_back_draw(cr, x, rim_y=RIM_Y):
    ellipse(cr, x, rim_y, CONE_W / 2, 11)
    shade(cr, dark(food.WAFFLE, 0.2), lw=4)


def cone_front():
    p = Pic(*CONE_SIZE, *CONE_FRONT)
    cone_front_draw(p.cr, CONE_FRONT[0])
    return p


def cone_back():
    p = Pic(*CONE_SIZE, *CONE_BACK)
    cone_back_draw(p.cr, CONE_BACK[0])
    return p


def stand(with_cone):
    """The cone holder on the side of the machine; its cone sits exactly where
    the sliding cone starts, so the cone seems to leave the holder."""
    p = Pic(*STAND_SIZE, *STAND)
    cr = p.cr
    sx, sy = STAND
    dy = sy - CONE_FRONT[1]
    rim, tip = RIM_Y + dy, TIP_Y + dy
    rrect(cr, sx + 36, sy - 80, 22, 130, 8)
    shade(cr, "#c9d6e8", outline="#3f5f8a", lw=4, horizontal=True)

    def ring(a0, a1):
        # the holder's ring, or the part of it between two angles
        cr.save()
        cr.translate(sx, sy + 2)
        cr.scale(58, 16)
        cr.new_sub_path()
        cr.arc(0, 0, 1, a0, a1)
        cr.restore()
        cr.set_line_width(12)
        cr.set_source_rgb(*rgb("#3f5f8a"))
        cr.stroke_preserve()
        cr.set_source_rgb(*rgb(TRIM))
        cr.set_line_width(7)
        cr.stroke()

    if with_cone:
        # the cone stands in the ring: the ring's far half behind it, the
        # near half in front, so the cone is held and not covered
        ring(0, math.pi)
        cone_back_draw(cr, sx, rim)
        cone_front_draw(cr, sx, rim, tip)
        ring(math.pi, 2 * math.pi)
    else:
        ring(0, 2 * math.pi)
    return p


# ----------------------------------------------------------------- stream and cream
def crush(flavour, k):
    """Ice cream running out of the nozzle: frame k moves the ripples down.
    The rope of soft serve narrows a little and hangs straight at its end,
    which is round; in the cone the first curl takes it up (STREAM_END)."""
    p = Pic(*CRUSH_SIZE, *CRUSH_AT)
    cr = p.cr
    col = fcol(flavour)
    x, top = NOZZLE_TIP
    bot = STREAM_END[1]

    def at(y):
        # the rope's half width and sideways wobble at height y: the wobble
        # dies out and the rope narrows towards the end, so that below
        # CURL_JOIN it hangs still where the first curl meets it
        s = (top - y) / (top - bot)
        near = min(1.0, max(0.0, (y - CURL_JOIN) / 40))
        return STREAM_END_HALF + (13 - STREAM_END_HALF) * near, 3 * math.sin(s * 14 - k * 2.1) * near

    pts_l, pts_r = [], []
    for i in range(13):
        y = top - (top - bot) * i / 12
        half, wob = at(y)
        pts_l.append((x - half + wob, y))
        pts_r.append((x + half + wob, y))
    e = STREAM_END_HALF
    rope = pts_l + [(x - e * 0.7, bot - 5), (x, bot - 7.5), (x + e * 0.7, bot - 5)] + list(reversed(pts_r))
    smooth(cr, rope, k=0.4)
    shade(cr, col, lw=3.5, horizontal=True, hi=0.45)
    # the ripples and crumbs move down the rope and stay on it
    cr.save()
    smooth(cr, rope, k=0.4)
    cr.clip()
    for i in range(4):
        y = top - 14 - ((i * 38 + k * 13) % 150)
        half, wob = at(y)
        r = half - 4
        cr.move_to(x + wob - r, y)
        cr.curve_to(x + wob - r / 3, y - 6, x + wob + r / 3, y + 6, x + wob + r, y)
        line(cr, dark(col, 0.15), 3, 0.8)
    gloss(cr, x - 5, (top + bot) / 2, 3, 60, 0.6)
    if flavour == "cookie":
        for i in range(6):
            y = top - 20 - ((i * 27 + k * 11) % 130)
            circle(cr, x + at(y)[1] - 5 + (i % 3) * 5, y, 2.8)
            flat(cr, CRUMB)
    cr.restore()
    return p


CREAM_H = [0.28, 0.55, 0.8, 1.0]


def first_curl(cr, flavour, lw=4):
    """The first curl of soft serve in the cone's mouth: the stream lands,
    spreads a little and turns once.  It is low, less than half as wide as
    the cone's rim, and it narrows into the stream's end without a seam, so
    that before the cone is under the nozzle it reads as the stream folding
    over at its end, not as a ball hung on the stream."""
    col = fcol(flavour)
    sx, b = STREAM_END[0], RIM_Y + 4
    e = STREAM_END_HALF
    join = CURL_JOIN
    pts = [(-e, join - b), (-11.5, 24), (-15.5, 18), (-22, 13), (-25, 6), (-23, 0), (-12, -3),
           (0, -3.5), (11, -3), (20, 0), (22.5, 6), (20.5, 12), (15, 18), (11.5, 24),
           (e, join - b)]
    pts = [(sx + u, b + v) for u, v in pts]
    smooth(cr, pts + [(sx, join + 6)], k=0.55)
    shade(cr, col, lw=0, horizontal=True, hi=0.45)
    # the outline runs down one side, under the curl and up the other, and is
    # open where the stream comes in
    smooth(cr, pts, close=False, k=0.55)
    line(cr, outline_of(col), lw)
    cr.save()
    smooth(cr, pts + [(sx, join + 6)], k=0.55)
    cr.clip()
    # the turn of the curl: a ridge round the mound, lit above it
    for off, c, lwk, alpha in ((0, dark(col, 0.22), 1.0, 0.8), (-lw * 1.1, light(col, 0.6), 0.7, 0.7)):
        cr.move_to(sx - 27, b + 10 + off)
        cr.curve_to(sx - 12, b + 3 + off, sx + 8, b + 6 + off, sx + 25, b + 16 + off)
        line(cr, c, lw * lwk, alpha)
    if flavour == "cookie":
        for dx, dy in ((-14, 3), (-2, 2), (11, 5), (17, 9), (-8, 11), (5, 17)):
            circle(cr, sx + dx, b + dy, 2.6)
            flat(cr, CRUMB)
    gloss(cr, sx - 12, b + 6, 4, 4, 0.5, -0.3)
    cr.restore()


def cream_shape(cr, flavour, x, base, t, lw=4):
    col = fcol(flavour)
    bits = CRUMB if flavour == "cookie" else None
    full = 126
    h = full * t
    w = CONE_W * (0.84 + 0.1 * t)
    if t < 0.4:
        first_curl(cr, flavour, lw=lw)
        return
    food.soft_serve(cr, x, base - 4, w, h, col, lw=lw, tip=t > 0.9, bits=bits)


def cream(flavour, k):
    p = Pic(*CREAM_SIZE, *CREAM_AT)
    cream_shape(p.cr, flavour, CREAM_AT[0], RIM_Y - 4, CREAM_H[k - 1])
    return p


# ----------------------------------------------------------------- the bowl and its pour
def bowl_part(front):
    p = Pic(*BOWL_SIZE, *BOWL_AT)
    cr = p.cr
    x, y = BOWL_AT
    if not front:
        ellipse(cr, x, y + 26, 96, 30)
        shade(cr, "#bfe6ff", outline="#3f5f8a", lw=4)
        ellipse(cr, x, y + 25, 86, 23)
        flat(cr, "#7aa8cc")
    else:
        cr.move_to(x - 96, y + 26)
        cr.curve_to(x - 94, y - 30, x - 50, y - 60, x, y - 60)
        cr.curve_to(x + 50, y - 60, x + 94, y - 30, x + 96, y + 26)
        cr.curve_to(x + 50, y + 2, x - 50, y + 2, x - 96, y + 26)
        cr.close_path()
        shade(cr, "#8fd0ff", outline="#3f5f8a", lw=4, horizontal=True, hi=0.5)
        gloss(cr, x - 55, y - 14, 12, 22, 0.6, -0.5)
    return p


def bowl_mix(flavour):
    p = Pic(*BOWL_SIZE, *BOWL_AT)
    cr = p.cr
    x, y = BOWL_AT
    col = fcol(flavour)
    ellipse(cr, x, y + 23, 82, 20)
    shade(cr, col, lw=3, hi=0.4)
    for r in (50, 26):
        ellipse(cr, x + 4, y + 24, r, r * 0.26)
        line(cr, dark(col, 0.12), 3, 0.7)
    if flavour == "cookie":
        food.crumbs(cr, x, y + 23, 70, 15, n=22, size=4)
    gloss(cr, x - 30, y + 30, 26, 5, 0.7)
    return p


LIP = (292, 874)   # where the tipped bowl's lip hangs over the opening


def _tipped(cr):
    """Into the tipped bowl's own space: tipped clockwise past the upright, the
    mouth faces down to the right and the lowest point of the rim, the lip,
    hangs over the opening."""
    a = math.radians(-100)
    k = 0.64
    cr.translate(LIP[0] - 96 * k * math.cos(a), LIP[1] - 96 * k * math.sin(a))
    cr.rotate(a)
    cr.scale(k, k)


def pour_bowl():
    p = Pic(*POUR_SIZE, *POUR)
    cr = p.cr
    cr.save()
    _tipped(cr)
    cr.move_to(-96, 0)
    cr.curve_to(-94, -56, -50, -86, 0, -86)
    cr.curve_to(50, -86, 94, -56, 96, 0)
    cr.close_path()
    shade(cr, "#8fd0ff", outline="#3f5f8a", lw=5, horizontal=True, hi=0.5)
    ellipse(cr, 0, 0, 96, 22)
    shade(cr, "#bfe6ff", outline="#3f5f8a", lw=5)
    ellipse(cr, 0, 0, 84, 15)
    flat(cr, "#7aa8cc")
    gloss(cr, -40, -40, 14, 24, 0.5, 0.6)
    cr.restore()
    return p


def pour_stream(flavour, k):
    """Frames 1-3 of the mix running from the tipped bowl into the opening:
    it starts as a thick gush, runs full, then thins to drops."""
    p = Pic(*POUR_SIZE, *POUR)
    cr = p.cr
    col = fcol(flavour)
    # while it runs, the mix fills the tipped bowl's mouth and flows over the
    # lip into the stream; once it has run out, the empty bowl shows again
    cr.save()
    _tipped(cr)
    ellipse(cr, 0, 0, 84, 15)
    shade(cr, col, lw=3, hi=0.35, lo=0.1)
    cr.move_to(-84, 0)  # the mix running out over the lowest side of the rim
    cr.curve_to(-92, 10, -98, 6, -100, -4)
    cr.line_to(-82, -10)
    cr.close_path()
    shade(cr, col, lw=0)
    cr.restore()
    x0, y0 = LIP
    x1, y1 = OPENING[0], OPENING[1] + 4
    width = {1: 30, 2: 24, 3: 10}[k]
    pts_l, pts_r = [], []
    for i in range(9):
        s = i / 8
        x = x0 + (x1 - x0) * s
        y = y0 + (y1 - y0) * s
        w = width * (1 - 0.3 * s) + 2 * math.sin(s * 8 + k)
        pts_l.append((x - w / 2, y))
        pts_r.append((x + w / 2, y))
    smooth(cr, pts_l + list(reversed(pts_r)), k=0.4)
    shade(cr, col, lw=3.5, horizontal=True)
    if k == 1:
        # the first gush spreads where it lands, with a few splashes
        for dx, dy, r in ((-27, 5, 5), (26, 7, 4.5), (-19, 16, 3), (19, 18, 2.5)):
            circle(cr, x1 + dx, y1 + dy, r)
            shade(cr, col, lw=2)
    if k == 3:
        for i, dy in enumerate((-14, -34, -52)):
            circle(cr, x1 + 2, y0 + dy - 30, 5 - i)
            shade(cr, col, lw=2)
    ellipse(cr, x1, y1 + 2, 26 - 4 * k, 6)
    flat(cr, col)
    return p


def pour_end():
    """The last picture of the pour stays on screen, over the open mouth and
    then over the lid that closes it, for every flavour: the stream has run
    out, and a few white twinkles over the mouth say that all of the mix went
    in."""
    p = Pic(*POUR_SIZE, *POUR)
    cr = p.cr
    x, y = OPENING
    for dx, dy, r in ((-34, 66, 13), (30, 84, 9), (4, 112, 6)):
        smooth(cr, star_pts(x + dx, y + dy, r, r * 0.32, n=4), k=0.15)
        shade(cr, "#ffffff", outline="#8fb8e0", lw=2.5, hi=0, lo=0.05)
    return p


# ----------------------------------------------------------------- scene
def machine_bg():
    p = Pic(W, H)
    cr = p.cr
    vgrad(cr, 0, 0, W, H, [(0, "#fff0f6"), (1, "#e6f4ff")])
    for x in range(0, W, 96):
        cr.rectangle(x, 300, 48, H)
    flat(cr, "#ffffff", 0.45)
    # bunting across the top
    for i in range(9):
        x = i * 90 + 10
        poly(cr, [(x, 990), (x + 80, 990), (x + 40, 930)])
        shade(cr, ["#ff7aa8", "#ffd84a", "#7ac3ff", "#8fe08a"][i % 4], lw=3)
    cr.move_to(0, 992)
    cr.line_to(W, 992)
    line(cr, "#b23a62", 4)
    # counter
    rrect(cr, -20, 0, W + 40, 300, 0)
    shade(cr, "#ffc9a8", outline="#b8705a", lw=0)
    rrect(cr, -20, 270, W + 40, 40, 14)
    shade(cr, "#fff6ee", outline="#b8705a", lw=5)
    for x in range(0, W, 128):
        rrect(cr, x + 12, 30, 104, 210, 20)
        shade(cr, "#ffd9c2", outline="#d58f6f", lw=4, hi=0.2, lo=0.05)
    return p


def draw_machine_full(cr, flavour="strawberry"):
    draw_body(cr)
    draw_lid(cr, *LID)
    draw_light(cr, *LIGHT, True)
    draw_switch(cr, *SWITCH, True)
    draw_handle(cr, *HANDLE, False)
    cone_back_draw(cr, CONE_FRONT[0])
    cream_shape(cr, flavour, CREAM_AT[0], RIM_Y - 4, 1.0)
    cone_front_draw(cr, CONE_FRONT[0])


def machine_level():
    """The big machine of the machine choice: the same machine, with a cone
    already filled, on a round stage."""
    p = Pic(560, 640, 384, 512)
    cr = p.cr
    ellipse(cr, 384, 242, 240, 34)
    shade(cr, "#ffd84a", outline="#b87a10", lw=5)
    cr.save()
    cr.translate(384, 520)
    cr.scale(0.92, 0.92)
    cr.translate(-430, -560)
    draw_machine_full(cr)
    cr.restore()
    for x, y in ((150, 760), (620, 800), (600, 300)):
        smooth(cr, star_pts(x, y, 22, 9), k=0.1)
        shade(cr, "#ffd84a", lw=3)
    return p


picture("machine_playarea_bg.png", machine_bg)
picture("machine.png", body)
picture("machine_01.png", lid)
picture("switch_01.png", switch, True)
picture("switch_02.png", switch, False)
picture("light_01.png", light_pic, False)
picture("light_02.png", light_pic, True)
picture("handle_01.png", handle, False)
picture("handle_02.png", handle, True)
picture("cone_01.png", stand, True)
picture("cone_02.png", stand, False)
picture("cone_03.png", cone_front)
picture("cone_04.png", cone_back)
picture("machine_bowl_01.png", bowl_part, True)
picture("machine_bowl_02.png", bowl_part, False)
picture("machine__down_bowl_01_anim.png", pour_bowl)
picture("machine__down_icecream_anim.png", pour_end)
picture("machine_level.png", machine_level)
for _f, _i in FLAVOUR_INDEX.items():
    picture("machine_icecreem_%02d.png" % BOWL_MIX[_f], bowl_mix, _f)
    for _k in range(1, 4):
        picture("machine__down_icecream_%02d.png" % (3 * _i + _k), pour_stream, _f, _k)
        picture("%s_crush_%02d.png" % (CRUSH[_f], _k), crush, _f, _k)
    for _k in range(1, 5):
        picture("cream_%s_%02d.png" % (_f, _k), cream, _f, _k)

