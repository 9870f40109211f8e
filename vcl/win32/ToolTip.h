// The tooltips of a form's controls; used inside this library only.
#pragma once

#include "text/Text.h"

#include <windows.h>

/// Shows `text` as the tooltip of `control` while the mouse rests on it or on a window inside it;
/// empty shows none.
void SetToolTip(HWND control, const Text& text);

/// Gives `replacement`, which takes the place of `control`, the tooltip of `control`.
void MoveToolTip(HWND control, HWND replacement);
