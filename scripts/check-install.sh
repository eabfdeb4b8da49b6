#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# Checks the game as a packager and a parent get it: installs a build into a temporary DESTDIR,
# validates the menu entry and the software centres' description, looks at the icons, the manual
# page and the program's strings, runs the installed program's demo from a copy of the install
# tree far from the source and build folders, and checks the licence lines of the whole tree.
#   bash scripts/check-install.sh [BUILD_DIR]   (default: build, the release preset's)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$(cd "${1:-build}" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dest=$work/dest

echo "== install into a DESTDIR"
DESTDIR=$dest cmake --install "$build" --prefix /usr >/dev/null
(cd "$dest" && find . -path ./usr/share/scoop-kitchen/assets -prune -o -print | LC_ALL=C sort)
echo "./usr/share/scoop-kitchen/assets: $(find "$dest/usr/share/scoop-kitchen/assets" -type f | wc -l) files"

fail() {
    echo "check-install: $*" >&2
    exit 1
}

echo "== the menu entry"
desktop-file-validate "$dest/usr/share/applications/scoop-kitchen.desktop"
echo "desktop-file-validate: no complaint"

echo "== the software centres' description (offline: --no-net skips the checks of its URLs)"
appstreamcli validate --no-net "$dest"/usr/share/metainfo/*.metainfo.xml

echo "== the icons"
for size in 16 32 48 64 128 256 512; do
    icon=$dest/usr/share/icons/hicolor/${size}x${size}/apps/scoop-kitchen.png
    [ -f "$icon" ] || fail "no $size px icon"
    # A PNG's width and height stand at bytes 16 to 23.
    read -r w h < <(od -An -tu1 -j16 -N8 "$icon" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "the $size px icon is ${w}x$h"
done
[ -f "$dest/usr/share/icons/hicolor/scalable/apps/scoop-kitchen.svg" ] || fail "no scalable icon"
echo "7 icons, each of its size, and the scalable one"

echo "== the manual page"
man=$dest/usr/share/man/man6/scoop-kitchen.6
[ -s "$man" ] || fail "no manual page (is help2man installed?)"
grep -q "headless" "$man" || fail "the manual page does not list the options"
if grep -nE "Excludes|Needs:|FLOAT|:FILE" "$man"; then
    fail "the manual page carries the option parser's notes"
fi
for section in FILES "SEE ALSO"; do
    grep -q "^\.SH \"\?$section\"\?" "$man" || fail "the manual page has no $section"
done
echo "$(wc -l < "$man") lines"

echo "== the documents and the manual page, as the people who installed the game read them"
doc=$dest/usr/share/doc/scoop-kitchen
for file in README.md access.md scripting.md NEWS; do
    [ -s "$doc/$file" ] || fail "no $file"
done
if grep -q "build/scoop-kitchen --scan" "$doc/access.md"; then
    fail "the installed access.md starts the game from a build"
fi
bash scripts/check-installed-docs.sh "$dest" \
    "$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")"

echo "== the program names no folder of the build"
program=$dest/usr/bin/scoop-kitchen
for tree in "$root" "$build"; do
    if strings "$program" | grep -qF "$tree"; then
        strings "$program" | grep -F "$tree" | head -5 >&2
        fail "the installed program names $tree"
    fi
done
echo "neither $root nor $build"

echo "== the installed program's demo, from a copy of the install tree"
elsewhere=$work/elsewhere
cp -a "$dest/usr" "$elsewhere"
(cd / && "$elsewhere/bin/scoop-kitchen" --headless --demo 1 \
    --trace "$work/installed.trace") || fail "the installed program's demo failed"
(cd / && "$build/scoop-kitchen" --headless --demo 1 --trace "$work/built.trace")
cmp -s "$work/installed.trace" "$work/built.trace" ||
    fail "the installed program plays differently from the build"
echo "the demo reached the finished ice cream, as from the build ($(wc -l < "$work/installed.trace") trace lines)"

echo "== the licence lines of the whole tree"
reuse lint
