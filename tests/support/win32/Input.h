// The input the Win32 side of the test support gives the windows: keys and characters posted
// where the focus is, clicks sent to a control or made by the pointer, and the messages they
// cause handled as the program's message loop handles them.
#pragma once

#include "text/Text.h"

#include <windows.h>

#include <initializer_list>
#include <string>
#include <string_view>

/// Handles the thread's waiting messages, each key first to the form that has the focus.
void HandleWaitingMessages();

/// `text` in the W API's wide characters.
std::wstring WideText(const Text& text);

/// The text of a window (a caption, an edit box's content).
Text TextOf(HWND window);

/// Presses and releases the virtual key `key` in `window`, the keys `held` (VK_SHIFT,
/// VK_CONTROL) held down meanwhile; `extended` is the keypad's Enter.
void PressKey(HWND window, WORD key, std::initializer_list<BYTE> held = {}, bool extended = false);

/// Gives `window` the characters of `text`, one UTF-16 unit at a time, as typing does.
void TypeCharacters(HWND window, std::wstring_view text);

/// Clicks `window` at `at` of its client area (physical pixels) with the left button.
void ClickWindow(HWND window, POINT at);

/// Two clicks of the pointer at `screen` in quick succession, through the window system; the
/// messages of the first are handled before the second, so that it reaches whatever window the
/// first brought up there.
void DoubleClickOnScreen(POINT screen);
