// What a user does to the windows, on Win32: a button's own click, mouse messages at a point of
// a control, keys and characters posted where the focus is, and double-clicks made by the pointer
// itself, so that Windows alone tells them.
#include "tests/support/UserActions.h"

#include "tests/support/win32/Input.h"
#include "vcl/Control.h"
#include "vcl/Form.h"
#include "vcl/RichEdit.h"
#include "vcl/StringGrid.h"
#include "vcl/win32/Dpi.h"
#include "vcl/win32/FormWindow.h"
#include "vcl/win32/GridView.h"
#include "vcl/win32/WideText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

bool IsButton(HWND window) {
    wchar_t className[16];
    return GetClassNameW(window, className, 16) > 0 && lstrcmpiW(className, L"Button") == 0;
}

/// A click where a user's mouse would: a button presses itself as a click does (taking the
/// focus), any other window gets the button's press and release at `at` of its client area.
void ClickInside(HWND window, POINT at) {
    if (IsButton(window)) {
        SendMessageW(window, BM_CLICK, 0, 0);
        HandleWaitingMessages();
        return;
    }
    ClickWindow(window, at);
}

POINT MiddleOfClient(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return {(client.left + client.right) / 2, (client.top + client.bottom) / 2};
}

/// The point (`x`, `y`) of a window's own area, its frame included, in logical pixels, on the
/// screen.
POINT OnScreen(HWND window, int x, int y) {
    RECT place;
    GetWindowRect(window, &place);
    return {place.left + Scaled(x), place.top + Scaled(y)};
}

/// A user sees the window they double-click: it is brought in front of the others.
void DoubleClickInFront(HWND window, POINT screen) {
    SetWindowPos(GetAncestor(window, GA_ROOT), HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    DoubleClickOnScreen(screen);
}

HWND Focused(const TForm& form) {
    const HWND focused = FormFocus(form.Widget());
    if (focused == nullptr) {
        ADD_FAILURE() << "nothing has the focus in " << form.Caption();
    }
    return focused;
}

}  // namespace

void ClickOn(const TControl& control) {
    ClickInside(control.Widget(), MiddleOfClient(control.Widget()));
}

void ClickAt(const TForm& form, int x, int y) {
    const POINT at{Scaled(x), Scaled(y)};
    HWND target = ChildWindowFromPointEx(form.Widget(), at, CWP_SKIPINVISIBLE);
    if (target == nullptr) {
        target = form.Widget();
    }
    POINT inTarget = at;
    MapWindowPoints(form.Widget(), target, &inTarget, 1);
    ClickInside(target, inTarget);
}

void ClickCloseBox(const TForm& form) {
    SendMessageW(form.Widget(), WM_SYSCOMMAND, SC_CLOSE, 0);
    HandleWaitingMessages();
}

void Minimise(const TForm& form) {
    SendMessageW(form.Widget(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
    HandleWaitingMessages();
}

void DoubleClickAt(const TControl& control, int x, int y) {
    DoubleClickInFront(control.Widget(), OnScreen(control.Widget(), x, y));
}

void DoubleClickCell(const TStringGrid& grid, int col, int row) {
    const RECT cell = GridView::Of(grid.Widget())->CellRect(col, row);
    POINT middle{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    ClientToScreen(grid.Widget(), &middle);
    DoubleClickInFront(grid.Widget(), middle);
}

void DoubleClickScrollBar(const TStringGrid& grid) {
    SCROLLBARINFO bar{};
    bar.cbSize = sizeof bar;
    ASSERT_TRUE(GetScrollBarInfo(grid.Widget(), OBJID_VSCROLL, &bar))
        << "the grid has no scroll bar";
    DoubleClickInFront(grid.Widget(), {(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2,
                                       (bar.rcScrollBar.top + bar.rcScrollBar.bottom) / 2});
}

void DoubleClickThrough(const TControl& first, const TForm& /*second*/) {
    // The window system itself takes the second click to the window now under the pointer.
    POINT middle = MiddleOfClient(first.Widget());
    ClientToScreen(first.Widget(), &middle);
    DoubleClickInFront(first.Widget(), middle);
}

void Press(const TForm& form, Key key) {
    const HWND focused = Focused(form);
    if (focused == nullptr) {
        return;
    }
    switch (key) {
        case Key::Tab:
            PressKey(focused, VK_TAB);
            break;
        case Key::ShiftTab:
            PressKey(focused, VK_TAB, {VK_SHIFT});
            break;
        case Key::Enter:
            PressKey(focused, VK_RETURN);
            break;
        case Key::KeypadEnter:
            PressKey(focused, VK_RETURN, {}, true);
            break;
        case Key::Escape:
            PressKey(focused, VK_ESCAPE);
            break;
        case Key::Space:
            PressKey(focused, VK_SPACE);
            break;
        case Key::Backspace:
            PressKey(focused, VK_BACK);
            break;
        case Key::F2:
            PressKey(focused, VK_F2);
            break;
        case Key::SelectAll:
            PressKey(focused, 'A', {VK_CONTROL});
            break;
    }
}

void Type(const TForm& form, const Text& text) {
    if (const HWND focused = Focused(form)) {
        TypeCharacters(focused, ToWide(text));
    }
}

void TypeIntoCell(const TStringGrid& grid, int col, int row, const Text& text) {
    const HWND editor = GridView::Of(grid.Widget())->Editor(col, row);
    ASSERT_NE(editor, nullptr) << "cell (" << col << ", " << row << ") takes no typing";
    TypeCharacters(editor, ToWide(text));
}

void Paste(const TForm& form, const Text& text) {
    const HWND focused = Focused(form);
    if (focused == nullptr) {
        return;
    }
    // Text on the clipboard ends at its first NUL, as every program's does on Windows.
    const std::wstring wide = ToWide(text);
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
    GlobalUnlock(memory);
    ASSERT_TRUE(OpenClipboard(form.Widget()));
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    PressKey(focused, 'V', {VK_CONTROL});
}

void Wheel(const TStringGrid& grid, int notches) {
    POINT middle = MiddleOfClient(grid.Widget());
    ClientToScreen(grid.Widget(), &middle);
    // A message carries at most 273 notches, its turn being a short.
    constexpr int MostNotches = 256;
    while (notches != 0) {
        const int turned = std::clamp(notches, -MostNotches, MostNotches);
        notches -= turned;
        SendMessageW(grid.Widget(), WM_MOUSEWHEEL,
                     MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(turned * WHEEL_DELTA))),
                     MAKELPARAM(middle.x, middle.y));
    }
    HandleWaitingMessages();
}

void ScrollToEnd(const TRichEdit& box) {
    SendMessageW(box.Widget(), WM_VSCROLL, SB_BOTTOM, 0);
    HandleWaitingMessages();
}
