// What the tests' drivers may ask of the Win32 backend's windows.
#include "vcl/DriverSeam.h"

#include "vcl/Form.h"
#include "vcl/StringGrid.h"
#include "vcl/win32/Dpi.h"
#include "vcl/win32/FormWindow.h"
#include "vcl/win32/GridView.h"

namespace driverseam {

NativeWindow FormFocus(const TForm& form) {
    return ::FormFocus(form.Widget());
}

NativeWindow CellEditor(const TStringGrid& grid, int col, int row) {
    return win32backend::GridView::Of(grid.Widget())->Editor(col, row);
}

WindowRect CellRect(const TStringGrid& grid, int col, int row) {
    const RECT cell = win32backend::GridView::Of(grid.Widget())->CellRect(col, row);
    return {cell.left, cell.top, cell.right, cell.bottom};
}

WindowRect CellInForm(const TStringGrid& grid, int col, int row) {
    RECT cell = win32backend::GridView::Of(grid.Widget())->CellRect(col, row);
    MapWindowPoints(grid.Widget(), GetAncestor(grid.Widget(), GA_ROOT),
                    reinterpret_cast<POINT*>(&cell), 2);
    return {Unscaled(cell.left), Unscaled(cell.top), Unscaled(cell.right), Unscaled(cell.bottom)};
}

}  // namespace driverseam
