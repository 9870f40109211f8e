# Helpers to drive the real program in a real X server, as a user would: an Xvfb of its own, mouse
# clicks and key presses through xdotool, what windows show read back with xwininfo, xprop and OCR,
# and what a screen reader hears of them through AT-SPI, on a D-Bus session of its own. Sourced by
# the scripts that need them; every wait polls with a time limit, and the program, the reader, the
# buses and the X server are ended when the calling script exits, however it exits.
# shellcheck shell=bash

# Where screenshots go; the caller may change it before x_start.
SHOTS_DIR=${SHOTS_DIR:-build/real-window}
# The word that the closing "<label>: N passed, N failed" line begins with.
STEPS_LABEL=${STEPS_LABEL:-real-window}
# Where a window's client area, in which the forms place their controls, begins inside its X
# window: at 0 0 when the X window is the client area alone (Qt's windows with no window manager);
# below and right of the frame when the program draws its own caption (wine's, once told to).
CLIENT_ORIGIN=(0 0)

# Installs what is missing of the Debian packages these helpers use.
x_install_dependencies() {
    scripts/install-dependencies.sh --real-window
}

XVFB_PID=""
DBUS_PID=""
FOCUS_PID=""
APP_PID=""
SHOT_COUNT=0
STEPS_PASSED=0
CURRENT_STEP=""
WORK_DIR=$(mktemp -d)

# A command the calling script adds to the clean-up, run first.
X_CLEANUP_FIRST=""

x_cleanup() {
    if [[ -n $X_CLEANUP_FIRST ]]; then
        $X_CLEANUP_FIRST || true
    fi
    if [[ -n $APP_PID ]] && kill -0 "$APP_PID" 2>/dev/null; then
        kill "$APP_PID" 2>/dev/null || true
        sleep 0.2
        kill -9 "$APP_PID" 2>/dev/null || true
    fi
    if [[ -n $FOCUS_PID ]]; then
        kill "$FOCUS_PID" 2>/dev/null || true
    fi
    # The accessibility bus and its registry, started by the session bus, end with it.
    if [[ -n $DBUS_PID ]]; then
        kill "$DBUS_PID" 2>/dev/null || true
    fi
    if [[ -n $XVFB_PID ]] && kill -0 "$XVFB_PID" 2>/dev/null; then
        kill "$XVFB_PID" 2>/dev/null || true
    fi
    rm -rf "$WORK_DIR"
}
trap x_cleanup EXIT
trap 'exit 130' INT TERM
# A command that fails unexpectedly fails the step it is in, saying which command it was.
set -E
trap 'fail "this command failed: $BASH_COMMAND"' ERR

# Stops the run with a clear message and a screenshot of the screen as it stood; once only, even
# when called inside a command substitution and then again by the command around it.
fail() {
    trap - ERR
    if [[ -e $WORK_DIR/failed ]]; then
        exit 1
    fi
    touch "$WORK_DIR/failed"
    echo "FAILED at \"$CURRENT_STEP\": $*" >&2
    if [[ -n $XVFB_PID ]]; then
        timeout 10 import -window root "$SHOTS_DIR/failure.png" 2>/dev/null &&
            echo "  the screen as it stood: $SHOTS_DIR/failure.png" >&2
    fi
    if [[ -s $WORK_DIR/program.log ]]; then
        echo "  the program printed:" >&2
        sed 's/^/    /' "$WORK_DIR/program.log" >&2
    fi
    echo "$STEPS_LABEL: $STEPS_PASSED passed, 1 failed" >&2
    exit 1
}

# Names the step now being checked; the one before it passed.
step() {
    if [[ -n $CURRENT_STEP ]]; then
        STEPS_PASSED=$((STEPS_PASSED + 1))
    fi
    CURRENT_STEP=$1
    echo "- $CURRENT_STEP"
}

finish() {
    STEPS_PASSED=$((STEPS_PASSED + 1))
    echo "$STEPS_LABEL: $STEPS_PASSED passed, 0 failed"
}

# Polls `command...` every tenth of a second until it succeeds or `seconds` pass.
wait_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        if ((SECONDS >= deadline)); then
            return 1
        fi
        sleep 0.1
    done
}

