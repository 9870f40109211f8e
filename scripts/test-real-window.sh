#!/usr/bin/env bash
# The built program in a real window, used as a learner would: mouse clicks and key presses on an
# X server of its own (Xvfb), through the main menu, the course table and a note, the manual, the
# about text and a two-question quiz, to QUITTER; then started again and ended with Enter alone.
# What it can see from outside (the windows shown, their titles, what they read, the program's
# exit) is checked at each step, with what a screen reader gets of it through AT-SPI (the windows'
# roles, the controls' names and descriptions, what takes the focus, the tables' cells), so that
# the quiz can be played by ear too; each step's screen is saved in build/real-window/ (and the
# main ones, window alone, in $WINDOW_SHOTS_DIR when set;
# $PROGRAM_WRAPPER, when set, is a command that starts the program: scripts/screenshots.sh uses both).
# Usage: scripts/test-real-window.sh [program]   (default: build/shell/verbes-irreguliers)
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/shell/verbes-irreguliers}
catalogue=resources/catalogue.txt

source scripts/lib/x-session.sh
x_install_dependencies
[[ -x $program ]] || {
    echo "No program at $program: build it first (scripts/test.sh does)." >&2
    exit 1
}

# The window titles, as extended regular expressions.
menuTitle='Verbes irréguliers - .+'
tableTitle='Tableau \(209 verbes irréguliers\) - La leçon de Orvane - Version [0-9.]+'
informationTitle='Information'
dialogTitle='Paramètres du Quizz'
quizTitle='Le Quizz de Orvane - Version [0-9.]+'
endTitle='Verbes irréguliers anglais'

# Where the forms put their controls (client coordinates, from shell/ and quiz/); a grid's cells
# start one pixel inside its frame, below its title row; a text is read inside its cell's lines.
menuCours=(60 48) menuManuel=(204 28) menuInfo=(204 68) menuQuizz=(348 48) menuQuitter=(204 108)
tableRow3=(60 68) tableFirstMeaning=(10 26 148 16) tableFermer=(300 476)
informationText=(10 18 373 173) informationFermer=(196 224)
dialogCount=(212 26)
quizValiderOrSuivant=(128 136) quizButton=(10 122 237 29) quizMeaning=(10 39 148 18)
quizStatus=(700 82 72 22) answerInfinitive=(161 81 100 20)

# Reads the meaning the quiz shows and prints the lookup of verb-forms.py: the meaning, then the
# forms of each verb of that meaning.
asked_verb() {
    local reading second
    reading=$(read_text "$quiz" "${quizMeaning[@]}")
    if ! python3 scripts/lib/verb-forms.py "$catalogue" "$reading" 2>/dev/null; then
        second=$(read_text "$quiz" "${quizMeaning[@]}" line4)
        python3 scripts/lib/verb-forms.py "$catalogue" "$second" ||
            fail "the quiz shows a meaning that OCR read as \"$reading\" and \"$second\"," \
                "none of the catalogue's"
    fi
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
}

