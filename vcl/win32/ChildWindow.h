// The child windows that a form's controls are, and the frames drawn behind them; used inside
// this library only.
#pragma once

#include "text/Text.h"

#include <windows.h>

class TForm;

/// Where a control stands in its form's client area, in logical pixels, as the forms give it.
struct ChildPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/// A shown child window of `owner`'s window at `place`, of class `className` with `style`
/// besides WS_CHILD, WS_VISIBLE and WS_CLIPSIBLINGS (a control over another clips it). Made in
/// its place, it need not be moved there after (TControl moves only a window that is not).
HWND CreateChildWindow(const TForm& owner, const ChildPlace& place, const wchar_t* className,
                       DWORD style, DWORD exStyle, const Text& text = {});

/// Keeps `frame` behind its siblings from now on, so that the controls standing on it draw
/// over it.
void KeepAtBack(HWND frame);

/// Puts the frames among `parent`'s children behind the others again: a new child window is
/// linked behind them all.
void SendFramesToBack(HWND parent);
