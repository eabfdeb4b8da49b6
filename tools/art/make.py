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

import reg  # noqa: E402
import buttons  # noqa: E402,F401
import front  # noqa: E402,F401
import market  # noqa: E402,F401
import mixing  # noqa: E402,F401
import machine  # noqa: E402,F401
import decoration  # noqa: E402,F401

ASSETS = None


def _draw(name):
    fn, args = reg.PICTURES[name]
    pic = fn(*args)
    pic.save(os.path.join(ASSETS, name))
    return name


def main():
    global ASSETS
    root = os.path.dirname(os.path.dirname(HERE))
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--assets", default=os.path.join(root, "assets"))
    ap.add_argument("--docs", default=os.path.join(root, "docs", "art"))
    ap.add_argument("--only", nargs="*", help="draw only these pictures (no previews)")
    ap.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    a = ap.parse_args()
    ASSETS = a.assets
    os.makedirs(ASSETS, exist_ok=True)
    names = sorted(reg.PICTURES) if not a.only else a.only
    with multiprocessing.get_context("fork").Pool(a.jobs) as pool:
        done = pool.map(_draw, names, chunksize=4)
    print("art: %d pictures drawn into %s" % (len(done), ASSETS))
    if not a.only:
        import previews
        previews.make_all(ASSETS, a.docs)
        print("art: contact sheet and previews written to %s" % a.docs)


if __name__ == "__main__":
    main()
