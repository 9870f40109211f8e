#!/usr/bin/env bash
# Takes the README's screenshots again (docs/screenshots/*.png) from the real program under Xvfb:
# the real-window test's walk through the windows, the main windows saved alone. The program's
# clock stands still at a fixed second, so the quiz asks the same verbs each time and a picture
# changes only when its window does. Usage: scripts/screenshots.sh (after scripts/test.sh's build)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh libfaketime
rm -f docs/screenshots/*.png
mkdir -p docs/screenshots
# Only the wall clock stands still: Qt's timers run on the monotonic one, which keeps going.
export FAKETIME="2026-09-01 10:00:07" FAKETIME_DONT_FAKE_MONOTONIC=1
library=$(dpkg -L libfaketime | grep '/libfaketime\.so\.1$')
WINDOW_SHOTS_DIR=docs/screenshots PROGRAM_WRAPPER="env LD_PRELOAD=$library" \
    scripts/test-real-window.sh
ls -l docs/screenshots
