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

# Where the forms put their controls, as the program's own forms say: tests/layout/FormLayout.cpp
# writes each control's rectangle in client coordinates (its form's line gives the client area's
# size, a grid's cells follow it), and load_layout makes of them the points that the walks click
# and the rectangles that they read. A text is read a few pixels inside its control, clear of its
# frame.
declare -A layout=()
# What load_layout sets, from the layout: the points clicked, then the rectangles read.
menuCours=() menuManuel=() menuInfo=() menuQuizz=() menuQuitter=() tableRow3=() tableFermer=()
informationFermer=() dialogCount=() quizValiderOrSuivant=()
menuClient=() menuQuitterText=() tableFirstMeaning=() informationText=() dialogCountText=()
dialogLevel1=() quizButton=() quizMeaning=() answerInfinitive=() answerForms=() quizScore=()
quizTotal=() quizStatus=()

# Sets RECT to the rectangle (left top width height) of `control` in `form`, as the layout gives
# it.
rect_of() {
    local form=$1 control=$2
    [[ -n ${layout["$form $control"]:-} ]] || fail "the layout has no control $control in $form"
    read -r -a RECT <<<"${layout["$form $control"]}"
}

# Sets the array named `name` to the middle of `control` in `form`, where a click lands: (x y).
middle_of() {
    local -n point=$1
    rect_of "$2" "$3"
    point=($((RECT[0] + RECT[2] / 2)) $((RECT[1] + RECT[3] / 2)))
}

# Sets the array named `name` to `control` in `form`, its left and right edges moved in by `dx`
# and its top and bottom by `dy` (out when negative): (left top width height).
inside_of() {
    local -n area=$1
    local dx=$4 dy=$5
    rect_of "$2" "$3"
    area=($((RECT[0] + dx)) $((RECT[1] + dy)) $((RECT[2] - 2 * dx)) $((RECT[3] - 2 * dy)))
}

# Reads the layout of the program of `backend`: "qt" runs the Linux build's writer offscreen,
# "wine" the Windows build's under the caller's wine. $FORM_LAYOUT, when set, is a file that holds
# it already.
load_layout() {
    local backend=$1 lines form control left top width height
    if [[ -n ${FORM_LAYOUT:-} ]]; then
        lines=$(<"$FORM_LAYOUT")
    elif [[ $backend == wine ]]; then
        lines=$(wine build-windows/tests/layout/form_layout.exe 2>/dev/null | tr -d '\r')
    else
        lines=$(QT_QPA_PLATFORM=offscreen build/tests/layout/form_layout 2>/dev/null)
    fi
    [[ -n $lines ]] || fail "no layout from the $backend build's tests/layout/form_layout"
    while IFS=$'\t' read -r form control left top width height; do
        layout["$form $control"]="$left $top $width $height"
    done <<<"$lines"

    rect_of TBoard -
    menuClient=("${RECT[2]}" "${RECT[3]}")
    middle_of menuCours TBoard Cours
    middle_of menuManuel TBoard Manuel
    middle_of menuInfo TBoard Info
    middle_of menuQuizz TBoard Quizz
    middle_of menuQuitter TBoard Quitter
    inside_of menuQuitterText TBoard Quitter 8 6
    middle_of tableRow3 TTableau DisplayStringGrid:0:3
    inside_of tableFirstMeaning TTableau DisplayStringGrid:0:1 3 2
    middle_of tableFermer TTableau Fermer
    inside_of informationText TInformation Affichage 2 2
    middle_of informationFermer TInformation Fermer
    middle_of dialogCount TParametresQuizz NombreQuestions
    inside_of dialogCountText TParametresQuizz NombreQuestions 2 2
    # A radio button's caption stands right of its round mark.
    inside_of dialogLevel1 TParametresQuizz PremierNiveau 0 -4
    dialogLevel1=($((dialogLevel1[0] + 16)) "${dialogLevel1[1]}" $((dialogLevel1[2] - 3))
        "${dialogLevel1[3]}")
    middle_of quizValiderOrSuivant TInterrogation Valider
    inside_of quizButton TInterrogation Valider 6 6
    inside_of quizMeaning TInterrogation QuizzStringGrid:0:1 1 1
    inside_of answerInfinitive TInterrogation StringGridAnswer:1:0 1 0
    # The forms, from the infinitive's cell to the end of the last one's.
    rect_of TInterrogation StringGridAnswer:5:0
    answerForms=("${answerInfinitive[0]}" "${answerInfinitive[1]}"
        $((RECT[0] + RECT[2] - answerInfinitive[0])) "${answerInfinitive[3]}")
    inside_of quizScore TInterrogation Score 4 4
    inside_of quizTotal TInterrogation Total 4 4
    inside_of quizStatus TInterrogation Status -4 -3
}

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
