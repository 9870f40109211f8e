# A wine of its own for a script that runs the Windows build: a throw-away prefix made for the run,
# with wine's fonts in it and its services already up, on an X display of the run's own (never the
# user's, where a key or a click would disturb the windows), all ended and removed by wine_stop.
# Sourced by the scripts that need it, which install its packages with
# `scripts/install-dependencies.sh --windows`.
# shellcheck shell=bash

WINE_XVFB_PID=""
WINE_SERVER_PID=""
WINE_LOG_DIR=""
# The display the caller had before wine_start, given back by wine_stop.
WINE_CALLER_DISPLAY=""

# Every wine program of the scripts starts with the address space laid out alike each time, as the
# tests under ctest do (cmake/MinGW.cmake says why: else about one start in a few thousand fails
# with nothing printed); its children, wine's services included, inherit that. setarch finds the
# commands on the path, not these functions.
wine() {
    setarch -R wine "$@"
}
wineboot() {
    setarch -R wineboot "$@"
}
winepath() {
    setarch -R winepath "$@"
}

# Polls `command...` every tenth of a second until it succeeds or `seconds` pass.
wine_wait_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# The folder of the prefix's server socket, which wine names after the prefix's device and inode.
wine_server_dirs() {
    local name
    name=$(stat -c 'server-%D' "$WINEPREFIX")-$(printf '%x' "$(stat -c %i "$WINEPREFIX")")
    compgen -G "${TMPDIR:-/tmp}/wine-*/$name"
}
wine_server_listens() {
    local dir
    for dir in $(wine_server_dirs); do
        [[ -S $dir/socket ]] && return 0
    done
    return 1
}

# Makes the prefix and starts wine in it: once wine has set the prefix up (about 15 s), its fonts
# are copied in, since Debian's wine leaves them out (without them "MS Sans Serif" falls back to
# another face and the caption buttons draw as letters), and its services are started and kept
# up, so that no program started later (a test under ctest) starts them and leaves them holding
# its output open. Wine draws on $WINE_DISPLAY when set, an X server the caller started itself;
# else on an Xvfb of its own, whatever $DISPLAY the caller was started with.
wine_start() {
    WINEPREFIX=$(mktemp -d)
    WINE_LOG_DIR=$(mktemp -d)
    # No menu entry of this machine's desktop for the shortcuts made inside the prefix.
    export WINEPREFIX WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d"
    WINE_CALLER_DISPLAY=${DISPLAY-}
    if [[ -n ${WINE_DISPLAY:-} ]]; then
        export DISPLAY=$WINE_DISPLAY
    else
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp \
            3>"$WINE_LOG_DIR/display" >"$WINE_LOG_DIR/xvfb.log" 2>&1 &
        WINE_XVFB_PID=$!
        wine_wait_until 10 test -s "$WINE_LOG_DIR/display" || {
            echo "Xvfb did not start: $(cat "$WINE_LOG_DIR/xvfb.log")" >&2
            return 1
        }
        DISPLAY=":$(head -n 1 "$WINE_LOG_DIR/display")"
        export DISPLAY
    fi
    # The server stays up until wine_stop, and with it the services; started here, in the
    # foreground of a job of its own, so that wine_stop can end it by its id if it must.
    wineserver -f -p >"$WINE_LOG_DIR/wineserver.log" 2>&1 &
    WINE_SERVER_PID=$!
    wine_wait_until 10 wine_server_listens || {
        echo "the wine server did not start: $(cat "$WINE_LOG_DIR/wineserver.log")" >&2
        return 1
    }
    # Neither .NET nor the HTML engine is needed, so wine does not offer to install them.
    WINEDLLOVERRIDES="$WINEDLLOVERRIDES;mscoree,mshtml=" wineboot -i >"$WINE_LOG_DIR/wineboot.log" 2>&1 || {
        echo "wine could not set up its prefix: $(cat "$WINE_LOG_DIR/wineboot.log")" >&2
        return 1
    }
    cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    # With no window manager on Xvfb, wine is told to be its own (its X11 driver's "Managed"
    # off): it draws the windows' frames and captions, as Windows does, so that the pictures show
    # them and the forms' outer sizes can be checked; it gives the X focus to the window that
    # Windows makes active; and it does not wait, 2 s each time, for a window manager to take
    # back each window hidden, which made a window test take 20 s. Only told that its frames are
    # not drawn for it ("Decorated" off), wine draws them too, but then leaves the focus to the
    # window manager there is not: keys go to whatever window is under the pointer, and a
    # message box shown away from it never gets its Enter.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >>"$WINE_LOG_DIR/wineboot.log" 2>&1
    wine cmd /c exit >>"$WINE_LOG_DIR/wineboot.log" 2>&1
}

# Ends wine in the prefix and starts it again, its services up as wine_start leaves them, so that
# what wine reads only as it starts (the system colours of "Control Panel\Colors") takes effect.
wine_restart() {
    wineserver -k 2>/dev/null || true
    wine_wait_until 10 bash -c "! kill -0 $WINE_SERVER_PID 2>/dev/null" || return 1
    wait "$WINE_SERVER_PID" 2>/dev/null || true
    wineserver -f -p >>"$WINE_LOG_DIR/wineserver.log" 2>&1 &
    WINE_SERVER_PID=$!
    wine_wait_until 10 wine_server_listens || return 1
    wine cmd /c exit >>"$WINE_LOG_DIR/wineboot.log" 2>&1
}

# Ends every wine process of the prefix, then the Xvfb if it was started here, and removes both
# folders, leaving the environment as it was; harmless when called again or before wine_start.
wine_stop() {
    if [[ -n ${WINEPREFIX:-} && -d $WINEPREFIX ]]; then
        wineserver -k 2>/dev/null || true
        if [[ -n $WINE_SERVER_PID ]]; then
            wine_wait_until 10 bash -c "! kill -0 $WINE_SERVER_PID 2>/dev/null" ||
                kill -9 "$WINE_SERVER_PID" 2>/dev/null || true
            wait "$WINE_SERVER_PID" 2>/dev/null || true
            WINE_SERVER_PID=""
        fi
        # The server's socket folder stays behind.
        local serverDir
        for serverDir in $(wine_server_dirs); do
            rm -rf "$serverDir"
            rmdir "$(dirname "$serverDir")" 2>/dev/null || true
        done
        rm -rf "$WINEPREFIX"
        unset WINEPREFIX
    fi
    if [[ -n $WINE_XVFB_PID ]]; then
        kill "$WINE_XVFB_PID" 2>/dev/null || true
        WINE_XVFB_PID=""
    fi
    if [[ -n $WINE_LOG_DIR ]]; then
        if [[ -n $WINE_CALLER_DISPLAY ]]; then
            export DISPLAY=$WINE_CALLER_DISPLAY
        else
            unset DISPLAY
        fi
        rm -rf "$WINE_LOG_DIR"
        WINE_LOG_DIR=""
    fi
}
