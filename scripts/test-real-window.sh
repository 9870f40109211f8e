#!/usr/bin/env bash
# The built program in a real window, used as a learner would: mouse clicks and key presses on an
# X server of its own (Xvfb), through the main menu, the course table and a note, the manual, the
# about text and a two-question quiz, to QUITTER; then started again and ended with Enter alone.
# What it can see from outside (the windows shown, their titles, what they read, the program's
# exit) is checked at each step, with what a screen reader gets of it through AT-SPI (the windows'
# roles, the controls' names and descriptions, what takes the focus, the tables' cells), so that
# the quiz can be played by ear too; it finds the controls it clicks and reads by their accessible
# names, where AT-SPI says they stand; each step's screen is saved in build/real-window/ (and the
# main ones, window alone, in $WINDOW_SHOTS_DIR when set;
# $PROGRAM_WRAPPER, when set, is a command that starts the program: scripts/screenshots.sh uses both).
# Then the program is played again with the keyboard alone under the screen reader Orca, and what
# Orca says is checked at each step: the main menu, the course table and a row, a note read line by
# line, the quiz's parameters, a quiz of three questions, its end and the focus after it; Orca
# speaks French, or the language in $VERBES_ORCA_LANGUAGE ("fr" or "en").
# Usage: scripts/test-real-window.sh [program]   (default: build/shell/verbes-irreguliers)
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/shell/verbes-irreguliers}

source scripts/lib/x-session.sh
source scripts/lib/forms.sh
source scripts/lib/orca.sh
x_install_dependencies
orca_install_dependencies
[[ -x $program ]] || {
    echo "No program at $program: build it first (scripts/test.sh does)." >&2
    exit 1
}

# The controls that the walk clicks and reads, by the accessible names a screen reader finds them
# by: "form control" to "window role name", or for a grid's cell "window table name row column",
# its row counted from the first below the titles.
declare -A namedControls=(
    ["TBoard Cours"]="menuTitle|push button|COURS"
    ["TBoard Manuel"]="menuTitle|push button|MANUEL"
    ["TBoard Info"]="menuTitle|push button|INFO"
    ["TBoard Quizz"]="menuTitle|push button|QUIZZ"
    ["TBoard Quitter"]="menuTitle|push button|QUITTER"
    ["TTableau DisplayStringGrid:0:1"]="tableTitle|table|Tableau des verbes irréguliers|0|0"
    ["TTableau DisplayStringGrid:0:3"]="tableTitle|table|Tableau des verbes irréguliers|2|0"
    ["TTableau Fermer"]="tableTitle|push button|FERMER"
    ["TInformation Affichage"]="informationTitle|text|Information"
    ["TInformation Fermer"]="informationTitle|push button|FERMER"
    ["TParametresQuizz NombreQuestions"]="dialogTitle|text|Questions"
    ["TParametresQuizz PremierNiveau"]="dialogTitle|radio button|Niveau 1"
    # DEBUT, VALIDER and SUIVANT take turns in one place.
    ["TInterrogation Valider"]="quizTitle|push button|DEBUT|VALIDER|SUIVANT"
    # The verdict, as the program writes it.
    ["TInterrogation Status"]="quizTitle|label|CORRECT| ERREUR"
    ["TInterrogation QuizzStringGrid:0:1"]="quizTitle|table|Quizz : question|0|0"
    ["TInterrogation StringGridAnswer:1:0"]="quizTitle|table|Quizz : bonne réponse|0|1"
)

