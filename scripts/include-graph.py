#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
"""Counts the #include "..." arrows between the layer folders and fails when one runs back up.

The layers, from the bottom up: each may include what lies below it and nothing above. A source
file that defines what a header of another layer declares (its own header, X.h for X.cpp, lies in
another folder) is an arrow back up at link time, which includes alone do not show: it fails too.
  scripts/include-graph.py                    counts, non-zero exit on an arrow back up
  scripts/include-graph.py --order a,b,c      the same for another order of folders (bottom first)
Tests, benchmarks and tools stand beside the layers and may include any of them; they are not
counted.
"""
import argparse
import collections
import os
import re
import sys

LAYERS = ["engine", "host", "game", "screens", "play", "road", "programs"]
SOURCES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def layer_of(path, root, layers):
    rel = os.path.relpath(path, root)
    top = rel.split(os.sep, 1)[0]
    return top if top in layers else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--order", help="comma-separated layer folders, bottom first")
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."))
    args = parser.parse_args()
    layers = args.order.split(",") if args.order else LAYERS
    root = os.path.abspath(args.root)
    rank = {name: i for i, name in enumerate(layers)}

    arrows = collections.Counter()
    upward = []
    defined_elsewhere = []
    for layer in layers:
        for folder, _, files in os.walk(os.path.join(root, layer)):
            for name in sorted(files):
                if not name.endswith(SOURCES):
                    continue
                path = os.path.join(folder, name)
                seen_own = False
                with open(path, encoding="utf-8") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        included = m.group(1)
                        # Paths are written from the repository's root; a bare name is beside
                        # the file that includes it.
                        if included.split("/", 1)[0] in rank:
                            target = included.split("/", 1)[0]
                        else:
                            target = layer_of(os.path.join(folder, included), root, rank)
                        if target is None:
                            continue
                        arrows[(layer, target)] += 1
                        if rank[target] > rank[layer]:
                            upward.append(f"{os.path.relpath(path, root)}:{number}: {included}")
                        # A source's own header is the first include of its name.
                        if (not seen_own and name.endswith((".cpp", ".cc"))
                                and os.path.splitext(os.path.basename(included))[0]
                                == os.path.splitext(name)[0]):
                            seen_own = True
                            if target != layer:
                                defined_elsewhere.append(
                                    f"{os.path.relpath(path, root)}:{number}: {included}")

    print("include arrows between layers (bottom first: %s)" % " <- ".join(layers))
    for (src, dst), count in sorted(arrows.items(), key=lambda a: (rank[a[0][0]], rank[a[0][1]])):
        if src == dst:
            continue
        mark = "  UP" if rank[dst] > rank[src] else ""
        print(f"  {src:>10} -> {dst:<10} {count:4d}{mark}")
    failed = False
    if upward:
        print(f"{len(upward)} include(s) run back up the layers:", file=sys.stderr)
        for u in upward:
            print("  " + u, file=sys.stderr)
        failed = True
    if defined_elsewhere:
        print(f"{len(defined_elsewhere)} source(s) define what another layer declares:",
              file=sys.stderr)
        for d in defined_elsewhere:
            print("  " + d, file=sys.stderr)
        failed = True
    if failed:
        return 1
    print("no include runs back up")
    return 0


if __name__ == "__main__":
    sys.exit(main())
