#!/usr/bin/env bash
# The Windows program in real windows under wine, used as a learner would: the walk of
# scripts/test-real-window.sh (the main menu, the course table and a note, the manual, the about
# text, a two-question quiz with a right and a wrong answer, QUITTER, then Enter alone), on an
# Xvfb of its own, checked from outside at each step: the windows shown, their titles, sizes and
# places, what OCR reads in them, the program's exit status; and at each step what a screen
# reader gets, heard by the accessibility client of tests/a11y-client (scripts/lib/wine-reader.sh)
# as a reader hears another program: the WinEvents out of context, each object read through
# Active Accessibility. Each step's screen is saved in build-windows/real-window/ (and the main
# windows, alone, in $WINDOW_SHOTS_DIR when set), what the client heard in heard.log there.
# $VERBES_WINE_WRONG_HEARING, when set, names a row of `readerHears` whose expectation is made
# wrong on purpose: the run must then fail at that step.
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
source scripts/lib/wine-reader.sh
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

# What a screen reader gets at each step, as the accessibility client writes it (the fields of
# scripts/lib/wine-reader.sh): for each row, texts a line each, every one found in a line of what
# the client heard since the step's action, in their order; a "…" stands for any characters of
# the line, a {name} for the walk's value. The cells' rows count the title row, as a reader
# counts the table's rows. A row that does not begin with an event takes the focus's line or a
# change of the focused object's name, value or description, which a reader says alike.
declare -A readerHears=(
    [main menu]=$'window | client | Verbes irréguliers - Éditions Orvane | \nfocus | push button | QUITTER | '
    [menu window]=$'window | client | Verbes irréguliers - Éditions Orvane | '
    [menu button]=$'focus | push button | {button} | '
    [course table]=$'window | client | Tableau (209 verbes irréguliers) - La leçon de Orvane - Version …\n| table | Tableau des verbes irréguliers |  |  | …| 210 rows, 7 columns | \nfocus | cell | Verbe | abandonner |  | focused…| row 2 of 210, column 1 of 7, in Tableau des verbes irréguliers | '
    [row of aller]=$'focus | cell | Verbe | aller |  | focused…| row 4 of 210, column 1 of 7, in Tableau des verbes irréguliers | '
    [note]=$'window | client | Information | \nfocus | push button | FERMER |  | Informations sur le verbe ALLER | focused'
    [manual]=$'focus | push button | FERMER |  | COURS permet d\'apprendre les verbes irréguliers anglais | focused'
    [about]=$'focus | push button | FERMER |  | Tamsel Version … est un utilitaire entièrement gratuit. | focused'
    [dialog]=$'window | dialog | Paramètres du Quizz | \nfocus | push button | OK | '
    [count]=$'focus | text | Questions | 20 |  | focused'
    [DEBUT]=$'window | client | Le Quizz de Orvane - Version …\nfocus | push button | DEBUT | '
    [question]=$'| text | infinitif |  | Verbe à traduire : {meaning}. Entrer le verbe | focused'
    [verdict]=$'| push button | SUIVANT |  | {verdict} | focused'
    [alert]=$'alert | alert | Verbes irréguliers anglais | '
    [end message]=$'window | alert | Verbes irréguliers anglais | …Fin du QUIZZ : {score}'
    [after the end]=$'window | client | Verbes irréguliers - Éditions Orvane | \nfocus | push button | QUIZZ | '
)
# The rows that a reader does not get yet under wine, and why: each is checked and its outcome
# shown, but it does not fail the run, until it is heard and taken off this list.
declare -A readerWaits=(
    [main menu]="wine tells no focus as a program's first window shows, nor which window comes to the front"
)

