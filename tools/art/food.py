# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
"""The things the game is made of: cones, scoops, bowls, bottles, fruit."""

import math

import cairo

from core import (CRUMB, TAU, circle, dark, ellipse, flat, gloss, light, line, outline_of, poly,
                 radial, rgb, rrect, rrect_c, shade, smooth, star_pts)

WAFFLE = "#e8a65a"


# ----------------------------------------------------------------- cones
def cone(cr, cx, rim_y, tip_y, w, colour=WAFFLE, grid=True, dip=None,
         dots=None, stripes=None, rim=True, lw=4):
    """A waffle cone: rim at rim_y (width w), point at tip_y."""
    half = w / 2
    body = [(cx - half * 0.92, rim_y), (cx + half * 0.92, rim_y), (cx + 6, tip_y + 8),
            (cx, tip_y), (cx - 6, tip_y + 8)]
    smooth(cr, body, k=0.08)
    shade(cr, colour, horizontal=True, hi=0.35, lo=0.25, lw=lw)
    cr.save()
    smooth(cr, body, k=0.08)
    cr.clip()
    if stripes:
        for i in range(-8, 9):
            x0 = cx + i * w * 0.16
            poly(cr, [(x0, rim_y + 4), (x0 + w * 0.08, rim_y + 4),
                      (x0 - w * 0.25 + w * 0.08, tip_y), (x0 - w * 0.25, tip_y)])
            flat(cr, stripes, 0.85)
    if grid:
        h = rim_y - tip_y
        step = w * 0.17
        for i in range(-6, 8):
            cr.move_to(cx - half + i * step, rim_y + 5)
            cr.line_to(cx - half + i * step + h * 0.55, tip_y - 5)
            cr.move_to(cx + half - i * step, rim_y + 5)
            cr.line_to(cx + half - i * step - h * 0.55, tip_y - 5)
        line(cr, dark(colour, 0.28), max(2.0, w * 0.022), 0.75)
    if dots:
        k = 0
        for yy in range(int(tip_y + 30), int(rim_y), 22):
            t = (yy - tip_y) / (rim_y - tip_y)
            for j in range(-3, 4):
                xx = cx + j * 22 + (11 if (yy // 22) % 2 else 0)
                if abs(xx - cx) < half * t * 0.85:
                    circle(cr, xx, yy, 4.5)
                    flat(cr, dots[k % len(dots)])
                    k += 1
    if dip:
        dy = (rim_y - tip_y) * 0.3
        pts = [(cx - half - 4, rim_y + 8), (cx + half + 4, rim_y + 8), (cx + half + 4, rim_y - dy)]
        n = 7
        for i in range(n + 1):
            x = cx + half - i * w / n
            y = rim_y - dy - (14 if i % 2 else 0) - (8 if i % 3 == 0 else 0)
            pts.append((x, y))
        smooth(cr, pts, k=0.3)
        shade(cr, dip, lw=0)
        gloss(cr, cx - half * 0.4, rim_y - dy * 0.35, half * 0.35, dy * 0.2, 0.45)
    gloss(cr, cx - half * 0.35, (rim_y + tip_y) / 2 + 10, w * 0.08, (rim_y - tip_y) * 0.3, 0.35, -0.35)
    cr.restore()
    smooth(cr, body, k=0.08)
    line(cr, outline_of(colour), lw)
    if rim:
        rrect_c(cr, cx, rim_y, w, max(14, w * 0.12), max(7, w * 0.06))
        shade(cr, light(colour, 0.1) if not dip else dip, lw=lw)


# ----------------------------------------------------------------- cream
def scoop(cr, cx, cy, r, colour, drips=6, lw=4, bits=None, seed=0):
    """A round scoop with a wavy, dripping lower edge."""
    pts = []
    n = 24
    for i in range(n):
        a = TAU * i / n
        rr = r
        if math.sin(a) < -0.25:
            rr = r * (0.98 + 0.1 * math.sin(a * drips + seed))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a) * 0.92))
    smooth(cr, pts)
    radial(cr, colour, cx, cy, r, lw=lw)
    if bits:
        for i in range(14):
            a = (i * 2.39996 + seed) % TAU
            d = r * 0.72 * math.sqrt(((i * 0.618 + 0.13) % 1.0))
            ellipse(cr, cx + d * math.cos(a), cy + d * math.sin(a) * 0.9, r * 0.07, r * 0.05, a)
            flat(cr, bits)
    gloss(cr, cx - r * 0.35, cy + r * 0.4, r * 0.35, r * 0.18, 0.6, 0.4)


