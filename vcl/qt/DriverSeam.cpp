// What the tests' drivers may ask of the Qt backend's windows.
#include "vcl/DriverSeam.h"

#include "vcl/Form.h"
#include "vcl/StringGrid.h"
#include "vcl/qt/GridView.h"

#include <QLineEdit>
#include <QWidget>

namespace driverseam {

namespace {

const qtbackend::GridView* ViewOf(const TStringGrid& grid) {
    return static_cast<const qtbackend::GridView*>(grid.Widget());
}

}  // namespace

NativeWindow FormFocus(const TForm& form) {
    return form.Widget()->focusWidget();
}

NativeWindow CellEditor(const TStringGrid& grid, int col, int row) {
    return ViewOf(grid)->Editor(col, row);
}

WindowRect CellRect(const TStringGrid& grid, int col, int row) {
    const QRect cell = ViewOf(grid)->CellRect(col, row);
    return {cell.left(), cell.top(), cell.left() + cell.width(), cell.top() + cell.height()};
}

WindowRect CellInForm(const TStringGrid& grid, int col, int row) {
    const qtbackend::GridView* view = ViewOf(grid);
    const QRect cell = view->CellRect(col, row).translated(view->mapTo(view->window(), QPoint()));
    return {cell.left(), cell.top(), cell.left() + cell.width(), cell.top() + cell.height()};
}

}  // namespace driverseam
