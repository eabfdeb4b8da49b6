# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
"""Contact sheet of every picture and composed previews of the screens, with
the pictures placed where the screens place them, so the fit shows at a
glance.  Written to docs/art/."""

import math
import os

import cairo

import decoration as deco
import machine as mach
import market as mk
import mixing as mx

W, H = 768, 1024
_cache = {}


def _load(assets, name):
    key = (assets, name)
    if key not in _cache:
        _cache[key] = cairo.ImageSurface.create_from_png(os.path.join(assets, name))
    return _cache[key]


def _place(cr, assets, name, x, y, sx=1.0, sy=None, rot=0.0, alpha=1.0):
    """Draw picture `name` centred on design point (x, y) as the engine does
    (positive rotation turns clockwise)."""
    s = _load(assets, name)
    sy = sx if sy is None else sy
    cr.save()
    cr.translate(x, H - y)
    cr.rotate(math.radians(rot))
    cr.scale(sx, sy)
    cr.translate(-s.get_width() / 2, -s.get_height() / 2)
    cr.set_source_surface(s, 0, 0)
    cr.paint_with_alpha(alpha)
    cr.restore()


def _box(cr, assets, name, x, y, sx=1.0, sy=None, colour=(1, 0, 0)):
    s = _load(assets, name)
    sy = sx if sy is None else sy
    w, h = s.get_width() * sx, s.get_height() * sy
    cr.rectangle(x - w / 2, H - y - h / 2, w, h)
    cr.set_source_rgba(*colour, 0.9)
    cr.set_line_width(3)
    cr.stroke()


