#!/usr/bin/env bash
# Builds the Windows program on Debian: installs what is missing, cross-builds it with mingw-w64
# (cmake/MinGW.cmake, the `windows` preset) in build-windows/, and makes its installer. Leaves the
# self-contained program, build-windows/shell/verbes-irreguliers.exe, and the installer in
# build-windows/package/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh --windows
cmake --preset windows
cmake --build --preset windows --target verbes-irreguliers package-windows

echo "The program:   build-windows/shell/verbes-irreguliers.exe"
version=$(sed -n "s/^CMAKE_PROJECT_VERSION:[A-Z]*=//p" build-windows/CMakeCache.txt)
echo "The installer: build-windows/package/verbes-irreguliers-$version-setup.exe"
