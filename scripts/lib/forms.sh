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

# Where the forms put their controls, as the program's own forms say. `locate` sets each named
# place below, just before a walk clicks or reads it, from rect_of: a control's rectangle in its
# window's client area, which each run gives its own way (the wine run from the layout that
# tests/layout/FormLayout.cpp writes, load_layout; the Linux run from what AT-SPI says of the
# control, found by its accessible name). A place is a control's middle, where a click lands, or
# a text read a few pixels inside it, clear of its frame.
declare -A places=(
    [menuCours]="middle TBoard Cours"
    [menuManuel]="middle TBoard Manuel"
    [menuInfo]="middle TBoard Info"
    [menuQuizz]="middle TBoard Quizz"
    [menuQuitter]="middle TBoard Quitter"
    [menuQuitterText]="inside TBoard Quitter 8 6"
    [menuClient]="size TBoard -"
    [tableRow3]="middle TTableau DisplayStringGrid:0:3"
    [tableFirstMeaning]="inside TTableau DisplayStringGrid:0:1 3 2"
    [tableFermer]="middle TTableau Fermer"
    [informationText]="inside TInformation Affichage 2 2"
    [informationFermer]="middle TInformation Fermer"
    [dialogCount]="middle TParametresQuizz NombreQuestions"
    [dialogCountText]="inside TParametresQuizz NombreQuestions 2 2"
    [dialogLevel1]="caption TParametresQuizz PremierNiveau"
    [quizValiderOrSuivant]="middle TInterrogation Valider"
    [quizButton]="inside TInterrogation Valider 6 6"
    [quizMeaning]="inside TInterrogation QuizzStringGrid:0:1 1 1"
    # Between the bars a marked cell has along its top and bottom edges, which are no text.
    [answerInfinitive]="inside TInterrogation StringGridAnswer:1:0 1 3"
    [answerForms]="span TInterrogation StringGridAnswer:1:0 StringGridAnswer:5:0"
    [quizScore]="inside TInterrogation Score 4 4"
    [quizTotal]="inside TInterrogation Total 4 4"
    [quizStatus]="inside TInterrogation Status -4 -3"
)
# The places as locate sets them.
menuCours=() menuManuel=() menuInfo=() menuQuizz=() menuQuitter=() tableRow3=() tableFermer=()
informationFermer=() dialogCount=() quizValiderOrSuivant=()
menuClient=() menuQuitterText=() tableFirstMeaning=() informationText=() dialogCountText=()
dialogLevel1=() quizButton=() quizMeaning=() answerInfinitive=() answerForms=() quizScore=()
quizTotal=() quizStatus=()

# Sets each place named, from where its control stands now.
locate() {
    local name kind form control dx dy left
    for name; do
        local -n place=$name
        read -r kind form control dx dy <<<"${places[$name]}"
        rect_of "$form" "$control"
        case $kind in
            middle) place=($((RECT[0] + RECT[2] / 2)) $((RECT[1] + RECT[3] / 2))) ;;
            inside)
                place=($((RECT[0] + dx)) $((RECT[1] + dy)) $((RECT[2] - 2 * dx))
                    $((RECT[3] - 2 * dy)))
                ;;
            size) place=("${RECT[2]}" "${RECT[3]}") ;;
            # A radio button's caption, right of its round mark.
            caption) place=($((RECT[0] + 16)) $((RECT[1] - 4)) $((RECT[2] - 3)) $((RECT[3] + 8))) ;;
            # From the first control's left edge to the second's right one, inside by a pixel.
            span)
                left=$((RECT[0] + 1))
                place=("$left" "${RECT[1]}" 0 "${RECT[3]}")
                rect_of "$form" "$dx"
                place[2]=$((RECT[0] + RECT[2] - left))
                ;;
        esac
        unset -n place
    done
}

# The layout that the built forms write (tests/layout/FormLayout.cpp): "form control" to "left
# top width height".
declare -A layout=()

# Reads the layout of the program of `backend`: "qt" runs the Linux build's writer offscreen,
# "wine" the Windows build's under the caller's wine. $FORM_LAYOUT, when set, is a file that holds
# it already. Then rect_of reads it.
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
}

# Sets RECT to the rectangle (left top width height) of `control` in `form`, as the layout gives
# it; the Linux run defines its own.
rect_of() {
    local form=$1 control=$2
    [[ -n ${layout["$form $control"]:-} ]] || fail "the layout has no control $control in $form"
    read -r -a RECT <<<"${layout["$form $control"]}"
}

# Reads the meaning that the quiz window `id` shows and prints the lookup of verb-forms.py: the
# meaning, then the forms of each verb of that meaning.
asked_verb() {
    local quiz=$1 reading second
    locate quizMeaning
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
    locate menuCours
    click "$menu" "${menuCours[@]}"
    wait_window "$tableTitle"
    table=$WINDOW
    locate tableFirstMeaning
    expect_text '^abandonner$' "$table" "${tableFirstMeaning[@]}"
}

# A double-click on the row of "aller" shows its note.
open_note() {
    locate tableRow3
    double_click "$table" "${tableRow3[@]}"
    wait_window "$informationTitle"
    information=$WINDOW
    locate informationText
    expect_text 'Informations sur le verbe ALLER' "$information" "${informationText[@]}" block
}

# Escape closes the note, FERMER the course table: the main menu is left alone.
close_note_and_table() {
    press Escape
    wait_hidden "$information"
    locate tableFermer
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
    locate informationText
    expect_text "$pattern" "$information" "${informationText[@]}" block
}

close_information() {
    locate informationFermer
    click "$information" "${informationFermer[@]}"
    wait_hidden "$information"
}

# QUIZZ shows the quiz's parameters over the main menu, at "Niveau 1".
open_quiz_dialog() {
    locate menuQuizz
    click "$menu" "${menuQuizz[@]}"
    wait_window "$dialogTitle"
    dialog=$WINDOW
    expect_only_shown "$menu" "$dialog"
    locate dialogLevel1
    expect_text '^Niveau 1$' "$dialog" "${dialogLevel1[@]}"
}

# Enter on the keypad confirms the parameters: the quiz shows, with DEBUT.
start_quiz() {
    press KP_Enter
    wait_hidden "$dialog"
    wait_window "$quizTitle"
    quiz=$WINDOW
    locate quizButton
    expect_text '^DEBUT$' "$quiz" "${quizButton[@]}"
}

# Checks that the quiz shows the verdict `verdict` ("CORRECT" or "ERREUR"), with SUIVANT in
# VALIDER's place.
expect_verdict() {
    local verdict=$1
    locate quizStatus
    expect_text "^$verdict\$" "$quiz" "${quizStatus[@]}"
    locate quizButton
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

# Once the quiz window shows its question, reads the verb asked: sets `verb` to the meaning, then
# the forms of each verb of that meaning, as asked_verb prints them.
read_asked_verb() {
    local verbText
    # VALIDER in the button's place says that the question is up.
    locate quizButton
    expect_text '^VALIDER$' "$quiz" "${quizButton[@]}"
    verbText=$(asked_verb "$quiz")
    mapfile -t verb <<<"$verbText"
    echo "  asked: ${verb[0]}"
}

# Presses DEBUT or SUIVANT in the quiz window and reads the verb then asked (read_asked_verb).
ask_next_verb() {
    locate quizValiderOrSuivant
    click "$quiz" "${quizValiderOrSuivant[@]}"
    read_asked_verb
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
