#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# Fails when a C++ file of the repository is not in the project's clang-format style.
#   scripts/check-format.sh         check      scripts/check-format.sh --fix   reformat
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi
clang-format --dry-run --Werror "${files[@]}"
echo "${#files[@]} files in style"
