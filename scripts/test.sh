#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh

clang-format --dry-run --Werror $(git ls-files '*.cpp' '*.h')

cmake -S . -B build -G Ninja -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure

# The same tests again under the sanitizers, then bounded fuzz runs; each from its own script and
# build folder.
scripts/test-sanitizers.sh
scripts/test-fuzz.sh
