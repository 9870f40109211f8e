# The screen reader Orca on the X server and the D-Bus session of x-session.sh, and what it says,
# read from its debug file ("SPEECH OUTPUT" lines): a window manager (Orca needs one), a speech
# server of its own (speech-dispatcher with espeak-ng, its sound sent to ALSA's null device, so no
# sound card is needed), and Orca in the language asked, with its default settings in a folder of
# the run's own. Sourced after x-session.sh, whose helpers it uses; what it starts ends with the run.
# Orca refuses to start beside another Orca of the same user, and its --replace would end that
# one, a developer's own perhaps: so the run never starts Orca when one runs, and says so.
# shellcheck shell=bash

orca_install_dependencies() {
    scripts/install-dependencies.sh --real-window-orca
}

ORCA_PID=""
SPEECHD_PID=""
WM_PID=""
ORCA_LOG=$WORK_DIR/orca-debug.log
# The line of the debug file after which what Orca says is listened to (orca_listen).
ORCA_MARK=0

# Ends what orca_start started, keeping what Orca said in $SHOTS_DIR/orca-speech.txt, and waits
# for each to end: an Orca left behind, even as a process
# not yet reaped, would keep every Orca of this user from starting.
orca_stop() {
    local pid
    # All that Orca said, kept with the screens.
    if [[ -s $ORCA_LOG ]]; then
        ORCA_MARK=0 orca_heard >"$SHOTS_DIR/orca-speech.txt" || true
    fi
    for pid in "$ORCA_PID" "$SPEECHD_PID" "$WM_PID"; do
        if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
            # Its end reaped with the shell's errors silenced, so that no "Killed" is printed.
            {
                kill "$pid"
                wait_until 5 bash -c "! kill -0 $pid 2>/dev/null" || kill -9 "$pid"
                wait "$pid"
            } 2>/dev/null || true
        fi
    done
    ORCA_PID="" SPEECHD_PID="" WM_PID=""
}
# shellcheck disable=SC2034 # x-session.sh runs it as the run ends
X_CLEANUP_FIRST=orca_stop

# Starts a window manager, the speech server and Orca, speaking `language` ("fr" or "en"), and
# waits until Orca has begun to listen to the desktop.
orca_start() {
    local language=$1 locale
    case $language in
        fr) locale=fr_FR.UTF-8 ;;
        en) locale=en_US.UTF-8 ;;
        *) fail "Orca speaks fr or en, not \"$language\"" ;;
    esac
    local others
    others=$(pgrep -u "$(id -u)" -x orca | paste -sd ' ' || true)
    [[ -z $others ]] ||
        fail "an Orca of this user already runs (process $others): Orca will not run beside it," \
            "and ending it is its owner's call; run this walk once it has ended, or as another user"
    # A home and settings of the run's own: the window manager's, the speech server's and Orca's
    # settings, and ALSA's default device, the null one.
    local home=$WORK_DIR/orca-home
    mkdir -p "$home/.config/speech-dispatcher" "$home/.local/share"
    printf 'pcm.!default { type null }\n' >"$home/.asoundrc"
    ln -s /etc/speech-dispatcher/modules "$home/.config/speech-dispatcher/modules"
    cat >"$home/.config/speech-dispatcher/speechd.conf" <<EOF
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "$language"
EOF
    local socket=$XDG_RUNTIME_DIR/speech-dispatcher.sock
    HOME=$home XDG_CONFIG_HOME=$home/.config openbox >"$WORK_DIR/openbox.log" 2>&1 &
    WM_PID=$!
    HOME=$home speech-dispatcher --run-single --timeout 0 \
        --config-dir "$home/.config/speech-dispatcher" --log-dir "$WORK_DIR" \
        --communication-method unix_socket --socket-path "$socket" \
        --pid-file "$WORK_DIR/speechd.pid" >"$WORK_DIR/speechd.log" 2>&1 &
    SPEECHD_PID=$!
    wait_until 10 test -S "$socket" ||
        fail "speech-dispatcher did not start: $(cat "$WORK_DIR/speechd.log")"
    : >"$ORCA_LOG"
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
        LANG=$locale LANGUAGE=$language SPEECHD_ADDRESS="unix_socket:$socket" \
        scripts/lib/orca-line-buffered.py --disable braille --user-prefs "$home/.local/share/orca" \
        --debug-file "$ORCA_LOG" >"$WORK_DIR/orca.log" 2>&1 &
    ORCA_PID=$!
    wait_until 30 grep -q 'ORCA: Startup complete' "$ORCA_LOG" ||
        fail "Orca did not start: $(tail -n 20 "$WORK_DIR/orca.log")"
}

# What Orca has said since the mark, one utterance a line.
orca_heard() {
    tail -n +"$((ORCA_MARK + 1))" "$ORCA_LOG" |
        sed -n "s/^.*SPEECH OUTPUT: '\(.*\)'\( voice=[a-z-]*\| \?{.*}\)\?$/\1/p"
}

# From now on, listens to what Orca says.
orca_listen() {
    ORCA_MARK=$(wc -l <"$ORCA_LOG")
}

# Presses keys, listening to what Orca says of them.
press_heard() {
    orca_listen
    press "$@"
}

# Checks that Orca says each of the texts, in their order, since it was last listened to, waiting
# for them up to 10 seconds; a text is found inside an utterance or across utterances said one
# after the other (joined by " | ").
expect_said() {
    local deadline=$((SECONDS + 10)) heard
    until heard=$(orca_heard | paste -sd '|' | sed 's/|/ | /g') && said_in_order "$heard" "$@"; do
        ((SECONDS < deadline)) ||
            fail "Orca did not say \"$(printf '%s" then "' "$@" | sed 's/" then "$//')\"; it said:"$'\n'"$(orca_heard | sed 's/^/    /')"
        sleep 0.2
    done
}

said_in_order() {
    local heard=$1 text
    shift
    for text in "$@"; do
        [[ $heard == *"$text"* ]] || return 1
        heard=${heard#*"$text"}
    done
}

# Checks that Orca has said `text` once only since it was last listened to, once it has had a
# second to say all it would.
expect_said_once() {
    local times
    sleep 1
    times=$(orca_heard | grep -oF -- "$1" | wc -l)
    ((times == 1)) ||
        fail "Orca said \"$1\" $times times, not once; it said:"$'\n'"$(orca_heard | sed 's/^/    /')"
}

# Checks that Orca has not said `text` since it was last listened to, once it has had a second to
# say all it would.
expect_not_said() {
    sleep 1
    ! orca_heard | grep -qF -- "$1" ||
        fail "Orca said \"$1\", which it should not; it said:"$'\n'"$(orca_heard | sed 's/^/    /')"
}
