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
#   bash scripts/check-package.sh --clean-root [BUILD_DIR]
#       builds the package instead in a fresh Debian root made with debootstrap (as root), into
#       which only debian/control's Build-Depends are installed, so that a missing one fails the
#       build; lintian runs there too. It downloads the root from the machine's Debian mirror
#       (MIRROR= names another) and takes some minutes, so setup.sh test does not run it.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
clean_root=
if [ "${1:-}" = --clean-root ]; then
    clean_root=1
    shift
fi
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
if [ -z "$clean_root" ]; then
    if ! (cd "$src" && DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -us -uc -b) \
        > "$work/build.log" 2>&1; then
        tail -40 "$work/build.log" >&2
        fail "dpkg-buildpackage failed"
    fi
else
    [ "$(id -u)" = 0 ] || fail "--clean-root makes a Debian root and enters it: run it as root"
    command -v debootstrap > /dev/null ||
        fail "--clean-root needs debootstrap (apt-get install debootstrap)"
    . /etc/os-release
    suite=${VERSION_CODENAME:?the machine names no Debian release in /etc/os-release}
    # The machine's own Debian mirror, as apt has it (a one-line or a deb822 source), else
    # Debian's address; never a security or updates suite, which debootstrap cannot start from.
    mirror=${MIRROR:-$({
        sed -n 's/^deb \(\[[^]]*\] \)\?\([^ ]*\) .*/\2/p' /etc/apt/sources.list 2> /dev/null
        sed -n 's/^URIs: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/*.sources 2> /dev/null
    } | grep -v security | head -n 1)}
    mirror=${mirror:-http://deb.debian.org/debian}
    croot=$work/clean-root
    started=$(date +%s)
    echo "== a fresh $suite root with debootstrap (buildd: build-essential and apt), from $mirror"
    debootstrap --variant=buildd "$suite" "$croot" "$mirror" > "$work/debootstrap.log" 2>&1 || {
        tail -20 "$work/debootstrap.log" >&2
        fail "debootstrap failed"
    }
    # The tree's copy moves into the root; the packages come out beside it, in /build.
    mkdir -p "$croot/build"
    mv "$src" "$croot/build/scoop-kitchen"
    # Inside the root, in a mount space of its own: its /proc is gone with the last process, so
    # nothing stays mounted under the work folder that is removed at the end.
    in_root() {
        unshare --mount --fork sh -c 'mount -t proc proc "$0/proc" && exec chroot "$0" "$@"' \
            "$croot" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/build LC_ALL=C.UTF-8 \
            DEBIAN_FRONTEND=noninteractive "$@"
    }
    echo "== debian/control's Build-Depends, and nothing else, installed in the root"
    in_root apt-get update > "$work/apt.log" 2>&1 || { tail -20 "$work/apt.log" >&2; fail "apt-get update failed"; }
    in_root apt-get build-dep -y --no-install-recommends /build/scoop-kitchen >> "$work/apt.log" 2>&1 ||
        { tail -20 "$work/apt.log" >&2; fail "the Build-Depends could not be installed"; }
    echo "$(grep -c '^Setting up' "$work/apt.log" || true) packages set up"
    echo "== dpkg-buildpackage -us -uc -b in the root, as a user, not root"
    in_root useradd --home-dir /build --no-create-home builder
    builder=$(in_root id -u builder)
    chown -R "$builder" "$croot/build"
    if ! in_root setpriv --reuid="$builder" --regid="$builder" --clear-groups sh -c \
        "cd /build/scoop-kitchen && DEB_BUILD_OPTIONS=parallel=$jobs dpkg-buildpackage -us -uc -b" \
        > "$work/build.log" 2>&1; then
        tail -40 "$work/build.log" >&2
        fail "dpkg-buildpackage failed in the clean root (a Build-Depends missing?)"
    fi
    echo "== lintian in the root, on the packages and the .changes (no error, no warning)"
    in_root apt-get install -y --no-install-recommends lintian >> "$work/apt.log" 2>&1 ||
        { tail -20 "$work/apt.log" >&2; fail "lintian could not be installed in the root"; }
    in_root setpriv --reuid="$builder" --regid="$builder" --clear-groups sh -c \
        'lintian --fail-on error,warning --display-info /build/scoop-kitchen_*.changes' ||
        fail "lintian found errors or warnings"
    echo "lintian: no error, no warning"
    cp "$croot"/build/*.deb "$croot"/build/*.changes "$work"/
    echo "the clean root's build took $(($(date +%s) - started)) s"
fi
changes=$(ls "$work"/scoop-kitchen_*.changes)
deb=$(ls "$work"/scoop-kitchen_*.deb)
dbgsym=$(ls "$work"/scoop-kitchen-dbgsym_*.deb)
(cd "$work" && ls -l ./*.deb ./*.changes | awk '{print $5, $NF}')

if [ -z "$clean_root" ]; then
    echo "== lintian on the packages and the .changes (no error, no warning)"
    lintian --fail-on error,warning --display-info "$changes" || fail "lintian found errors or warnings"
    echo "lintian: no error, no warning"
fi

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

echo "== the documents and the manual page, as the people who installed the game read them"
zcat "$doc/README.md.gz" > /dev/null || fail "no compressed README.md.gz"
bash scripts/check-installed-docs.sh "$dest"

echo "== the installed program's demo, headless, from the scratch root"
(cd / && "$program" --headless --demo 1 --trace "$work/installed.trace") ||
    fail "the installed program's demo failed"
(cd / && "$build/scoop-kitchen" --headless --demo 1 --trace "$work/built.trace")
cmp -s "$work/installed.trace" "$work/built.trace" ||
    fail "the packaged program plays differently from the build"
echo "the demo reached the finished ice cream, as from the build ($(wc -l < "$work/installed.trace") trace lines)"
