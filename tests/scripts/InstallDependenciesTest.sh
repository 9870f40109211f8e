#!/usr/bin/env bash
# The install of missing Debian packages, on a machine of stand-ins: `id` gives the user, dpkg-query
# knows which packages are installed, apt-get and sudo only write down how they were called.
# Usage: InstallDependenciesTest.sh SOURCE_DIR
# shellcheck source=tests/scripts/ScriptTest.sh
source "$(dirname "$0")/ScriptTest.sh"
script=$1/scripts/install-dependencies.sh

stubs=$SCRATCH/bin
sudoStub=$SCRATCH/sudo-bin
calls=$SCRATCH/calls
mkdir "$stubs" "$sudoStub"
for tool in env grep cat; do
    ln -s "$(command -v "$tool")" "$stubs/$tool"
done
cat >"$stubs/id" <<'STUB'
#!/bin/bash
echo "$STUB_UID"
STUB
# Installed, unless named in STUB_MISSING.
cat >"$stubs/dpkg-query" <<'STUB'
#!/bin/bash
package=${*: -1}
[[ " $STUB_MISSING " != *" $package "* ]] && printf 'install ok installed'
STUB
cat >"$stubs/apt-get" <<'STUB'
#!/bin/bash
echo "apt-get $* (DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-})" >>"$STUB_CALLS"
STUB
# Like sudo, it drops the caller's environment.
cat >"$sudoStub/sudo" <<'STUB'
#!/bin/bash
echo "sudo" >>"$STUB_CALLS"
exec /usr/bin/env -i PATH="$PATH" STUB_CALLS="$STUB_CALLS" "$@"
STUB
chmod +x "$stubs"/* "$sudoStub"/*

# Runs the script as user `uid`, the packages `missing` not installed, with or without sudo;
# further arguments go to the script. Keeps the calls to apt-get and sudo in CALLS.
install_as() {
    local uid=$1 missing=$2 path=$stubs
    if [[ $3 == with-sudo ]]; then
        path=$stubs:$sudoStub
    fi
    shift 3
    rm -f "$calls"
    run env PATH="$path" STUB_UID="$uid" STUB_MISSING="$missing" STUB_CALLS="$calls" \
        "$BASH" "$script" "$@"
    CALLS=$(cat "$calls" 2>/dev/null)
}
# Whether a call matches the extended regular expression.
called() {
    grep -qE -- "$1" <<<"$CALLS"
}
sudo_not_called() {
    ! called '^sudo$'
}
nothing_called() {
    [[ -z $CALLS ]]
}

install_as 1000 "shellcheck lintian" without-sudo lintian
check "without root nor sudo, it fails" failed
check "without root nor sudo, it names what to install as root" \
    said "apt-get install shellcheck lintian"
check "without root nor sudo, it says to run that as root" said "As root, run:"
check "without root nor sudo, it runs nothing" nothing_called

install_as 1000 "lintian" with-sudo lintian
check "with sudo, it succeeds" succeeded
check "with sudo, apt-get installs the missing package without asking" \
    called '^apt-get install .*lintian \(DEBIAN_FRONTEND=noninteractive\)$'
check "with sudo, it goes through sudo" called '^sudo$'

install_as 0 "shellcheck" without-sudo
check "as root, it installs the missing package" called '^apt-get install .*shellcheck '
check "as root, it does not call sudo" sudo_not_called

install_as 0 "wine nsis lintian" without-sudo --windows lintian
check "for Windows, it installs the cross-build's packages and those named" \
    called '^apt-get install .* wine nsis lintian \('

install_as 1000 "" without-sudo lintian
check "with nothing missing, it succeeds without root" succeeded
check "with nothing missing, it installs nothing" nothing_called
finish