def soft_serve(cr, cx, base_y, w, h, colour, lw=4, tip=True, bits=None):
    """Soft serve piped in a spiral: a wide base narrowing to a curl that
    leans to one side, with the ridges of the spiral wrapping round it."""
    b = base_y
    # the head is round, so a sauce poured over it lies on it
    left = [(-0.5, 0.1), (-0.47, 0.27), (-0.4, 0.38), (-0.37, 0.52), (-0.31, 0.64), (-0.27, 0.79)]
    right = [(0.27, 0.78), (0.31, 0.64), (0.37, 0.56), (0.4, 0.43), (0.48, 0.33), (0.5, 0.12)]
    if tip:
        top = [(-0.17, 0.92), (0.0, 0.98), (0.1, 1.0), (0.2, 0.92)]
    else:
        top = [(-0.13, 0.86), (0.0, 0.9), (0.13, 0.86)]
    bottom = [(0.3, -0.03), (0.0, -0.05), (-0.3, -0.03)]
    pts = [(cx + u * w, b + v * h) for u, v in left + top + right + bottom]
    smooth(cr, pts, k=0.55)
    shade(cr, colour, lw=lw, hi=0.5, lo=0.2)
    cr.save()
    smooth(cr, pts, k=0.55)
    cr.clip()
    for i in range(3):
        yl = b + h * (0.2 + 0.25 * i)
        half = w * (0.52 - 0.12 * i)
        for off, col, lwk, alpha in ((0, dark(colour, 0.22), 1.0, 0.8), (-lw * 1.1, light(colour, 0.6), 0.7, 0.7)):
            cr.move_to(cx - half, yl + off)
            cr.curve_to(cx - half * 0.4, yl - h * 0.09 + off, cx + half * 0.4, yl - h * 0.02 + off,
                        cx + half, yl + h * 0.1 + off)
            line(cr, col, lw * lwk, alpha)
    if bits:
        crumbs(cr, cx, b + h * 0.45, w * 0.38, h * 0.38, n=18, colour=bits, size=max(2.5, w * 0.028))
    gloss(cr, cx - w * 0.26, b + h * 0.42, w * 0.07, h * 0.2, 0.55, -0.3)
    cr.restore()


def drips(cr, cx, y, w, colour, n=6, depth=30, lw=3, seed=0, keep_top=12):
    """A band of sauce that runs down in drips from height y."""
    pts = [(cx - w / 2, y + keep_top)]
    for i in range(n * 2 + 1):
        x = cx - w / 2 + i * w / (n * 2)
        if i % 2:
            d = depth * (0.55 + 0.45 * abs(math.sin(i * 1.7 + seed)))
            pts.append((x, y - d))
        else:
            pts.append((x, y - depth * 0.15))
    pts.append((cx + w / 2, y + keep_top))
    pts.append((cx, y + keep_top * 1.6))
    smooth(cr, pts, k=0.55)
    shade(cr, colour, lw=lw, hi=0.5)


