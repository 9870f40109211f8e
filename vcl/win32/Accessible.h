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

/// Tells `replacement` the name and description told of `window`, whose place it takes, and
/// forgets `window`'s; a new window begins with none told (its handle may be a dead one's).
void MoveAnnotations(HWND window, HWND replacement);
void ForgetAnnotations(HWND window);