def _label(cr, txt, x=12, y=30):
    cr.select_font_face("Noto Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_BOLD)
    cr.set_font_size(24)
    cr.move_to(x, y)
    cr.text_path(txt)
    cr.set_source_rgb(1, 1, 1)
    cr.set_line_width(5)
    cr.stroke_preserve()
    cr.set_source_rgb(0.2, 0.1, 0.25)
    cr.fill()


def _sheet(panels, path, scale=0.5):
    """Put several 768 x 1024 panels side by side."""
    n = len(panels)
    cols = min(n, 4)
    rows = (n + cols - 1) // cols
    pw, ph = int(W * scale), int(H * scale)
    out = cairo.ImageSurface(cairo.FORMAT_RGB24, cols * pw + (cols + 1) * 8, rows * ph + (rows + 1) * 8)
    cr = cairo.Context(out)
    cr.set_source_rgb(0.85, 0.86, 0.9)
    cr.paint()
    for i, (title, fn) in enumerate(panels):
        surf = cairo.ImageSurface(cairo.FORMAT_RGB24, W, H)
        c2 = cairo.Context(surf)
        c2.set_source_rgb(1, 1, 1)
        c2.paint()
        fn(c2)
        _label(c2, title)
        cr.save()
        cr.translate(8 + (i % cols) * (pw + 8), 8 + (i // cols) * (ph + 8))
        cr.scale(scale, scale)
        cr.set_source_surface(surf, 0, 0)
        cr.paint()
        cr.restore()
    out.write_to_png(path)


# ----------------------------------------------------------------- settings panel
def _settings(cr, a, home=False, open_=False, sound=True):
    """The fold-out settings row of the game stages (or of the main menu)."""
    if home:
        files = ["Setting-Button.png", "Rate-Us.png", "Sound-On.png" if sound else "Sound-Off.png",
                 "main_Share-Button.png", "More.png"]
        x, y, dx, dy = 700, 200, 0, 120
    else:
        files = ["Setting-Button.png", "Menu-Button.png", "Sound-On.png" if sound else "Sound-Off.png",
                 "main_Share-Button.png", "More.png"]
        x, y, dx, dy = 60, 960, 120, 0
    order = [1, 2, 3, 4, 0]
    for i in order:
        k = i if open_ else 0
        _place(cr, a, files[i], x + dx * k, y + dy * k, 1.2 if i == 0 else 1.0)


# ----------------------------------------------------------------- screens
def front_panels(a):
    def splash(cr):
        _place(cr, a, "Splash-Screen.png", 384, 512)

    def menu(cr, lang=3, open_=False):
        _place(cr, a, "Main_Bg.png", 384, 512)
        _place(cr, a, "Language_title_%d.png" % lang, 375.810974, 912.319458, 0.8, rot=-3)
        _place(cr, a, "bg_part_01.png", 100, 460, 0.8)
        _place(cr, a, "bg_part_02.png", 475, 270.390289)
        _place(cr, a, "bg_part.png", 379.007782, 540.940979)
        _place(cr, a, "Play-Button.png", 500, 200)
        _place(cr, a, "video_ads_button.png", 100, 220)
        _place(cr, a, "Multi_Button_lanternhollow.png", 300, 220)
        _settings(cr, a, home=True, open_=open_)

    def chooser(cr):
        menu(cr, 6)
        _place(cr, a, "black_bg_lanternhollow.png", 384, 512)
        _place(cr, a, "popup_lanternhollow.png", 384, 512)
        grid = [(180, 740), (380, 740), (580, 740), (180, 570), (380, 570), (580, 570),
                (180, 400), (380, 400), (580, 400), (180, 235), (380, 235)]
        for k, (x, y) in enumerate(grid):
            _place(cr, a, "Language_%d_lanternhollow.png" % (k + 1), x, y, 0.7)
        s = _load(a, "PopUp_Close.png")
        _place(cr, a, "PopUp_Close.png", 670, 860 - s.get_height() / 2)

    def flavours(cr):
        _place(cr, a, "level_bg.png", 384, 512)
        _place(cr, a, "iceream_level_venilla.png", 384, 512)
        _place(cr, a, "video_ads_button.png", 700.430603, 958.25061)
        _place(cr, a, "Home-Button.png", 70, 958.25061)
        _place(cr, a, "next.png", 700, 220)

    def flavours_page2(cr):
        _place(cr, a, "level_bg.png", 384, 512)
        _place(cr, a, "iceream_level_coockie.png", 384, 512)
        _place(cr, a, "iceream_level_choclate.png", 384 - 768 + 100, 512, alpha=200 / 255)
        _place(cr, a, "iceream_level_greentea.png", 384 + 668, 512)
        _place(cr, a, "video_ads_button.png", 700.430603, 958.25061)
        _place(cr, a, "Home-Button.png", 70, 958.25061)
        _place(cr, a, "next.png", 700, 220)
        _place(cr, a, "back.png", 70, 220)

    def machine_choice(cr):
        _place(cr, a, "level_bg.png", 384, 512)
        _place(cr, a, "machine_level.png", 384, 512, rot=3)
        _place(cr, a, "video_ads_button.png", 700.430603, 958.25061)
        _place(cr, a, "Home-Button.png", 70, 958.25061)

    def deco_choice(cr):
        _place(cr, a, "level_bg.png", 384, 512)
        _place(cr, a, "decoration_level.png", 384, 512, rot=-3)
        _place(cr, a, "video_ads_button.png", 700.430603, 958.25061)
        _place(cr, a, "Home-Button.png", 70, 958.25061)

    return [("splash", splash), ("main menu", menu),
            ("main menu, settings open", lambda cr: menu(cr, 1, True)), ("language chooser", chooser),
            ("flavour choice", flavours), ("flavour choice, page 2", flavours_page2),
            ("machine choice", machine_choice), ("decoration choice", deco_choice)]


def market_panels(a):
    def base(cr, flavour, items_in=(), list_open=True, boxes=False, marks=()):
        _place(cr, a, "market_bg.png", 384, 512)
        _place(cr, a, "basket_02.png", 358.042206, 201.59198)
        drop = {"bowl": (300, 200), "milk": (480, 240), "suger": (430, 180), "egg": (420, 200),
                "whisk": (390, 210), flavour: (400, 190)}
        if flavour == "vanilla":
            drop["vanilla"] = (390, 180)
        for n in items_in:
            _place(cr, a, "%s.png" % n, *drop[n])
        _place(cr, a, "basket_01.png", 358.042206, 201.59198)
        _place(cr, a, "btn_list.png", 70, 790)
        if list_open:
            _place(cr, a, mk.LIST_FILES[flavour], 384, 512)
            for i, (name, x, y) in enumerate(mk.MARKS):
                if (name or flavour) in marks:
                    _place(cr, a, "done.png", x, y)
            _place(cr, a, "PopUp_Close.png", 640.566711, 679.724548)
        _place(cr, a, "video_ads_button.png", 700.430603, 958.25061)
        _settings(cr, a)
        if boxes:
            for name, (x, y, w, h) in mk.SHELF.items():
                _box(cr, a, mk.SHELF_FILES[name], x, y, colour=(1, 0.1, 0.4))
            _box(cr, a, "btn_list.png", 70, 790, colour=(0.1, 0.3, 1))
            _box(cr, a, "video_ads_button.png", 700.430603, 958.25061, colour=(0.1, 0.3, 1))
            _box(cr, a, "next.png", 700, 850, 0.8, colour=(0.1, 0.3, 1))
            _box(cr, a, "Setting-Button.png", 60, 960, 1.2, colour=(0.1, 0.3, 1))

    def done(cr):
        base(cr, "strawberry", items_in=("bowl", "milk", "suger", "egg", "whisk", "strawberry"),
             marks=("bowl", "milk", "suger", "egg", "whisk", "strawberry"))
        _place(cr, a, "next.png", 700, 850, 0.8)

    return [("market: list of vanilla", lambda cr: base(cr, "vanilla")),
            ("market: shelf areas", lambda cr: base(cr, "chocolate", list_open=False, boxes=True)),
            ("market: three bought", lambda cr: base(cr, "cookie", ("bowl", "egg", "whisk"), True, False,
                                                     ("bowl", "egg", "whisk"))),
            ("market: all bought", done)]


def mixing_panels(a):
    def table(cr, flavour="vanilla", step=1, boxes=False):
        _place(cr, a, "ice_make_bg.png", 384, 512)
        _place(cr, a, "ice_make_bowl.png", 384, 512)
        if step >= 2:
            _place(cr, a, "bowl-milk.png", 384, 512)
        if 3 <= step < 7:
            _place(cr, a, "bowl-suger.png", 384, 512)
        _place(cr, a, "ice_make_egg_Bowl_02.png", *mx.EGG_BOWL)
        for i, (x, y) in enumerate(mx.EGGS):
            if i == 0 and step >= 4:
                if step < 7:
                    _place(cr, a, "ice_make_egg_04.png", 384, 532)
                continue
            if i == 1 and step >= 5:
                if step < 7:
                    _place(cr, a, "ice_make_egg_04.png", 384, 502)
                continue
            _place(cr, a, "ice_make_egg_01.png", x, y)
        _place(cr, a, "ice_make_egg_Bowl_01.png", *mx.EGG_BOWL)
        if step == 6:
            _place(cr, a, mx.LAYER_FILES[flavour], 384, 512)
        if step < 2 or step > 2:
            _place(cr, a, "ice_make_milk.png", *mx.MILK_HOME)
        _place(cr, a, "ice_make_suger.png", *mx.SUGAR_HOME)
        if step < 7:
            _place(cr, a, "ice_make_whisk_01.png", *mx.WHISK_HOME)
        if flavour == "strawberry":
            _place(cr, a, "strawberry_bowl_02.png", *mx.FLAVOUR_HOME)
            for x, y in mx.BERRIES:
                _place(cr, a, "strawberry_bowl_03.png", x, y)
            _place(cr, a, "strawberry_bowl_01.png", *mx.FLAVOUR_HOME)
        else:
            f = {"vanilla": "vanilla_bottle_01.png", "chocolate": "chocolate_box.png",
                 "greentea": "greentea_box.png", "cookie": "cookie_box.png"}[flavour]
            _place(cr, a, f, *mx.FLAVOUR_HOME)
        _place(cr, a, "video_ads_button.png", 700.430603, 958.25061)
        _settings(cr, a)
        if boxes:
            _box(cr, a, "1471709227_Star Red.png", *mx.STAR, colour=(1, 0, 0))
            for f, pos in (("ice_make_milk.png", mx.MILK_HOME), ("ice_make_suger.png", mx.SUGAR_HOME),
                           ("ice_make_egg_01.png", mx.EGGS[0]), ("ice_make_egg_01.png", mx.EGGS[1]),
                           ("ice_make_whisk_01.png", mx.WHISK_HOME)):
                _box(cr, a, f, *pos, colour=(0.1, 0.3, 1))
            if flavour == "strawberry":
                for pos in mx.BERRIES:
                    _box(cr, a, "strawberry_bowl_03.png", *pos, colour=(0.1, 0.3, 1))
            else:
                _box(cr, a, "vanilla_bottle_01.png", *mx.FLAVOUR_HOME, colour=(0.1, 0.3, 1))

    def milk(cr):
        table(cr, "vanilla", 2)
        _place(cr, a, "milk_anim_05.png", *mx.POUR_AT)

    def sugar(cr):
        table(cr, "chocolate", 3)
        _place(cr, a, "suger_anim_04.png", *mx.POUR_AT)

    def egg(cr):
        table(cr, "cookie", 4)
        _place(cr, a, "ice_make_egg_03.png", *mx.EGG_AT)

    def flavour(cr):
        table(cr, "greentea", 6)
        _place(cr, a, "greentea_box.png", 384, 680, rot=-90)

    def whisking(cr, f, k):
        table(cr, f, 7)
        _place(cr, a, "mix_%s_%02d.png" % (f, k), 384, 512)
        _place(cr, a, "ice_make_whisk_02.png", 450, 510)
        _place(cr, a, "next.png", 700, 800, 0.9)

    return [("mixing: opening (drop box red)", lambda cr: table(cr, "strawberry", 1, True)),
            ("milk pours (frame 5)", milk), ("sugar shakes (frame 4)", sugar),
            ("egg cracks (frame 3)", egg), ("greentea poured", flavour),
            ("whisking vanilla (frame 2)", lambda cr: whisking(cr, "vanilla", 2)),
            ("whisking strawberry (frame 3)", lambda cr: whisking(cr, "strawberry", 3)),
            ("chocolate mix done (frame 4)", lambda cr: whisking(cr, "chocolate", 4))]


def machine_panels(a):
    def scene(cr, flavour="vanilla", stage=0):
        idx = mach.FLAVOUR_INDEX[flavour]
        _place(cr, a, "machine_playarea_bg.png", 384, 512)
        _place(cr, a, "machine.png", *mach.BODY)
        lid_x = 556.045471 if stage == 1 else 377.011505
        _place(cr, a, "machine_01.png", lid_x, 829.477539)
        on = stage >= 2
        _place(cr, a, "switch_01.png" if on else "switch_02.png", *mach.SWITCH)
        _place(cr, a, "light_02.png" if on else "light_01.png", *mach.LIGHT)
        _place(cr, a, "handle_02.png" if stage == 3 else "handle_01.png", *mach.HANDLE)
        _place(cr, a, "cone_02.png" if stage >= 3 else "cone_01.png", *mach.STAND)
        if stage == 0:
            _place(cr, a, "machine_bowl_02.png", 130, 200)
            _place(cr, a, "machine_icecreem_%02d.png" % mach.BOWL_MIX[flavour], 130, 200)
            _place(cr, a, "machine_bowl_01.png", 130, 200)
            _place(cr, a, "Hint_hand.png", 130, 250, rot=90)
        if stage == 1:
            pos = (mach.MARKER[0] - 10, mach.MARKER[1] + 60)
            _place(cr, a, "machine__down_bowl_01_anim.png", *pos)
            _place(cr, a, "machine__down_icecream_%02d.png" % (3 * idx + 2), *pos)
        if stage >= 3:
            _place(cr, a, "cone_04.png", 383.001617, 479.05423)
            if stage == 3:
                _place(cr, a, "%s_crush_02.png" % mach.CRUSH[flavour], 386.995087, 545.944153)
                _place(cr, a, "cream_%s_03.png" % flavour, 383.001617, 585.878479)
            else:
                _place(cr, a, "cream_%s_04.png" % flavour, 383.001617, 585.878479)
            _place(cr, a, "cone_03.png", 383.001617, 476.059174)
        if stage == 4:
            _place(cr, a, "next.png", 700, 800, 0.9)
        if stage == 2:
            _place(cr, a, "Hint_hand.png", mach.SWITCH[0], mach.SWITCH[1] + 110, rot=90)
        _place(cr, a, "video_ads_button.png", 700.430603, 958.25061)
        _settings(cr, a)
        if stage == 0:
            _box(cr, a, "light_01.png", *mach.MARKER, colour=(1, 0, 0))
            _box(cr, a, "machine_bowl_01.png", 130, 200, colour=(0.1, 0.3, 1))
            _box(cr, a, "switch_02.png", *mach.SWITCH, colour=(0.1, 0.3, 1))
            _box(cr, a, "handle_01.png", *mach.HANDLE, colour=(0.1, 0.3, 1))

    return [("machine: opening (boxes)", lambda cr: scene(cr, "cookie", 0)),
            ("bowl pours (frame 2)", lambda cr: scene(cr, "chocolate", 1)),
            ("switched on", lambda cr: scene(cr, "greentea", 2)),
            ("filling (stream 2, cream 3)", lambda cr: scene(cr, "strawberry", 3)),
            ("vanilla done", lambda cr: scene(cr, "vanilla", 4))]


def decoration_panels(a):
    def scene(cr, pick=None, cat=None, page=0, boxes=False, done=False):
        pick = pick or {}
        bg = "bg_0%d.png" % pick["bg"] if "bg" in pick else "decoration_bg.png"
        _place(cr, a, bg, 384, 512)
        for c in deco.STACK:
            f = deco.applied_file(c, pick[c]) if c in pick else deco.START[c]
            _place(cr, a, f, *deco.TARGET[c])
        if not done:
            _place(cr, a, "panel_01.png", 62.527603, 455.093475)
            for key, y in deco.BUTTONS:
                _place(cr, a, "buttton_%s.png" % key, 55.539097, y)
            _place(cr, a, "panel_02.png", 714.456787, 455.093475)
            if cat:
                n = deco.COUNT[cat]
                pages = (n + 5) // 6
                for i in range(page * 6 + 1, min(n, page * 6 + 6) + 1):
                    slot = (i - 1) % 6
                    _place(cr, a, deco.thumb_file(cat, i), 715, 720 - 100 * slot)
                    if boxes:
                        _box(cr, a, deco.thumb_file(cat, i), 715, 720 - 100 * slot, colour=(0.1, 0.3, 1))
                if page < pages - 1:
                    _place(cr, a, "Next_Arrow.png", 725.437134, 130.559189)
                if page > 0:
                    _place(cr, a, "Prew_Arrow.png", 716, 839.46051)
        _place(cr, a, "video_ads_button.png", 700.430603, 958.25061)
        _place(cr, a, "buttton_07.png", 60, 850)
        _place(cr, a, "done.png", 60, 850, 1.2)
        _settings(cr, a)
        if boxes:
            for key, y in deco.BUTTONS:
                _box(cr, a, "buttton_%s.png" % key, 55.539097, y, colour=(1, 0.1, 0.4))
            _box(cr, a, "done.png", 60, 850, 1.2, colour=(1, 0.1, 0.4))
            _box(cr, a, "Setting-Button.png", 60, 960, 1.2, colour=(1, 0.1, 0.4))
            _box(cr, a, "Next_Arrow.png", 725.437134, 130.559189, colour=(1, 0.1, 0.4))

    return [("decoration: opening", lambda cr: scene(cr)),
            ("cones open (boxes)", lambda cr: scene(cr, {"cone": 7}, "cone", 0, True)),
            ("toppings page 3", lambda cr: scene(cr, {"caibain": 14, "cream": 2, "bg": 3}, "caibain", 2)),
            ("sprinkles page 2", lambda cr: scene(cr, {"sprinkle": 9, "fruit": 2, "cone": 3, "bg": 7},
                                                  "sprinkle", 1)),
            ("fruits", lambda cr: scene(cr, {"fruit": 11, "cream": 9, "caibain": 2, "bg": 10}, "fruit", 1)),
            ("creams", lambda cr: scene(cr, {"cream": 12, "caibain": 17, "sprinkle": 25, "bg": 12}, "cream", 1)),
            ("backgrounds", lambda cr: scene(cr, {"bg": 5, "cone": 12, "cream": 6}, "bg", 0)),
            ("done", lambda cr: scene(cr, {"bg": 1, "cone": 10, "cream": 4, "caibain": 9, "sprinkle": 30,
                                           "fruit": 6}, done=True))]


def contact_sheet(a, path):
    import reg
    names = sorted(reg.PICTURES)
    cell, cols = 128, 14
    rows = (len(names) + cols - 1) // cols
    out = cairo.ImageSurface(cairo.FORMAT_RGB24, cols * cell, rows * (cell + 16))
    cr = cairo.Context(out)
    cr.set_source_rgb(0.8, 0.82, 0.86)
    cr.paint()
    cr.select_font_face("Noto Sans", cairo.FONT_SLANT_NORMAL, cairo.FONT_WEIGHT_NORMAL)
    cr.set_font_size(9)
    for i, n in enumerate(names):
        s = _load(a, n)
        x, y = (i % cols) * cell, (i // cols) * (cell + 16)
        k = min((cell - 8) / s.get_width(), (cell - 8) / s.get_height(), 1.0)
        cr.save()
        cr.rectangle(x + 2, y + 2, cell - 4, cell - 4)
        cr.set_source_rgb(0.92, 0.93, 0.95) if (i + i // cols) % 2 else cr.set_source_rgb(0.88, 0.9, 0.93)
        cr.fill()
        cr.translate(x + cell / 2 - s.get_width() * k / 2, y + cell / 2 - s.get_height() * k / 2)
        cr.scale(k, k)
        cr.set_source_surface(s, 0, 0)
        cr.paint()
        cr.restore()
        cr.set_source_rgb(0.15, 0.1, 0.2)
        cr.move_to(x + 3, y + cell + 11)
        cr.show_text(n[:24])
    out.write_to_png(path)


def make_all(assets, docs):
    os.makedirs(docs, exist_ok=True)
    contact_sheet(assets, os.path.join(docs, "contact_sheet.png"))
    _sheet(front_panels(assets), os.path.join(docs, "front.png"), 0.4)
    _sheet(market_panels(assets), os.path.join(docs, "market.png"), 0.5)
    _sheet(mixing_panels(assets), os.path.join(docs, "mixing.png"), 0.4)
    _sheet(machine_panels(assets), os.path.join(docs, "machine.png"), 0.4)
    _sheet(decoration_panels(assets), os.path.join(docs, "decoration.png"), 0.4)