# Sets RECT to where AT-SPI says that `control` of `form` stands in its window.
rect_of() {
    local form=$1 control=$2 title role name row col cell=()
    [[ -n ${namedControls["$form $control"]:-} ]] || fail "no accessible name for $control in $form"
    IFS='|' read -r title role name <<<"${namedControls["$form $control"]}"
    if [[ $role == table ]]; then
        IFS='|' read -r name row col <<<"$name"
        cell=("$row" "$col")
    fi
    local deadline=$((SECONDS + 5))
    until read -r -a RECT < <(scripts/lib/accessible.py --where "$APP_PID" "${!title}" "$role" \
        "$name" "${cell[@]}" 2>/dev/null || true) && ((${#RECT[@]} == 4)); do
        ((SECONDS < deadline)) || fail "AT-SPI shows no $role \"$name\" in \"${!title}\""
        sleep 0.2
    done
}

# Checks that the cell that took the focus tells the meaning the quiz shows, as read by OCR.
expect_asked_meaning() {
    expect_focus "text | infinitif | Verbe à traduire : ${verb[0]}. Entrer le verbe | "
    expect_accessible "$quizTitle" "cell 0,0 in Quizz : question | ${verb[0]} | "
}

# Checks that exploring the answer table reads the forms of one verb of the asked meaning.
expect_answer_forms() {
    local forms=() column shown
    for column in 1 2 3 4 5; do
        expect_accessible "$quizTitle" "cell 0,$column in Quizz : bonne réponse | "
        forms+=("$(awk -F ' [|] ' '{ print $2 }' <<<"$ACCESSIBLE")")
    done
    shown=$(IFS=:; echo "${forms[*]}")
    printf '%s\n' "${verb[@]:1}" | grep -qxF -- "$shown" ||
        fail "the answer table reads \"$shown\", the forms of no verb of \"${verb[0]}\""
    ANSWER_FORMS=$shown
}

# Prints, a sentence a line, what SUIVANT says after an answer with only `typed` in its infinitive
# cell: the verdict and `score`, then each wrong column with its right form, in the record's order
# (the forms of ANSWER_FORMS; a column the verb has no form for holds " N/A", which is right).
wrong_answer_sentences() {
    local typed=$1 score=$2 forms column
    local titles=(infinitif "prétérit 1" "prétérit 2" "part. passé 1" "part. passé 2")
    IFS=: read -r -a forms <<<"$ANSWER_FORMS"
    echo "ERREUR, $score."
    echo "${titles[0]} : ${forms[0]} (et non $typed)."
    for column in 1 2 3 4; do
        if [[ -n ${forms[column]:-} ]]; then
            echo "${titles[column]} : ${forms[column]}."
        fi
    done
}

x_start
# The wrapper is a command and its arguments.
read -r -a wrapper <<<"${PROGRAM_WRAPPER:-}"
app_start "${wrapper[@]}" "$program"

step "the main menu shows alone, centred, with the program's icon"
wait_window "$menuTitle" 30
menu=$WINDOW
expect_only_shown "$menu"
expect_centred "$menu"
expect_icon "$menu"
locate menuQuitterText
expect_text '^QUITTER$' "$menu" "${menuQuitterText[@]}"
# The program joins the accessibility bus a moment after its window shows.
expect_accessible "$menuTitle" "frame | " 30
expect_accessible "$menuTitle" "push button | QUITTER | "
shot main-menu "$menu"

step "COURS shows the course table, beginning with \"abandonner\""
open_course_table
expect_accessible "$tableTitle" "table | Tableau des verbes irréguliers | "
expect_accessible "$tableTitle" "cell 0,0 in Tableau des verbes irréguliers | abandonner | "
expect_named_fields "$tableTitle"
shot course-table "$table"

step "a double-click on the row of \"aller\" shows its note; Escape closes it"
open_note
expect_accessible "$informationTitle" "text | Information |  | Informations sur le verbe ALLER\n"
shot note "$information"
close_note_and_table

step "MANUEL shows the manual"
locate menuManuel
open_information "${menuManuel[@]}" "COURS permet d.apprendre les verbes"
expect_accessible "$informationTitle" "text | Information |  | COURS permet d'apprendre les verbes"
shot manual
close_information

step "INFO shows the about text"
locate menuInfo
open_information "${menuInfo[@]}" "Version [0-9.]+ est un utilitaire"
expect_accessible "$informationTitle" "text | Information |  | Tamsel Version "
shot about
close_information
expect_only_shown "$menu"

step "QUIZZ asks for the level and the number of questions"
open_quiz_dialog
expect_accessible "$dialogTitle" "dialog | Paramètres du Quizz | "
locate dialogCount
click "$dialog" "${dialogCount[@]}"
expect_focus "text | Questions |  | 20"
press ctrl+a
type_text 2
expect_accessible "$dialogTitle" "text | Questions |  | 2 | focused"
expect_named_fields "$dialogTitle"
shot dialog "$dialog"

step "Enter on the keypad in the count box confirms as OK does, DEBUT asks a first verb"
start_quiz
expect_focus "push button | DEBUT |  | "
shot quiz-start
ask_next_verb
expect_asked_meaning

step "the right forms, typed and validated with VALIDER, are judged CORRECT"
type_forms "${verb[1]}"
expect_accessible "$quizTitle" "cell 0,1 in Quizz : question | ${verb[1]%%:*} | "
shot question "$quiz"
locate quizValiderOrSuivant
click "$quiz" "${quizValiderOrSuivant[@]}"
expect_verdict CORRECT
expect_focus "push button | SUIVANT | CORRECT, 1 sur 1 | "
expect_accessible "$quizTitle" "text | Réponses correctes |  | 1 | "
expect_accessible "$quizTitle" "text | Questions posées |  | 1 | "
expect_named_fields "$quizTitle"
shot right-answer "$quiz"

step "SUIVANT asks a second verb; a wrong answer, validated with Enter, shows the right forms"
ask_next_verb
expect_asked_meaning
type_text wrong
press Return
expect_verdict ERREUR
infinitives=$(printf '%s\n' "${verb[@]:1}" | cut -d: -f1 | paste -sd '|')
locate answerInfinitive
expect_text "^($infinitives)\$" "$quiz" "${answerInfinitive[@]}"
expect_accessible "$quizTitle" "cell 0,0 in Quizz : bonne réponse | ${verb[0]} | "
expect_answer_forms
expect_focus "push button | SUIVANT | $(wrong_answer_sentences wrong "1 sur 2" | paste -sd ' ') | "
expect_named_fields "$quizTitle"
shot wrong-answer "$quiz"

step "the last SUIVANT closes the quiz and tells the score"
end_quiz "1 sur 2"
expect_accessible "$endTitle" "alert | $endTitle | "
expect_accessible "$endTitle" "Fin du QUIZZ : 1 sur 2"
shot end-message "$end"
close_end_message

step "QUITTER ends the program"
locate menuQuitter
click "$menu" "${menuQuitter[@]}"
app_wait_exit 10

step "started again, the main menu has the focus on QUITTER, the first of its tab order: Enter ends it"
app_start "${wrapper[@]}" "$program"
wait_window "$menuTitle" 30
press Return
app_wait_exit 10
step "under Orca (${VERBES_ORCA_LANGUAGE:-fr}), the main menu is heard with its focus, QUITTER"
orca_start "${VERBES_ORCA_LANGUAGE:-fr}"
orca_listen
app_start "${wrapper[@]}" "$program"
wait_window "$menuTitle" 30
menu=$WINDOW
expect_said "Verbes irréguliers - " "QUITTER"

step "Tab and Enter on COURS: the course table is heard, then a whole row on Down"
press_heard Tab
expect_said "COURS"
press_heard Return
expect_said "Tableau des verbes irréguliers"
press_heard Down
expect_said "âbimer"
press_heard Down
expect_said "aller" "go" "went" "gone"

step "Enter on the row: the note opens on FERMER, which says what it holds; Down reads it line by line"
press_heard Return
expect_said "Information" "FERMER" "Informations sur le verbe ALLER"
press_heard Tab
expect_said "Information" "Informations sur le verbe ALLER"
press_heard Down Down
expect_said "He went to bed around 9 PM."

step "Escape closes the note, then the table: the main menu is heard again, on COURS"
press_heard Escape
expect_said "Tableau des verbes irréguliers"
press_heard Escape
expect_said "Verbes irréguliers - " "COURS"

step "QUIZZ: the dialog is heard, then its count, which takes 3"
press_heard Tab
expect_said "QUIZZ"
press_heard Return
expect_said "Paramètres du Quizz" "OK"
# Tab visits each level, checked or not, as the dialog's tab order lists them. One Tab at a time:
# Orca does not speak a control passed with a quick Tab Tab.
for control in ANNULER "Niveau 1" "Niveau 2" "Niveau 3"; do
    press_heard Tab
    expect_said "$control"
done
press_heard Tab
# Whole after the name, and once: a box whose caret stands at the end was once heard without its
# last character ("2 selected"), after its selection had been heard.
expect_said "Questions" "20"
expect_not_said "2 s"
expect_said_once "20"
type_text 3

step "Enter starts the quiz: DEBUT is heard"
press_heard Return
wait_window "$quizTitle"
quiz=$WINDOW
expect_said "DEBUT"

# Presses Enter on DEBUT or SUIVANT and checks that Orca says the verb then asked, which it reads
# as OCR does; sets `verb` as ask_next_verb does.
hear_next_verb() {
    press_heard Return
    expect_said "infinitif" "Verbe à traduire : "
    read_asked_verb
    expect_said "Verbe à traduire : ${verb[0]}. Entrer le verbe"
}

# Types the forms as type_forms does, listening after each Tab, as a learner does, for the name of
# the cell that has the focus, and for the meaning not said again; a cell that holds " N/A" (where
# the verb has no form) is heard by its name then its whole text, once, never cut to " N/".
type_forms_heard() {
    local forms column names=("prétérit 1" "prétérit 2" "part. passé 1" "part. passé 2")
    IFS=: read -r -a forms <<<"$1"
    for column in 0 1 2 3 4; do
        if [[ -n ${forms[column]:-} ]]; then
            type_text "${forms[column]}"
        fi
        if ((column < 4)); then
            press_heard Tab
            if [[ -z ${forms[column + 1]:-} ]]; then
                expect_said "${names[column]}" " N/A"
                expect_not_said "N/ "
                expect_said_once "N/A"
            else
                expect_said "${names[column]}"
            fi
            expect_not_said "Verbe à traduire"
        fi
    done
}

step "the first question is heard; the cells after the first are heard by their names alone"
hear_next_verb
type_forms_heard "${verb[1]}"

step "Enter validates: SUIVANT is heard with the verdict and the score"
press_heard Return
expect_said "SUIVANT" "CORRECT, 1 sur 1"

step "the second question is heard; a wrong answer is heard as an error, with the score and the wrong forms"
hear_next_verb
type_text wrong
press_heard Return
expect_answer_forms
mapfile -t sentences < <(wrong_answer_sentences wrong "1 sur 2")
expect_said "SUIVANT" "${sentences[@]}"

step "the third question is heard; the right answer is heard as right"
hear_next_verb
type_forms_heard "${verb[1]}"
press_heard Return
expect_said "SUIVANT" "CORRECT, 2 sur 3"

step "the last SUIVANT: the end message is heard with the score"
press_heard Return
wait_window "$endTitle"
expect_said "Fin du QUIZZ : 2 sur 3"

step "OK: the main menu is heard with its focus, QUIZZ"
press_heard Return
expect_said "Verbes irréguliers - " "QUIZZ"
press_heard shift+Tab shift+Tab
expect_said "QUITTER"
press Return
app_wait_exit 10
finish
