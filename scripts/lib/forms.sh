# The program's windows as the real-window runs see them from outside, on Linux and under wine:
# their titles, where their controls stand, and the quiz's questions read and answered. Sourced
# after x-session.sh, whose helpers it uses.
# shellcheck shell=bash
# The names below are the sourcing scripts' to use; `menu`, the window that the scripts wait for
# themselves, is theirs.
# shellcheck disable=SC2034,SC2154

catalogue=resources/catalogue.txt

# The window titles, as extended regular expressions.
menuTitle='Verbes irréguliers - .+'
tableTitle='Tableau \(209 verbes irréguliers\) - La leçon de Orvane - Version [0-9.]+'
informationTitle='Information'
dialogTitle='Paramètres du Quizz'
quizTitle='Le Quizz de Orvane - Version [0-9.]+'
endTitle='Verbes irréguliers anglais'

# Where the forms put their controls (client coordinates, from shell/ and quiz/); a grid's cells
# start one pixel inside its frame, below its title row; a text is read inside its cell's lines.
# The main menu's client area is its stated 413 × 166 less the frame that every form allows for.
menuClient=(405 136)
menuCours=(60 48) menuManuel=(204 28) menuInfo=(204 68) menuQuizz=(348 48) menuQuitter=(204 108)
menuQuitterText=(24 98 361 21)
tableRow3=(60 68) tableFirstMeaning=(12 28 144 13) tableFermer=(300 476)
informationText=(10 18 373 173) informationFermer=(196 224)
dialogCount=(212 26) dialogCountText=(202 18 21 17) dialogLevel1=(40 12 70 24)
quizValiderOrSuivant=(128 136) quizButton=(14 126 229 21) quizMeaning=(10 39 148 18)
answerInfinitive=(161 81 100 20) answerForms=(160 81 516 20)
quizScore=(700 42 25 16) quizTotal=(740 42 25 16) quizStatus=(700 82 72 22)

# Reads the meaning that the quiz window `id` shows and prints the lookup of verb-forms.py: the
# meaning, then the forms of each verb of that meaning.
asked_verb() {
    local quiz=$1 reading second
    reading=$(read_text "$quiz" "${quizMeaning[@]}")
    if ! python3 scripts/lib/verb-forms.py "$catalogue" "$reading" 2>/dev/null; then
        second=$(read_text "$quiz" "${quizMeaning[@]}" line4)
        python3 scripts/lib/verb-forms.py "$catalogue" "$second" ||
            fail "the quiz shows a meaning that OCR read as \"$reading\" and \"$second\"," \
                "none of the catalogue's"
    fi
}

# The pieces of the walk that both runs take alike, each ending where a run adds checks of its
# own. They leave each window they wait for in a variable named after it (`table`,
# `information`, `dialog`, `quiz`, `end`), from the main menu's in `menu`.

# COURS: the course table shows, beginning with "abandonner".
open_course_table() {
    click "$menu" "${menuCours[@]}"
    wait_window "$tableTitle"
    table=$WINDOW
    expect_text '^abandonner$' "$table" "${tableFirstMeaning[@]}"
}

# A double-click on the row of "aller" shows its note.
open_note() {
    double_click "$table" "${tableRow3[@]}"
    wait_window "$informationTitle"
    information=$WINDOW
    expect_text 'Informations sur le verbe ALLER' "$information" "${informationText[@]}" block
}

# Escape closes the note, FERMER the course table: the main menu is left alone.
close_note_and_table() {
    press Escape
    wait_hidden "$information"
    click "$table" "${tableFermer[@]}"
    wait_hidden "$table"
    expect_only_shown "$menu"
}

# The main menu's button at (`x`, `y`) shows the information window, which reads `pattern`.
open_information() {
    local x=$1 y=$2 pattern=$3
    click "$menu" "$x" "$y"
    wait_window "$informationTitle"
    information=$WINDOW
    expect_text "$pattern" "$information" "${informationText[@]}" block
}

close_information() {
    click "$information" "${informationFermer[@]}"
    wait_hidden "$information"
}

# QUIZZ shows the quiz's parameters over the main menu, at "Niveau 1".
open_quiz_dialog() {
    click "$menu" "${menuQuizz[@]}"
    wait_window "$dialogTitle"
    dialog=$WINDOW
    expect_only_shown "$menu" "$dialog"
    expect_text '^Niveau 1$' "$dialog" "${dialogLevel1[@]}"
}

# Enter on the keypad confirms the parameters: the quiz shows, with DEBUT.
start_quiz() {
    press KP_Enter
    wait_hidden "$dialog"
    wait_window "$quizTitle"
    quiz=$WINDOW
    expect_text '^DEBUT$' "$quiz" "${quizButton[@]}"
}

# Checks that the quiz shows the verdict `verdict` ("CORRECT" or "ERREUR"), with SUIVANT in
# VALIDER's place.
expect_verdict() {
    local verdict=$1
    expect_text "^$verdict\$" "$quiz" "${quizStatus[@]}"
    expect_text '^SUIVANT$' "$quiz" "${quizButton[@]}"
}

# The last SUIVANT, pressed with Enter, closes the quiz, and the end message tells the score
# `score` ("1 sur 2").
end_quiz() {
    local score=$1
    press Return
    wait_hidden "$quiz"
    wait_window "$endTitle"
    end=$WINDOW
    expect_window_text "Fin du QUIZZ ?: ?$score" "$end"
}

# Enter closes the end message: the main menu is left alone.
close_end_message() {
    press Return
    wait_hidden "$end"
    expect_only_shown "$menu"
}

# Presses DEBUT or SUIVANT in the quiz window and reads the verb then asked: sets `verb` to the
# meaning, then the forms of each verb of that meaning, as asked_verb prints them.
ask_next_verb() {
    local verbText
    click "$quiz" "${quizValiderOrSuivant[@]}"
    # VALIDER in the button's place says that the question is up.
    expect_text '^VALIDER$' "$quiz" "${quizButton[@]}"
    verbText=$(asked_verb "$quiz")
    mapfile -t verb <<<"$verbText"
    echo "  asked: ${verb[0]}"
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
