# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
"""Splash, main menu, flavour choice and language chooser pictures."""

import math
import cairo

import food
from core import (FLAVOURS, TAU, Pic, circle, ellipse, flat, gloss, light, line, outline_of, poly, rgb,
                 rrect_c, shade, shadow, smooth, star_pts, text, vgrad)
from icons import icon_globe
from reg import picture

W, H = 768, 1024
TITLE_OUT = "#6a2c70"

# The game's title in the eleven languages of the main menu, in the order of
# the title pictures 1..11, with each language's own name for its button.
LANGUAGES = [
    # (title, own name, font family)
    ("مطبخ الآيس كريم", "العربية", "Noto Sans Arabic"),
    ("冰淇淋厨房", "中文", "Noto Sans CJK SC"),
    ("Scoop Kitchen", "English", "Noto Sans"),
    ("Cuisine des Glaces", "Français", "Noto Sans"),
    ("Eisküche", "Deutsch", "Noto Sans"),
    ("आइसक्रीम रसोई", "हिन्दी", "Noto Sans Devanagari"),
    ("Cucina del Gelato", "Italiano", "Noto Sans"),
    ("アイスクリームキッチン", "日本語", "Noto Sans CJK JP"),
    ("아이스크림 주방", "한국어", "Noto Sans CJK KR"),
    ("Кухня мороженого", "Русский", "Noto Sans"),
    ("Cocina de Helados", "Español", "Noto Sans"),
]
LANG_COLOURS = ["#ff6fa8", "#ff9f43", "#4cd964", "#3fb6ff", "#8a6cf0", "#ffc531",
                "#2ec4a0", "#ff5a7a", "#5b8cff", "#c86cf0", "#ff8a5a"]


