#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
"""Checks the game's assets folder: standard library only, so any python3 runs it.

    python3 tests/assets/check_assets.py ASSETS_DIR [PROGRAM]

1. assets/manifest.txt lists exactly the files of the folder, sorted (and
   picture_sizes.txt gives every picture the size in its header), and every
   entry decodes: PNG (chunks, CRCs, IDAT inflates to the size the header
   promises), property list (XML whose root is a plist holding a dict), MP3 (an
   MPEG audio frame header near the start, after an optional ID3 tag).
2. Every picture that the screens load by name is there.
3. The pictures fit the screens: things a screen tests separately do not overlap,
   the market's shelf areas cover their items, the mixing ingredients start well
   away from the drop star, the machine's lid covers the opening until it slides,
   every frame of a series and every applied picture of a decoration category
   share one canvas, backgrounds fill the 768 x 1024 frame. Where the screens
   put their things is read from the screens themselves: PROGRAM (the game)
   plays the first and the last flavour headless, with a dump of the running
   screen every fifth of a second, and each thing's places are taken from
   those dumps. Without PROGRAM only 1, 2 and the canvases are checked.

Prints one line per problem and exits 1 if there is any.
"""

import json
import os
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zlib

PROBLEMS = []


def problem(msg):
    PROBLEMS.append(msg)


# ----------------------------------------------------------------- decoding
PNG_SIG = b"\x89PNG\r\n\x1a\n"
CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


def png_size(data):
    """Parse a PNG fully; return (width, height) or raise ValueError."""
    if not data.startswith(PNG_SIG):
        raise ValueError("no PNG signature")
    pos, idat, ihdr, seen_end = 8, [], None, False
    while pos < len(data):
        if pos + 8 > len(data):
            raise ValueError("truncated chunk header")
        length, ctype = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        crc_at = pos + 8 + length
        if len(body) != length or crc_at + 4 > len(data):
            raise ValueError("truncated %s chunk" % ctype.decode("latin-1"))
        (crc,) = struct.unpack(">I", data[crc_at:crc_at + 4])
        if zlib.crc32(ctype + body) & 0xFFFFFFFF != crc:
            raise ValueError("bad CRC in %s chunk" % ctype.decode("latin-1"))
        if ihdr is None and ctype != b"IHDR":
            raise ValueError("first chunk is not IHDR")
        if ctype == b"IHDR":
            ihdr = struct.unpack(">IIBBBBB", body)
        elif ctype == b"IDAT":
            idat.append(body)
        elif ctype == b"IEND":
            seen_end = True
            break
        pos = crc_at + 4
    if not seen_end:
        raise ValueError("no IEND chunk")
    if not idat:
        raise ValueError("no IDAT chunk")
    w, h, depth, colour, _, _, interlace = ihdr
    if w == 0 or h == 0:
        raise ValueError("zero size %dx%d" % (w, h))
    if colour not in CHANNELS:
        raise ValueError("unknown colour type %d" % colour)
    raw = zlib.decompress(b"".join(idat))
    if interlace == 0:
        row = (w * CHANNELS[colour] * depth + 7) // 8
        if len(raw) != h * (row + 1):
            raise ValueError("image data is %d bytes, expected %d" % (len(raw), h * (row + 1)))
    return w, h


def check_plist(data):
    root = ET.fromstring(data)
    if root.tag != "plist":
        raise ValueError("root element is <%s>, not <plist>" % root.tag)
    if len(root) < 1 or root[0].tag != "dict":
        raise ValueError("the plist does not hold a dict")


BITRATE_OK = set(range(1, 15))


def mp3_header_ok(b):
    if b[0] != 0xFF or (b[1] & 0xE0) != 0xE0:
        return False
    version, layer = (b[1] >> 3) & 3, (b[1] >> 1) & 3
    bitrate, rate = b[2] >> 4, (b[2] >> 2) & 3
    return version != 1 and layer != 0 and bitrate in BITRATE_OK and rate != 3


def check_mp3(data):
    start = 0
    if data[:3] == b"ID3" and len(data) >= 10:
        size = 0
        for byte in data[6:10]:
            size = (size << 7) | (byte & 0x7F)
        start = 10 + size + (10 if data[5] & 0x10 else 0)
    window = data[start:start + 8192]
    for i in range(len(window) - 3):
        if mp3_header_ok(window[i:i + 4]):
            return
    raise ValueError("no MPEG audio frame header in the first 8 KB after the tag")