# ----------------------------------------------------------------- kitchen
def bowl_3q(cr, cx, cy, w, h, colour="#8fd0ff", rim_y=None, inner=True):
    """A big mixing bowl seen from above the front: an open ellipse on top
    of a round body.  Returns the interior ellipse (cx, cy, rx, ry)."""
    ry_open = h * 0.38
    rim_y = cy + h / 2 - ry_open if rim_y is None else rim_y
    # body
    cr.move_to(cx - w / 2, rim_y)
    cr.curve_to(cx - w / 2, rim_y - h * 0.55, cx - w * 0.28, cy - h / 2, cx, cy - h / 2)
    cr.curve_to(cx + w * 0.28, cy - h / 2, cx + w / 2, rim_y - h * 0.55, cx + w / 2, rim_y)
    cr.close_path()
    shade(cr, colour, horizontal=True, hi=0.5, lo=0.3)
    gloss(cr, cx - w * 0.28, rim_y - h * 0.25, w * 0.07, h * 0.16, 0.55, -0.3)
    # rim and inside
    ellipse(cr, cx, rim_y, w / 2, ry_open)
    shade(cr, light(colour, 0.25))
    irx, iry = w / 2 - 14, ry_open - 12
    ellipse(cr, cx, rim_y - 3, irx, iry)
    if inner:
        # An empty bowl: the inner wall curves down to a pale floor, shaded
        # under the back rim and lit at the front, so it reads as a hollow and
        # not as a pool of water.
        g = cairo.LinearGradient(0, rim_y - 3 + iry, 0, rim_y - 3 - iry)
        g.add_color_stop_rgb(0, *rgb(dark(colour, 0.22)))
        g.add_color_stop_rgb(0.45, *rgb(light(colour, 0.45)))
        g.add_color_stop_rgb(1, *rgb(light(colour, 0.7)))
        cr.set_source(g)
        cr.fill_preserve()
        cr.set_source_rgb(*rgb(outline_of(dark(colour, 0.08))))
        cr.set_line_width(2.5)
        cr.stroke()
        ellipse(cr, cx, rim_y - 3 - iry * 0.3, irx * 0.5, iry * 0.42)
        flat(cr, "#ffffff", 0.45)
        cr.new_sub_path()
        cr.save()
        cr.translate(cx, rim_y - 3)
        cr.scale(irx * 0.86, iry * 0.72)
        cr.arc(0, 0, 1, math.radians(200), math.radians(250))
        cr.restore()
        line(cr, "#ffffff", 5, 0.6)
    else:
        shade(cr, dark(colour, 0.08), lw=2.5, hi=0.0, lo=0.25)
    return (cx, rim_y - 3, irx, iry)


def liquid(cr, interior, colour, level=1.0, lw=3):
    """The surface of what is in the bowl: an ellipse inside the interior."""
    cx, cy, rx, ry = interior
    ellipse(cr, cx, cy - ry * (1 - level) * 0.45, rx * (0.55 + 0.42 * level), ry * (0.5 + 0.45 * level))
    shade(cr, colour, lw=lw, hi=0.35, lo=0.12)


def milk_bottle(cr, cx, cy, w, h, angle=0.0, lw=4):
    """Glass milk bottle centred on (cx, cy), turned by angle (radians, ccw)."""
    cr.save()
    cr.translate(cx, cy)
    cr.rotate(angle)
    bw = w
    pts = [(-bw / 2, -h / 2 + 12), (-bw / 2, h * 0.08), (-bw * 0.22, h * 0.3),
           (-bw * 0.22, h / 2 - 10), (bw * 0.22, h / 2 - 10), (bw * 0.22, h * 0.3),
           (bw / 2, h * 0.08), (bw / 2, -h / 2 + 12)]
    rrect(cr, -bw / 2, -h / 2, bw, h * 0.62, bw * 0.22)
    poly(cr, [(-bw / 2, h * 0.02), (-bw * 0.22, h * 0.3), (-bw * 0.22, h / 2 - 10),
              (bw * 0.22, h / 2 - 10), (bw * 0.22, h * 0.3), (bw / 2, h * 0.02)])
    del pts
    shade(cr, "#f6fbff", outline="#5a6f8f", horizontal=True, lw=lw, hi=0.2, lo=0.12)
    # cap
    rrect_c(cr, 0, h / 2 - 8, bw * 0.54, 22, 8)
    shade(cr, "#4aa3ff", lw=lw)
    # label
    rrect_c(cr, 0, -h * 0.1, bw * 0.86, h * 0.3, 10)
    shade(cr, "#4aa3ff", lw=lw * 0.8)
    # a milk drop on the label, with a splash under it: what is in the bottle
    dy = -h * 0.1
    r = min(bw * 0.13, h * 0.07)
    cr.move_to(0, dy + r * 2.3)
    cr.curve_to(r * 0.35, dy + r * 1.4, r, dy + r * 0.7, r, dy)
    cr.arc_negative(0, dy, r, 0, -math.pi)
    cr.curve_to(-r, dy + r * 0.7, -r * 0.35, dy + r * 1.4, 0, dy + r * 2.3)
    cr.close_path()
    flat(cr, "#ffffff")
    for sx in (-1, 1):
        circle(cr, sx * r * 1.9, dy - r * 0.7, r * 0.38)
    flat(cr, "#ffffff")
    gloss(cr, -bw * 0.28, h * 0.05, bw * 0.08, h * 0.22, 0.7)
    cr.restore()


