// The class library's message boxes, each with the single button "OK".
#pragma once

#include "text/Text.h"

/// A modal warning box: caption "Avertissement", the warning icon.
void ShowWarningBox(const Text& message);

/// A modal error box (the error icon) with its caption; the exception display uses it.
void ShowErrorBox(const Text& caption, const Text& message);

/// A modal box of the custom type: no icon, the application title as caption.
void ShowCustomBox(const Text& message);
