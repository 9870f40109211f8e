#!/usr/bin/env bash
# Takes the README's pictures of the Windows program again (docs/screenshots/windows/*.png) from
# the .exe under wine: the walk of scripts/test-real-window-wine.sh, the main windows saved alone,
# with the frames and captions that wine draws; then the same wrong answer in a wine whose desktop
# has dark colours (its registry's "Control Panel\Colors"), by scripts/wrong-answer-shot.sh
# (wrong-answer-dark.png). The program's clock stands still at a fixed second, so the quiz asks
# the same verbs each time and a picture changes only when its window does.
# Usage: scripts/screenshots-windows.sh (after scripts/test-windows.sh's build)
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

# The dark desktop: a prefix of the run's own whose system colours are those of a dark theme, as
# Windows keeps them, "red green blue" for each.
source scripts/lib/wine.sh
trap wine_stop EXIT
wine_start
darkColours=(
    ActiveBorder "45 45 48" ActiveTitle "32 32 32" AppWorkSpace "40 40 40" Background "0 0 0"
    ButtonAlternateFace "45 45 48" ButtonDkShadow "0 0 0" ButtonFace "45 45 48"
    ButtonHilight "90 90 94" ButtonLight "64 64 68" ButtonShadow "20 20 22" ButtonText "232 232 232"
    GradientActiveTitle "32 32 32" GradientInactiveTitle "50 50 52" GrayText "140 140 140"
    Hilight "0 120 215" HilightText "255 255 255" HotTrackingColor "96 170 255"
    InactiveBorder "45 45 48" InactiveTitle "50 50 52" InactiveTitleText "160 160 160"
    InfoText "232 232 232" InfoWindow "50 50 52" Menu "45 45 48" MenuBar "45 45 48"
    MenuHilight "0 120 215" MenuText "232 232 232" Scrollbar "60 60 64" TitleText "255 255 255"
    Window "30 30 30" WindowFrame "90 90 94" WindowText "236 236 236"
)
for ((i = 0; i < ${#darkColours[@]}; i += 2)); do
    wine reg add 'HKCU\Control Panel\Colors' /v "${darkColours[i]}" /d "${darkColours[i + 1]}" \
        /f >/dev/null 2>&1
done
wine_restart
scripts/wrong-answer-shot.sh wine docs/screenshots/windows/wrong-answer-dark.png \
    env LD_PRELOAD="$library" wine build-windows/shell/verbes-irreguliers.exe
ls -l docs/screenshots/windows
