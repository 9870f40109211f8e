// What assistive technology is told of a window beyond what the window says itself (Microsoft
// Active Accessibility's dynamic annotation); used inside this library only.
#pragma once

#include "text/Text.h"

#include <windows.h>

/// The window's accessible name, said before its description; empty gives the window's own back.
void SetAccessibleName(HWND window, const Text& name);
/// The window's accessible description; empty gives the window's own back.
void SetAccessibleDescription(HWND window, const Text& description);
/// The window's accessible value, such as a grid's current cell; a screen reader hears of each
/// change and reads the new value of the window it is on.
void SetAccessibleValue(HWND window, const Text& value);
/// Says that the window is a dialog, not a plain window.
void SetDialogRole(HWND window);
// What is said of a window of a hidden form is told as the form shows.

/// Tells what was said of `form` and its windows while it was hidden; called as it shows.
void TellAnnotations(HWND form);
/// Tells `replacement` what was said of `window`, whose place it takes, and forgets `window`.
void MoveAnnotations(HWND window, HWND replacement);
/// Forgets what was said of a window about to be destroyed, or of a new one (its handle may be a
/// dead one's), or of a form and all its windows.
void ForgetAnnotations(HWND window);
void ForgetAnnotationsInside(HWND form);
