#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets (the "fuzz" preset, clang) and runs each for a while.
#   scripts/fuzz.sh [SECONDS]   each target runs SECONDS (default 15); a find stops with an error
# New inputs go to build-fuzz/corpus/<target>/; the seeds in tests/fuzz/corpus/ stay as they are.
# A target with a dictionary beside it (tests/fuzz/<target>.dict) is given it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-15}
# pugixml is compiled with the fuzzers' instrumentation from Debian's source, fetched once into
# the build folder.
bash scripts/pugixml-source.sh build-fuzz/deps
cmake --preset fuzz -G Ninja >/dev/null
cmake --build --preset fuzz -j "$(nproc 2>/dev/null || echo 2)"
for target in particles store script album picture_sizes user_dirs script_run; do
    binary=build-fuzz/tests/fuzz/${target}_fuzz
    [ -x "$binary" ] || continue
    mkdir -p "build-fuzz/corpus/$target"
    dict=()
    [ -f "tests/fuzz/$target.dict" ] && dict=(-dict="tests/fuzz/$target.dict")
    echo "fuzzing $target for ${seconds}s"
    "$binary" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="build-fuzz/$target-" "${dict[@]}" \
        "build-fuzz/corpus/$target" "tests/fuzz/corpus/$target" 2>&1 | tail -n 12
done
