#!/usr/bin/env bash
# What the wine real-window run makes of the accessibility client's log (scripts/lib/wine-reader.sh):
# which lines answer which expected texts, since when, and that a missing one fails with all that
# was heard; and the client started beside the program and ended, on stand-ins for wine.
# Usage: WineReaderTest.sh SOURCE_DIR
# shellcheck source=tests/scripts/ScriptTest.sh
source "$(dirname "$0")/ScriptTest.sh"
library=$1/scripts/lib/wine-reader.sh

# The helpers of scripts/lib/x-session.sh and wine.sh that the library uses, as they behave.
# shellcheck disable=SC2016 # expanded by the shell that runs them
helpers='
WORK_DIR=$SCRATCH_DIR
SHOTS_DIR=$SCRATCH_DIR/shots
fail() { echo "FAILED: $*"; exit 1; }
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}
winepath() { echo "$2"; }
'

# The log of a walk's first steps, as the client writes it.
log=$SCRATCH/heard.log
cat >"$log" <<'LOG'
listening
window | client | Verbes irréguliers - Éditions Orvane |  |  |  |  | 
focus | push button | COURS |  |  | focused |  | 
focus | cell | Verbe | aller (go) |  | focused, read only | row 4 of 210, column 1 of 7, in Tableau | 
focus | push button | SUIVANT |  | ERREUR, 1 sur 2. infinitif : go (et non wrong). | focused |  | 
LOG

# Runs `commands` after the library is sourced, on the log above, listened to from line `mark`.
on_log() {
    local mark=$1 commands=$2
    run env SCRATCH_DIR="$SCRATCH" "$BASH" -c "$helpers
        source '$library'
        READER_LOG='$log'
        READER_MARK=$mark
        $commands"
}

# Whether the texts are heard, from the mark on: the mark, "heard" or "not heard", then the
# texts, a line each.
declare -A cases=(
    ["a text inside a line"]=$'1\nheard\npush button | COURS'
    ["texts on lines in their order"]=$'1\nheard\nÉditions Orvane\nCOURS\nSUIVANT'
    ["texts on lines in the other order"]=$'1\nnot heard\nCOURS\nÉditions Orvane'
    ["one line answers one text only"]=$'1\nnot heard\nCOURS\nCOURS'
    ["a line before the mark"]=$'3\nnot heard\npush button | COURS'
    ["… stands for the rest of a line"]=$'1\nheard\nfocus | cell | … | row 4 of 210, column 1 of 7'
    ["… stays inside its line"]=$'1\nnot heard\npush button | COURS…row 4 of 210'
    ["brackets, dots and bars are the text's own"]=$'1\nheard\naller (go) |  | focused, read only'
    ["a dot is no wildcard"]=$'1\nnot heard\naller.(go)'
    ["a bar is no alternative"]=$'1\nnot heard\nnothing|COURS'
)
for name in "${!cases[@]}"; do
    mapfile -t lines <<<"${cases[$name]}"
    arguments=$(printf '%q ' "${lines[@]:2}")
    on_log "${lines[0]}" "heard_in_order $arguments && echo heard || echo 'not heard'"
    check "$name: ${lines[1]}" eval "[[ \$OUTPUT == '${lines[1]}' ]]"
done

on_log 1 "expect_heard 'COURS' 'INFO'"
check "a text never heard fails, naming it and showing the lines heard since the mark" \
    eval 'failed && said "did not hear \"COURS\" then \"INFO\"" && said "    focus | push button | SUIVANT" && ! said "    listening"'

on_log 1 "(sleep 1; echo 'focus | push button | INFO |' >>'$log') & expect_heard 'INFO' && echo found"
check "a line written while the check waits is found" eval 'succeeded && said found'

# The client as the run starts it: wine started without address randomization, the log's path
# in wine's terms, "listening" written once it hears; then ended by its id.
stubs=$SCRATCH/bin
mkdir "$stubs" "$SCRATCH/shots"
cat >"$stubs/setarch" <<'STUB'
#!/bin/bash
[[ $1 == -R ]] || exit 9
shift
exec "$@"
STUB
cat >"$stubs/wine" <<'STUB'
#!/bin/bash
echo "$$ $*" >"$SCRATCH_DIR/client"
echo listening >>"$2"
exec sleep 60
STUB
chmod +x "$stubs"/*
run env PATH="$stubs:$PATH" SCRATCH_DIR="$SCRATCH" "$BASH" -c "$helpers
    source '$library'
    READER_CLIENT='$log'
    reader_start verbes-irreguliers.exe
    echo \"mark \$READER_MARK\"
    pid=\$(cut -d' ' -f1 '$SCRATCH/client')
    reader_stop
    kill -0 \"\$pid\" 2>/dev/null && echo 'the client outlived reader_stop'
    true"
# shellcheck disable=SC2016 # expanded by check
check "the client is started on the run's log for the program, heard from its first line on, ended, and its log kept" \
    eval 'succeeded && said "mark 1" && ! said outlived && grep -qF "$log verbes-irreguliers.exe" "$SCRATCH/client" && grep -qx listening "$SCRATCH/shots/heard.log"'
finish
