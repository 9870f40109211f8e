#!/usr/bin/env bash
# The wine of the Windows tests, from scripts/lib/wine.sh, on a machine of stand-ins where Xvfb
# gives display :77, the wine server listens on its socket, and wineboot and wine only write down
# what they were given. It draws on an X display of the run's own, never on the one the user
# started the run from, where a key or a click would disturb its windows; and each of its programs
# starts with the address space laid out alike, since a randomized one fails a start now and then.
# Usage: WineTest.sh SOURCE_DIR
# shellcheck source=tests/scripts/ScriptTest.sh
source "$(dirname "$0")/ScriptTest.sh"
library=$1/scripts/lib/wine.sh

stubs=$SCRATCH/bin
calls=$SCRATCH/calls
mkdir "$stubs" "$SCRATCH/tmp"
cat >"$stubs/Xvfb" <<'STUB'
#!/bin/bash
echo "Xvfb" >>"$STUB_CALLS"
echo 77 >&3
exec sleep 60
STUB
# Started with -f -p, it listens where wine looks for the prefix's server; -k ends it.
cat >"$stubs/wineserver" <<'STUB'
#!/bin/bash
if [[ $1 == -k ]]; then
    kill "$(cat "$STUB_CALLS.server")"
    exit
fi
echo $$ >"$STUB_CALLS.server"
dir=$TMPDIR/wine-$UID/server-$(stat -c %D "$WINEPREFIX")-$(printf '%x' "$(stat -c %i "$WINEPREFIX")")
mkdir -p "$dir"
exec python3 -c 'import socket, sys, time
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen()
time.sleep(60)' "$dir/socket"
STUB
# How a wine program's address space is laid out: "fixed" without randomization.
layout() {
    if (("16#$(cat /proc/self/personality)" & 16#40000)); then
        echo fixed
    else
        echo randomized
    fi
}
cat >"$stubs/wineboot" <<STUB
#!/bin/bash
$(declare -f layout)
STUB
cat >>"$stubs/wineboot" <<'STUB'
echo "wineboot on ${DISPLAY-no display}, layout $(layout)" >>"$STUB_CALLS"
mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
STUB
cat >"$stubs/wine" <<STUB
#!/bin/bash
$(declare -f layout)
STUB
cat >>"$stubs/wine" <<'STUB'
echo "wine $1 on ${DISPLAY-no display}, layout $(layout)" >>"$STUB_CALLS"
STUB
chmod +x "$stubs"/*

# Starts and stops wine as a script does, from a shell whose display is `display` ("none": no
# display), with `variables` set for wine_start; keeps the calls in CALLS, and in OUTPUT the display
# seen while wine ran and the one left after.
wine_from() {
    local display=$1
    shift
    rm -f "$calls"
    local session="source '$library'
        $* wine_start
        echo \"during: \${DISPLAY-no display}\"
        wine_stop
        echo \"after: \${DISPLAY-no display}\"
        pgrep -f 'sleep 60' -P \$\$ >/dev/null && echo 'a stand-in outlived wine_stop'"
    if [[ $display == none ]]; then
        run env -u DISPLAY PATH="$stubs:$PATH" TMPDIR="$SCRATCH/tmp" STUB_CALLS="$calls" \
            "$BASH" -c "$session"
    else
        run env DISPLAY="$display" PATH="$stubs:$PATH" TMPDIR="$SCRATCH/tmp" \
            STUB_CALLS="$calls" "$BASH" -c "$session"
    fi
    CALLS=$(cat "$calls" 2>/dev/null)
}
# Whether every wineboot and wine call, and the shell while wine ran, had display `display`.
wine_drew_only_on() {
    local display=$1
    [[ $(grep -c "^wine" <<<"$CALLS") -ge 3 ]] &&
        ! grep "^wine" <<<"$CALLS" | grep -qv " on $display," &&
        said "during: $display"
}
xvfb_started() {
    grep -qx Xvfb <<<"$CALLS"
}
no_xvfb_started() {
    ! xvfb_started
}
every_program_laid_out_alike() {
    [[ -n $CALLS ]] && ! grep "^wine" <<<"$CALLS" | grep -qv ", layout fixed$"
}
left_nothing_running() {
    ! said "outlived"
}

wine_from :5
check "from the user's display, wine starts an Xvfb of its own" xvfb_started
check "from the user's display, wine draws only on its own" wine_drew_only_on :77
check "after wine, the user's display is the shell's again" said "after: :5"
check "after wine, its Xvfb is ended" left_nothing_running
check "each wine program starts with the address space laid out alike" \
    every_program_laid_out_alike

wine_from none
check "with no display, wine starts an Xvfb of its own" xvfb_started
check "with no display, wine draws on it" wine_drew_only_on :77
check "with no display, none is left after wine" said "after: no display"

# As the real-window run does, on the Xvfb it started for its walk.
wine_from :5 WINE_DISPLAY=:42
check "given the caller's own X server, wine starts none" no_xvfb_started
check "given the caller's own X server, wine draws there" wine_drew_only_on :42
check "after wine on the caller's X server, the display is the shell's again" said "after: :5"
finish
