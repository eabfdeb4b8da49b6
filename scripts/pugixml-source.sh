#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# Puts Debian's pugixml source (its source package, Debian's patches applied) into FOLDER/pugixml,
# for the builds that compile it themselves: the browser build and the fuzz build.
#   scripts/pugixml-source.sh FOLDER
# apt-get fetches it with lists and a cache of its own in FOLDER/apt: the source lists are made
# there from the machine's Debian lists (the same mirrors, suites and keys, as deb-src), so nothing
# of the machine's apt set-up or state is changed and no root is needed. Done once: a folder that
# already has the source is left as it is.
set -euo pipefail

folder=${1:?usage: $0 FOLDER}
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)
[ -f "$folder/pugixml/src/pugixml.cpp" ] && exit 0

command -v apt-get >/dev/null && command -v dpkg-source >/dev/null || {
    echo "pugixml-source: needs apt-get and dpkg-source (apt-get install dpkg-dev)" >&2
    exit 1
}

apt=$folder/apt
rm -rf "$apt"
mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial" "$apt/source"

# The machine's Debian entries, as source entries: deb822 files and one-line lists alike.
etc=/etc/apt/
eval "$(apt-config shell etc Dir::Etc/d)"
for f in "$etc"sources.list.d/*.sources; do
    [ -f "$f" ] && grep -q '^Types:.*\bdeb\b' "$f" && grep -qi debian "$f" || continue
    sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt/sources.list.d/$(basename "$f")"
done
for f in "$etc"sources.list "$etc"sources.list.d/*.list; do
    [ -f "$f" ] || continue
    grep -i debian "$f" | grep '^deb ' | sed 's/^deb /deb-src /' >>"$apt/sources.list" || true
done
[ -s "$apt/sources.list" ] || [ -n "$(ls "$apt/sources.list.d")" ] || {
    echo "pugixml-source: no Debian entries in ${etc}sources.list{,.d}" >&2
    exit 1
}

# Everything apt writes goes under $apt. The machine's hooks after an update (they refresh its
# own caches) are not run for these lists.
cat >"$apt/apt.conf" <<EOF
Dir::Etc::SourceList "$apt/sources.list";
Dir::Etc::SourceParts "$apt/sources.list.d";
Dir::State::Lists "$apt/lists";
Dir::Cache "$apt/cache";
Acquire::Languages "none";
#clear APT::Update::Pre-Invoke;
#clear APT::Update::Post-Invoke;
#clear APT::Update::Post-Invoke-Success;
EOF
# As root, apt downloads as its own user, who cannot write into a build folder.
[ "$(id -u)" -eq 0 ] && echo 'APT::Sandbox::User "root";' >>"$apt/apt.conf"

log=$apt/apt.log
if ! apt-get -c "$apt/apt.conf" -q update >"$log" 2>&1 ||
    ! (cd "$apt/source" && apt-get -c "$apt/apt.conf" -q source pugixml) >>"$log" 2>&1; then
    tail -n 20 "$log" >&2
    echo "pugixml-source: cannot fetch Debian's pugixml source (the whole log: $log)" >&2
    exit 1
fi

unpacked=$(find "$apt/source" -mindepth 2 -maxdepth 3 -path '*/src/pugixml.cpp' | head -n 1)
[ -n "$unpacked" ] || {
    echo "pugixml-source: the source package has no src/pugixml.cpp" >&2
    exit 1
}
rm -rf "$folder/pugixml" "$apt/lists" "$apt/cache"
mv "$(dirname "$(dirname "$unpacked")")" "$folder/pugixml"
echo "pugixml-source: $(basename "$(ls "$apt"/source/pugixml_*.dsc)" .dsc) in $folder/pugixml"
