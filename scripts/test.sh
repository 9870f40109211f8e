#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh

clang-format --dry-run --Werror $(git ls-files '*.cpp' '*.h')

# The benchmarks are built too, so they keep compiling; scripts/bench.sh runs them.
cmake -S . -B build -G Ninja -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DVERBES_BUILD_BENCHMARKS=ON
cmake --build build
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure
