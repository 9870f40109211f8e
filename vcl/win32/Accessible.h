// What assistive technology reads of the forms and their controls: objects of the backend's own,
// served as the windows are asked for them (WM_GETOBJECT), over the system's own object for each
// kind of window, with what the class library was told; used inside this library only.
#pragma once

#include "text/Text.h"

#include <windows.h>

/// From now on `window`, a system control (a button, a static text, an edit box...), answers
/// assistive technology with the backend's object; a window of the backend's own classes is left
/// as it is, since those answer in their procedures (`AnswerAccessibleObject`, the grid's own).
/// A form serves its controls as it shows, and a control made on a shown form is served at once.
void ServeAccessibleObject(HWND window);
/// The answer to WM_GETOBJECT for a window of the backend's own class that serves what it was told
/// (a form); false when the request is for another object, which the window leaves to the system.
bool AnswerAccessibleObject(HWND window, WPARAM wParam, LPARAM lParam, LRESULT& answer);

/// The window's accessible name; empty gives its label's caption, else its own text, back.
void SetAccessibleName(HWND window, const Text& name);
/// The window's accessible description; empty gives none.
void SetAccessibleDescription(HWND window, const Text& description);
/// The window's role in place of the one its kind of window has (ROLE_SYSTEM_...); false when it
/// had that role already.
bool SetAccessibleRole(HWND window, long role);
/// Names `control` after the caption of `label`, while it has no name of its own.
void SetAccessibleLabel(HWND control, HWND label);

/// What the window was told it is named and described (for the grid's table, which serves them).
Text AccessibleNameOf(HWND window);
Text AccessibleDescriptionOf(HWND window);

/// Tells `replacement` what was told of `window`, whose place it takes, and serves it.
void MoveAccessibleFacts(HWND window, HWND replacement);
/// Forgets what was told of a window about to be destroyed, or of a new one (its handle may be a
/// dead one's), or of a form and all its windows.
void ForgetAccessibleFacts(HWND window);
void ForgetAccessibleFactsInside(HWND form);
