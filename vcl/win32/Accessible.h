// What assistive technology is told of a window beyond what the window says itself (Microsoft
// Active Accessibility's dynamic annotation); used inside this library only.
#pragma once

#include "text/Text.h"

#include <windows.h>

/// The window's accessible name, said before its description; empty gives the window's own back.
void SetAccessibleName(HWND window, const Text& name);
/// The window's accessible description; empty gives the window's own back.
void SetAccessibleDescription(HWND window, const Text& description);
/// Says that the window is a dialog, not a plain window.
void SetDialogRole(HWND window);
