// What the rest of the backend, and the tests' drivers, ask of the window behind a form.
#pragma once

#include <windows.h>

/// Gives a key to the form that has the focus before its window does: Tab and Shift+Tab move
/// along its tab order, Enter presses its Enter button, Escape its cancel button... Returns
/// whether the form took the key, which then goes no further.
bool FormTakesKey(const MSG& message);

/// Moves the focus from `control`, which is being hidden, to the next tab stop of its form.
void FocusNextAfter(HWND control);

/// The window that has the focus in the form behind `window`: the focused one while the form is
/// active, else the one the focus goes to when it is next activated; for the tests' drivers.
HWND FormFocus(HWND window);

/// The window of the form whose modal loop runs innermost, or null; for the tests' drivers.
HWND InnermostModalForm();
