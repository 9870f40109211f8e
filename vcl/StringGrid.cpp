// What a string grid does alike on every backend: reading its texts, and its answer to the wheel.
#include "vcl/StringGrid.h"

#include "vcl/ApplicationHooks.h"
#include "vcl/CellTable.h"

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
