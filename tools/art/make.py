# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
"""Draw every picture of the game into assets/, then the contact sheet and
the screen previews into docs/art/.

    /usr/bin/python3 tools/art/make.py [--assets DIR] [--docs DIR] [--only NAME...]

The output is the same, byte for byte, on every run: nothing depends on the
time, the order of the workers or a random seed that is not fixed.
"""

import argparse
import multiprocessing
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.dirname(HERE))

import png_shrink  # noqa: E402

import reg  # noqa: E402
import buttons  # noqa: E402,F401
import front  # noqa: E402,F401
import market  # noqa: E402,F401
import mixing  # noqa: E402,F401
import machine  # noqa: E402,F401
import decoration  # noqa: E402,F401
import window  # noqa: E402,F401
import album  # noqa: E402,F401
import page_signs  # noqa: E402

ASSETS = None
# pictures that are meant to reach the edges of their canvas
FILL_THEIR_CANVAS = ({"buttton_%02d.png" % i for i in range(1, 8)} |
                     {name for name, *_ in buttons.ROUND} |
                     set(market.SHELF_FILES.values()) | set(market.LIST_FILES.values()) |
                     {name for _, name in front.FLAVOUR_PICS} |
                     {"Play-Button.png", "popup_lanternhollow.png", "panel_01.png", "panel_02.png",
                      "Hint_hand.png", "album_button.png", "album_next.png", "album_back.png"})

# How much a picture is dithered when quantised (tools/png_shrink.py), where not fully. The
# splash is the first picture a page on a slow link waits for: its wide gradients, a little
# dithered, look the same as fully dithered (and as close to the drawing) at two thirds of
# the bytes.
DITHER = {"Splash-Screen.png": 0.35}


def _touches_edge(pic):
    """True when something is drawn on the outermost pixels of a picture:
    a sign that a part was cut off by its canvas."""
    pic.surf.flush()
    data, stride = pic.surf.get_data(), pic.surf.get_stride()
    w, h = pic.w, pic.h

    def alpha(x, y):  # ARGB32 in native byte order: alpha is the high byte
        return data[y * stride + 4 * x + (3 if sys.byteorder == "little" else 0)]

    edge = [(x, 0) for x in range(w)] + [(x, h - 1) for x in range(w)] + \
        [(0, y) for y in range(h)] + [(w - 1, y) for y in range(h)]
    return any(alpha(x, y) > 8 for x, y in edge)


def _draw(name):
    fn, args = reg.PICTURES[name]
    pic = fn(*args)
    path = os.path.join(ASSETS, name)
    pic.save(path)
    full = (pic.w, pic.h) == (768, 1024)
    edge = not full and _touches_edge(pic)
    # Small for the download; the previews are composed from these very files.
    png_shrink.shrink(path, DITHER.get(name))
    return name, edge


def main():
    global ASSETS
    root = os.path.dirname(os.path.dirname(HERE))
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--assets", default=os.path.join(root, "assets"))
    ap.add_argument("--docs", default=os.path.join(root, "docs", "art"))
    ap.add_argument("--page", default=os.path.join(root, "programs", "web", "icons"))
    ap.add_argument("--only", nargs="*", help="draw only these pictures (no previews)")
    ap.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    a = ap.parse_args()
    png_shrink.tools_present()
    ASSETS = a.assets
    os.makedirs(ASSETS, exist_ok=True)
    names = sorted(reg.PICTURES) if not a.only else [n for n in a.only if n in reg.PICTURES]
    with multiprocessing.get_context("fork").Pool(a.jobs) as pool:
        done = pool.map(_draw, names, chunksize=4)
    print("art: %d pictures drawn into %s" % (len(done), ASSETS))
    # The page's own signs, beside its icons.
    for name, fn in sorted(page_signs.PAGE.items()):
        if a.only and name not in a.only:
            continue
        path = os.path.join(a.page, name)
        fn().save(path)
        png_shrink.shrink(path, None)
        print("art: %s drawn into %s" % (name, a.page))
    cut = [n for n, edge in done if edge and n not in FILL_THEIR_CANVAS]
    if cut:
        print("art: warning: drawn up to the edge, perhaps cut off: " + ", ".join(cut))
    if not a.only:
        import previews
        previews.make_all(ASSETS, a.docs)
        print("art: contact sheet and previews written to %s" % a.docs)


if __name__ == "__main__":
    main()
