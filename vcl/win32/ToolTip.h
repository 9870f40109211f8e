// The tooltips of a form's controls; used inside this library only.
#pragma once

#include "text/Text.h"

#include <windows.h>

/// A tooltip window owned by `owner`, in the forms' font; the common controls' library, where its
/// class lives, is loaded with the first one, so that a start-up that shows no tooltip loads none
/// of it.
HWND CreateToolTipWindow(HWND owner);

/// Shows `text` as the tooltip of `control` while the mouse rests on it or on a window inside it;
/// empty shows none.
void SetToolTip(HWND control, const Text& text);

/// Gives `replacement`, which takes the place of `control`, the tooltip of `control`.
void MoveToolTip(HWND control, HWND replacement);
