// What a string grid does alike on every backend: reading its texts, keeping its setters to the
// grid before its view carries them out, and its answer to the wheel.
#include "vcl/StringGrid.h"

#include "vcl/ApplicationHooks.h"
#include "vcl/CellTable.h"
#include "vcl/GridBackend.h"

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

bool TStringGrid::CellMarked(int col, int row) const {
    return cells->Marked(col, row);
}

void TStringGrid::SetCellMarked(int col, int row, bool marked) {
    view->SetCellMarked(col, row, marked);
}

void TStringGrid::SetCells(int row, std::span<const Text> texts, int firstCol) {
    view->SetCells(row, firstCol, texts);
}

void TStringGrid::SetColAccessibleName(int col, const Text& name) {
    view->SetColumnName(col, name);
}

void TStringGrid::SetRowAccessibleDescription(int row, const Text& description) {
    view->SetRowDescription(row, description);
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
    view->SetRowCount(std::max(rowCount, options.FixedRows + 1));
    if (options.Editing && RowCount() > oldRows) {
        view->AddEditors(oldRows);
    }
}

int TStringGrid::ColWidth(int col) const {
    return view->ColWidth(col);
}
void TStringGrid::SetColWidth(int col, int width) {
    view->SetColWidth(col, width);
}

int TStringGrid::Row() const {
    return view->Row();
}
int TStringGrid::Col() const {
    return view->Col();
}

void TStringGrid::SetRow(int row) {
    if (row < options.FixedRows || row >= RowCount()) {
        return;
    }
    view->SetCurrentCell(Col(), row);
}

void TStringGrid::SetCol(int col) {
    if (col < options.FixedCols || col >= ColCount()) {
        return;
    }
    view->SetCurrentCell(col, Row());
    view->FocusCurrentEditor();
}

int TStringGrid::TopRow() const {
    return view->TopRow();
}
void TStringGrid::SetTopRow(int row) {
    view->SetTopRow(row);
}
int TStringGrid::VisibleRowCount() const {
    return view->VisibleRowCount();
}

std::vector<NativeWindow> TStringGrid::TabWidgets() const {
    // A grid with editing whose backend makes its editors only as its form first shows stands
    // for them until then.
    std::vector<NativeWindow> editors = view->Editors();
    if (!options.Editing || editors.empty()) {
        return {Widget()};
    }
    return editors;
}

void TStringGrid::ConnectView() {
    view->OnWheel = [this](int delta) { Wheel(delta); };
    view->OnDoubleClick = [this] {
        if (OnDblClick) {
            RunHandler(OnDblClick);
        }
    };
    view->TakesEnter = [this] { return static_cast<bool>(OnEnterKey); };
    view->OnEnterKey = [this] { RunHandler(OnEnterKey); };
    if (options.Editing) {
        view->AddEditors(options.FixedRows);
    }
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
