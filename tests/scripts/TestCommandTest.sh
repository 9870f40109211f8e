#!/usr/bin/env bash
# The test command on a fresh machine, from a copy of the sources without git as a release archive
# gives them: on stand-ins for root and the package manager (PackageStandIns.sh), for a user with
# sudo and on CI, it installs at its start all that the scripts it runs will ask for, so that
# none of them needs root after it; and it checks the sources found in the tree. Its build steps
# are stand-ins that fail, so that each script stops at its first, after its install.
# Usage: TestCommandTest.sh SOURCE_DIR
# shellcheck source=tests/scripts/ScriptTest.sh
source "$(dirname "$0")/ScriptTest.sh"
# shellcheck source=tests/scripts/PackageStandIns.sh
source "$(dirname "$0")/PackageStandIns.sh"
sources=$SCRATCH/sources
mkdir "$sources"
tar -C "$1" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$sources" -xf -
# A build folder's file, which is not the repository's.
mkdir "$sources/build-windows"
printf 'int Stale(){return 0;}\n' >"$sources/build-windows/Stale.cpp"

stubs=$SCRATCH/bin
sudoStub=$SCRATCH/sudo-bin
make_package_stand_ins "$stubs" "$sudoStub"
# The build and the checks write down what they were given, in STUB_TOOLS; the build then fails.
for tool in cmake clang-format shellcheck; do
    cat >"$stubs/$tool" <<'STUB'
#!/bin/bash
echo "$(basename "$0") $*" >>"$STUB_TOOLS"
[[ $0 != */cmake ]]
STUB
done
chmod +x "$stubs"/*

export STUB_UID=1000 STUB_MISSING=everything STUB_CALLS=$SCRATCH/calls \
    STUB_INSTALLED=$SCRATCH/installed STUB_TOOLS=$SCRATCH/tools CI=true
# Runs the script `name` of the copy, as a user with sudo.
run_script() {
    rm -f "$STUB_CALLS" "$STUB_TOOLS"
    run env PATH="$stubs:$sudoStub:$PATH" "$BASH" "$sources/scripts/$1"
    CALLS=$(cat "$STUB_CALLS" 2>/dev/null)
    TOOLS=$(cat "$STUB_TOOLS" 2>/dev/null)
}
installs_once() {
    (($(grep -c '^apt-get install ' <<<"$CALLS") == 1))
}
# The run stops at its first build step: what was installed by then was installed before it.
installs_before_building() {
    grep -q '^cmake ' <<<"$TOOLS" && [[ -s $STUB_INSTALLED ]]
}
checks_format_of() {
    grep -q "^clang-format .* $1 " <<<"$TOOLS"
}
checks_scripts() {
    grep -q "^shellcheck .* \.ci/run .* scripts/test\.sh " <<<"$TOOLS"
}
leaves_out_build_folders() {
    ! grep -q 'build-windows/' <<<"$TOOLS"
}
installs_nothing() {
    [[ -z $CALLS ]]
}

run_script test.sh
check "on a fresh machine, the test command installs in one call" installs_once
check "on a fresh machine, the test command installs before its first build step" installs_before_building
check "without git, the format check is given the sources found in the tree" \
    checks_format_of catalogue/Fields.cpp
check "without git, the script check is given the scripts found in the tree" checks_scripts
check "without git, the build folders' files are not checked" leaves_out_build_folders

# Each script on the machine as the test command's start left it.
cp "$STUB_INSTALLED" "$SCRATCH/installed-at-start"
for script in "$sources"/scripts/test-*.sh; do
    cp "$SCRATCH/installed-at-start" "$STUB_INSTALLED"
    run_script "$(basename "$script")"
    check "after the test command's start, $(basename "$script") needs no install" installs_nothing
done
finish