def check_files(assets):
    """Manifest against the folder, and every listed file decodes.  Returns
    the sizes of the pictures by name."""
    sizes = {}
    path = os.path.join(assets, "manifest.txt")
    try:
        with open(path, encoding="utf-8") as f:
            listed = [line.rstrip("\n") for line in f if line.strip()]
    except OSError as e:
        problem("manifest.txt: cannot read (%s)" % e)
        return sizes
    if listed != sorted(set(listed), key=lambda s: s.encode("utf-8")):
        problem("manifest.txt: not sorted bytewise or has duplicates")
    on_disk = set()
    for dirpath, _, files in os.walk(assets):
        for name in files:
            rel = os.path.relpath(os.path.join(dirpath, name), assets).replace(os.sep, "/")
            if rel != "manifest.txt":
                on_disk.add(rel)
    for rel in sorted(on_disk - set(listed)):
        problem("%s: in the folder but not in manifest.txt" % rel)
    for rel in listed:
        full = os.path.join(assets, rel)
        if not os.path.isfile(full):
            problem("%s: listed in manifest.txt but missing" % rel)
            continue
        with open(full, "rb") as f:
            data = f.read()
        if not data:
            problem("%s: empty file" % rel)
            continue
        ext = os.path.splitext(rel)[1].lower()
        try:
            if ext == ".png":
                sizes[rel] = png_size(data)
            elif ext == ".plist":
                check_plist(data)
            elif ext == ".mp3":
                check_mp3(data)
        except (ValueError, zlib.error, ET.ParseError, struct.error) as e:
            problem("%s: does not decode: %s" % (rel, e))
    return sizes


def check_size_list(assets, sizes):
    """picture_sizes.txt gives every picture the size in its header, and no other."""
    try:
        with open(os.path.join(assets, "picture_sizes.txt"), encoding="utf-8") as f:
            listed = f.read()
    except OSError as e:
        problem("picture_sizes.txt: cannot read (%s)" % e)
        return
    want = "".join("%d %d %s\n" % (w, h, name)
                   for name, (w, h) in sorted(sizes.items(), key=lambda i: i[0].encode("utf-8")))
    if listed != want:
        problem("picture_sizes.txt: not the pictures' sizes; python3 tools/picture_sizes.py "
                "writes it again")


# ----------------------------------------------------------------- the pictures the screens load
SINGLE = """
Splash-Screen.png Main_Bg.png bg_part.png bg_part_01.png bg_part_02.png Play-Button.png
video_ads_button.png Multi_Button_lanternhollow.png level_bg.png Home-Button.png next.png back.png
iceream_level_venilla.png iceream_level_choclate.png iceream_level_coockie.png
iceream_level_greentea.png iceream_level_strwberry.png
market_bg.png panel_bowl.png panel_milk1.png panel_suger.png panel_egg.png panel_whisk.png
panel_vanilla.png panel_chocolate.png panel_greentea.png panel_cookie.png panel_strawberry.png
basket_01.png basket_02.png bowl.png milk.png suger.png egg.png whisk.png vanilla.png chocolate.png
greentea.png cookie.png strawberry.png btn_list.png done.png PopUp_Close.png
vanila_item_panel.png chocolate_item_panel.png greentea_item_panel.png cookie_item_panel.png
strawberry_item_panel.png sign_scoop_vanilla.png sign_scoop_chocolate.png sign_scoop_greentea.png
sign_scoop_cookie.png sign_scoop_strawberry.png
ice_make_bg.png ice_make_bowl.png bowl-milk.png bowl-suger.png ice_make_egg_Bowl_01.png
ice_make_egg_Bowl_02.png ice_make_milk.png ice_make_suger.png ice_make_whisk_01.png
ice_make_whisk_02.png vanilla_bowl.png chocolate_01.png greentea_flavor.png cookies_01.png
_strawberry.png vanilla_bottle_01.png vanilla_bottle_02.png chocolate_box.png greentea_box.png
cookie_box.png strawberry_bowl_01.png strawberry_bowl_02.png strawberry_bowl_03.png
recipe_scoop_vanilla.png recipe_scoop_chocolate.png recipe_scoop_greentea.png
recipe_scoop_cookie.png recipe_scoop_strawberry.png
machine_level.png machine_playarea_bg.png machine.png machine_01.png switch_01.png switch_02.png
light_01.png light_02.png handle_01.png handle_02.png cone_01.png cone_02.png cone_03.png cone_04.png
machine_bowl_01.png machine_bowl_02.png machine__down_bowl_01_anim.png
machine__down_icecream_anim.png Hint_hand.png
decoration_level.png decoration_bg.png panel_01.png panel_02.png Next_Arrow.png Prew_Arrow.png
black_bg_lanternhollow.png popup_lanternhollow.png Setting-Button.png Rate-Us.png Sound-On.png
Sound-Off.png main_Share-Button.png More.png Menu-Button.png
exit_question_panel.png exit_yes.png exit_no.png share_saved_note.png
""".split() + ["1471709227_Star Red.png"]

