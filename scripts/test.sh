#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the unit and offscreen window
# tests, then the built program in a real window.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh

clang-format --dry-run --Werror $(git ls-files '*.cpp' '*.h')

cmake -S . -B build -G Ninja -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure

scripts/test-real-window.sh