# ----------------------------------------------------------------- backgrounds
def dots(cr, colour, alpha, step=96, r=22, x0=0, y0=0, w=W, h=H, offset=True):
    for j in range(int(h // step) + 2):
        for i in range(int(w // step) + 2):
            x = x0 + i * step + (step / 2 if (offset and j % 2) else 0)
            circle(cr, x, y0 + j * step, r)
    flat(cr, colour, alpha)


def rays(cr, cx, cy, colour, alpha, n=18, length=1400):
    for i in range(n):
        a0 = i * TAU / n
        cr.move_to(cx, cy)
        cr.line_to(cx + length * math.cos(a0), cy + length * math.sin(a0))
        cr.line_to(cx + length * math.cos(a0 + TAU / n / 2), cy + length * math.sin(a0 + TAU / n / 2))
        cr.close_path()
    flat(cr, colour, alpha)


def cream_floor(cr, y, colour, w=W, n=7, depth=34):
    """A wavy band of cream across the bottom of a background."""
    pts = [(-20, -20), (-20, y)]
    for i in range(n * 2 + 1):
        x = i * w / (n * 2)
        pts.append((x, y + (18 if i % 2 == 0 else -depth * (0.6 + 0.4 * math.sin(i)))))
    pts += [(w + 20, y), (w + 20, -20)]
    smooth(cr, pts, k=0.5)
    shade(cr, colour, lw=5)


def mascot(cr, cx, base_y, s, flavours=("strawberry", "vanilla", "chocolate")):
    """The game's friend: a cone with three scoops, a cherry and a smile."""
    # The cone is narrow enough, and drawn without its rim, for the wavy lower
    # edge of the bottom scoop to cover its top everywhere.
    food.cone(cr, cx, base_y + 1.0 * s, base_y, 0.86 * s, lw=5, rim=False)
    ys = [base_y + 1.12 * s, base_y + 1.48 * s, base_y + 1.82 * s]
    rs = [0.5 * s, 0.44 * s, 0.38 * s]
    for f, y, r in zip(flavours, ys, rs):
        food.scoop(cr, cx, y, r, FLAVOURS[f], lw=5,
                   bits=("#4a3020" if f == "cookie" else None))
    food.face(cr, cx, ys[0] - 0.02 * s, 0.25 * s)
    food.fruit(cr, "cherry", cx + 0.05 * s, ys[2] + rs[2] + 0.12 * s, 0.42 * s)


def splash():
    p = Pic(W, H)
    cr = p.cr
    vgrad(cr, 0, 0, W, H, [(0, "#ffd1e8"), (0.6, "#ffe9c7"), (1, "#d6f2ff")])
    rays(cr, 384, 520, "#ffffff", 0.28)
    dots(cr, "#ffffff", 0.35, step=128, r=14)
    cream_floor(cr, 230, "#fff6dc")
    # sprinkles on the cream and two little friends beside the big one
    cols = ["#ff5a7a", "#ffd84a", "#4aa3ff", "#5cc85a", "#b06cf0", "#ff9f43"]
    for k in range(28):
        x, y = (k * 137) % 740 + 14, 30 + (k * 71) % 170
        cr.save()
        cr.translate(x, y)
        cr.rotate(k * 1.3)
        rrect_c(cr, 0, 0, 22, 8, 4)
        shade(cr, cols[k % 6], lw=2)
        cr.restore()
    for x, f in ((110, "greentea"), (658, "chocolate")):
        food.cone(cr, x, 250, 130, 74, lw=4)
        food.scoop(cr, x, 268, 44, FLAVOURS[f], lw=4)
        food.face(cr, x, 266, 14)
    # the big friend is sized so that its cherry stands clear below the title banner
    mascot(cr, 384, 222, 228)
    title_banner(cr, 384, 900, "Scoop Kitchen", "Noto Sans", 640, 170)
    return p


def main_bg():
    p = Pic(W, H)
    cr = p.cr
    vgrad(cr, 0, 0, W, H, [(0, "#c8b6ff"), (0.5, "#ffc6e4"), (1, "#ffe6c2")])
    rays(cr, 384, 600, "#ffffff", 0.18, n=20)
    dots(cr, "#ffffff", 0.3, step=110, r=16)
    cream_floor(cr, 150, "#fff6dc")
    return p


LEVEL_SKY = [(0, "#a8e6ff"), (0.55, "#d9f4ff"), (1, "#e8d9ff")]
# The flavour choice shows the chocolate card at 200 of 255; its picture is
# drawn to make up for that (see drawn_for_opacity).
CARD_OPACITY = {"chocolate": 200 / 255}


def level_bg():
    p = Pic(W, H)
    cr = p.cr
    vgrad(cr, 0, 0, W, H, LEVEL_SKY)
    rays(cr, 384, 512, "#ffffff", 0.25, n=16)
    dots(cr, "#ffffff", 0.32, step=120, r=18)
    cream_floor(cr, 120, "#ffd6ea")
    return p


def bg_part():
    """The mascot in the middle of the main menu."""
    p = Pic(380, 490, 379, 541)
    mascot(p.cr, 379, 300, 180)
    return p


def bg_part_01():
    """A strawberry ice lolly that slides in on the left (shown at 0.8)."""
    p = Pic(180, 300)
    cr = p.cr
    rrect_c(cr, 90, 54, 26, 90, 12)
    shade(cr, "#f2c48a", lw=4)
    rrect_c(cr, 90, 175, 130, 210, 60)
    shade(cr, "#ff7aa8", lw=5)
    food.drips(cr, 90, 245, 126, "#ffffff", n=3, depth=30, lw=4, keep_top=30)
    food.face(cr, 90, 160, 30)
    gloss(cr, 60, 200, 14, 40, 0.5)
    return p


def bg_part_02():
    """A cloud of cream that the buttons of the main menu sit on.  The menu
    centres it at x = 475, so the canvas reaches past the screen's right edge
    (768 is x = 593 here): the cloud rounds off well before that."""
    p = Pic(600, 150)
    cr = p.cr
    pts = [(20, 40), (58, 110), (134, 130), (208, 118), (284, 138), (360, 120), (434, 135),
           (508, 112), (556, 66), (538, 22), (290, 12), (40, 18)]
    smooth(cr, pts, k=0.6)
    shade(cr, "#ffffff", outline="#d9a6d6", lw=5, hi=0.0, lo=0.1)
    for x in (106, 236, 378, 490):
        gloss(cr, x, 100, 40, 14, 0.8)
    return p


def title_banner(cr, cx, cy, s, family, w, h, colour="#ff6fa8"):
    """A rounded ribbon with the title on it, sized to fit the text."""
    shadow(cr, cx, cy - 10, w * 0.5, h * 0.5, 0.3)
    smooth(cr, [(cx - w * 0.48, cy + h * 0.1), (cx - w * 0.35, cy + h * 0.42), (cx, cy + h * 0.46),
                (cx + w * 0.35, cy + h * 0.42), (cx + w * 0.48, cy + h * 0.1), (cx + w * 0.45, cy - h * 0.3),
                (cx, cy - h * 0.44), (cx - w * 0.45, cy - h * 0.3)], k=0.55)
    shade(cr, colour, outline=TITLE_OUT, lw=6, hi=0.45)
    gloss(cr, cx - w * 0.15, cy + h * 0.28, w * 0.3, h * 0.08, 0.55)
    # little scoops on both ends
    for sx in (-1, 1):
        food.scoop(cr, cx + sx * w * 0.44, cy + h * 0.36, h * 0.16,
                   FLAVOURS["vanilla" if sx < 0 else "strawberry"], lw=4)
    size = int(h * 0.34)
    text(cr, cx, cy - 2, s, size, colour="#ffffff", outline=TITLE_OUT, lw=size * 0.28,
         family=family, weight="Black" if family == "Noto Sans" else "Bold", max_w=w * 0.84)


def language_title(i):
    title, _, family = LANGUAGES[i - 1]
    p = Pic(640, 220)
    title_banner(p.cr, 320, 106, title, family, 620, 190)
    return p


def language_button(i):
    """Button k+1 of the language chooser: the language's own name."""
    _, name, family = LANGUAGES[i - 1]
    w, h = 260, 140
    p = Pic(w, h)
    cr = p.cr
    colour = LANG_COLOURS[i - 1]
    shadow(cr, w / 2, h / 2 - 8, w * 0.5, h * 0.48, 0.3)
    rrect_c(cr, w / 2, h / 2, w - 8, h - 10, 44)
    cr.set_source_rgb(*rgb(outline_of(colour)))
    cr.fill()
    rrect_c(cr, w / 2, h / 2 + 3, w - 24, h - 26, 36)
    shade(cr, colour, outline=False, hi=0.45)
    rrect_c(cr, w / 2, h / 2 + 3, w - 24, h - 26, 36)
    line(cr, "#ffffff", 4, 0.6)
    gloss(cr, w * 0.38, h * 0.74, w * 0.3, h * 0.1, 0.6)
    text(cr, w / 2, h / 2 + 2, name, 40, colour="#ffffff", outline="#3d2346", lw=9,
         family=family, max_w=w - 60)
    return p


def black_backdrop():
    p = Pic(W, H)
    p.cr.rectangle(0, 0, W, H)
    flat(p.cr, "#1a0f24", 0.62)
    return p


def language_popup():
    """The chooser's panel: sits centred on the screen, holds the 4 x 3 grid."""
    w, h = 620, 740
    p = Pic(w, h, 384, 512)
    cr = p.cr
    shadow(cr, 384, 500, w * 0.52, h * 0.51, 0.4)
    rrect_c(cr, 384, 512, w - 6, h - 6, 48)
    shade(cr, "#ffe3f1", outline=TITLE_OUT, lw=6, hi=0.5, lo=0.05)
    rrect_c(cr, 384, 492, w - 50, h - 110, 32)
    shade(cr, "#fff8fc", outline="#f2a6c9", lw=4, hi=0, lo=0.04)
    # header: a globe and speech bubbles with a first letter of some of the
    # languages, so the panel says "languages" without words
    icon_globe(cr, 250, 835, 76)
    bubbles = [("A", "Noto Sans", "#ff6fa8"), ("文", "Noto Sans CJK SC", "#ffc531"),
               ("ع", "Noto Sans Arabic", "#4cd964"), ("अ", "Noto Sans Devanagari", "#3fb6ff"),
               ("Я", "Noto Sans", "#8a6cf0")]
    for k, (ch, family, c) in enumerate(bubbles):
        x = 330 + k * 58
        # outline of bubble and tail as one, then both filled over it: no seam
        for fill in (False, True):
            ellipse(cr, x, 840, 25, 21)
            if fill:
                shade(cr, c, lw=0)
            poly(cr, [(x - 10, 826), (x - 16, 810), (x + 4, 823)])
            if fill:
                shade(cr, c, lw=0)
            else:
                line(cr, outline_of(c), 6)
        text(cr, x, 841, ch, 20, colour="#ffffff", outline="#3d2346", lw=5, family=family)
    return p


# ----------------------------------------------------------------- flavour choice
FLAVOUR_PICS = [("vanilla", "iceream_level_venilla.png"), ("chocolate", "iceream_level_choclate.png"),
                ("cookie", "iceream_level_coockie.png"), ("greentea", "iceream_level_greentea.png"),
                ("strawberry", "iceream_level_strwberry.png")]


def flavour_badge(cr, flavour, x, y, s):
    if flavour == "vanilla":
        food.vanilla_flower(cr, x, y, s)
    elif flavour == "chocolate":
        food.choc_bar(cr, x, y, s * 1.1, s * 0.7, 0.2)
    elif flavour == "cookie":
        food.cookie(cr, x, y, s * 0.45)
    elif flavour == "greentea":
        # a steaming cup of green tea with a leaf beside it: two leaves on top of the round
        # green scoops made an apple of them
        top, bottom, half = y + s * 0.1, y - s * 0.42, s * 0.5
        for k in (-1, 1):  # the steam
            cr.move_to(x + k * 12, top + 10)
            cr.curve_to(x + k * 12 - 10, top + 22, x + k * 12 + 10, top + 32, x + k * 12, top + 46)
            line(cr, "#3f7a2a", 9)
            cr.move_to(x + k * 12, top + 10)
            cr.curve_to(x + k * 12 - 10, top + 22, x + k * 12 + 10, top + 32, x + k * 12, top + 46)
            line(cr, "#ffffff", 4.5)
        cr.new_sub_path()
        cr.arc(x + half - 2, (top + bottom) / 2 + 4, s * 0.17, -1.5, 1.5)  # the handle
        line(cr, "#3f7a2a", 11)
        cr.new_sub_path()
        cr.arc(x + half - 2, (top + bottom) / 2 + 4, s * 0.17, -1.5, 1.5)
        line(cr, "#ffffff", 5)
        cr.move_to(x - half, top)
        cr.curve_to(x - half, bottom + 6, x - half * 0.6, bottom, x, bottom)
        cr.curve_to(x + half * 0.6, bottom, x + half, bottom + 6, x + half, top)
        cr.close_path()
        shade(cr, "#ffffff", outline="#3f7a2a", lw=4, hi=0, lo=0.12)
        ellipse(cr, x, top, half, s * 0.1)
        shade(cr, "#7cc24a", outline="#3f7a2a", lw=4, hi=0.35)
        food.leaf(cr, x - half - s * 0.08, bottom + s * 0.12, s * 0.5, 1.0, colour="#5cb83a")
    else:
        food.strawberry(cr, x, y, s * 0.9)


def flavour_picture(flavour):
    """A card with a big two-scoop cone of one flavour, centred on (384, 512)."""
    w, h = 460, 600
    p = Pic(w, h, 384, 512)
    cr = p.cr
    base = FLAVOURS[flavour]
    shadow(cr, 384, 500, w * 0.5, h * 0.5, 0.35)
    rrect_c(cr, 384, 512, w - 8, h - 8, 60)
    shade(cr, light(base, 0.55), outline=outline_of(base), lw=7, hi=0.4, lo=0.0)
    rrect_c(cr, 384, 512, w - 40, h - 40, 44)
    line(cr, "#ffffff", 5, 0.8)
    shadow(cr, 384, 270, 110, 20, 0.25)
    food.cone(cr, 384, 470, 270, 190, lw=5)
    bits = food.CRUMB if flavour == "cookie" else None
    food.scoop(cr, 384, 500, 112, base, lw=5, seed=1)
    if bits:  # the chips of the face's scoop go round the face, clear of its cheeks
        for i in range(12):
            a = math.radians(150 + i * 21.8)
            d = 112 * (0.74 + 0.12 * ((i * 0.618) % 1))
            ellipse(cr, 384 + d * math.cos(a), 500 + 0.9 * d * math.sin(a), 8, 6, a)
            flat(cr, bits)
    food.scoop(cr, 384, 615, 96, base, lw=5, bits=bits, seed=2)
    food.face(cr, 384, 495, 48)
    flavour_badge(cr, flavour, 384, 740, 70)
    for x, y in ((200, 760), (560, 300), (570, 720)):
        smooth(cr, star_pts(x, y, 18, 8), k=0.1)
        shade(cr, "#ffd84a", lw=3)
    if flavour in CARD_OPACITY:
        drawn_for_opacity(p, CARD_OPACITY[flavour])
    return p


def drawn_for_opacity(p, opacity):
    """Redraw a card that the screen shows at `opacity` so that, over the
    flavour choice's sky, it looks as full as the cards shown whole: every
    colour c becomes (c - (1 - opacity) * sky) / opacity, which the screen's
    blend turns back into c.  The sky is the choice's gradient a little lifted
    for its white rays and dots; where the sum would leave 0..1 it is clamped,
    so the darkest browns come out a shade light.  Done with cairo operators:
    c - k * sky as the inverse of (1 - c) + k * sky, which adds up saturating,
    then the division as the picture added onto itself."""
    k = 1 - opacity
    card = cairo.ImageSurface(cairo.FORMAT_ARGB32, p.w, p.h)  # the card as drawn
    cr = cairo.Context(card)
    cr.set_source_surface(p.surf)
    cr.paint()
    sky = Pic(p.w, p.h, p.cx, p.cy)
    vgrad(sky.cr, 0, 0, W, H, [(t, light(c, 0.1)) for t, c in LEVEL_SKY])
    out = cairo.Context(p.surf)
    out.set_operator(cairo.OPERATOR_SOURCE)
    out.set_source_rgb(1, 1, 1)
    out.paint()
    out.set_operator(cairo.OPERATOR_DIFFERENCE)  # 1 - c
    out.set_source_surface(card)
    out.paint()
    out.set_operator(cairo.OPERATOR_ADD)  # + k * sky, saturating at 1
    out.set_source_surface(sky.surf)
    out.paint_with_alpha(k)
    out.set_operator(cairo.OPERATOR_DIFFERENCE)  # 1 - that: c - k * sky, at least 0
    out.set_source_rgb(1, 1, 1)
    out.paint()
    once = cairo.ImageSurface(cairo.FORMAT_ARGB32, p.w, p.h)
    cr = cairo.Context(once)
    cr.set_source_surface(p.surf)
    cr.paint()
    out.set_operator(cairo.OPERATOR_ADD)  # / opacity, at most 1
    out.set_source_surface(once)
    out.paint_with_alpha(1 / opacity - 1)
    out.set_operator(cairo.OPERATOR_DEST_IN)  # back to the card's own shape
    out.set_source_surface(card)
    out.paint()
    p.surf.flush()


picture("Splash-Screen.png", splash)
picture("Main_Bg.png", main_bg)
picture("level_bg.png", level_bg)
picture("bg_part.png", bg_part)
picture("bg_part_01.png", bg_part_01)
picture("bg_part_02.png", bg_part_02)
picture("black_bg_lanternhollow.png", black_backdrop)
picture("popup_lanternhollow.png", language_popup)
for _i in range(1, 12):
    picture("Language_title_%d.png" % _i, language_title, _i)
    picture("Language_%d_lanternhollow.png" % _i, language_button, _i)
for _f, _name in FLAVOUR_PICS:
    picture(_name, flavour_picture, _f)