FLAVOURS = ["vanilla", "chocolate", "greentea", "cookie", "strawberry"]
CRUSH = ["vanilla", "choco", "green", "cookie", "strawbery"]
SERIES = [  # pattern, first, last: "%d" and "0%d" are written as the game writes them
    ("Language_title_%d.png", 1, 11), ("Language_%d_lanternhollow.png", 1, 11),
    ("ice_make_egg_%02d.png", 1, 4), ("milk_anim_%02d.png", 1, 8), ("suger_anim_%02d.png", 1, 7),
    ("machine__down_icecream_%02d.png", 1, 15), ("machine_icecreem_%02d.png", 1, 5),
    ("buttton_%02d.png", 1, 7),
    ("cone_panel_%d.png", 1, 12), ("deco_cone_0%d.png", 1, 12),
    ("cream_panel_0%d.png", 1, 12), ("cream_0%d.png", 1, 12),
    ("caibain_panel_%d.png", 1, 17), ("ice_cream_caibain_%d.png", 1, 17),
    ("sprinkle_panel_%d.png", 1, 30), ("sprinkle_%d.png", 1, 30),
    ("fruits_panel_0%d.png", 1, 12), ("fruits_0%d.png", 1, 12),
    ("bg_panel_0%d.png", 1, 12), ("bg_0%d.png", 1, 12),
] + [("mix_%s_%%02d.png" % f, 1, 4) for f in FLAVOURS] \
  + [("cream_%s_%%02d.png" % f, 1, 4) for f in FLAVOURS] \
  + [("%s_crush_%%02d.png" % c, 1, 3) for c in CRUSH]


def expected_pictures():
    names = list(SINGLE)
    for pattern, first, last in SERIES:
        names += [pattern % i for i in range(first, last + 1)]
    return names


# ----------------------------------------------------------------- fit
class Fit:
    def __init__(self, sizes):
        self.sizes = sizes

    def box(self, name, x, y, sx=1.0, sy=None, anchor=(0.5, 0.5)):
        """The bounding box (x0, y0, x1, y1) of picture `name` placed at
        (x, y) with scale (sx, sy), or None when the picture is missing."""
        if name not in self.sizes:
            return None
        w, h = self.sizes[name]
        sy = sx if sy is None else sy
        w, h = w * sx, h * sy
        return (x - anchor[0] * w, y - anchor[1] * h, x + (1 - anchor[0]) * w, y + (1 - anchor[1]) * h)


