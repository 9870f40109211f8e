#!/usr/bin/env bash
# The Windows program in real windows under wine, used as a learner would: the walk of
# scripts/test-real-window.sh (the main menu, the course table and a note, the manual, the about
# text, a two-question quiz with a right and a wrong answer, QUITTER, then Enter alone), on an
# Xvfb of its own, checked from outside at each step: the windows shown, their titles, sizes and
# places, what OCR reads in them, the program's exit status. Wine speaks no AT-SPI, so what a
# screen reader hears is left to the Linux run. Each step's screen is saved in
# build-windows/real-window/ (and the main windows, alone, in $WINDOW_SHOTS_DIR when set).
# It runs in the caller's wine when WINEPREFIX is set (scripts/test-windows.sh, after ctest), else
# in one of its own; $PROGRAM_WRAPPER, when set, is a command that starts wine.
# Usage: scripts/test-real-window-wine.sh [program]
#        (default: build-windows/shell/verbes-irreguliers.exe)
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build-windows/shell/verbes-irreguliers.exe}
SHOTS_DIR=${SHOTS_DIR:-build-windows/real-window}
STEPS_LABEL=real-window-wine

source scripts/lib/x-session.sh
source scripts/lib/forms.sh
source scripts/lib/wine.sh
x_install_dependencies
scripts/install-dependencies.sh --windows
[[ -f $program ]] || {
    echo "No program at $program: build it first (scripts/test-windows.sh does)." >&2
    exit 1
}

# The frame wine draws around a form's client area (a fixed-size window with a caption): its
# border on the left, the right and below, and the caption with the border above.
frameBorder=3
frameTop=22
CLIENT_ORIGIN=("$frameBorder" "$frameTop")

# Checks that window `id` has a client area of `width` × `height` inside wine's frame.
expect_client_size() {
    local id=$1 width=$2 height=$3 outerWidth outerHeight
    read -r _ _ outerWidth outerHeight < <(window_geometry "$id")
    local clientWidth=$((outerWidth - 2 * frameBorder))
    local clientHeight=$((outerHeight - frameTop - frameBorder))
    ((clientWidth == width && clientHeight == height)) ||
        fail "the client area is $clientWidth × $clientHeight, not $width × $height"
}

# The wrapper is a command and its arguments. The program's process is the one started here, so
# wine is started without the function of scripts/lib/wine.sh, with the same layout.
read -r -a wrapper <<<"${PROGRAM_WRAPPER:-}"
wine_app_start() {
    app_launch setarch -R "${wrapper[@]}" wine "$program"
}

x_start
# The pointer waits in a corner, away from the windows, which show in the middle of the screen.
xdotool mousemove 0 0
if [[ -z ${WINEPREFIX:-} ]]; then
    X_CLEANUP_FIRST=wine_stop
    # On the Xvfb just started, where the walk looks and clicks.
    WINE_DISPLAY=$DISPLAY wine_start
fi
# wine_start has made wine its own window manager (scripts/lib/wine.sh), so that it draws the
# frames and captions and gives the focus to the active window.
load_layout wine
# The caret stays on instead of blinking, so that a picture does not depend on its moment.
wine reg add 'HKCU\Control Panel\Desktop' /v CursorBlinkRate /d -1 /f >/dev/null 2>&1
wine_app_start

step "the main menu shows alone, centred, at its size, with the program's icon"
# A new prefix or a loaded machine makes wine slow to show the first window.
wait_window "$menuTitle" 60
menu=$WINDOW
expect_only_shown "$menu"
expect_centred "$menu"
locate menuClient
expect_client_size "$menu" "${menuClient[@]}"
expect_icon "$menu"
locate menuQuitterText
expect_text '^QUITTER$' "$menu" "${menuQuitterText[@]}"
shot main-menu "$menu"

step "COURS shows the course table, beginning with \"abandonner\""
open_course_table
shot course-table "$table"

step "a double-click on the row of \"aller\" shows its note; Escape closes it"
open_note
shot note "$information"
close_note_and_table

step "MANUEL shows the manual"
locate menuManuel
open_information "${menuManuel[@]}" "COURS permet d.apprendre les verbes"
shot manual
close_information

step "INFO shows the about text"
locate menuInfo
open_information "${menuInfo[@]}" "Version [0-9.]+ est un utilitaire"
shot about
close_information
expect_only_shown "$menu"

step "QUIZZ asks for the level and the number of questions"
open_quiz_dialog
locate dialogCountText
expect_text '^20$' "$dialog" "${dialogCountText[@]}"
locate dialogCount
click "$dialog" "${dialogCount[@]}"
press ctrl+a
# The typed count shows in the end message ("1 sur 2"); here the caret beside it misleads OCR.
type_text 2
shot dialog "$dialog"

step "Enter on the keypad in the count box confirms as OK does, DEBUT asks a first verb"
start_quiz
shot quiz-start
ask_next_verb

step "the right forms, typed and validated with VALIDER, are judged CORRECT"
type_forms "${verb[1]}"
shot question "$quiz"
locate quizValiderOrSuivant
click "$quiz" "${quizValiderOrSuivant[@]}"
expect_verdict CORRECT
# A lone bold digit reads best magnified four times.
locate quizScore
expect_text '^1$' "$quiz" "${quizScore[@]}" line4
locate quizTotal
expect_text '^1$' "$quiz" "${quizTotal[@]}" line4
shot right-answer "$quiz"

step "SUIVANT asks a second verb; a wrong answer, validated with Enter, shows the right forms"
ask_next_verb
type_text wrong
press Return
expect_verdict ERREUR
locate quizScore
expect_text '^1$' "$quiz" "${quizScore[@]}" line4
locate quizTotal
expect_text '^2$' "$quiz" "${quizTotal[@]}" line4
# The forms of each verb of the asked meaning, as a row reads them: "go went gone|...".
rows=$(printf '%s\n' "${verb[@]:1}" | tr ':' ' ' | paste -sd '|')
locate answerForms
expect_text_like "$rows" "$quiz" "${answerForms[@]}"
shot wrong-answer "$quiz"

step "the last SUIVANT closes the quiz and tells the score"
end_quiz "1 sur 2"
shot end-message "$end"
close_end_message

step "QUITTER ends the program, with exit status 0"
locate menuQuitter
click "$menu" "${menuQuitter[@]}"
app_wait_exit 20

step "started again, the main menu has the focus on QUITTER, first in its tab order: Enter ends it"
wine_app_start
wait_window "$menuTitle" 60
press Return
app_wait_exit 20
finish
