#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it; it needs a display, the desktop's.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
    echo "No display to show the program on: run this command in a desktop session." >&2
    exit 1
fi

scripts/install-dependencies.sh

# The build folder it shares with the test command, which builds the tests there too.
cmake --preset default
cmake --build --preset default
exec build/shell/verbes-irreguliers
