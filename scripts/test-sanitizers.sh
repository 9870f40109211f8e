#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (clang, -O1) in
# build-sanitize and runs every test there; any sanitizer report fails its test, and so the run.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh --sanitizers

source scripts/sanitizers/options.sh

# The build runs the test programs too, to list their tests, so the options count there as well.
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize
