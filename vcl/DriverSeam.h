// What the tests' drivers may ask a backend of the windows it made, which the program itself
// never needs: each backend defines it, so that the drivers include none of its private headers.
#pragma once

#include "vcl/NativeWindow.h"

class TForm;
class TStringGrid;

namespace driverseam {

/// A rectangle of a window, in the window's own pixels: right and bottom outside it.
struct WindowRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// The window that has the focus in `form`: the focused one while the form is active, else the one
/// the focus goes to when it is next activated; none when nothing has it.
NativeWindow FormFocus(const TForm& form);

/// The editor of cell (`col`, `row`), row 0 being the title row when the grid has one; none for a
/// cell that takes no typing, or before the backend has made it.
NativeWindow CellEditor(const TStringGrid& grid, int col, int row);

/// Where cell (`col`, `row`) stands in the grid's own window, shown or scrolled out of view, so
/// that a driver clicks it where a user would.
WindowRect CellRect(const TStringGrid& grid, int col, int row);

/// Where cell (`col`, `row`) stands in the client area of the grid's form, in the form's logical
/// pixels, as a user sees it from outside the program.
WindowRect CellInForm(const TStringGrid& grid, int col, int row);

}  // namespace driverseam
