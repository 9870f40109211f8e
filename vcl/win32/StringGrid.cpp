// A grid of text cells: fixed title row and column, column widths, current cell, top row, the
// double-click and wheel events, and what assistive technology reads of its cells.
#include "vcl/StringGrid.h"

#include "vcl/ApplicationHooks.h"
#include "vcl/win32/GridView.h"

using win32backend::GridView;

TStringGrid::TStringGrid(TForm& owner, int left, int top, int width, int height,
                         const TGridOptions& gridOptions)
    : TControl(GridView::Create(owner, gridOptions), left, top, width, height),
      view(GridView::Of(Widget())),
      cells(&view->Cells()),
      options(gridOptions) {
    view->OnWheel = [this](int delta) { Wheel(delta); };
    view->OnDoubleClick = [this] {
        if (OnDblClick) {
            RunHandler(OnDblClick);
        }
    };
    view->TakesEnter = [this] { return static_cast<bool>(OnEnterKey); };
    view->OnEnterKey = [this] { RunHandler(OnEnterKey); };
    if (options.Editing) {
        AddEditors(options.FixedRows);
    }
}

void TStringGrid::SetCells(int row, std::span<const Text> texts, int firstCol) {
    view->SetCells(row, firstCol, texts);
}

void TStringGrid::SetHint(const Text& hint, bool showHint) {
    // The grid shows the hint in its own tooltip, over its cells and its edit boxes alike.
    TControl::SetHint(hint, false);
    view->SetHint(hint, showHint);
}

void TStringGrid::SetColAccessibleName(int col, const Text& name) {
    view->SetColumnName(col, name);
}

void TStringGrid::SetRowAccessibleDescription(int row, const Text& description) {
    view->SetRowDescription(row, description);
}

void TStringGrid::ResizeRows(int rowCount) {
    view->SetRowCount(rowCount);
}

void TStringGrid::AddEditors(int fromRow) {
    view->AddEditors(fromRow);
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

void TStringGrid::MoveCurrentCell(int col, int row) {
    view->SetCurrentCell(col, row);
}

void TStringGrid::FocusCurrentEditor() {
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
    // Until its form first shows, a grid with editing has no edit boxes: it stands for them.
    std::vector<NativeWindow> editors = view->Editors();
    if (!options.Editing || editors.empty()) {
        return {Widget()};
    }
    return editors;
}
