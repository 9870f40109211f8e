#!/usr/bin/env bash
# The build folder that the start command, the install and the test command share, set up by
# their presets in a copy of the sources: whatever set it up before, the test command's set-up
# builds the tests there, and a test run that finds no test fails. Usage: PresetsTest.sh SOURCE_DIR
# shellcheck source=tests/scripts/ScriptTest.sh
source "$(dirname "$0")/ScriptTest.sh"
mkdir "$SCRATCH/sources"
tar -C "$1" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$SCRATCH/sources" -xf -
cd "$SCRATCH/sources" || exit 1

lists_the_unit_tests() {
    local tests
    tests=$(ctest --test-dir build --show-only)
    grep -q catalogue_tests <<<"$tests"
}

# A folder as an earlier start command left it, without the tests.
run cmake --preset default -DVERBES_BUILD_TESTS=OFF
check "a build folder without tests can be set up" succeeded
run ctest --preset tests
check "the test run fails when it finds no test" failed

run cmake --preset tests
check "the test command's set-up builds the tests again" lists_the_unit_tests

rm -rf build
run cmake --preset default
check "the start command's set-up keeps the tests" lists_the_unit_tests
finish
