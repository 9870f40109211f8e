#!/usr/bin/env bash
# The Windows build: cross-built with mingw-w64 in build-windows/ (the `windows` preset), warnings
# as errors, and every test of it run through ctest under wine, in a prefix of its own made for
# the run and removed after it, then the program in real windows in the same wine
# (scripts/test-real-window-wine.sh); then the installer (scripts/test-windows-installer.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh --windows
source scripts/lib/wine.sh

cmake --preset windows
cmake --build --preset windows

trap wine_stop EXIT
wine_start
ctest --preset windows
# The program in real windows, in the same wine.
scripts/test-real-window-wine.sh
wine_stop

scripts/test-windows-installer.sh
