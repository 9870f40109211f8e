// What a user sees of the windows, on Win32: the forms' focus as the backend keeps it, the
// windows' places through the W API, the grids' edit boxes, the rich edit's first line shown.
#include "tests/support/WhatIsShown.h"

#include "tests/support/DrawnText.h"
#include "tests/support/win32/Input.h"
#include "vcl/Control.h"
#include "vcl/DriverSeam.h"
#include "vcl/Form.h"
#include "vcl/RichEdit.h"
#include "vcl/StringGrid.h"

#include <windows.h>

#include <richedit.h>

namespace {

/// A rectangle in physical pixels in the forms' logical ones.
ScreenRect Logical(const RECT& rect) {
    return {driverseam::LogicalPixels(rect.left), driverseam::LogicalPixels(rect.top),
            driverseam::LogicalPixels(rect.right - rect.left),
            driverseam::LogicalPixels(rect.bottom - rect.top)};
}

}  // namespace

NativeWindow FocusedWindow(const TForm& form) {
    return driverseam::FormFocus(form);
}

std::vector<std::string> ShownWindowCaptions() {
    std::vector<std::string> captions;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            // Tooltips and the like are top-level windows too, but have no title bar.
            if (IsWindowVisible(window) &&
                (GetWindowLongPtrW(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION) {
                reinterpret_cast<std::vector<std::string>*>(found)->push_back(TextOf(window));
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&captions));
    return captions;
}

ScreenRect WorkArea() {
    RECT area;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return Logical(area);
}

bool Minimised(const TForm& form) {
    return IsIconic(form.Widget()) != FALSE;
}

bool OffersMinimise(const TForm& form) {
    return (GetWindowLongPtrW(form.Widget(), GWL_STYLE) & WS_MINIMIZEBOX) != 0;
}

ScreenRect WindowRect(const TForm& form) {
    RECT outer;
    GetWindowRect(form.Widget(), &outer);
    return Logical(outer);
}

ScreenRect ClientRect(const TForm& form) {
    RECT client;
    GetClientRect(form.Widget(), &client);
    MapWindowPoints(form.Widget(), HWND_DESKTOP, reinterpret_cast<POINT*>(&client), 2);
    return Logical(client);
}

ScreenRect ControlRect(const TControl& control) {
    RECT place;
    GetWindowRect(control.Widget(), &place);
    MapWindowPoints(HWND_DESKTOP, GetAncestor(control.Widget(), GA_ROOT),
                    reinterpret_cast<POINT*>(&place), 2);
    return Logical(place);
}

std::string DrawnFont(const TForm& form) {
    return driverseam::DrawnFontName(form.Widget());
}

std::optional<EditorContent> CellEditor(const TStringGrid& grid, int col, int row) {
    const HWND editor = driverseam::CellEditor(grid, col, row);
    if (editor == nullptr) {
        return std::nullopt;
    }
    DWORD start = 0;
    SendMessageW(editor, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    return EditorContent{TextOf(editor), static_cast<int>(start)};
}

bool ShownMarked(const TStringGrid& grid, int col, int row) {
    const HWND editor = driverseam::CellEditor(grid, col, row);
    if (editor == nullptr) {
        return grid.CellMarked(col, row);
    }
    // What the edit box is given to draw with: its font and the grid's answer to WM_CTLCOLOREDIT.
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(editor, WM_GETFONT, 0, 0)), sizeof font, &font);
    const HDC dc = GetDC(editor);
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(grid.Widget(), WM_CTLCOLOREDIT,
                                                             reinterpret_cast<WPARAM>(dc),
                                                             reinterpret_cast<LPARAM>(editor)));
    const bool tinted = brush != nullptr && brush != GetSysColorBrush(COLOR_WINDOW) &&
                        GetBkColor(dc) != GetSysColor(COLOR_WINDOW);
    ReleaseDC(editor, dc);
    return font.lfWeight >= FW_BOLD && tinted;
}

