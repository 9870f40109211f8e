#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh

cmake -S . -B build -G Ninja -DVERBES_BUILD_TESTS=OFF
cmake --build build --target verbes-irreguliers
exec build/shell/verbes-irreguliers
