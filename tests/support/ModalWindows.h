// What the modal driver asks of the window system; each backend of the test support gives it
// (tests/support/qt/ModalWindows.cpp, tests/support/win32/ModalWindows.cpp).
#pragma once

#include "tests/support/ModalDriver.h"
#include "vcl/NativeWindow.h"

#include <optional>

/// The modal window in front, shown, or none.
NativeWindow FrontModalWindow();

bool WindowShown(NativeWindow window);

/// What `window` says when it is a message box; none when it is another window.
std::optional<SeenMessage> ReadMessageBox(NativeWindow window);

/// Dismisses a message box with its "OK", or with Escape.
void DismissMessageBox(NativeWindow box, bool withEscape);

/// Closes the modal window `window` as its close box does.
void CloseModalWindow(NativeWindow window);