int TopShownLine(const TRichEdit& box) {
    const HWND window = box.Widget();
    const auto firstShown = SendMessageW(window, EM_GETFIRSTVISIBLELINE, 0, 0);
    const auto start = static_cast<int>(SendMessageW(window, EM_LINEINDEX, firstShown, 0));
    // The box counts the lines it shows; TRichEdit counts paragraphs.
    int line = 0;
    while (line + 1 < box.LineCount() && box.LineIndex(line + 1) <= start) {
        ++line;
    }
    return line;
}

namespace {

/// How a picture of a window's client area is taken.
enum class Taken {
    /// Drawn by the window itself into the picture, whatever covers it on the screen: for the
    /// controls that draw themselves anywhere they are asked to.
    Printed,
    /// Copied from what the window shows, its form brought in front first: for the windows that
    /// draw only on the screen (the forms behind their controls, the grids).
    FromTheScreen,
};

ControlPicture PictureOfWindow(HWND window, Taken taken) {
    if (taken == Taken::FromTheScreen) {
        SetWindowPos(GetAncestor(window, GA_ROOT), HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        HandleWaitingMessages();
    }
    RECT client;
    GetClientRect(window, &client);
    ControlPicture picture;
    picture.Width = client.right;
    picture.Height = client.bottom;
    picture.Scale = driverseam::WindowPixels(USER_DEFAULT_SCREEN_DPI) /
                    static_cast<double>(USER_DEFAULT_SCREEN_DPI);
    picture.Pixels.resize(static_cast<std::size_t>(picture.Width * picture.Height));
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, picture.Width, picture.Height);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    if (taken == Taken::Printed) {
        PrintWindow(window, memory, PW_CLIENTONLY);
    } else {
        BitBlt(memory, 0, 0, picture.Width, picture.Height, screen, 0, 0, SRCCOPY);
    }
    SelectObject(memory, previous);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = picture.Width;
    format.bmiHeader.biHeight = -picture.Height;  // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    GetDIBits(memory, bitmap, 0, static_cast<UINT>(picture.Height), picture.Pixels.data(), &format,
              DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return picture;
}

}  // namespace

ControlPicture PictureOf(const TControl& control) {
    return PictureOfWindow(control.Widget(), Taken::Printed);
}

ControlPicture PictureOf(const TForm& form) {
    return PictureOfWindow(form.Widget(), Taken::FromTheScreen);
}

ControlPicture ShownPictureOf(const TControl& control) {
    return PictureOfWindow(control.Widget(), Taken::FromTheScreen);
}

namespace {

/// The shown tooltip window of `form`'s, or none.
HWND ShownToolTip(HWND form) {
    struct Search {
        HWND form;
        HWND found;
    } search{form, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM param) -> BOOL {
            auto* search = reinterpret_cast<Search*>(param);
            wchar_t className[32];
            if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == search->form &&
                GetClassNameW(window, className, 32) > 0 &&
                lstrcmpiW(className, L"tooltips_class32") == 0) {
                search->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

std::string ToolTipOver(TStringGrid& grid, int col, int row) {
    const HWND form = GetAncestor(grid.Widget(), GA_ROOT);
    for (HWND shown = ShownToolTip(form); shown != nullptr; shown = ShownToolTip(form)) {
        ShowWindow(shown, SW_HIDE);
    }
    if (row >= grid.TopRow() + grid.VisibleRowCount()) {
        grid.SetTopRow(row);
    }
    // The tooltip shows for the window under the pointer, in front as a user sees it.
    SetWindowPos(form, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    HandleWaitingMessages();
    const driverseam::WindowRect cell = driverseam::CellRect(grid, col, row);
    POINT screen{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    ClientToScreen(grid.Widget(), &screen);
    HWND target = driverseam::CellEditor(grid, col, row);
    if (target == nullptr) {
        target = grid.Widget();
    }
    POINT local = screen;
    ScreenToClient(target, &local);
    SetCursorPos(screen.x, screen.y);
    // The pointer comes to rest: a move, then the tooltip's own delay.
    PostMessageW(target, WM_MOUSEMOVE, 0, MAKELPARAM(local.x, local.y));
    for (int wait = 0; wait < 150; ++wait) {
        HandleWaitingMessages();
        if (const HWND tip = ShownToolTip(form)) {
            return TextOf(tip);
        }
        Sleep(10);
    }
    return "";
}
