// A grid of text cells: fixed title row and column, column widths, current cell, top row, the
// double-click and wheel events, and what assistive technology reads of its cells.
#pragma once

#include "vcl/Control.h"
#include "vcl/GridOptions.h"
#include "vcl/GridRules.h"

#include <functional>
#include <span>
#include <vector>

class CellTable;
class GridBackend;

class TStringGrid : public TControl {
public:
    TStringGrid(TForm& owner, int left, int top, int width, int height,
                const TGridOptions& options);

    /// The text of cell (column, row); row 0 is the title row when the grid has one.
    Text Cell(int col, int row) const;
    void SetCell(int col, int row, const Text& text);
    /// Sets cells `firstCol`, `firstCol` + 1... of row `row` to `texts`, as far as the row goes.
    void SetCells(int row, std::span<const Text> texts, int firstCol = 0);
    /// The texts of row `row`, from column 0.
    std::vector<Text> Cells(int row) const;

    int ColCount() const;
    int RowCount() const;
    void SetRowCount(int rowCount);
    int ColWidth(int col) const;
    void SetColWidth(int col, int width);

    /// The current cell.
    int Row() const;
    int Col() const;
    void SetRow(int row);
    void SetCol(int col);

    /// The first row shown below the fixed row.
    int TopRow() const;
    void SetTopRow(int row);
    /// How many rows below the fixed row are shown whole.
    int VisibleRowCount() const;

    /// Every cell outside the fixed column is described to assistive technology by the hint.
    void SetHint(const Text& hint, bool showHint) override;
    /// The name assistive technology gives the typing cells of column `col` and the column itself
    /// (its title, also in a grid that shows none).
    void SetColAccessibleName(int col, const Text& name);
    /// Describes the cells of row `row` by `description` in place of the hint; empty gives the
    /// hint back.
    void SetRowAccessibleDescription(int row, const Text& description);

    std::function<void()> OnDblClick;
    std::function<void()> OnMouseWheelDown;
    std::function<void()> OnMouseWheelUp;

    /// Enter pressed in a grid without editing (on the course table, it opens the row's note).
    std::function<void()> OnEnterKey;

    /// Row by row, the cells that take typing; the grid itself when none does.
    std::vector<NativeWindow> TabWidgets() const override;

private:
    /// The wheel turned by `delta`, answered notch by notch.
    void Wheel(int delta);
    void WheelNotch(bool down);

    /// The backend's view, which carries the members out once they have kept to the grid.
    GridBackend* view;
    /// The texts, read from here; they change through the view, which shows each change.
    const CellTable* cells = nullptr;
    TGridOptions options;
    gridrules::WheelNotches wheel;
};
