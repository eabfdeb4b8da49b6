#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Scoop Kitchen developers
# SPDX-License-Identifier: MIT
# Runs the monkey (tests/road/monkey_test.cpp) on many seeds side by side and prints each seed's
# verdict, then how many passed.
#   scripts/monkey.sh [--asan] [--jobs N] SEEDS [EVENTS]
# SEEDS: a count (8 runs the seeds 1 to 8), a range (20-40) or a list (3,7,42).
# EVENTS: random events a seed (default 1000000).
# --asan: the address and undefined-behaviour sanitizer build (build-asan/) instead of the release
# build (build/); --jobs: how many seeds at once (default: every core).
# The build must be there (cmake --build --preset release, or asan). Each seed's whole output is
# kept in <build>/monkey/seed-N.log; the script fails when a seed fails.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
jobs=$(nproc 2>/dev/null || echo 2)
while [ $# -gt 0 ]; do
    case "$1" in
    --asan) build=build-asan; shift ;;
    --jobs) jobs=$2; shift 2 ;;
    -h | --help) sed -n '4,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) break ;;
    esac
done
[ $# -ge 1 ] || { echo "usage: scripts/monkey.sh [--asan] [--jobs N] SEEDS [EVENTS]" >&2; exit 2; }
wanted=$1
events=${2:-1000000}
binary=$build/tests/game_tests
[ -x "$binary" ] || { echo "no $binary: build the ${build#build-} preset first" >&2; exit 2; }
[[ "$events" =~ ^[0-9]+$ ]] || { echo "EVENTS is a number: $events" >&2; exit 2; }

seeds=()
if [[ "$wanted" =~ ^[0-9]+$ ]]; then
    for ((s = 1; s <= wanted; s++)); do seeds+=("$s"); done
elif [[ "$wanted" =~ ^([0-9]+)-([0-9]+)$ ]]; then
    for ((s = BASH_REMATCH[1]; s <= BASH_REMATCH[2]; s++)); do seeds+=("$s"); done
elif [[ "$wanted" =~ ^[0-9]+(,[0-9]+)*$ ]]; then
    IFS=, read -r -a seeds <<<"$wanted"
else
    echo "SEEDS is a count, a range A-B or a list A,B,C: $wanted" >&2
    exit 2
fi

logs=$build/monkey
mkdir -p "$logs"
export binary events logs
# One seed: its verdict on one line, from its log.
run_seed() {
    local seed=$1 log="$logs/seed-$1.log" start verdict
    start=$(date +%s)
    if SCOOP_MONKEY_SEED=$seed SCOOP_MONKEY_EVENTS=$events "$binary" \
        --gtest_filter='Monkey.*' --gtest_brief=1 >"$log" 2>&1; then
        verdict="pass  $(grep -m1 '^presses judged' "$log" || true)"
    else
        # The first failure gtest reports, or the sanitizer's, on one line.
        verdict="FAIL  $(grep -m1 -A3 -E 'Failure|ERROR: |runtime error' "$log" | tr '\n' ' ' |
            tr -s ' ' | cut -c1-400)"
    fi
    printf 'seed %-5s %4ss  %s\n' "$seed" "$(($(date +%s) - start))" "$verdict"
}
export -f run_seed

echo "monkey: ${#seeds[@]} seeds x $events events, $jobs at once, $binary"
start=$(date +%s)
verdicts=$logs/verdicts.txt
: >"$verdicts"
# Each verdict as its seed ends, kept for the count.
printf '%s\n' "${seeds[@]}" | xargs -P "$jobs" -I{} bash -c 'run_seed {}' |
    while IFS= read -r line; do
        printf '%s\n' "$line"
        printf '%s\n' "$line" >>"$verdicts"
    done
passed=$(grep -c '  pass' "$verdicts" || true)
echo "monkey: $passed of ${#seeds[@]} seeds passed in $(($(date +%s) - start)) s (logs in $logs/)"
[ "$passed" -eq "${#seeds[@]}" ]
