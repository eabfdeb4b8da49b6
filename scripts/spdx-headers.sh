#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# Puts the copyright and licence lines at the top of every source file of the tree that lacks
# them: the code is MIT. Files that cannot carry a comment (pictures, sounds, JSON, lists), the
# documents and the art are stated in .reuse/dep5 instead, by whole folders and kinds of file.
# Run it again whenever files are added (it leaves a file that has the lines alone), then check
# with `reuse lint`.
#   bash scripts/spdx-headers.sh          adds the lines where they are missing
#   bash scripts/spdx-headers.sh --check  only lists the files that lack them (exit 1 if any)
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
[ "${1:-}" = "--check" ] && check=1

# Written in two pieces, so that the tools that read these lines do not take them for this
# file's own.
tag="SPDX-License""-Identifier:"
copyright="SPDX-File""CopyrightText: 2026 The Scoop Kitchen developers"
licence="$tag MIT"

# The comment that starts a line in a file of that name; nothing for a file not stated here.
comment_of() {
    case "$1" in
    *.cpp | *.h | *.js | *.mjs | *.java) echo "//" ;;
    *.py | *.sh | *.cmake | */CMakeLists.txt | CMakeLists.txt | .ci/run | *.desktop) echo "#" ;;
    *) echo "" ;;
    esac
}

missing=0
# Tracked files and new ones not ignored, so that it works before a commit as after.
while IFS= read -r file; do
    [ -f "$file" ] && [ ! -L "$file" ] || continue
    case "$file" in assets/* | build*/* | LICENSES/*) continue ;; esac
    mark=$(comment_of "$file")
    [ -n "$mark" ] || continue
    if head -n 12 "$file" | grep -qF "$tag"; then continue; fi
    missing=$((missing + 1))
    if [ "$check" = 1 ]; then
        echo "$file"
        continue
    fi
    tmp=$(mktemp)
    # A first line that starts the file's interpreter stays first.
    if head -n 1 "$file" | grep -q '^#!'; then
        head -n 1 "$file" > "$tmp"
        printf '%s %s\n%s %s\n' "$mark" "$copyright" "$mark" "$licence" >> "$tmp"
        tail -n +2 "$file" >> "$tmp"
    else
        printf '%s %s\n%s %s\n' "$mark" "$copyright" "$mark" "$licence" > "$tmp"
        cat "$file" >> "$tmp"
    fi
    # Keep the file's own mode (scripts stay executable).
    chmod --reference="$file" "$tmp"
    mv "$tmp" "$file"
done < <(git ls-files --cached --others --exclude-standard | LC_ALL=C sort -u)

if [ "$check" = 1 ]; then
    [ "$missing" = 0 ] || { echo "spdx-headers: $missing files lack their licence lines" >&2; exit 1; }
else
    echo "spdx-headers: the lines added to $missing files"
fi
