// What assistive technology reads of a string grid: a table of rows, each of cells, every cell
// with its column's title, its text, its description, where it stands and whether it is the
// current one or selected; used inside this library only.
#pragma once

#include "vcl/CellTable.h"

#include <windows.h>

namespace win32backend {

/// The child id by which the grid's object gives cell (col, row), and by which events name it.
/// Negative, so that it is never taken for a row's, which is the row's index plus one.
long CellChildId(const CellTable& cells, int col, int row);

/// The grid window's answer to WM_GETOBJECT: its table; false when another object is asked for,
/// which the window leaves to the system.
bool AnswerGridObject(HWND window, WPARAM wParam, LPARAM lParam, LRESULT& answer);

}  // namespace win32backend