def sugar_jar(cr, cx, cy, w, h, angle=0.0, lw=4, lid=True):
    cr.save()
    cr.translate(cx, cy)
    cr.rotate(angle)
    rrect_c(cr, 0, -6, w, h - 12, w * 0.25)
    shade(cr, "#eaf6ff", outline="#5a6f8f", horizontal=True, lw=lw, hi=0.2, lo=0.1)
    # sugar inside
    cr.save()
    rrect_c(cr, 0, -6, w - 8, h - 20, w * 0.22)
    cr.clip()
    cr.rectangle(-w, -h, 2 * w, h * 0.85)
    flat(cr, "#ffffff")
    for i in range(30):
        circle(cr, -w / 2 + (i * 37 % 100) / 100 * w, -h / 2 + (i * 53 % 100) / 100 * h * 0.8, 2.2)
        flat(cr, "#c9dff2")
    cr.restore()
    if lid:
        rrect_c(cr, 0, h / 2 - 10, w * 0.8, 24, 9)
        shade(cr, "#ff7aa8", lw=lw)
    rrect_c(cr, 0, -h * 0.08, w * 0.7, h * 0.3, 10)
    shade(cr, "#ffd84a", lw=lw * 0.8)
    # a little heap of sugar cubes on the label, two below and one on top
    c = w * 0.12
    for dx, dy in ((-0.55, -0.5), (0.55, -0.5), (0.0, 0.5)):
        rrect_c(cr, dx * c, -h * 0.08 + dy * c, c * 0.96, c * 0.96, 2.5)
        shade(cr, "#ffffff", outline="#7a6a9a", lw=2, hi=0, lo=0.12)
    gloss(cr, -w * 0.3, h * 0.05, w * 0.08, h * 0.25, 0.7)
    cr.restore()


def egg(cr, cx, cy, rx, ry, colour="#fff4e0", lw=4):
    cr.move_to(cx, cy + ry)
    cr.curve_to(cx + rx * 0.75, cy + ry, cx + rx, cy - ry * 0.15, cx + rx, cy - ry * 0.35)
    cr.curve_to(cx + rx, cy - ry * 0.8, cx + rx * 0.55, cy - ry, cx, cy - ry)
    cr.curve_to(cx - rx * 0.55, cy - ry, cx - rx, cy - ry * 0.8, cx - rx, cy - ry * 0.35)
    cr.curve_to(cx - rx, cy - ry * 0.15, cx - rx * 0.75, cy + ry, cx, cy + ry)
    cr.close_path()
    radial(cr, colour, cx, cy, max(rx, ry), lw=lw, hi=0.6, lo=0.12)
    gloss(cr, cx - rx * 0.35, cy + ry * 0.3, rx * 0.22, ry * 0.25, 0.7, 0.3)


def whisk(cr, x, y, length, angle=0.0, lw=4):
    """A balloon whisk whose wire head is centred on (x, y); the handle
    points along `angle` (radians, 0 = up)."""
    cr.save()
    cr.translate(x, y)
    cr.rotate(-angle)
    hw = length * 0.2
    head_h = length * 0.5
    # handle
    rrect_c(cr, 0, head_h * 0.5 + length * 0.22, hw * 0.55, length * 0.42, hw * 0.27)
    shade(cr, "#ff7aa8", horizontal=True, lw=lw)
    gloss(cr, -hw * 0.1, head_h * 0.5 + length * 0.22, hw * 0.08, length * 0.15, 0.6)
    # wires
    for k in (-1.0, -0.55, 0.0, 0.55, 1.0):
        cr.move_to(-hw * 0.08 * k, head_h * 0.5)
        cr.curve_to(-hw * k * 1.1, head_h * 0.1, -hw * k * 1.1, -head_h * 0.6, 0, -head_h * 0.5)
        line(cr, "#5a6f8f", 5.5)
        cr.move_to(-hw * 0.08 * k, head_h * 0.5)
        cr.curve_to(-hw * k * 1.1, head_h * 0.1, -hw * k * 1.1, -head_h * 0.6, 0, -head_h * 0.5)
        line(cr, "#dfe9f5", 2.5)
    cr.restore()


