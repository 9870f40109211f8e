// What a user does to the windows, on Win32: a button's own click, mouse messages at a point of
// a control, keys and characters posted where the focus is, and double-clicks made by the pointer
// itself, so that Windows alone tells them.
#include "tests/support/UserActions.h"

#include "tests/support/win32/Input.h"
#include "vcl/Control.h"
#include "vcl/DriverSeam.h"
#include "vcl/Form.h"
#include "vcl/RichEdit.h"
#include "vcl/StringGrid.h"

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
    return {place.left + driverseam::WindowPixels(x), place.top + driverseam::WindowPixels(y)};
}

/// A user sees the window they double-click: it is brought in front of the others.
void DoubleClickInFront(HWND window, POINT screen) {
    SetWindowPos(GetAncestor(window, GA_ROOT), HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    DoubleClickOnScreen(screen);
}

HWND Focused(const TForm& form) {
    const HWND focused = driverseam::FormFocus(form);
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
    const POINT at{driverseam::WindowPixels(x), driverseam::WindowPixels(y)};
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
    const driverseam::WindowRect cell = driverseam::CellRect(grid, col, row);
    POINT middle{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    ClientToScreen(grid.Widget(), &middle);
    DoubleClickInFront(grid.Widget(), middle);
}

void DragAcrossCells(const TStringGrid& grid, int fromCol, int fromRow, int toCol, int toRow) {
    const auto middle = [&](int col, int row) {
        const driverseam::WindowRect cell = driverseam::CellRect(grid, col, row);
        return MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    };
    const HWND window = grid.Widget();
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, middle(fromCol, fromRow));
    SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, middle(toCol, toRow));
    SendMessageW(window, WM_LBUTTONUP, 0, middle(toCol, toRow));
    HandleWaitingMessages();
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

namespace {

/// Each key as a keyboard sends it: its virtual key, Shift or Ctrl held, and whether it is one of
/// the extended keys (the navigation keys beside the letters, the keypad's Enter).
struct KeyStroke {
    Key key;
    WORD virtualKey;
    BYTE held;  ///< a modifier's virtual key, or 0
    bool extended;
};

constexpr KeyStroke KeyStrokes[] = {
    {Key::Tab, VK_TAB, 0, false},
    {Key::ShiftTab, VK_TAB, VK_SHIFT, false},
    {Key::Enter, VK_RETURN, 0, false},
    {Key::KeypadEnter, VK_RETURN, 0, true},
    {Key::Escape, VK_ESCAPE, 0, false},
    {Key::Space, VK_SPACE, 0, false},
    {Key::Backspace, VK_BACK, 0, false},
    {Key::F2, VK_F2, 0, false},
    {Key::SelectAll, 'A', VK_CONTROL, false},
    {Key::Up, VK_UP, 0, true},
    {Key::Down, VK_DOWN, 0, true},
    {Key::Left, VK_LEFT, 0, true},
    {Key::Right, VK_RIGHT, 0, true},
    {Key::PageUp, VK_PRIOR, 0, true},
    {Key::PageDown, VK_NEXT, 0, true},
    {Key::Home, VK_HOME, 0, true},
    {Key::End, VK_END, 0, true},
    {Key::ShiftUp, VK_UP, VK_SHIFT, true},
    {Key::ShiftDown, VK_DOWN, VK_SHIFT, true},
    {Key::ShiftLeft, VK_LEFT, VK_SHIFT, true},
    {Key::ShiftRight, VK_RIGHT, VK_SHIFT, true},
    {Key::ShiftPageUp, VK_PRIOR, VK_SHIFT, true},
    {Key::ShiftPageDown, VK_NEXT, VK_SHIFT, true},
    {Key::ShiftHome, VK_HOME, VK_SHIFT, true},
    {Key::ShiftEnd, VK_END, VK_SHIFT, true},
};

}  // namespace

void Press(const TForm& form, Key key) {
    const HWND focused = Focused(form);
    if (focused == nullptr) {
        return;
    }
    for (const KeyStroke& stroke : KeyStrokes) {
        if (stroke.key != key) {
            continue;
        }
        if (stroke.held != 0) {
            PressKey(focused, stroke.virtualKey, {stroke.held}, stroke.extended);
        } else {
            PressKey(focused, stroke.virtualKey, {}, stroke.extended);
        }
        return;
    }
    ADD_FAILURE() << "no key stroke for key " << static_cast<int>(key);
}

void Type(const TForm& form, const Text& text) {
    if (const HWND focused = Focused(form)) {
        TypeCharacters(focused, WideText(text));
    }
}

void TypeIntoCell(const TStringGrid& grid, int col, int row, const Text& text) {
    const HWND editor = driverseam::CellEditor(grid, col, row);
    ASSERT_NE(editor, nullptr) << "cell (" << col << ", " << row << ") takes no typing";
    TypeCharacters(editor, WideText(text));
}

void Paste(const TForm& form, const Text& text) {
    const HWND focused = Focused(form);
    if (focused == nullptr) {
        return;
    }
    // Text on the clipboard ends at its first NUL, as every program's does on Windows.
    const std::wstring wide = WideText(text);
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
