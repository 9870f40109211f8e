// What the tests' drivers may ask of the Win32 backend's windows.
#include "vcl/DriverSeam.h"

#include "vcl/Form.h"
#include "vcl/StringGrid.h"
#include "vcl/win32/Dpi.h"
#include "vcl/win32/FormFont.h"
#include "vcl/win32/FormWindow.h"
#include "vcl/win32/GridView.h"
#include "vcl/win32/MessageLoop.h"
#include "vcl/win32/ModalWindows.h"
#include "vcl/win32/WideText.h"

#include <cstdlib>

namespace driverseam {

NativeWindow FormFocus(const TForm& form) {
    return ::FormFocus(form.Widget());
}

NativeWindow CellEditor(const TStringGrid& grid, int col, int row) {
    // Returns whatever the grid's view gives for this cell, which may be no window.
    return win32backend::GridView::Of(grid.Widget())->Editor(col, row);
}

WindowRect CellRect(const TStringGrid& grid, int col, int row) {
    // Unlike CellInForm, the view's rectangle is passed on without mapping or unscaling.
    const RECT cell = win32backend::GridView::Of(grid.Widget())->CellRect(col, row);
    return {cell.left, cell.top, cell.right, cell.bottom};
}

WindowRect CellInForm(const TStringGrid& grid, int col, int row) {
    RECT cell = win32backend::GridView::Of(grid.Widget())->CellRect(col, row);
    // A RECT is two POINTs, so both corners move from the grid's coordinates to its top-level
    // form's.
    MapWindowPoints(grid.Widget(), GetAncestor(grid.Widget(), GA_ROOT),
                    reinterpret_cast<POINT*>(&cell), 2);
    // Back to logical pixels: at 144 dpi, a right edge at 150 physical pixels becomes 100.
    return {Unscaled(cell.left), Unscaled(cell.top), Unscaled(cell.right), Unscaled(cell.bottom)};
}

NativeWindow InnermostModalForm() {
    return ::InnermostModalForm();
}

void HandleWaitingEvents() {
    DispatchWaitingMessages();
}

int WindowPixels(int logical) {
    return Scaled(logical);
}

int LogicalPixels(int physical) {
    return Unscaled(physical);
}

// wchar_t holds a UTF-16 unit on Windows.
std::u16string WindowSystemText(const Text& text) {
    const std::wstring wide = ToWide(text);
    return {wide.begin(), wide.end()};
}

Text ProgramText(std::u16string_view units) {
    return FromWide(std::wstring(units.begin(), units.end()));
}

std::string DrawnFontName(NativeWindow window) {
    auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    // A window with no font set of its own reports null; it is then drawn in the form font's
    // default.
    if (font == nullptr) {
        font = win32backend::FormFont();
    }
    LOGFONTW face{};
    GetObjectW(font, sizeof face, &face);
    // The height is negative, asking for character height, so its magnitude is unscaled: 17 at 144
    // dpi gives "11px".
    return FromWide(face.lfFaceName) + " " + std::to_string(Unscaled(std::abs(face.lfHeight))) +
           "px";
}

std::optional<MessageBoxParts> MessageBoxOf(NativeWindow window) {
    if (!IsMessageBox(window)) {
        return std::nullopt;
    }
    // The OK button is looked up by its dialog id.
    return MessageBoxParts{MessageBoxText(window), GetDlgItem(window, IDOK)};
}

}  // namespace driverseam
