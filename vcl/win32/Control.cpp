// What every control of a form shares: its place, its visibility, its font, its tab stop and what
// assistive technology says of it.
#include "vcl/Control.h"

#include "vcl/win32/Accessible.h"
#include "vcl/win32/ChildWindow.h"
#include "vcl/win32/Dpi.h"
#include "vcl/win32/FormFont.h"
#include "vcl/win32/FormWindow.h"
#include "vcl/win32/ToolTip.h"

#include <windows.h>

namespace {

/// The control's rectangle in its parent's client area, in physical pixels.
RECT PlaceInParent(HWND widget) {
    RECT place;
    GetWindowRect(widget, &place);
    MapWindowPoints(HWND_DESKTOP, GetParent(widget), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

}  // namespace

TControl::TControl(HWND widget, int left, int top, int width, int height) : widget(widget) {
    const RECT place = PlaceInParent(widget);
    if (place.left != Scaled(left) || place.top != Scaled(top) ||
        place.right - place.left != Scaled(width) || place.bottom - place.top != Scaled(height)) {
        SetWindowPos(widget, nullptr, Scaled(left), Scaled(top), Scaled(width), Scaled(height),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SendMessageW(widget, WM_SETFONT, reinterpret_cast<WPARAM>(FormFont()), FALSE);
    SendFramesToBack(GetParent(widget));
    // A hidden form's controls are served as it shows: no reader reads a hidden window.
    if (IsWindowVisible(GetParent(widget))) {
        ServeAccessibleObject(widget);
    }
}

void ReplaceWidget(TControl& control, HWND replacement) {
    const HWND old = control.widget;
    MoveAccessibleFacts(old, replacement);
    MoveToolTip(old, replacement);
    ReplaceInTabOrder(old, {replacement});
    control.widget = replacement;
    DestroyWindow(old);
}

int TControl::Left() const {
    return Unscaled(PlaceInParent(widget).left);
}
int TControl::Top() const {
    return Unscaled(PlaceInParent(widget).top);
}
int TControl::Width() const {
    const RECT place = PlaceInParent(widget);
    return Unscaled(place.right - place.left);
}
int TControl::Height() const {
    const RECT place = PlaceInParent(widget);
    return Unscaled(place.bottom - place.top);
}
void TControl::SetWidth(int width) {
    const RECT place = PlaceInParent(widget);
    SetWindowPos(widget, nullptr, 0, 0, Scaled(width), place.bottom - place.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TControl::SetVisible(bool newVisible) {
    visible = newVisible;
    const HWND focus = GetFocus();
    const bool hadFocus = focus == widget || IsChild(widget, focus);
    ShowWindow(widget, newVisible ? SW_SHOWNA : SW_HIDE);
    // Windows leaves the focus on a hidden window's parent; the form's next control takes it.
    if (!newVisible && hadFocus) {
        FocusNextAfter(widget);
    }
}

void TControl::SetFont(bool bold, int pixelHeight) {
    SendMessageW(widget, WM_SETFONT, reinterpret_cast<WPARAM>(FormFont(bold, pixelHeight)), TRUE);
}

void TControl::SetTabStop(bool tabStop) {
    const LONG_PTR style = GetWindowLongPtrW(widget, GWL_STYLE);
    SetWindowLongPtrW(widget, GWL_STYLE, tabStop ? style | WS_TABSTOP : style & ~WS_TABSTOP);
}

void TControl::SetFocus() {
    ::SetFocus(widget);
}

void TControl::SetHint(const Text& hint, bool showHint) {
    const Text shown = showHint ? hint : Text();
    SetToolTip(widget, shown);
    SetAccessibleDescription(shown);
}

void TControl::SetAccessibleName(const Text& name) {
    ::SetAccessibleName(widget, name);
}

void TControl::SetAccessibleDescription(const Text& description) {
    ::SetAccessibleDescription(widget, description);
}
