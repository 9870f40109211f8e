#!/usr/bin/env bash
# One picture of a wrong answer and its marks, for the README's dark-theme pictures: the program
# that `command...` starts, on an Xvfb of its own, taken to the same wrong answer as the
# real-window walks (the quiz's preset parameters, DEBUT, "wrong" typed as the infinitive, Enter),
# its quiz window saved alone as `picture`. Nothing is read back: OCR, with which the walks check
# what they see, reads no light text on a dark background, and the walks check the rest.
# Usage: scripts/wrong-answer-shot.sh qt|wine picture command...
#   qt: the program in Qt's X11 window system; wine: a Windows program under the caller's wine
#   (scripts/lib/wine.sh's wine_start), which draws the frames and captions itself.
set -euo pipefail
cd "$(dirname "$0")/.."

backend=$1 picture=$2
shift 2
STEPS_LABEL=wrong-answer-shot
SHOTS_DIR=$(mktemp -d)

source scripts/lib/x-session.sh
source scripts/lib/forms.sh
x_install_dependencies
x_start
load_layout "$backend"
if [[ $backend == wine ]]; then
    # The client area inside wine's frame, as scripts/test-real-window-wine.sh measures it.
    CLIENT_ORIGIN=(3 22)
    xdotool mousemove 0 0
    app_launch "$@"
else
    app_start "$@"
fi

step "the quiz shows a wrong answer, its wrong columns marked"
wait_window "$menuTitle" 60
menu=$WINDOW
locate menuQuizz
click "$menu" "${menuQuizz[@]}"
wait_window "$dialogTitle"
press KP_Enter
wait_hidden "$WINDOW"
wait_window "$quizTitle"
quiz=$WINDOW
locate quizValiderOrSuivant
click "$quiz" "${quizValiderOrSuivant[@]}"
# The question shows, and its first cell takes the typing.
sleep 1
type_text wrong
press Return
mkdir -p "$(dirname "$picture")"
WINDOW_SHOTS_DIR=$(dirname "$picture") shot "$(basename "$picture" .png)" "$quiz"
rm -rf "$SHOTS_DIR"
finish
