#!/usr/bin/env bash
# Takes the README's pictures of the Windows program again (docs/screenshots/windows/*.png) from
# the .exe under wine: the walk of scripts/test-real-window-wine.sh, the main windows saved alone,
# with the frames and captions that wine draws. The program's clock stands still at a fixed
# second, so the quiz asks the same verbs each time and a picture changes only when its window
# does. Usage: scripts/screenshots-windows.sh (after scripts/test-windows.sh's build)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh libfaketime
rm -f docs/screenshots/windows/*.png
mkdir -p docs/screenshots/windows
# Only the wall clock stands still: wine's timers run on the monotonic one, which keeps going.
export FAKETIME="2026-09-01 10:00:07" FAKETIME_DONT_FAKE_MONOTONIC=1
library=$(dpkg -L libfaketime | grep '/libfaketime\.so\.1$')
WINDOW_SHOTS_DIR=docs/screenshots/windows PROGRAM_WRAPPER="env LD_PRELOAD=$library" \
    scripts/test-real-window-wine.sh
ls -l docs/screenshots/windows