# Starts Xvfb on a display number it finds free itself, and waits until it answers.
x_start() {
    mkdir -p "$SHOTS_DIR"
    rm -f "$SHOTS_DIR"/*.png
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$WORK_DIR/display" \
        >"$WORK_DIR/xvfb.log" 2>&1 &
    XVFB_PID=$!
    wait_until 10 test -s "$WORK_DIR/display" ||
        fail "Xvfb did not start: $(cat "$WORK_DIR/xvfb.log")"
    DISPLAY=":$(head -n 1 "$WORK_DIR/display")"
    export DISPLAY
    wait_until 10 xdpyinfo >/dev/null 2>&1 || fail "the X server on $DISPLAY does not answer"
    # A session bus of its own, on which the program and the screen reader's side find the
    # accessibility bus; its sockets stay in the work folder, apart from any other session's.
    export XDG_RUNTIME_DIR=$WORK_DIR/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$WORK_DIR/dbus" ||
        fail "no D-Bus session bus"
    DBUS_PID=$(sed -n 2p "$WORK_DIR/dbus")
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$WORK_DIR/dbus")
    export DBUS_SESSION_BUS_ADDRESS
}

# Starts `command...` on the X server, its output kept for a failure's message; APP_PID is its
# process, which must be the program's own (wine runs a Windows program in the process that
# started it), since its windows are found by it and its exit status checked.
app_launch() {
    LANG=C.UTF-8 "$@" >"$WORK_DIR/program.log" 2>&1 &
    APP_PID=$!
}

# Starts `command...` on the X server, in its real window system, as a desktop would, with Qt's
# accessibility bridge on as a running screen reader turns it on; then listens, as the screen
# reader does, for what takes the focus.
app_start() {
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 app_launch "$@"
    # The listener of a program started before would outlive the run, holding its output open.
    if [[ -n $FOCUS_PID ]]; then
        kill "$FOCUS_PID" 2>/dev/null || true
    fi
    : >"$WORK_DIR/focus.log"
    scripts/lib/accessible.py --listen "$APP_PID" "$WORK_DIR/focus.log" \
        2>"$WORK_DIR/listener.log" &
    FOCUS_PID=$!
}

app_running() {
    kill -0 "$APP_PID" 2>/dev/null
}

# Waits for the program to end by itself and checks that it ended well.
app_wait_exit() {
    wait_until "$1" bash -c "! kill -0 $APP_PID 2>/dev/null" ||
        fail "the program is still running after $1 s"
    local status=0
    wait "$APP_PID" || status=$?
    APP_PID=""
    [[ $status -eq 0 ]] || fail "the program ended with status $status"
}

# The program's windows now mapped on the screen, one "id<TAB>title" a line.
shown_windows() {
    local ids id
    # Finding none is an answer, not a failure.
    ids=$(xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true)
    for id in $ids; do
        printf '%s\t%s\n' "$id" "$(xdotool getwindowname "$id" 2>/dev/null || true)"
    done
}

# The id of the one shown window whose whole title matches the extended regular expression.
shown_window() {
    shown_windows | awk -F '\t' -v title="^($1)\$" '$2 ~ title { print $1; exit }'
}

# Waits until a window titled `title` (an extended regular expression) is shown, and sets WINDOW
# to its id.
WINDOW=""
wait_window() {
    local title=$1 seconds=${2:-10}
    local deadline=$((SECONDS + seconds))
    WINDOW=""
    while [[ -z $WINDOW ]]; do
        app_running || fail "the program ended while waiting for the window \"$title\""
        ((SECONDS < deadline)) ||
            fail "no window \"$title\" within $seconds s; shown: $(shown_windows | cut -f2 | paste -sd '|')"
        sleep 0.1
        WINDOW=$(shown_window "$title")
    done
}

# Waits until window `id` is no longer shown.
wait_hidden() {
    local id=$1 seconds=${2:-10}
    wait_until "$seconds" bash -c "! xwininfo -id $id 2>/dev/null | grep -q 'Map State: IsViewable'" ||
        fail "the window \"$(xdotool getwindowname "$id")\" is still shown after $seconds s"
}

# Checks that the program shows these windows (ids) and no other.
expect_only_shown() {
    local expected actual
    expected=$(printf '%s\n' "$@" | sort)
    actual=$(shown_windows | cut -f1 | sort)
    [[ $actual == "$expected" ]] ||
        fail "the program shows [$(shown_windows | cut -f2 | paste -sd '|')]"
}

# Clicks (or double-clicks) the left button at x, y of window `id`'s client area, as a user's
# mouse does.
click() {
    xdotool mousemove --window "$1" $(($2 + CLIENT_ORIGIN[0])) $(($3 + CLIENT_ORIGIN[1])) \
        sleep 0.1 click 1
}
double_click() {
    xdotool mousemove --window "$1" $(($2 + CLIENT_ORIGIN[0])) $(($3 + CLIENT_ORIGIN[1])) \
        sleep 0.1 click --repeat 2 --delay 80 1
}

# Types text and presses keys on whatever has the keyboard focus.
type_text() {
    xdotool type --delay 40 -- "$1"
}
press() {
    xdotool key --delay 60 "$@"
}

# A window gets a new id each time it is shown again, so ids are taken afresh after each showing.

# Saves the whole screen as <number>-<name>.png in SHOTS_DIR, and window `id` alone in
# WINDOW_SHOTS_DIR, when set, as <name>.png.
shot() {
    local name=$1 id=${2:-}
    SHOT_COUNT=$((SHOT_COUNT + 1))
    # The last key pressed may not be painted yet; the picture only, not the checks, waits for it.
    sleep 0.2
    timeout 10 import -window root "$SHOTS_DIR/$(printf '%02d' "$SHOT_COUNT")-$name.png" ||
        fail "no screenshot"
    if [[ -n ${WINDOW_SHOTS_DIR:-} && -n $id ]]; then
        timeout 10 import -window "$id" -strip -define png:compression-level=9 \
            "$WINDOW_SHOTS_DIR/$name.png" || fail "no screenshot of the window"
    fi
}

# The text that OCR reads in the rectangle x, y, width, height of window `id`'s client area: one
# line, or a block of lines when `mode` is "block"; "line4" reads one line magnified four times
# instead of six, a second opinion on a line the first reading got wrong.
read_text() {
    local id=$1 x=$2 y=$3 width=$4 height=$5 mode=${6:-line}
    local psm=7 scale=600%
    case $mode in
        block) psm=6 ;;
        line4) scale=400% ;;
    esac
    # A window that has gone makes import wait for ever.
    timeout 10 import -window "$id" "$WORK_DIR/window.png" || fail "window $id cannot be read"
    # Magnified smoothly, in grey, with a white margin, so that 11-pixel text reads well: read so,
    # every meaning of the course table's first column came out right.
    convert "$WORK_DIR/window.png" \
        -crop "${width}x${height}+$((x + CLIENT_ORIGIN[0]))+$((y + CLIENT_ORIGIN[1]))" +repage \
        -colorspace Gray -filter Lanczos -resize "$scale" -bordercolor white -border 24 \
        "$WORK_DIR/crop.png"
    tesseract "$WORK_DIR/crop.png" stdout -l fra --psm "$psm" 2>/dev/null
}

# Prints where window `id` stands on the screen and its size: "x y width height".
window_geometry() {
    xdotool getwindowgeometry --shell "$1" |
        awk -F= '{ v[$1] = $2 } END { print v["X"], v["Y"], v["WIDTH"], v["HEIGHT"] }'
}

# Checks that OCR finds the extended regular expression `pattern` anywhere in window `id`, its
# frame included.
expect_window_text() {
    local width height
    read -r _ _ width height < <(window_geometry "$2")
    expect_text "$1" "$2" $((-CLIENT_ORIGIN[0])) $((-CLIENT_ORIGIN[1])) "$width" "$height" block
}

# Checks that window `id` stands in the middle of the screen, give or take the frame a window
# manager would add.
expect_centred() {
    local x y width height screenWidth screenHeight
    read -r screenWidth screenHeight < <(xdotool getdisplaygeometry)
    read -r x y width height < <(window_geometry "$1")
    local dx=$((x + width / 2 - screenWidth / 2)) dy=$((y + height / 2 - screenHeight / 2))
    ((dx * dx <= 100 && dy * dy <= 400)) ||
        fail "the window is ${dx#-} px, ${dy#-} px off the screen's centre"
}

# Checks that OCR finds the extended regular expression `pattern` in the rectangle of window `id`
# (the arguments of read_text), reading again until it does or 5 seconds pass: a window paints
# a moment after it is shown or clicked.
expect_text() {
    local pattern=$1 seen
    shift
    local deadline=$((SECONDS + 5))
    seen=$(read_text "$@")
    until grep -Eqi -- "$pattern" <<<"$seen"; do
        ((SECONDS < deadline)) || fail "expected \"$pattern\", read \"$seen\""
        sleep 0.2
        seen=$(read_text "$@")
    done
}

# Whether OCR's `reading` is one of the texts `alternatives` ("go went gone|leave left left"), or
# as close to one as a few misread letters leave it, whatever their case (in a small bitmap font
# OCR takes c, o, s, u for capitals); grid lines read as "|" and runs of spaces do not count.
reads_like() {
    python3 -c '
import difflib, sys
def plain(text):
    return " ".join(text.replace("|", " ").split()).casefold()
reading = plain(sys.argv[1])
sys.exit(not any(difflib.SequenceMatcher(None, reading, plain(text)).ratio() >= 0.75
                 for text in sys.argv[2].split("|")))
' "$1" "$2"
}

# Checks that OCR reads one of the texts `alternatives` ("go went gone|leave left left"), give or
# take a few misread letters, in the rectangle of window `id` (the arguments of read_text),
# reading again until it does or 5 seconds pass.
expect_text_like() {
    local alternatives=$1 seen
    shift
    local deadline=$((SECONDS + 5))
    seen=$(read_text "$@")
    until reads_like "$seen" "$alternatives"; do
        ((SECONDS < deadline)) || fail "expected one of \"$alternatives\", read \"$seen\""
        sleep 0.2
        seen=$(read_text "$@")
    done
}

# Checks that window `id` carries the program's icon for the desktop to show.
expect_icon() {
    [[ $(xprop -id "$1" _NET_WM_ICON) == *"Icon ("* ]] || fail "the window has no icon"
}

# What AT-SPI gives a screen reader of the window titled `title` (an extended regular expression):
# one line per object shown, "role | name | description | text | state", a table followed by its
# first cells as "cell ROW,COLUMN in TABLE | name | description" (scripts/lib/accessible.py).
read_accessible() {
    scripts/lib/accessible.py "$APP_PID" "$1"
}

# Checks that AT-SPI gives, in the window titled `title`, an object whose line holds `text`,
# reading again until it does or `seconds` (5) pass; sets ACCESSIBLE to the first such line.
ACCESSIBLE=""
expect_accessible() {
    local title=$1 text=$2 seconds=${3:-5} seen
    local deadline=$((SECONDS + seconds))
    until seen=$(read_accessible "$title" 2>&1) &&
        ACCESSIBLE=$(TEXT=$text awk 'index($0, ENVIRON["TEXT"]) { print; exit }' <<<"$seen") &&
        [[ -n $ACCESSIBLE ]]; do
        ((SECONDS < deadline)) ||
            fail "AT-SPI gives no \"$text\" in \"$title\"; it gives:"$'\n'"$seen"
        sleep 0.2
    done
}

# Checks that every text field and table that AT-SPI shows in the window titled `title` has a name.
expect_named_fields() {
    local seen unnamed
    seen=$(read_accessible "$1") || fail "AT-SPI does not give the window \"$1\""
    unnamed=$(awk -F ' [|] ' '($1 == "text" || $1 == "table") && $2 == ""' <<<"$seen")
    [[ -z $unnamed ]] || fail "AT-SPI gives fields without a name in \"$1\": $unnamed"
}

# Checks that the last object to take the focus reads, as a screen reader hears it,
# "role | name | description | text", waiting for it up to 5 seconds.
expect_focus() {
    local expected=$1 heard
    local deadline=$((SECONDS + 5))
    heard=$(tail -n 1 "$WORK_DIR/focus.log")
    until [[ $heard == "$expected" ]]; do
        ((SECONDS < deadline)) || fail "the focus reads \"$heard\", not \"$expected\""
        sleep 0.1
        heard=$(tail -n 1 "$WORK_DIR/focus.log")
    done
}
