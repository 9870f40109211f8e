# What the scripts' tests share: a scratch folder, a run that keeps what a command did, named
# checks, and the closing count.
# shellcheck shell=bash
set -uo pipefail

SCRATCH=$(mktemp -d)
trap 'rm -rf "$SCRATCH"' EXIT
CASES_PASSED=0
CASES_FAILED=0
STATUS=0
OUTPUT=""

# Runs `command...` with no input, keeping its exit status in STATUS and what it printed in OUTPUT.
run() {
    STATUS=0
    OUTPUT=$("$@" </dev/null 2>&1) || STATUS=$?
}

succeeded() {
    ((STATUS == 0))
}
failed() {
    ((STATUS != 0))
}
# Whether the last run printed `text`.
said() {
    grep -qF -- "$1" <<<"$OUTPUT"
}

# Passes the check `name` when `command...` succeeds; otherwise shows what the last run did.
check() {
    local name=$1
    shift
    if "$@"; then
        CASES_PASSED=$((CASES_PASSED + 1))
        echo "ok: $name"
    else
        CASES_FAILED=$((CASES_FAILED + 1))
        echo "FAILED: $name"
        echo "  the last run ended with status $STATUS, printing:"
        printf '%s\n' "$OUTPUT" | sed 's/^/    /'
    fi
}

# Prints the count of checks; the test fails when one did.
finish() {
    echo "scripts: $CASES_PASSED passed, $CASES_FAILED failed"
    ((CASES_FAILED == 0))
}
