#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# Checks the installed documents and the manual page as the people who installed the game read
# them, in an install tree laid out under /usr (a DESTDIR, or a package unpacked), compressed or
# not: the README is the parents' (no build step, no build/ path), scripting.md names the program
# as installed and speaks of the host plainly, every link of a document and every installed path
# of the manual page's FILES is there, and the manual page tells the keys and keeps the tester's
# options in a section of their own. check-install.sh and check-package.sh run it.
#   bash scripts/check-installed-docs.sh ROOT [PREFIX]
# PREFIX is the one the manual page was made for, when the tree was installed under ROOT/usr
# with another (cmake --install --prefix /usr of a build for /usr/local): its FILES then name
# PREFIX's paths, looked for under ROOT/usr.
set -euo pipefail
dest=${1:?the root the game is installed in}
prefix=${2:-/usr}
doc=$dest/usr/share/doc/scoop-kitchen

fail() {
    echo "check-installed-docs: $*" >&2
    exit 1
}

# The document NAME as installed, compressed or not.
installed() {
    for f in "$doc/$1" "$doc/$1.gz"; do
        [ -f "$f" ] && { echo "$f"; return; }
    done
    fail "no $1 in $doc"
}

readme=$(installed README.md)
if zcat -f "$readme" | grep -nE 'build/|setup\.sh|cmake|--preset|dpkg-buildpackage|\.ci/'; then
    fail "the installed README tells how to build the game, not how to play it"
fi
zcat -f "$readme" | grep -q -- "--scan" || fail "the installed README is not the parents' one"
scripting=$(installed scripting.md)
if zcat -f "$scripting" | grep -nE 'build/|docs/'; then
    fail "the installed scripting.md names paths of the source tree"
fi
# The host in plain words: what it does for the game, not the phone's trade.
if zcat -f "$scripting" | grep -niE '\bads?\b|rewarded|advert|(^|[^-])\bbanner'; then
    fail "the installed scripting.md speaks of the host in its trade's words"
fi
installed access.md > /dev/null
echo "README.md (the parents'), access.md and scripting.md (as installed)"

shopt -s nullglob
docs=("$doc"/*.md "$doc"/*.md.gz)
for md in "${docs[@]}"; do
    # Markdown links and pictures to files: ](path), no scheme, no anchor.
    { zcat -f "$md" | grep -o '](\([^)#:]*\))' || true; } | sed 's/^](\(.*\))$/\1/' |
        while read -r target; do
            [ -e "$doc/$target" ] || fail "$(basename "$md") links $target, which is not installed"
        done
done
echo "${#docs[@]} documents, what they link all there"

man=
for f in "$dest/usr/share/man/man6/scoop-kitchen.6" "$dest/usr/share/man/man6/scoop-kitchen.6.gz"; do
    [ -f "$f" ] && man=$f
done
[ -n "$man" ] || fail "no manual page"
page=$(zcat -f "$man")
# The sections in their order: the player's options, then the tester's.
sections=$(sed -n 's/^\.SH "\?\([^"]*\)"\?$/\1/p' <<< "$page" | tr '\n' ',')
case $sections in
    NAME,SYNOPSIS,DESCRIPTION,OPTIONS,"TESTING AND SCRIPTED RUNS",ENVIRONMENT,FILES,"SEE ALSO",) ;;
    *) fail "the manual page's sections are $sections" ;;
esac
section() { awk -v s="$1" '/^\.SH/ { on = ($0 ~ "^\\.SH \"?" s "\"?$") ; next } on' <<< "$page"; }
section OPTIONS | grep -q 'fullscreen' || fail "the manual page's OPTIONS lack --fullscreen"
if section OPTIONS | grep -qE '\\-\\-(headless|banner|record|script)'; then
    fail "the manual page's OPTIONS hold the tester's options"
fi
section "TESTING AND SCRIPTED RUNS" | grep -q 'headless' || fail "no tester's options in the manual page"
for key in Tab Space Enter Escape F11 arrow; do
    section DESCRIPTION | grep -q "$key" || fail "the manual page's DESCRIPTION does not tell $key"
done
if grep -nE 'build/|docs/' <<< "$page"; then
    fail "the manual page points into the source tree"
fi
# Every installed path the FILES name is there; the ones under ~ are the player's, written later.
paths=$(section FILES | sed -n 's/^\.IR\? \(\/[^ ]*\).*/\1/p' | sed 's/\\-/-/g')
[ -n "$paths" ] || fail "the manual page's FILES name no installed path"
for path in $paths; do
    [ "${path#"$prefix"/}" != "$path" ] || fail "the manual page's FILES name $path, outside $prefix"
    [ -e "$dest/usr/${path#"$prefix"/}" ] ||
        fail "the manual page's FILES name $path, which is not installed"
done
echo "the manual page: its sections in order, the keys, $(wc -w <<< "$paths") installed FILES all there"
