// The child windows that a form's controls are, and the frames drawn behind them; used inside
// this library only.
#pragma once

#include "text/Text.h"

#include <windows.h>

class TForm;

/// A shown child window of `owner`'s window, of class `className` with `style` besides
/// WS_CHILD, WS_VISIBLE and WS_CLIPSIBLINGS (a control over another clips it), placed later by
/// TControl.
HWND CreateChildWindow(const TForm& owner, const wchar_t* className, DWORD style, DWORD exStyle,
                       const Text& text = {});

/// Keeps `frame` behind its siblings from now on, so that the controls standing on it draw
/// over it.
void KeepAtBack(HWND frame);

/// Puts the frames among `parent`'s children behind the others again: a new child window is
/// linked behind them all.
void SendFramesToBack(HWND parent);