# ----------------------------------------------------------------- where the screens put things
class Layout:
    """The places of the screens' things, from the dumps of headless demo runs: for each screen
    (by class) and node name, the boxes it stood still in (it and everything it hangs from ran
    no action), in the order they were seen, each with the node's scale."""

    def __init__(self, program, flavours=(1, 5)):
        program = os.path.abspath(program)
        self.seen = {}
        self.first = {}
        self.shown_at = {}
        self.pictures = {}
        for flavour in flavours:
            self.read(self.run(program, flavour))

    @staticmethod
    def run(program, flavour):
        """Plays the flavour's demo twice: once to learn the frames the screens begin on, then
        with a dump on the frame after each begins (the screen as built, before the demo's
        finger comes) and every twelfth frame besides."""
        with tempfile.TemporaryDirectory() as d:
            def play(script_lines):
                script = os.path.join(d, "script.txt")
                with open(script, "w", encoding="utf-8") as f:
                    f.write("".join(script_lines))
                trace = os.path.join(d, "run.jsonl")
                subprocess.run([program, "--headless", "--demo", str(flavour), "--script", script,
                                "--trace", trace, "--store", os.path.join(d, "store")],
                               cwd=d, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               timeout=600, check=True)
                with open(trace, encoding="utf-8") as f:
                    return [json.loads(line) for line in f
                            if '"ev":"dump"' in line or '"ev":"scene"' in line]
            last = 80 * 60
            begins = [e["f"] for e in play(["wait %d\n" % (last // 60)]) if e["ev"] == "scene"]
            frames = sorted(set(range(12, last, 12)) | {f + 1 for f in begins})
            lines, at = [], 0
            for f in frames:
                lines.append("wait %.6f\ndump\n" % ((f - at) / 60))
                at = f
            return [e for e in play(lines) if e["ev"] == "dump"]

    def read(self, dumps):
        for d in dumps:
            nodes = d["nodes"]
            for n in nodes:
                key = (d["scene"], n["name"])
                b = n["box"]
                self.first.setdefault(key, ((b[0], b[1], b[2], b[3]), n["scale"][0], n["scale"][1]))
                if "picture" in n:
                    self.pictures.setdefault(key, n["picture"])
                self.shown_at.setdefault(key, ((b[0], b[1], b[2], b[3]), n["scale"][0], n["scale"][1]))
                if self.within(b):
                    self.shown_at[key] = ((b[0], b[1], b[2], b[3]), n["scale"][0], n["scale"][1])
                still, p = n["actions"] == 0, n["parent"]
                while still and p is not None:
                    still, p = nodes[p]["actions"] == 0, nodes[p]["parent"]
                if not still or not n["name"]:
                    continue
                place = ((b[0], b[1], b[2], b[3]), n["scale"][0], n["scale"][1])
                places = self.seen.setdefault(key, [])
                if place not in places:
                    places.append(place)

    def built(self, screen, name, scale=None):
        """Where the screen built the node: its place in the first dump of the screen (a fifth
        of a second in at the most), as Fit.box takes it: its centre and its scale, or the
        scale given (for a node that grows from nothing)."""
        got = self.first.get((screen, name))
        if not got:
            problem("%s: no %s in the dumps of the screen" % (screen, name))
            return None
        return self.centre(got, scale)

    def still(self, screen, name, scale=None):
        """Every place within the frame that the node stood still in, in the order seen."""
        out = []
        for place in self.seen.get((screen, name), []):
            if self.within(place[0]):
                out.append(self.centre(place, scale))
        if not out:
            problem("%s: %s never stood still within the frame in the dumps" % (screen, name))
        return out

    def last_shown(self, screen, name, scale=None):
        """The last place within the frame the node was seen in, still or not (a button that
        beats without end), with its scale or the one given."""
        got = self.shown_at.get((screen, name))
        if not got or not self.within(got[0]):
            problem("%s: %s never came within the frame in the dumps" % (screen, name))
            return None
        return self.centre(got, scale)

    @staticmethod
    def within(box):
        x0, y0, x1, y1 = box
        return x1 > 0 and x0 < 768 and y1 > 0 and y0 < 1024 and x1 > x0

    def picture(self, screen, name):
        return self.pictures.get((screen, name))

    @staticmethod
    def centre(place, scale):
        (x0, y0, x1, y1), sx, sy = place
        if scale is not None:
            sx = sy = scale
        return ((x0 + x1) / 2, (y0 + y1) / 2, sx, sy)


def placed(fit, picture, where):
    """The box of a picture at a node's place (see Layout.where), or None."""
    return fit.box(picture, *where) if where else None


def overlap(a, b, margin=0.0):
    return a[0] < b[2] + margin and b[0] < a[2] + margin and a[1] < b[3] + margin and b[1] < a[3] + margin


def inside(inner, outer):
    return outer[0] <= inner[0] and outer[1] <= inner[1] and inner[2] <= outer[2] and inner[3] <= outer[3]


def apart(fit, group, what, margin=0.0):
    """Report every pair of the group that overlaps (or comes nearer than margin)."""
    boxes = [(label, fit.box(*where)) for label, where in group]
    boxes = [(l, b) for l, b in boxes if b]
    for i in range(len(boxes)):
        for j in range(i + 1, len(boxes)):
            if overlap(boxes[i][1], boxes[j][1], margin):
                problem("%s: %s and %s overlap" % (what, boxes[i][0], boxes[j][0]))


LIST_PANELS = ["vanila_item_panel.png", "chocolate_item_panel.png", "greentea_item_panel.png",
               "cookie_item_panel.png", "strawberry_item_panel.png"]


def spot(picture, where):
    """A picture at a node's place, as apart() takes it (nothing where the place is unknown)."""
    return (picture,) + tuple(where) if where and picture else ("", 0, 0)


def own(lay, screen, name, scale=None):
    """A node's own picture where the screen built it."""
    return spot(lay.picture(screen, name), lay.built(screen, name, scale))


def settings_rows(fit):
    ingame = ["Setting-Button.png", "Menu-Button.png", "Sound-On.png", "main_Share-Button.png", "More.png"]
    home = ["Setting-Button.png", "Rate-Us.png", "Sound-On.png", "main_Share-Button.png", "More.png"]
    for files, (x, y), (dx, dy), what in ((ingame, (60, 960), (120, 0), "in-game settings row"),
                                          (home, (700, 200), (0, 120), "home settings row")):
        for sound in ("Sound-On.png", "Sound-Off.png"):
            row = [sound if f == "Sound-On.png" else f for f in files]
            group = [(f, (f, x + dx * i, y + dy * i, 1.2 if i == 0 else 1.0)) for i, f in enumerate(row)]
            apart(fit, group, what + " unfolded")
        # folded, the settings button lies on top and must cover the others
        top = fit.box("Setting-Button.png", x, y, 1.2)
        for f in files[1:] + ["Sound-Off.png"]:
            b = fit.box(f, x, y)
            if top and b and not inside(b, top):
                problem("%s folded: %s sticks out from under the settings button" % (what, f))


def front_fit(fit, lay):
    flavours = "level_screen"
    backs = lay.still(flavours, "back_item")
    apart(fit, [("video", own(lay, flavours, "video_button")),
                ("home", own(lay, flavours, "home_button")),
                ("next", own(lay, flavours, "next_item")),
                ("back", spot("back.png", backs[0] if backs else None)),
                ("flavour picture", own(lay, flavours, "vanilla_picture"))], "flavour choice")
    # the video and language buttons pulse up to 1.1; the settings button is the folded home row
    menu = "HelloWorld"
    apart(fit, [("play", own(lay, menu, "play_button")),
                ("video", own(lay, menu, "video_button", 1.1)),
                ("language", own(lay, menu, "language_button", 1.1)),
                ("settings", own(lay, menu, "items[1]"))], "main menu")
    grid = [(180, 740), (380, 740), (580, 740), (180, 570), (380, 570), (580, 570),
            (180, 400), (380, 400), (580, 400), (180, 235), (380, 235)]
    group = [("language %d" % (k + 1), ("Language_%d_lanternhollow.png" % (k + 1), x, y, 0.7))
             for k, (x, y) in enumerate(grid)]
    group.append(("close", ("PopUp_Close.png", 670, 860, 1.0, 1.0, (0.5, 1.0))))
    apart(fit, group, "language chooser")
    for screen, button in (("machine_level_screen", "machine_button"),
                           ("decoration_level_screen", "decoration_button")):
        apart(fit, [("video", own(lay, screen, "video_button")),
                    ("home", own(lay, screen, "home_button")),
                    (button, own(lay, screen, button))], "choice screen")


MARKET_ITEMS = ["bowl", "milk", "sugar", "egg", "whisk",
                "vanilla", "chocolate", "greentea", "cookie", "strawberry"]


def market_fit(fit, lay):
    market = "market_playarea"
    shelves = [(n, own(lay, market, n + "_area")) for n in MARKET_ITEMS]
    apart(fit, shelves, "market shelf areas")
    for n, area in shelves:
        # the item waits above its shelf: it is flown from the shelf area's place
        item = spot(lay.picture(market, n + "_picture"), lay.built(market, n + "_area"))
        a, i = fit.box(*area), fit.box(*item)
        if a and i and not inside(i, a):
            problem("market: the shelf area of the %s does not cover its item" % n)
    buttons = [("video", own(lay, market, "video_button")),
               ("list", own(lay, market, "list_button")),
               ("next", spot("next.png", lay.last_shown(market, "next_button", 0.8))),
               ("settings", own(lay, market, "items[1]"))]
    apart(fit, buttons, "market buttons")
    for b in buttons:
        for sh in shelves:
            apart(fit, [b, sh], "market")
    panel_at = lay.built(market, "list_panel", 1.0)
    marks = [lay.built(market, "done_marks[%d]" % k, 1.0) for k in range(1, 7)]
    closes = lay.still(market, "close_button", 1.0)
    for panel in LIST_PANELS:
        box = fit.box(*spot(panel, panel_at))
        if not box:
            continue
        for where in marks:
            mark = fit.box(*spot("done.png", where))
            if mark and not inside(mark, box):
                problem("market: %s does not hold the done mark at (%g, %g)" % ((panel,) + where[:2]))
        for cx, cy, _, _ in closes:
            if abs(cx - box[2]) > 40 or abs(cy - box[3]) > 40:
                problem("market: the close button at (%g, %g) is not at the top-right corner of %s"
                        % (cx, cy, panel))


def mixing_fit(fit, lay):
    mixing = "icecream_making_playarea"
    star = fit.box(*own(lay, mixing, "drop_star"))
    homes = [("milk bottle", own(lay, mixing, "milk_bottle")),
             ("sugar jar", own(lay, mixing, "sugar_jar")),
             ("first egg", own(lay, mixing, "egg1")),
             ("second egg", own(lay, mixing, "egg2")),
             ("whisk", own(lay, mixing, "whisk")),
             ("berry 1", own(lay, mixing, "berry1")),
             ("berry 2", own(lay, mixing, "berry2")),
             ("berry 3", own(lay, mixing, "berry3"))]
    # every flavour's item stands where the first flavour's does
    item_home = lay.built(mixing, "vanilla_bottle")
    homes += [(f, spot(f, item_home)) for f in ("vanilla_bottle_01.png", "chocolate_box.png",
                                                "greentea_box.png", "cookie_box.png")]
    for label, where in homes:
        b = fit.box(*where)
        if star and b and overlap(star, b, margin=30):
            problem("mixing: the %s starts within 30 points of the drop star" % label)
    apart(fit, homes[:5], "mixing ingredients")
    bowl_at = lay.built(mixing, "bowl")
    bowl = fit.box(*own(lay, mixing, "bowl"))
    for name in ["bowl-milk.png", "bowl-suger.png", "vanilla_bowl.png", "chocolate_01.png",
                 "greentea_flavor.png", "cookies_01.png", "_strawberry.png"] + \
            ["mix_%s_%02d.png" % (f, k) for f in FLAVOURS for k in range(1, 5)]:
        b = fit.box(*spot(name, bowl_at[:2] + (1.0, 1.0) if bowl_at else None))
        if bowl and b and not inside(b, bowl):
            problem("mixing: %s is larger than the bowl it is centred on" % name)


def machine_fit(fit, lay):
    machine = "icecream_machine_playarea"
    marker = fit.box(*own(lay, machine, "drop_marker"))
    closed = fit.box(*own(lay, machine, "machine_lid"))
    lids = lay.still(machine, "machine_lid")
    opened = fit.box(*spot("machine_01.png", max(lids) if lids else None))
    if marker and closed and not inside(marker, closed):
        problem("machine: the closed lid does not cover the opening at the drop marker")
    if marker and opened and overlap(marker, opened):
        problem("machine: the slid lid still covers the opening at the drop marker")
    bowl = fit.box(*own(lay, machine, "bowl_front"))
    if marker and bowl and overlap(marker, bowl, margin=100):
        problem("machine: the bowl starts within 100 points of the opening")
    apart(fit, [("video", own(lay, machine, "video_button")),
                ("settings", own(lay, machine, "items[1]")),
                ("switch", own(lay, machine, "switch_button")),
                ("handle", own(lay, machine, "handle")),
                ("bowl", own(lay, machine, "bowl_back")),
                ("next", spot("next.png", lay.last_shown(machine, "next_button", 0.9)))],
          "machine")


def decoration_fit(fit, lay):
    decoration = "icecream_decoration_playarea"
    cats = {"cone": ("cone_items", "cone_panel_%d.png", "deco_cone_0%d.png", 12),
            "cream": ("cream_items", "cream_panel_0%d.png", "cream_0%d.png", 12),
            "topping": ("caibain_items", "caibain_panel_%d.png", "ice_cream_caibain_%d.png", 17),
            "sprinkle": ("sprinkle_items", "sprinkle_panel_%d.png", "sprinkle_%d.png", 30),
            "fruit": ("fruits_items", "fruits_panel_0%d.png", "fruits_0%d.png", 12),
            "background": ("bg_items", "bg_panel_0%d.png", "bg_0%d.png", 12)}
    # where the arrows come to rest within the frame, as the categories open and the pages turn
    nexts = [spot("Next_Arrow.png", w) for w in lay.still(decoration, "next_arrow")]
    prevs = [spot("Prew_Arrow.png", w) for w in lay.still(decoration, "prev_arrow")]
    for n in nexts:
        for p in prevs:
            apart(fit, [("next arrow", n), ("prev arrow", p)], "decoration side panel")
    video = ("video", own(lay, decoration, "video_button"))
    for cat, (items, thumb, applied, n) in cats.items():
        for page in range((n + 5) // 6):
            group = [("%s %d" % (cat, i),
                      spot(thumb % i, lay.built(decoration, "%s[%d]" % (items, i), 1.0)))
                     for i in range(page * 6 + 1, min(n, page * 6 + 6) + 1)]
            what = "decoration side panel, %s page %d" % (cat, page + 1)
            apart(fit, group + [video], what)
            for arrow in [("next arrow", n) for n in nexts] + [("prev arrow", p) for p in prevs]:
                for thing in group + [video]:
                    apart(fit, [arrow, thing], what)
        canvas = {fit.sizes.get(applied % i) for i in range(1, n + 1)} - {None}
        if len(canvas) > 1:
            problem("decoration: the %s pictures do not share one canvas: %s" % (cat, sorted(canvas)))
    buttons = [("category %s" % b, own(lay, decoration, b))
               for b in ("cone_button", "cream_button", "caibain_button", "sprinkle_button",
                         "fruits_button", "bg_button")]
    apart(fit, buttons + [("done", own(lay, decoration, "done_button")),
                          ("settings", own(lay, decoration, "items[1]"))], "decoration left panel")
    for f in ["decoration_bg.png"] + ["bg_0%d.png" % i for i in range(1, 13)]:
        if f in fit.sizes and fit.sizes[f] != (768, 1024):
            problem("decoration: %s is %dx%d, not 768x1024" % ((f,) + fit.sizes[f]))


def series_fit(fit):
    for f in ["Splash-Screen.png", "Main_Bg.png", "level_bg.png", "market_bg.png", "ice_make_bg.png",
              "machine_playarea_bg.png", "black_bg_lanternhollow.png"]:
        if f in fit.sizes and fit.sizes[f] != (768, 1024):
            problem("%s is %dx%d, not 768x1024" % ((f,) + fit.sizes[f]))
    series = [["milk_anim_%02d.png" % k for k in range(1, 9)],
              ["suger_anim_%02d.png" % k for k in range(1, 8)],
              ["ice_make_egg_%02d.png" % k for k in range(1, 5)],
              ["machine__down_icecream_%02d.png" % k for k in range(1, 16)] +
              ["machine__down_icecream_anim.png", "machine__down_bowl_01_anim.png"],
              ["cream_%s_%02d.png" % (f, k) for f in FLAVOURS for k in range(1, 5)],
              ["%s_crush_%02d.png" % (c, k) for c in CRUSH for k in range(1, 4)],
              ["mix_%s_%02d.png" % (f, k) for f in FLAVOURS for k in range(1, 5)],
              ["switch_01.png", "switch_02.png"], ["handle_01.png", "handle_02.png"],
              ["light_01.png", "light_02.png"], ["cone_01.png", "cone_02.png"], ["cone_03.png", "cone_04.png"],
              ["Sound-On.png", "Sound-Off.png"], ["vanilla_bottle_01.png", "vanilla_bottle_02.png"]]
    for names in series:
        canvas = {fit.sizes.get(n) for n in names} - {None}
        if len(canvas) > 1:
            problem("frames %s ... do not share one canvas: %s" % (names[0], sorted(canvas)))


def main(argv):
    if len(argv) not in (2, 3):
        print("usage: check_assets.py ASSETS_DIR [PROGRAM]", file=sys.stderr)
        return 2
    assets = argv[1]
    sizes = check_files(assets)
    check_size_list(assets, sizes)
    for name in expected_pictures():
        if not os.path.isfile(os.path.join(assets, name)):
            problem("%s: missing (a screen loads it by name)" % name)
    fit = Fit(sizes)
    for check in (settings_rows, series_fit):
        check(fit)
    if len(argv) == 3:
        lay = Layout(argv[2])
        for check in (front_fit, market_fit, mixing_fit, machine_fit, decoration_fit):
            check(fit, lay)
    for line in PROBLEMS:
        print(line)
    if PROBLEMS:
        print("%d problem(s)" % len(PROBLEMS), file=sys.stderr)
        return 1
    print("assets ok: %d pictures checked and fitted" % len(sizes))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
