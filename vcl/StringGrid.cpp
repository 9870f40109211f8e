// What a string grid does alike on every backend: reading its texts, keeping its setters to the
// grid, and its answer to the wheel.
#include "vcl/StringGrid.h"

#include "vcl/ApplicationHooks.h"
#include "vcl/CellTable.h"

#include <algorithm>
#include <cstdlib>

Text TStringGrid::Cell(int col, int row) const {
    return cells->Cell(col, row);
}

void TStringGrid::SetCell(int col, int row, const Text& text) {
    SetCells(row, std::span(&text, 1), col);
}

std::vector<Text> TStringGrid::Cells(int row) const {
    return cells->Row(row);
}

int TStringGrid::ColCount() const {
    return cells->ColCount();
}
int TStringGrid::RowCount() const {
    return cells->RowCount();
}

void TStringGrid::SetRowCount(int rowCount) {
    const int oldRows = RowCount();
    // A grid keeps one row below its fixed row at least.
    ResizeRows(std::max(rowCount, options.FixedRows + 1));
    if (options.Editing && RowCount() > oldRows) {
        AddEditors(oldRows);
    }
}

void TStringGrid::SetRow(int row) {
    if (row < options.FixedRows || row >= RowCount()) {
        return;
    }
    MoveCurrentCell(Col(), row);
}

void TStringGrid::SetCol(int col) {
    if (col < options.FixedCols || col >= ColCount()) {
        return;
    }
    MoveCurrentCell(col, Row());
    FocusCurrentEditor();
}

void TStringGrid::Wheel(int delta) {
    const int notches = wheel.Turn(delta);
    for (int i = 0; i < std::abs(notches); ++i) {
        WheelNotch(notches > 0);
    }
}

void TStringGrid::WheelNotch(bool down) {
    const auto& handler = down ? OnMouseWheelDown : OnMouseWheelUp;
    if (handler) {
        RunHandler(handler);
    }
    // The grid's own answer to a notch: the current row moves one row, staying in view.
    SetRow(Row() + (down ? 1 : -1));
}