def strawberry(cr, cx, cy, s, angle=0.0, lw=3.5, leaves=True):
    cr.save()
    cr.translate(cx, cy)
    cr.rotate(angle)
    smooth(cr, [(-s * 0.5, s * 0.25), (-s * 0.3, -s * 0.35), (0, -s * 0.62), (s * 0.3, -s * 0.35),
                (s * 0.5, s * 0.25), (s * 0.2, s * 0.45), (-s * 0.2, s * 0.45)], k=0.55)
    radial(cr, "#ff4d6d", 0, 0, s * 0.55, lw=lw)
    for i in range(9):
        px = (-0.28 + (i % 3) * 0.28) * s + (0.07 * s if (i // 3) % 2 else 0)
        py = (0.18 - (i // 3) * 0.22) * s
        ellipse(cr, px, py, s * 0.035, s * 0.05)
        flat(cr, "#ffe27a")
    if leaves:
        for a in (-0.9, -0.3, 0.3, 0.9):
            ellipse(cr, math.sin(a) * s * 0.2, s * 0.45 + math.cos(a) * s * 0.05, s * 0.18, s * 0.07, a * 0.7)
            shade(cr, "#5cc85a", lw=lw * 0.7)
    gloss(cr, -s * 0.18, s * 0.05, s * 0.1, s * 0.16, 0.55, 0.3)
    cr.restore()


def cookie(cr, cx, cy, r, lw=3.5, colour="#d9a066", chips=CRUMB, seed=0):
    pts = [(cx + r * (1 + 0.05 * math.sin(i * 2.1 + seed)) * math.cos(i * TAU / 14),
            cy + r * (1 + 0.05 * math.sin(i * 2.1 + seed)) * math.sin(i * TAU / 14)) for i in range(14)]
    smooth(cr, pts)
    radial(cr, colour, cx, cy, r, lw=lw)
    for i in range(7):
        a = i * 2.4 + seed
        d = r * 0.6 * ((i * 0.37 + 0.2) % 1.0)
        ellipse(cr, cx + d * math.cos(a), cy + d * math.sin(a), r * 0.13, r * 0.1, a)
        flat(cr, chips)


def crumbs(cr, cx, cy, rx, ry, n=40, colour=CRUMB, size=5, seed=0):
    for i in range(n):
        a = (i * 2.39996 + seed) % TAU
        d = math.sqrt(((i * 0.618034 + 0.1 * seed) % 1.0))
        ellipse(cr, cx + rx * d * math.cos(a), cy + ry * d * math.sin(a),
                size * (0.7 + 0.5 * ((i * 0.37) % 1)), size * 0.7, a)
        flat(cr, colour)


def choc_bar(cr, cx, cy, w, h, angle=0.0, lw=3.5):
    cr.save()
    cr.translate(cx, cy)
    cr.rotate(angle)
    rrect_c(cr, 0, 0, w, h, 6)
    shade(cr, "#6b3b22", lw=lw)
    for i in range(3):
        for j in range(2):
            rrect_c(cr, -w / 3 + i * w / 3, -h / 4 + j * h / 2, w / 3 - 8, h / 2 - 8, 4)
            shade(cr, "#8a5533", outline="#4a2816", lw=2)
    cr.restore()


def leaf(cr, cx, cy, s, angle=0.0, colour="#5cc85a", lw=3):
    cr.save()
    cr.translate(cx, cy)
    cr.rotate(angle)
    smooth(cr, [(0, -s / 2), (s * 0.28, 0), (0, s / 2), (-s * 0.28, 0)], k=0.9)
    shade(cr, colour, lw=lw)
    cr.move_to(0, -s / 2)
    cr.line_to(0, s * 0.4)
    line(cr, dark(colour, 0.3), 2)
    cr.restore()


def vanilla_flower(cr, cx, cy, s, lw=3):
    for i in range(6):
        a = i * TAU / 6
        ellipse(cr, cx + math.cos(a) * s * 0.28, cy + math.sin(a) * s * 0.28, s * 0.26, s * 0.16, a)
        shade(cr, "#fff6c8", lw=lw)
    circle(cr, cx, cy, s * 0.16)
    shade(cr, "#ffc93c", lw=lw)


def star(cr, cx, cy, r, colour="#ff3b47", lw=4):
    smooth(cr, star_pts(cx, cy, r, r * 0.48), k=0.12)
    shade(cr, colour, lw=lw)
    gloss(cr, cx - r * 0.2, cy + r * 0.2, r * 0.25, r * 0.15, 0.6)


def face(cr, cx, cy, s, blush=True):
    """Two dot eyes and a smile: the game's things are friends."""
    for dx in (-0.5, 0.5):
        ellipse(cr, cx + dx * s, cy, s * 0.13, s * 0.17)
        flat(cr, "#3d2346")
        circle(cr, cx + dx * s - s * 0.04, cy + s * 0.06, s * 0.05)
        flat(cr, "#ffffff")
    cr.new_sub_path()
    cr.arc_negative(cx, cy - s * 0.12, s * 0.28, -0.4, -math.pi + 0.4)
    line(cr, "#3d2346", max(2.5, s * 0.09))
    if blush:
        for dx in (-0.8, 0.8):
            ellipse(cr, cx + dx * s, cy - s * 0.25, s * 0.17, s * 0.1)
            flat(cr, "#ff6f91", 0.45)


# ----------------------------------------------------------------- fruit
def fruit(cr, kind, cx, cy, s, angle=0.0):
    """Twelve fruits for the decoration stage (and the market)."""
    cr.save()
    cr.translate(cx, cy)
    cr.rotate(angle)
    lw = max(2.5, s * 0.06)
    if kind == "strawberry":
        strawberry(cr, 0, 0, s, lw=lw)
    elif kind == "cherry":
        for dx in (-0.2, 0.22):
            circle(cr, dx * s, -0.15 * s, 0.26 * s)
            radial(cr, "#e8283f", dx * s, -0.15 * s, 0.26 * s, lw=lw)
            gloss(cr, (dx - 0.08) * s, -0.06 * s, 0.07 * s, 0.05 * s, 0.8)
        cr.move_to(-0.2 * s, 0.08 * s)
        cr.curve_to(-0.15 * s, 0.35 * s, 0.0, 0.45 * s, 0.1 * s, 0.5 * s)
        cr.move_to(0.22 * s, 0.08 * s)
        cr.curve_to(0.2 * s, 0.3 * s, 0.15 * s, 0.4 * s, 0.1 * s, 0.5 * s)
        line(cr, "#4f7a2a", lw * 1.2)
        leaf(cr, 0.25 * s, 0.48 * s, 0.3 * s, -1.0, lw=lw * 0.7)
    elif kind == "banana":
        for i, dx in enumerate((-0.25, 0.25, 0.0)):
            dy = -0.12 if i < 2 else 0.18
            circle(cr, dx * s, dy * s, 0.25 * s)
            shade(cr, "#fff0a8", outline="#c9a23a", lw=lw)
            circle(cr, dx * s, dy * s, 0.18 * s)
            flat(cr, "#fff7cf")
            for k in range(3):
                a = k * TAU / 3 + 0.3
                circle(cr, dx * s + 0.06 * s * math.cos(a), dy * s + 0.06 * s * math.sin(a), 0.022 * s)
                flat(cr, "#a07a3a")
    elif kind == "kiwi":
        circle(cr, 0, 0, 0.44 * s)
        shade(cr, "#8a6a3a", lw=lw)
        circle(cr, 0, 0, 0.38 * s)
        radial(cr, "#8fd14f", 0, 0, 0.38 * s, outline=False)
        circle(cr, 0, 0, 0.12 * s)
        flat(cr, "#f2f7d0")
        for k in range(12):
            a = k * TAU / 12
            ellipse(cr, 0.22 * s * math.cos(a), 0.22 * s * math.sin(a), 0.03 * s, 0.015 * s, a)
            flat(cr, "#2d2a1a")
    elif kind == "orange":
        cr.new_sub_path()
        cr.arc(0, -0.1 * s, 0.46 * s, 0, math.pi)
        cr.close_path()
        shade(cr, "#ff9a2e", lw=lw)
        cr.new_sub_path()
        cr.arc(0, -0.1 * s, 0.38 * s, 0, math.pi)
        cr.close_path()
        flat(cr, "#ffc466")
        for k in range(5):
            a0 = k * math.pi / 5 + 0.08
            cr.move_to(0, -0.08 * s)
            cr.arc(0, -0.1 * s, 0.34 * s, a0, a0 + math.pi / 5 - 0.16)
            cr.close_path()
            flat(cr, "#ffdf8c")
    elif kind == "blueberry":
        for dx, dy in ((-0.22, -0.12), (0.22, -0.12), (0.0, 0.16)):
            circle(cr, dx * s, dy * s, 0.22 * s)
            radial(cr, "#5b6ee0", dx * s, dy * s, 0.22 * s, lw=lw)
            smooth(cr, star_pts(dx * s, (dy + 0.1) * s, 0.06 * s, 0.025 * s), k=0.1)
            flat(cr, "#2d3580")
    elif kind == "grape":
        for k, (dx, dy) in enumerate(((-0.2, 0.2), (0.0, 0.22), (0.2, 0.2), (-0.1, 0.0),
                                      (0.1, 0.0), (0.0, -0.2))):
            circle(cr, dx * s, dy * s, 0.14 * s)
            radial(cr, "#a461d8", dx * s, dy * s, 0.14 * s, lw=lw * 0.8)
        leaf(cr, 0.05 * s, 0.42 * s, 0.26 * s, 1.2, lw=lw * 0.7)
    elif kind == "pineapple":
        # a ring of pineapple with its crown leaf tucked behind
        for a in (-0.5, 0.0, 0.5):
            leaf(cr, a * 0.35 * s, 0.34 * s, 0.34 * s, a, colour="#5cc85a", lw=lw * 0.7)
        circle(cr, 0, -0.04 * s, 0.42 * s)
        shade(cr, "#ffc83a", outline="#b8861a", lw=lw)
        circle(cr, 0, -0.04 * s, 0.34 * s)
        radial(cr, "#ffe27a", 0, -0.04 * s, 0.34 * s, outline=False)
        for k in range(8):
            a = k * TAU / 8
            cr.move_to(0.12 * s * math.cos(a), -0.04 * s + 0.12 * s * math.sin(a))
            cr.line_to(0.3 * s * math.cos(a), -0.04 * s + 0.3 * s * math.sin(a))
        line(cr, "#f0b030", lw * 0.6)
        circle(cr, 0, -0.04 * s, 0.1 * s)
        shade(cr, "#fff6c8", outline="#b8861a", lw=lw * 0.8)
    elif kind == "raspberry":
        # a whole berry as big as the strawberry: rows of round drupelets that
        # narrow to the bottom, under a little green cap
        rows = [(-0.4, 2), (-0.2, 3), (0.0, 4), (0.2, 4)]
        for py, n in rows:
            for j in range(n):
                px = (j - (n - 1) / 2) * 0.23 * s
                circle(cr, px, py * s, 0.15 * s)
                radial(cr, "#e83a6b", px, py * s, 0.15 * s, lw=lw * 0.6)
                gloss(cr, px - 0.05 * s, (py + 0.06) * s, 0.045 * s, 0.03 * s, 0.7)
        for a in (-0.9, -0.3, 0.3, 0.9):
            ellipse(cr, math.sin(a) * s * 0.2, s * 0.36 + math.cos(a) * s * 0.04, s * 0.17, s * 0.065,
                    a * 0.7)
            shade(cr, "#5cc85a", lw=lw * 0.7)
    elif kind == "watermelon":
        cr.move_to(-0.5 * s, 0.15 * s)
        cr.line_to(0.5 * s, 0.15 * s)
        cr.line_to(0, -0.5 * s)
        cr.close_path()
        shade(cr, "#ff5a6e", lw=lw)
        rrect_c(cr, 0, 0.2 * s, 1.0 * s, 0.12 * s, 0.06 * s)
        shade(cr, "#4fb84a", lw=lw)
        for k in range(5):
            ellipse(cr, (-0.25 + k * 0.12) * s, (-0.02 - 0.12 * (k % 2)) * s, 0.025 * s, 0.04 * s)
            flat(cr, "#2d2a1a")
    elif kind == "peach":
        circle(cr, 0, -0.05 * s, 0.4 * s)
        radial(cr, "#ffb38a", 0, -0.05 * s, 0.4 * s, lw=lw)
        cr.move_to(0, 0.33 * s)
        cr.curve_to(-0.12 * s, 0.1 * s, -0.1 * s, -0.2 * s, 0.02 * s, -0.4 * s)
        line(cr, "#e07a5a", lw * 0.8)
        leaf(cr, 0.16 * s, 0.4 * s, 0.3 * s, -1.1, lw=lw * 0.7)
    elif kind == "mango":
        for k, (dx, dy) in enumerate(((-0.2, -0.15), (0.2, -0.15), (0.0, 0.18))):
            rrect_c(cr, dx * s, dy * s, 0.34 * s, 0.3 * s, 0.07 * s)
            shade(cr, "#ffb52e", lw=lw)
    cr.restore()


FRUITS = ["strawberry", "cherry", "banana", "kiwi", "orange", "blueberry", "grape",
          "pineapple", "raspberry", "watermelon", "peach", "mango"]
