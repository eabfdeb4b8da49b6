# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
"""Makes the game's PNG files small for the download: each picture is quantised to a palette of
at most 256 colours with Debian's pngquant (quality 80-98, which leaves no visible change on these
flat, shaded drawings), then its image data is deflated again, losslessly, with advancecomp's
advpng (zopfli).  A picture that pngquant cannot bring to quality 80, or would make larger, keeps
its full colours and is only deflated again.

    /usr/bin/python3 tools/png_shrink.py FILE.png...

Rewrites each file in place.  The same input gives the same bytes on every run (neither tool
depends on the time or a random seed), so the asset tools stay reproducible.  Run it once on a
freshly drawn picture: quantising an already quantised picture again may change it.
"""

import os
import shutil
import subprocess
import sys

QUALITY = "80-98"
# pngquant's exit codes for "kept the original": quality not reachable, result would be larger.
KEEP_ORIGINAL = {98, 99}


def tools_present():
    missing = [t for t in ("pngquant", "advpng") if shutil.which(t) is None]
    if missing:
        raise SystemExit("png_shrink: %s not found: apt-get install pngquant advancecomp" % ", ".join(missing))


def shrink(path, dither=None):
    """Quantises and recompresses one PNG in place.  dither (0-1) is how much of Floyd-Steinberg
    dithering pngquant spreads over the palette's steps (1, the whole, when not given): less of it
    leaves broad gradients with less noise, which deflates smaller."""
    tmp = path + ".shrink.png"
    floyd = [] if dither is None else ["--floyd=%g" % dither]
    try:
        run = subprocess.run(["pngquant", "--quality=" + QUALITY, "--speed", "1", "--strip", "--force",
                              "--skip-if-larger", *floyd, "--output", tmp, "--", path],
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        if run.returncode == 0:
            os.replace(tmp, path)
        elif run.returncode not in KEEP_ORIGINAL:
            raise SystemExit("png_shrink: pngquant failed on %s: %s" % (path, run.stderr.decode(errors="replace")))
        subprocess.run(["advpng", "--recompress", "--shrink-insane", "--quiet", path], check=True)
    finally:
        if os.path.exists(tmp):
            os.remove(tmp)


def main(paths):
    tools_present()
    for p in paths:
        shrink(p)


if __name__ == "__main__":
    main(sys.argv[1:])
