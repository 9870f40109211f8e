#!/usr/bin/env bash
# The browser build's tests: the unit tests and the backend-neutral window tests cross-built to
# WebAssembly in build-web-tests/ (the `web-tests` preset, warnings as errors), each executable run
# by ctest in headless Chromium (tests/web/run-tests.mjs, driving Debian's chromium through
# playwright-core), its windows driven through the browser's own input events.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh --web

cmake --preset web-tests
cmake --build --preset web-tests -j"${VERBES_BUILD_JOBS:-2}"

source scripts/lib/web-tools.sh
ensure_playwright
ctest --preset web
