// What the rest of the backend asks of the window behind a form; used inside this library only.
#pragma once

#include <windows.h>

/// Gives a key to the form that has the focus before its window does: Tab and Shift+Tab move
/// along its tab order, Enter presses its Enter button, Escape its cancel button... Returns
/// whether the form took the key, which then goes no further.
bool FormTakesKey(const MSG& message);

/// Moves the focus from `control`, which is being hidden, to the next tab stop of its form.
void FocusNextAfter(HWND control);
