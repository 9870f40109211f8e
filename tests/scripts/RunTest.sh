#!/usr/bin/env bash
# The start command without a display says so at once, before it installs or builds anything:
# only `dirname` is on its path, so anything else it tried to run would fail unexplained.
# Usage: RunTest.sh SOURCE_DIR
# shellcheck source=tests/scripts/ScriptTest.sh
source "$(dirname "$0")/ScriptTest.sh"
mkdir "$SCRATCH/bin"
ln -s "$(command -v dirname)" "$SCRATCH/bin/dirname"

run env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$SCRATCH/bin" "$BASH" \
    "$1/scripts/run.sh"
check "without a display, the start command fails" failed
check "without a display, the start command says it needs one" said "No display"
finish