# Types five forms into the question row, from the infinitive on; a form the verb does not have is
# left as the prompt shows it (" N/A").
type_forms() {
    local forms column=0 form
    IFS=: read -r -a forms <<<"$1"
    for column in 0 1 2 3 4; do
        form=${forms[column]:-}
        if [[ -n $form ]]; then
            type_text "$form"
        fi
        if ((column < 4)); then
            press Tab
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
expect_text '^QUITTER$' "$menu" 18 94 373 29
# The program joins the accessibility bus a moment after its window shows.
expect_accessible "$menuTitle" "frame | " 30
expect_accessible "$menuTitle" "push button | QUITTER | "
shot main-menu "$menu"

step "COURS shows the course table, beginning with \"abandonner\""
click "$menu" "${menuCours[@]}"
wait_window "$tableTitle"
table=$WINDOW
expect_text '^abandonner$' "$table" "${tableFirstMeaning[@]}"
expect_accessible "$tableTitle" "table | Tableau des verbes irréguliers | "
expect_accessible "$tableTitle" "cell 0,0 in Tableau des verbes irréguliers | abandonner | "
expect_named_fields "$tableTitle"
shot course-table "$table"

step "a double-click on the row of \"aller\" shows its note; Escape closes it"
double_click "$table" "${tableRow3[@]}"
wait_window "$informationTitle"
information=$WINDOW
expect_text 'Informations sur le verbe ALLER' "$information" "${informationText[@]}" block
expect_accessible "$informationTitle" "text | Information |  | Informations sur le verbe ALLER\n"
shot note "$information"
press Escape
wait_hidden "$information"
click "$table" "${tableFermer[@]}"
wait_hidden "$table"
expect_only_shown "$menu"

step "MANUEL shows the manual"
click "$menu" "${menuManuel[@]}"
wait_window "$informationTitle"
information=$WINDOW
expect_text "COURS permet d.apprendre les verbes" "$information" "${informationText[@]}" block
expect_accessible "$informationTitle" "text | Information |  | COURS permet d'apprendre les verbes"
shot manual
click "$information" "${informationFermer[@]}"
wait_hidden "$information"

step "INFO shows the about text"
click "$menu" "${menuInfo[@]}"
wait_window "$informationTitle"
information=$WINDOW
expect_text "Version [0-9.]+ est un utilitaire" "$information" "${informationText[@]}" block
expect_accessible "$informationTitle" "text | Information |  | Tamsel Version "
shot about
click "$information" "${informationFermer[@]}"
wait_hidden "$information"
expect_only_shown "$menu"

step "QUIZZ asks for the level and the number of questions"
click "$menu" "${menuQuizz[@]}"
wait_window "$dialogTitle"
dialog=$WINDOW
expect_only_shown "$menu" "$dialog"
expect_text '^Niveau 1$' "$dialog" 40 12 70 24
expect_accessible "$dialogTitle" "dialog | Paramètres du Quizz | "
click "$dialog" "${dialogCount[@]}"
expect_focus "text | Questions |  | 20"
press ctrl+a
type_text 2
expect_accessible "$dialogTitle" "text | Questions |  | 2 | focused"
expect_named_fields "$dialogTitle"
shot dialog "$dialog"

step "Enter on the keypad in the count box confirms as OK does, DEBUT asks a first verb"
press KP_Enter
wait_hidden "$dialog"
wait_window "$quizTitle"
quiz=$WINDOW
expect_text '^DEBUT$' "$quiz" "${quizButton[@]}"
expect_focus "push button | DEBUT |  | "
shot quiz-start
click "$quiz" "${quizValiderOrSuivant[@]}"
# VALIDER in DEBUT's place says that the question is up.
expect_text '^VALIDER$' "$quiz" "${quizButton[@]}"
verbText=$(asked_verb)
mapfile -t verb <<<"$verbText"
echo "  asked: ${verb[0]}"
expect_asked_meaning

step "the right forms, typed and validated with VALIDER, are judged CORRECT"
type_forms "${verb[1]}"
expect_accessible "$quizTitle" "cell 0,1 in Quizz : question | ${verb[1]%%:*} | "
shot question "$quiz"
click "$quiz" "${quizValiderOrSuivant[@]}"
expect_text '^CORRECT$' "$quiz" "${quizStatus[@]}"
expect_text '^SUIVANT$' "$quiz" "${quizButton[@]}"
expect_focus "push button | SUIVANT | CORRECT, 1 sur 1 | "
expect_accessible "$quizTitle" "text | Réponses correctes |  | 1 | "
expect_accessible "$quizTitle" "text | Questions posées |  | 1 | "
expect_named_fields "$quizTitle"
shot right-answer "$quiz"

step "SUIVANT asks a second verb; a wrong answer, validated with Enter, shows the right forms"
click "$quiz" "${quizValiderOrSuivant[@]}"
expect_text '^VALIDER$' "$quiz" "${quizButton[@]}"
verbText=$(asked_verb)
mapfile -t verb <<<"$verbText"
echo "  asked: ${verb[0]}"
expect_asked_meaning
type_text wrong
press Return
expect_text '^ERREUR$' "$quiz" "${quizStatus[@]}"
expect_text '^SUIVANT$' "$quiz" "${quizButton[@]}"
infinitives=$(printf '%s\n' "${verb[@]:1}" | cut -d: -f1 | paste -sd '|')
expect_text "^($infinitives)\$" "$quiz" "${answerInfinitive[@]}"
expect_focus "push button | SUIVANT | ERREUR, 1 sur 2 | "
expect_accessible "$quizTitle" "cell 0,0 in Quizz : bonne réponse | ${verb[0]} | "
expect_answer_forms
expect_named_fields "$quizTitle"
shot wrong-answer "$quiz"

step "the last SUIVANT closes the quiz and tells the score"
press Return
wait_hidden "$quiz"
wait_window "$endTitle"
end=$WINDOW
expect_window_text 'Fin du QUIZZ ?: ?1 sur 2' "$end"
expect_accessible "$endTitle" "alert | $endTitle | "
expect_accessible "$endTitle" "Fin du QUIZZ : 1 sur 2"
shot end-message "$end"
press Return
wait_hidden "$end"
expect_only_shown "$menu"

step "QUITTER ends the program"
click "$menu" "${menuQuitter[@]}"
app_wait_exit 10

step "started again, the main menu has the focus on QUITTER, the first of its tab order: Enter ends it"
app_start "${wrapper[@]}" "$program"
wait_window "$menuTitle" 30
press Return
app_wait_exit 10
finish