# Checks that the client has heard, since it was last listened to, the texts of row `name` of
# readerHears, each {key} in them replaced by the value of an argument "key=value"; a row of
# readerWaits is only shown.
expect_read() {
    local name=$1 texts=() binding
    shift
    mapfile -t texts <<<"${readerHears[$name]}"
    for binding; do
        texts=("${texts[@]//"{${binding%%=*}}"/"${binding#*=}"}")
    done
    if [[ ${VERBES_WINE_WRONG_HEARING:-} == "$name" ]]; then
        texts[-1]+=" (made wrong on purpose)"
    fi
    if [[ -n ${readerWaits[$name]:-} ]]; then
        if wait_until 5 heard_in_order "${texts[@]}"; then
            echo "  heard now, no longer waiting: \"$name\" (take it off readerWaits)"
        else
            echo "  not heard yet: \"$name\" (${readerWaits[$name]})"
        fi
        return
    fi
    expect_heard "${texts[@]}"
}

# Prints what SUIVANT says after an answer of `typed` in the infinitive's cell alone, scored
# `score`, for `forms` of one verb ("leave:left::left:"): the verdict and the score, then each
# wrong column and its right form (what quiz/SpokenVerdict builds).
wrong_answer_sentences() {
    local typed=$1 score=$2 forms column
    local titles=(infinitif "prétérit 1" "prétérit 2" "part. passé 1" "part. passé 2")
    IFS=: read -r -a forms <<<"$3"
    printf 'ERREUR, %s. %s : %s (et non %s).' "$score" "${titles[0]}" "${forms[0]}" "$typed"
    for column in 1 2 3 4; do
        if [[ -n ${forms[column]:-} ]]; then
            printf ' %s : %s.' "${titles[column]}" "${forms[column]}"
        fi
    done
}

# Checks that SUIVANT is heard with the wrong forms of one of the verbs of the asked meaning (OCR
# cannot tell which of them the quiz shows): the row "wrong forms" of readerHears is that verb's,
# once heard, else the first verb's.
expect_wrong_forms_read() {
    local typed=$1 score=$2 forms deadline=$((SECONDS + 10))
    while ((SECONDS < deadline)); do
        for forms in "${verb[@]:1}"; do
            readerHears[wrong forms]="| push button | SUIVANT |  | $(wrong_answer_sentences "$typed" "$score" "$forms") | focused"
            heard_in_order "${readerHears[wrong forms]}" && break 2
        done
        sleep 0.2
    done
    expect_read "wrong forms"
}

# The wrapper is a command and its arguments. The program's process is the one started here, so
# wine is started without the function of scripts/lib/wine.sh, with the same layout.
read -r -a wrapper <<<"${PROGRAM_WRAPPER:-}"
wine_app_start() {
    app_launch setarch -R "${wrapper[@]}" wine "$program"
}

# Ends the client, and the wine of the run's own.
wine_run_cleanup() {
    reader_stop
    if [[ $ownWine == yes ]]; then
        wine_stop
    fi
}
ownWine=no
X_CLEANUP_FIRST=wine_run_cleanup

x_start
# The pointer waits in a corner, away from the windows, which show in the middle of the screen.
xdotool mousemove 0 0
if [[ -z ${WINEPREFIX:-} ]]; then
    ownWine=yes
    # On the Xvfb just started, where the walk looks and clicks.
    WINE_DISPLAY=$DISPLAY wine_start
fi
# wine_start has made wine its own window manager (scripts/lib/wine.sh), so that it draws the
# frames and captions and gives the focus to the active window.
load_layout wine
# The caret stays on instead of blinking, so that a picture does not depend on its moment.
wine reg add 'HKCU\Control Panel\Desktop' /v CursorBlinkRate /d -1 /f >/dev/null 2>&1
reader_start "$(basename "$program")"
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
expect_read "main menu"
shot main-menu "$menu"

step "Tab goes round the main menu's buttons, each heard by its role and name"
reader_listen
for button in COURS QUIZZ MANUEL INFO QUITTER; do
    press Tab
    expect_read "menu button" button="$button"
    if [[ $button == COURS ]]; then
        expect_read "menu window"
    fi
    reader_listen
done

step "COURS shows the course table, beginning with \"abandonner\""
reader_listen
open_course_table
expect_read "course table"
shot course-table "$table"

step "Down twice reaches the row of \"aller\"; a double-click on it shows its note; Escape closes it"
reader_listen
press Down Down
expect_read "row of aller"
reader_listen
open_note
expect_read note
shot note "$information"
close_note_and_table

step "MANUEL shows the manual"
locate menuManuel
reader_listen
open_information "${menuManuel[@]}" "COURS permet d.apprendre les verbes"
expect_read manual
shot manual
close_information

step "INFO shows the about text"
locate menuInfo
reader_listen
open_information "${menuInfo[@]}" "Version [0-9.]+ est un utilitaire"
expect_read about
shot about
close_information
expect_only_shown "$menu"

step "QUIZZ asks for the level and the number of questions"
reader_listen
open_quiz_dialog
expect_read dialog
locate dialogCountText
expect_text '^20$' "$dialog" "${dialogCountText[@]}"
locate dialogCount
reader_listen
click "$dialog" "${dialogCount[@]}"
expect_read count
press ctrl+a
# The typed count shows in the end message ("1 sur 2"); here the caret beside it misleads OCR.
type_text 2
shot dialog "$dialog"

step "Enter on the keypad in the count box confirms as OK does, DEBUT asks a first verb"
reader_listen
start_quiz
expect_read DEBUT
shot quiz-start
reader_listen
ask_next_verb
expect_read question meaning="${verb[0]}"

step "the right forms, typed and validated with VALIDER, are judged CORRECT"
type_forms "${verb[1]}"
shot question "$quiz"
locate quizValiderOrSuivant
reader_listen
click "$quiz" "${quizValiderOrSuivant[@]}"
expect_verdict CORRECT
expect_read verdict verdict="CORRECT, 1 sur 1"
# A lone bold digit reads best magnified four times.
locate quizScore
expect_text '^1$' "$quiz" "${quizScore[@]}" line4
locate quizTotal
expect_text '^1$' "$quiz" "${quizTotal[@]}" line4
shot right-answer "$quiz"

step "SUIVANT asks a second verb; a wrong answer, validated with Enter, shows the right forms"
reader_listen
ask_next_verb
expect_read question meaning="${verb[0]}"
reader_listen
type_text wrong
press Return
expect_verdict ERREUR
expect_wrong_forms_read wrong "1 sur 2"
locate quizScore
expect_text '^1$' "$quiz" "${quizScore[@]}" line4
locate quizTotal
expect_text '^2$' "$quiz" "${quizTotal[@]}" line4
# The forms of each verb of the asked meaning, as a row reads them: "go went gone|...".
rows=$(printf '%s\n' "${verb[@]:1}" | tr ':' ' ' | paste -sd '|')
locate answerForms
expect_text_like "$rows" "$quiz" "${answerForms[@]}"
shot wrong-answer "$quiz"

step "the last SUIVANT closes the quiz and tells the score; after OK the main menu has the focus on QUIZZ"
reader_listen
end_quiz "1 sur 2"
expect_read alert
expect_read "end message" score="1 sur 2"
shot end-message "$end"
reader_listen
close_end_message
expect_read "after the end"

step "QUITTER ends the program, with exit status 0"
locate menuQuitter
click "$menu" "${menuQuitter[@]}"
app_wait_exit 20

step "started again, the main menu has the focus on QUITTER, first in its tab order: Enter ends it"
reader_listen
wine_app_start
wait_window "$menuTitle" 60
expect_read "main menu"
press Return
app_wait_exit 20
finish
