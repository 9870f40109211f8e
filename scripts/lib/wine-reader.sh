# What a screen reader gets of the Windows program under wine: the accessibility client of
# tests/a11y-client, started in the run's wine beside the program, listens to the program's
# WinEvents out of context as a reader does and writes a line for each, "event | role | name |
# value | description | states | place | text" (a cell's place is its row and column in its
# table; a window's text, its static texts), before a focus the window and the table it comes
# into. Sourced after x-session.sh and wine.sh, whose helpers it uses.
# shellcheck shell=bash

READER_CLIENT=build-windows/tests/a11y-client/a11y_client.exe
READER_PID=""
# The line of the log after which the next check looks.
READER_MARK=0
READER_LOG=""

# Starts the client on the log $WORK_DIR/heard.log and waits until it listens; it hears the
# windows of the processes of `program` (a file name) alone.
reader_start() {
    local program=$1
    [[ -f $READER_CLIENT ]] || fail "no accessibility client at $READER_CLIENT"
    READER_LOG=$WORK_DIR/heard.log
    : >"$READER_LOG"
    # The process started is the client's own, ended by its id.
    setarch -R wine "$READER_CLIENT" "$(winepath -w "$READER_LOG")" "$program" \
        >"$WORK_DIR/reader.out" 2>&1 &
    READER_PID=$!
    wait_until 30 grep -qx listening "$READER_LOG" ||
        fail "the accessibility client does not listen: $(cat "$WORK_DIR/reader.out" "$READER_LOG")"
    READER_MARK=1
}

# Ends the client and keeps what it heard beside the screens, as $SHOTS_DIR/heard.log; harmless
# when it was not started.
reader_stop() {
    if [[ -n $READER_PID ]]; then
        kill "$READER_PID" 2>/dev/null || true
        wait "$READER_PID" 2>/dev/null || true
        READER_PID=""
    fi
    if [[ -n $READER_LOG && -f $READER_LOG ]]; then
        cp "$READER_LOG" "$SHOTS_DIR/heard.log"
    fi
}

# From now on, the checks look at what the client hears.
reader_listen() {
    READER_MARK=$(wc -l <"$READER_LOG")
}

# What the client has heard since it was last listened to.
reader_heard() {
    tail -n +"$((READER_MARK + 1))" "$READER_LOG"
}

# Whether the client has heard, since it was last listened to, a line holding each of the texts,
# in their order, a line each; a "…" in a text stands for any characters of its line.
heard_in_order() {
    local text line=0 found pattern
    for text; do
        # shellcheck disable=SC2016 # the $ is one of the characters escaped
        pattern=$(sed 's#[][\\.*^$(){}?+|/]#\\&#g; s#…#.*#g' <<<"$text")
        found=$(reader_heard | tail -n +"$((line + 1))" | grep -nE -m 1 -- "$pattern" | cut -d: -f1)
        [[ -n $found ]] || return 1
        line=$((line + found))
    done
}

# Checks that the client hears, since it was last listened to, a line holding each of the texts
# (as heard_in_order reads them), in their order, waiting up to 10 seconds; else fails with all
# it heard.
expect_heard() {
    local deadline=$((SECONDS + 10))
    until heard_in_order "$@"; do
        ((SECONDS < deadline)) ||
            fail "the reader did not hear \"$(printf '%s" then "' "$@" | sed 's/" then "$//')\"; it heard (all it heard: $SHOTS_DIR/heard.log):"$'\n'"$(reader_heard | sed 's/^/    /')"
        sleep 0.2
    done
}
