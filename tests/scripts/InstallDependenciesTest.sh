#!/usr/bin/env bash
# The install of missing Debian packages, on a machine of stand-ins (PackageStandIns.sh) whose
# path holds nothing else but the few tools the script reads with: as root, through sudo, with
# neither; by named sets; while another install holds the package manager's lock.
# Usage: InstallDependenciesTest.sh SOURCE_DIR
# shellcheck source=tests/scripts/ScriptTest.sh
source "$(dirname "$0")/ScriptTest.sh"
# shellcheck source=tests/scripts/PackageStandIns.sh
source "$(dirname "$0")/PackageStandIns.sh"
script=$1/scripts/install-dependencies.sh

stubs=$SCRATCH/bin
sudoStub=$SCRATCH/sudo-bin
calls=$SCRATCH/calls
make_package_stand_ins "$stubs" "$sudoStub"
for tool in env grep cat stat awk sleep; do
    ln -s "$(command -v "$tool")" "$stubs/$tool"
done

# Runs the script as user `uid`, the packages `missing` not installed, with or without sudo;
# further arguments go to the script. Keeps the calls to apt-get and sudo in CALLS.
install_as() {
    local uid=$1 missing=$2 path=$stubs
    if [[ $3 == with-sudo ]]; then
        path=$stubs:$sudoStub
    fi
    shift 3
    rm -f "$calls" "$SCRATCH/installed"
    run env PATH="$path" STUB_UID="$uid" STUB_MISSING="$missing" STUB_CALLS="$calls" \
        STUB_INSTALLED="$SCRATCH/installed" "$BASH" "$script" "$@"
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
apt_get_waited() {
    ! called 'while the lock was held'
}
# Whether apt-get was told to install `package` once.
installs_once() {
    local install
    install=$(grep '^apt-get install ' <<<"$CALLS")
    [[ $(grep -oc -- " $1 " <<<"${install// / }") == 1 ]] &&
        (($(tr ' ' '\n' <<<"$install" | grep -cxF -- "$1") == 1))
}

install_as 1000 "shellcheck lintian" without-sudo lintian
check "without root nor sudo, it fails" failed
check "without root nor sudo, it says to run a command as root" said "As root, run:"
check "without root nor sudo, the command it gives reads the package lists, then installs" \
    said "apt-get update && apt-get install --no-install-recommends shellcheck lintian"
check "without root nor sudo, it runs nothing" nothing_called

install_as 1000 "lintian" with-sudo lintian
check "with sudo, it succeeds" succeeded
check "with sudo, it reads the package lists first" called '^apt-get update '
check "with sudo, apt-get installs the missing package without asking, recommends left out" \
    called '^apt-get install -y .*--no-install-recommends .*lintian \(DEBIAN_FRONTEND=noninteractive\)$'
check "with sudo, it goes through sudo" called '^sudo$'

install_as 0 "shellcheck" without-sudo
check "as root without sudo, it succeeds" succeeded
check "as root, it installs the missing package" called '^apt-get install .*shellcheck '
check "as root, it does not call sudo" sudo_not_called

install_as 0 "wine nsis lintian" without-sudo --windows lintian
check "for Windows, it installs the cross-build's packages and those named" \
    called '^apt-get install .* wine nsis lintian \('

install_as 0 "xdotool orca" without-sudo --real-window-orca
check "the set with Orca brings the real-window run's packages too" \
    called '^apt-get install .* xdotool orca \('

install_as 0 "googletest xvfb" without-sudo --windows --real-window xvfb
check "a package that several sets and the arguments name is installed once" installs_once xvfb
check "a package of every build that a set names too is installed once" installs_once googletest

install_as 0 "lintian" without-sudo --windowz
check "an unknown set fails" failed
check "an unknown set is named, with the sets there are" \
    said "No package set is named --windowz: the sets are --windows"
check "an unknown set installs nothing" nothing_called

install_as 1000 "" without-sudo --windows lintian
check "with nothing missing, it succeeds without root" succeeded
check "with nothing missing, it installs nothing" nothing_called

# Another install, which holds a lock of the package manager's until the file `held` is gone, or
# for `seconds`; the lock is held once this returns. Its process is HOLDER, named perl.
lock=$SCRATCH/lock-frontend
held=$SCRATCH/held
hold_lock() {
    touch "$held"
    # shellcheck disable=SC2016 # perl's variables
    perl -e 'my ($lock, $locked, $held, $seconds) = @ARGV;
        open(my $file, ">", $lock) or die; flock($file, 2) or die;
        open(my $mark, ">", $locked) or die; close($mark);
        for (1 .. $seconds * 10) { last unless -e $held; select(undef, undef, undef, 0.1) }
        unlink($held)' "$lock" "$SCRATCH/locked" "$held" "$1" &
    HOLDER=$!
    until [[ -e $SCRATCH/locked ]]; do
        sleep 0.05
    done
    rm "$SCRATCH/locked"
}
export VERBES_PACKAGE_LOCKS="$lock $SCRATCH/no-such-lock" STUB_LOCK_HELD=$held

# Held for a moment: the script waits, then installs.
hold_lock 2
install_as 0 "lintian" without-sudo lintian
wait "$HOLDER"
check "while another install holds the lock, it says it waits for it" \
    said "Another install holds the package manager (process $HOLDER (perl)): waiting for it"
check "once the lock is free, it succeeds" succeeded
check "once the lock is free, it installs" called '^apt-get install .*lintian '
check "it runs apt-get only once the lock is free" apt_get_waited

# Held past the time it waits.
hold_lock 60
VERBES_LOCK_WAIT_SECONDS=1 install_as 0 "lintian" without-sudo lintian
rm -f "$held"
wait "$HOLDER"
check "when the lock stays held past its wait, it fails" failed
check "when the lock stays held past its wait, it says so and names the holder" \
    said "The package manager is still busy after 1 s, held by process $HOLDER (perl): let that"
check "when the lock stays held past its wait, it runs nothing" nothing_called
finish
