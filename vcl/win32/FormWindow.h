// What the rest of the backend, and the tests' drivers, ask of the window behind a form.
#pragma once

#include <windows.h>

#include <vector>

/// What a form sends each of its own child windows just before it shows, each time: a control
/// may leave unmade what only a shown window needs (edit boxes, a tooltip, the rich edit) until
/// then, since a form hidden at start-up may never show.
constexpr UINT WM_FORMSHOWING = WM_APP + 1;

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

/// Puts `replacements`, in order, where `window` stands in its form's tab order: a control whose
/// windows are made later stands in it by one window of its own until then.
void ReplaceInTabOrder(HWND window, const std::vector<HWND>& replacements);
