#!/usr/bin/env bash
# The Windows build: cross-built with mingw-w64 in build-windows/ (the `windows` preset), warnings
# as errors, and every test of it run through ctest under wine, in a prefix of its own made for
# the run and removed after it, then the test of the windows' text at each of the system's scales
# and the program in real windows in the same wine (scripts/test-real-window-wine.sh); then the
# installer (scripts/test-windows-installer.sh).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh --windows
source scripts/lib/wine.sh

cmake --preset windows
cmake --build --preset windows

trap wine_stop EXIT
wine_start
ctest --preset windows
# The windows' text at 125, 150, 200 and 250 %, and the controls' places at 150 and 200 %: wine
# reads the scale from the registry as each program starts, so it is set between runs of these
# tests, never while ctest runs its tests side by side.
scale_dpi() {
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
}
for dpi in 120 144 192 240; do
    echo "- the windows' text at $((dpi * 100 / 96)) %"
    scale_dpi "$dpi"
    wine build-windows/tests/shell/shell_tests.exe --gtest_brief=1 \
        --gtest_filter='Texts/ScaledTextTest.*'
    # Each control where its form puts it, at 150 and 200 %; the test checks that the program
    # reads the scale given.
    if ((dpi == 144 || dpi == 192)); then
        echo "- the controls' places at $((dpi * 100 / 96)) %"
        VERBES_SCREEN_SCALE=$((dpi * 100 / 96)) wine build-windows/tests/vcl/control_place_tests.exe \
            --gtest_brief=1
    fi
done
scale_dpi 96
# The program in real windows, in the same wine.
scripts/test-real-window-wine.sh
wine_stop

scripts/test-windows-installer.sh
