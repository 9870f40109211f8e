#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (clang, -O1) in
# build-sanitize and runs every test there; any sanitizer report fails its test, and so the run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh clang libclang-rt-14-dev

source scripts/sanitizers/options.sh

# The build runs the test programs too, to list their tests, so the options count there as well.
cmake -S . -B build-sanitize -G Ninja \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DVERBES_SANITIZE=ON
cmake --build build-sanitize -j2
QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitize --output-on-failure
