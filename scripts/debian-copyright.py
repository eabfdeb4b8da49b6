#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
"""Writes debian/copyright, the Debian package's machine-readable copyright file, from the
licence lines of the tree as `reuse` reads them (each file's SPDX lines and .reuse/dep5).

The file's paragraphs are .reuse/dep5's, after a "Files: *" one with the licence of most of the
files that dep5 does not name;
any file whose licence or copyright those paragraphs would state wrongly (one whose own lines say
otherwise) gets a paragraph of its own at the end, where it wins. The licence texts follow, from
LICENSES/ (CC0-1.0 from Debian's common licences).

    python3 scripts/debian-copyright.py          writes debian/copyright
    python3 scripts/debian-copyright.py --check  fails if debian/copyright is not what it writes
"""

import collections
import fnmatch
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "debian", "copyright")
FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
# Licences whose text Debian ships in /usr/share/common-licenses (base-files).
COMMON = {"CC0-1.0": "/usr/share/common-licenses/CC0-1.0"}
# The tag of a copyright line, written in two pieces so that reuse does not read this file's own.
TAG = "SPDX-" + "FileCopyrightText: "


def reuse_files():
    """Every file reuse covers: path -> (licence expression, copyright lines)."""
    spdx = subprocess.run(["reuse", "--root", ROOT, "spdx"], check=True, capture_output=True,
                          text=True).stdout
    files = {}
    for block in spdx.split("\n\n"):
        name = re.search(r"^FileName: \./(.*)$", block, re.M)
        if not name:
            continue
        licences = sorted(set(re.findall(r"^LicenseInfoInFile: (.*)$", block, re.M)))
        text = re.search(r"^FileCopyrightText: <text>(.*?)</text>", block, re.M | re.S)
        lines = []
        for line in (text.group(1).splitlines() if text else []):
            line = line.strip()
            # reuse also reads a "©" that happens to lie in a picture's bytes: what follows it
            # there is no text, and the picture's licence comes from dep5 all the same.
            if not line.isprintable() or "\ufffd" in line:
                continue
            if line.startswith(TAG):
                line = line[len(TAG):]
            if line and line not in lines:
                lines.append(line)
        files[name.group(1)] = (" AND ".join(licences), tuple(sorted(lines)))
    return files


def dep5():
    """The header fields and the paragraphs of .reuse/dep5, with their comments."""
    header, paragraphs, comment, current = {}, [], [], None
    with open(os.path.join(ROOT, ".reuse", "dep5"), encoding="utf-8") as f:
        text = f.read()
    for block in text.strip().split("\n\n"):
        fields, key, comment = {}, None, []
        for line in block.splitlines():
            if line.startswith("#"):
                comment.append(line[1:].strip())
            elif line.startswith((" ", "\t")) and key:
                fields[key] += " " + line.strip()
            else:
                key, _, value = line.partition(":")
                fields[key] = value.strip()
        if "Files" in fields:
            current = {"files": fields["Files"].split(), "copyright": fields["Copyright"],
                       "license": fields["License"], "comment": " ".join(comment)}
            paragraphs.append(current)
        else:
            header = fields
    return header, paragraphs


def matches(pattern, path):
    # Debian's patterns: "*" is any run of characters, "/" too; "?" one character.
    return fnmatch.fnmatchcase(path, pattern)


def stated(paragraphs, path):
    """What the paragraphs say of a file: the last paragraph whose pattern matches wins."""
    answer = None
    for p in paragraphs:
        if any(matches(pattern, path) for pattern in p["files"]):
            answer = (p["license"], (p["copyright"],))
    return answer


def field(name, value):
    return "%s: %s" % (name, value)


def wrap(words, width=96, indent=" "):
    lines, line = [], ""
    for w in words:
        if line and len(line) + 1 + len(w) > width:
            lines.append(line)
            line = indent + w
        else:
            line = (line + " " + w) if line else w
    lines.append(line)
    return "\n".join(lines)


def licence_text(name):
    if name in COMMON:
        return ("License: %s\n On Debian systems, the full text of this licence is in\n %s."
                % (name, COMMON[name]))
    with open(os.path.join(ROOT, "LICENSES", name + ".txt"), encoding="utf-8") as f:
        body = f.read().strip("\n").splitlines()
    return "License: %s\n%s" % (name, "\n".join(" " + l.rstrip() if l.strip() else " ."
                                                  for l in body))


def render():
    files = reuse_files()
    header, paragraphs = dep5()
    # "Files: *" says what most of the files that no dep5 paragraph names carry: the code's.
    unnamed = [v for path, v in files.items() if stated(paragraphs, path) is None]
    common = collections.Counter(unnamed).most_common(1)[0][0]
    everything = {"files": ["*"], "license": common[0], "copyright": "\n ".join(common[1]),
                  "comment": "The code: every file not named below."}
    ordered = [everything] + paragraphs
    # Files whose own lines the paragraphs above would misstate get paragraphs of their own.
    wrong = collections.defaultdict(list)
    for path, truth in sorted(files.items()):
        said = stated(ordered, path)
        if said != truth:
            wrong[truth].append(path)
    for (licence, lines), paths in sorted(wrong.items()):
        ordered.append({"files": paths, "license": licence, "copyright": "\n ".join(lines),
                        "comment": "Files whose own licence lines say so."})

    out = [field("Format", FORMAT)]
    for key in ("Upstream-Name", "Upstream-Contact", "Source"):
        if key in header:
            out.append(field(key, header[key]))
    out.append("Comment: Made by scripts/debian-copyright.py from the licence lines of the tree"
               "\n (REUSE: each file's SPDX lines and .reuse/dep5).")
    blocks = ["\n".join(out)]
    used = []
    for p in ordered:
        block = [wrap(["Files:"] + p["files"]), field("Copyright", p["copyright"]),
                 field("License", p["license"])]
        if p["comment"]:
            block.append(wrap(["Comment:"] + p["comment"].split()))
        blocks.append("\n".join(block))
        for name in re.split(r"\s+(?:AND|OR)\s+", p["license"]):
            if name not in used:
                used.append(name)
    for name in sorted(used):
        blocks.append(licence_text(name))
    return "\n\n".join(blocks) + "\n"


def main():
    text = render()
    if "--check" in sys.argv[1:]:
        with open(OUT, encoding="utf-8") as f:
            if f.read() != text:
                sys.exit("debian/copyright is not what the licence lines of the tree say: run "
                         "python3 scripts/debian-copyright.py")
        print("debian/copyright matches the licence lines of the tree")
        return
    with open(OUT, "w", encoding="utf-8") as f:
        f.write(text)
    print("debian/copyright written")


if __name__ == "__main__":
    main()
