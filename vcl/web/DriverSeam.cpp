// What the tests' drivers may ask of the page's elements, which the program itself never needs.
#include "vcl/DriverSeam.h"

#include "vcl/Form.h"
#include "vcl/StringGrid.h"
#include "vcl/web/EventQueue.h"
#include "vcl/web/FormWidget.h"
#include "vcl/web/GridView.h"
#include "vcl/web/MessageBox.h"

#include <emscripten/val.h>

#include <cmath>

using emscripten::val;
using webbackend::Element;
using webbackend::FormWidget;
using webbackend::GridView;

namespace driverseam {

// Reads the focus through the form's Focused: the page's active element when it lies in this form,
// otherwise the element kept in the form node's vclLastFocus property if it still belongs to the
// form, otherwise null.
NativeWindow FormFocus(const TForm& form) {
    return form.Widget()->Form()->Focused();
}

NativeWindow CellEditor(const TStringGrid& grid, int col, int row) {
    return GridView::Of(grid.Widget())->Editor(col, row);
}

// The backend's bounds are copied field by field, so the result keeps right and bottom edges
// rather than a width and height.
WindowRect CellRect(const TStringGrid& grid, int col, int row) {
    const gridrules::CellBounds bounds = GridView::Of(grid.Widget())->CellRect(col, row);
    return {bounds.left, bounds.top, bounds.right, bounds.bottom};
}

// Shifts the grid-relative cell by the grid's own Left and Top. For example, cell (10, 20, 74, 40)
// in a grid at Left 8 and Top 30 gives (18, 50, 82, 70).
WindowRect CellInForm(const TStringGrid& grid, int col, int row) {
    const WindowRect cell = CellRect(grid, col, row);
    return {cell.left + grid.Left(), cell.top + grid.Top(), cell.right + grid.Left(),
            cell.bottom + grid.Top()};
}

// EnterModal pushes onto this list and LeaveModal removes from it, so its last entry is the
// innermost modal form; with no modal form this is null.
NativeWindow InnermostModalForm() {
    const auto& modal = webbackend::ModalForms();
    return modal.empty() ? nullptr : modal.back();
}

// Runs only the events already queued and never waits; like every loop, it also ends the start-up
// state.
void HandleWaitingEvents() {
    webbackend::HandleWaitingEvents();
}

// Laid out in CSS pixels, which the browser's zoom scales itself.
int WindowPixels(int logical) {
    return logical;
}
int LogicalPixels(int physical) {
    return physical;
}

// Hands the UTF-8 text to a JavaScript string and reads it back, so the UTF-16 units are the ones
// the page itself holds.
std::u16string WindowSystemText(const Text& text) {
    return val(text).as<std::u16string>();
}

Text ProgramText(std::u16string_view units) {
    return val(std::u16string(units)).as<std::string>();
}

// InPage attaches the form first, so the computed style is the one the page really uses. For
// example, `"Form Face", sans-serif` at "13.6px" gives "Form Face 14px".
std::string DrawnFontName(NativeWindow window) {
    const val style = val::global("getComputedStyle")(window->InPage());
    Text family = webbackend::TextOf(style["fontFamily"]);
    // The first family named, without its quotes.
    family = family.substr(0, family.find(','));
    std::erase(family, '"');
    // stod reads the leading number and stops at "px".
    const double size = std::stod(webbackend::TextOf(style["fontSize"]));
    return family + " " + std::to_string(static_cast<int>(std::lround(size))) + "px";
}

// Yields nullopt for any window that is not a shown message box.
std::optional<MessageBoxParts> MessageBoxOf(NativeWindow window) {
    const webbackend::ShownMessageBox* shown = webbackend::MessageBoxOf(window);
    if (shown == nullptr) {
        return std::nullopt;
    }
    return MessageBoxParts{shown->text, shown->okButton};
}

}  // namespace driverseam
