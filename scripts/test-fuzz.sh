#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, sanitized) in build-fuzz and fuzzes each for a bounded
# time (VERBES_FUZZ_SECONDS, 45 by default) from its seeds in fuzz/corpus. A crash, a broken
# property, a leak, a sanitizer report or an input taking over 10 s fails the run; the input that
# did it is left in build-fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh --sanitizers

source scripts/sanitizers/options.sh

cmake --preset fuzz
cmake --build --preset fuzz

seconds="${VERBES_FUZZ_SECONDS:-45}"
mkdir -p build-fuzz/artifacts
for target in fields_fuzz catalogue_fuzz conversions_fuzz answer_fuzz; do
    # New inputs go to the build folder; the seeds in the repository are only read.
    mkdir -p "build-fuzz/corpus/$target"
    echo "Fuzzing $target for $seconds s"
    if ! "build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$target-" \
        "build-fuzz/corpus/$target" "fuzz/corpus/$target" >"build-fuzz/$target.log" 2>&1; then
        tail -n 60 "build-fuzz/$target.log"
        echo "$target failed: its input is in build-fuzz/artifacts, its log in build-fuzz/$target.log"
        exit 1
    fi
    grep -E "^stat::(number_of_executed_units|peak_rss_mb)" "build-fuzz/$target.log"
done
