#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh

# The build folder it shares with the test command, which builds the tests there too.
cmake --preset default
cmake --build --preset default
exec build/shell/verbes-irreguliers
