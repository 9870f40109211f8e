#!/usr/bin/env bash
# Installs what is missing, checks the sources' format and the scripts, builds everything with its
# tests and runs every test: the unit and offscreen window tests, then the built program in a real
# window, then the browser build walked in Chromium; then the Windows build's tests under wine; then
# the browser build's tests in headless Chromium; then the sanitized tests and the fuzz runs; on CI
# (or with VERBES_TEST_PACKAGE=1) also the Debian package, checked by lintian, installed into the
# system and started from its desktop entry. It works from a clone as from a release archive.
set -euo pipefail
cd "$(dirname "$0")/.."

# Installing a package changes the machine, so a developer asks for it; CI's machine is its own.
testPackage=false
if [[ ${CI:-} == true || ${VERBES_TEST_PACKAGE:-} == 1 ]]; then
    testPackage=true
fi

# What every script below installs, all at once, so that root's password is asked for only now;
# each script still installs its own when run alone, and finds nothing missing here.
sets=(--real-window-orca --windows --web --sanitizers)
if [[ $testPackage == true ]]; then
    sets+=(--package)
fi
scripts/install-dependencies.sh "${sets[@]}"

source scripts/lib/checks.sh
mapfile -t sources < <(repository_files '*.cpp' '*.h')
check_format "${sources[@]}"
mapfile -t scripts < <(repository_files '*.sh' .ci/run)
check_scripts "${scripts[@]}"

# The tests preset turns the tests on whatever the build folder held before (the start command
# shares it), and a run that finds no test fails. The benchmarks are built too, so they keep
# compiling; scripts/bench.sh runs them.
cmake --preset tests
cmake --build --preset tests
ctest --preset tests

scripts/test-real-window.sh

# The browser build, cross-built in its own folder, walked in headless Chromium.
scripts/test-real-page.sh

# The Windows build, cross-built in its own folder, its tests run under wine.
scripts/test-windows.sh

# The browser build, cross-built to WebAssembly in its own folder, its tests run in Chromium.
scripts/test-web.sh

# The same tests again under the sanitizers, then bounded fuzz runs; each from its own script and
# build folder.
scripts/test-sanitizers.sh
scripts/test-fuzz.sh

if [[ $testPackage == true ]]; then
    scripts/test-package.sh
fi
