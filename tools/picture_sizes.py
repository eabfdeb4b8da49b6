#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
"""Writes assets/picture_sizes.txt: every picture of the folder with the size in its PNG header,
"WIDTH HEIGHT NAME" a line, sorted bytewise by name. The desktop and headless runs give a picture
that is missing or broken this size, as the page does from its build list, so that its hit area
and its place in a layout stay.

    python3 tools/picture_sizes.py [ASSETS_DIR]
"""

import os
import struct
import sys


def sizes(assets):
    out = []
    for name in sorted(os.listdir(assets), key=lambda s: s.encode("utf-8")):
        if not name.lower().endswith(".png"):
            continue
        with open(os.path.join(assets, name), "rb") as f:
            head = f.read(24)
        width, height = struct.unpack(">II", head[16:24])
        out.append("%d %d %s\n" % (width, height, name))
    return "".join(out)


def main(argv):
    assets = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "assets")
    with open(os.path.join(assets, "picture_sizes.txt"), "w", encoding="utf-8") as f:
        f.write(sizes(assets))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
