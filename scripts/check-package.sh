#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# Checks the Debian package as a packager and a parent get it: builds it with dpkg-buildpackage
# from a copy of the tree (its files as git knows them, committed or not, so that nothing is left
# in the tree and the packages do not land beside it), runs lintian on the packages and the
# .changes, unpacks the package into a scratch root with dpkg -x, looks at what it holds and plays
# the installed program's demo headless.
#   bash scripts/check-package.sh [BUILD_DIR]   (default: build, whose program's demo the
#                                               installed one must play alike)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$(cd "${1:-build}" && pwd)
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

work=$(mktemp -d)
# KEEP=1 leaves the packages and the build's log in the work folder, to look at them.
if [ "${KEEP:-}" = 1 ]; then echo "work folder: $work"; else trap 'rm -rf "$work"' EXIT; fi

fail() {
    echo "check-package: $*" >&2
    exit 1
}

echo "== the copyright file says what the licence lines of the tree say"
python3 scripts/debian-copyright.py --check

echo "== dpkg-buildpackage -us -uc -b, in a copy of the tree"
src=$work/scoop-kitchen
mkdir "$src"
git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
    tar --null -T - -cf - | tar -xf - -C "$src"
if ! (cd "$src" && DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc -b) \
    > "$work/build.log" 2>&1; then
    tail -40 "$work/build.log" >&2
    fail "dpkg-buildpackage failed"
fi
changes=$(ls "$work"/scoop-kitchen_*.changes)
deb=$(ls "$work"/scoop-kitchen_*.deb)
dbgsym=$(ls "$work"/scoop-kitchen-dbgsym_*.deb)
(cd "$work" && ls -l ./*.deb ./*.changes | awk '{print $5, $NF}')

echo "== lintian on the packages and the .changes (no error, no warning)"
lintian --fail-on error,warning --display-info "$changes" || fail "lintian found errors or warnings"
echo "lintian: no error, no warning"

echo "== the package unpacked into a scratch root"
dest=$work/root
dpkg -x "$deb" "$dest"
program=$dest/usr/games/scoop-kitchen
[ -x "$program" ] || fail "no /usr/games/scoop-kitchen"
[ ! -e "$dest/usr/bin" ] || fail "the package has a /usr/bin"
if readelf -S "$program" | grep -qE '\.(debug_info|symtab)'; then
    fail "the installed program is not stripped"
fi
build_id=$(readelf -n "$program" | sed -n 's/.*Build ID: \([0-9a-f]*\)/\1/p')
dpkg -c "$dbgsym" > "$work/dbgsym.list"
grep -q "usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" "$work/dbgsym.list" ||
    fail "scoop-kitchen-dbgsym has no debug symbols for build id $build_id"
echo "/usr/games/scoop-kitchen, stripped ($(stat -c %s "$program") bytes), its symbols in $(basename "$dbgsym")"
doc=$dest/usr/share/doc/scoop-kitchen
cmp -s "$doc/copyright" debian/copyright || fail "the installed copyright file is not debian/copyright"
[ -f "$dest/usr/share/icons/hicolor/scalable/apps/scoop-kitchen.svg" ] || fail "no scalable icon"
[ -f "$dest/usr/share/man/man6/scoop-kitchen.6.gz" ] || fail "no compressed manual page"

echo "== one version: the program's, the package's, the description's, NEWS's"
news=$(sed -n 's/^## \([^ ]*\) (.*/\1/p' NEWS | head -n 1)
package=$(dpkg-deb -f "$deb" Version)
said=$("$program" --version)
described=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' \
    "$dest"/usr/share/metainfo/*.metainfo.xml | head -n 1)
[ "$said" = "scoop-kitchen $news" ] && [ "$package" = "$news" ] && [ "$described" = "$news" ] ||
    fail "NEWS says $news, the package $package, the program \"$said\", the description $described"
echo "$news everywhere"

echo "== the installed documents link only what is installed beside them"
shopt -s nullglob
docs=("$doc"/*.md "$doc"/*.md.gz)
[ ${#docs[@]} -ge 3 ] || fail "README.md, access.md and scripting.md are not all installed"
for md in "${docs[@]}"; do
    # Markdown links and pictures to files: ](path), no scheme, no anchor. dh_compress may
    # have compressed the document, never what it links.
    { zcat -f "$md" | grep -o '](\([^)#:]*\))' || true; } | sed 's/^](\(.*\))$/\1/' |
        while read -r target; do
            [ -e "$doc/$target" ] || fail "$(basename "$md") links $target, which is not installed"
        done
done
echo "${#docs[@]} documents, what they link all there"

echo "== the installed program's demo, headless, from the scratch root"
(cd / && "$program" --headless --demo 1 --trace "$work/installed.trace") ||
    fail "the installed program's demo failed"
(cd / && "$build/scoop-kitchen" --headless --demo 1 --trace "$work/built.trace")
cmp -s "$work/installed.trace" "$work/built.trace" ||
    fail "the packaged program plays differently from the build"
echo "the demo reached the finished ice cream, as from the build ($(wc -l < "$work/installed.trace") trace lines)"
