// What a window's child controls tell it (WM_COMMAND, WM_NOTIFY, WM_CTLCOLOR...), handed on to
// the control that sent it; used inside this library only.
#pragma once

#include <windows.h>

#include <functional>

/// Answers a message that the control's window sent its parent. Leaving `handled` false lets the
/// parent answer as it would without the control (DefWindowProc).
using ChildEventHandler =
    std::function<LRESULT(UINT message, WPARAM wParam, LPARAM lParam, bool& handled)>;

/// From now on, the messages `child` sends its parent go to `handler` (replacing an earlier one).
void SetChildEvents(HWND child, ChildEventHandler handler);

/// Called by a parent's window procedure: hands the message to the handler of the child that sent
/// it, and says whether that handler answered, with `result`.
bool ForwardChildEvent(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

/// Forgets the handlers of `parent`'s descendants, whose controls are gone: called before the
/// parent is destroyed, since destroying it still makes its children talk.
void ForgetChildEvents(HWND parent);
