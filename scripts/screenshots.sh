#!/usr/bin/env bash
# Takes the README's screenshots again (docs/screenshots/*.png) from the real program under Xvfb:
# the real-window test's walk through the windows, the main windows saved alone; then the same
# wrong answer under a dark desktop theme (qt6ct's "darker" colours, given through
# QT_QPA_PLATFORMTHEME), by scripts/wrong-answer-shot.sh (wrong-answer-dark.png). The program's clock stands still at a
# fixed second, so the quiz asks the same verbs each time and a picture changes only when its
# window does. Usage: scripts/screenshots.sh (after scripts/test.sh's build)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh libfaketime qt6ct
rm -f docs/screenshots/*.png
mkdir -p docs/screenshots
# Only the wall clock stands still: Qt's timers run on the monotonic one, which keeps going.
export FAKETIME="2026-09-01 10:00:07" FAKETIME_DONT_FAKE_MONOTONIC=1
library=$(dpkg -L libfaketime | grep '/libfaketime\.so\.1$')
WINDOW_SHOTS_DIR=docs/screenshots PROGRAM_WRAPPER="env LD_PRELOAD=$library" \
    scripts/test-real-window.sh

# The dark theme: qt6ct's settings in a configuration folder of the run's own.
dark=$(mktemp -d)
trap 'rm -rf "$dark"' EXIT
mkdir -p "$dark/config/qt6ct"
cat >"$dark/config/qt6ct/qt6ct.conf" <<CONF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Fusion
CONF
scripts/wrong-answer-shot.sh qt docs/screenshots/wrong-answer-dark.png env LD_PRELOAD="$library" \
    QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$dark/config" build/shell/verbes-irreguliers
ls -l docs/screenshots
