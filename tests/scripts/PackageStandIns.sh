# Stand-ins for root and the package manager, for the tests of the scripts that install packages:
# `id` gives the user STUB_UID; dpkg-query knows a package as installed once apt-get has installed
# it (into the list STUB_INSTALLED), or when STUB_MISSING (names, or "everything") leaves it out;
# apt-get and sudo only write down how they were called, in STUB_CALLS, apt-get adding "while the
# lock was held" when the file STUB_LOCK_HELD is there.
# shellcheck shell=bash

# Makes the stand-ins in folder `bin`, and sudo, which drops the caller's environment as sudo
# does, alone in folder `sudoBin`.
make_package_stand_ins() {
    local bin=$1 sudoBin=$2
    mkdir -p "$bin" "$sudoBin"
    cat >"$bin/id" <<'STUB'
#!/bin/bash
echo "$STUB_UID"
STUB
    cat >"$bin/dpkg-query" <<'STUB'
#!/bin/bash
package=${*: -1}
if grep -qxF -- "$package" "$STUB_INSTALLED" 2>/dev/null ||
    [[ $STUB_MISSING != everything && " $STUB_MISSING " != *" $package "* ]]; then
    printf 'install ok installed'
fi
STUB
    cat >"$bin/apt-get" <<'STUB'
#!/bin/bash
held=""
[[ -n ${STUB_LOCK_HELD:-} && -e $STUB_LOCK_HELD ]] && held=" while the lock was held"
echo "apt-get $* (DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-})$held" >>"$STUB_CALLS"
if [[ " $* " == *" install "* ]]; then
    for argument in "$@"; do
        [[ $argument == -* || $argument == *=* || $argument == install ]] ||
            echo "$argument" >>"$STUB_INSTALLED"
    done
fi
STUB
    cat >"$sudoBin/sudo" <<'STUB'
#!/bin/bash
echo "sudo" >>"$STUB_CALLS"
exec /usr/bin/env -i PATH="$PATH" STUB_CALLS="$STUB_CALLS" STUB_INSTALLED="$STUB_INSTALLED" \
    STUB_LOCK_HELD="${STUB_LOCK_HELD:-}" "$@"
STUB
    chmod +x "$bin"/* "$sudoBin"/*
}
