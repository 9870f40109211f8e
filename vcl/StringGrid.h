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

    /// Marks cell (column, row) so that it stands out, or takes its mark away: its text bold, on a
    /// tint of the highlight, between two bars (vcl/MarkedCell.h), in the colours of the theme
    /// of the moment. Its text and its editor's stay as they are.
    void SetCellMarked(int col, int row, bool marked);
    bool CellMarked(int col, int row) const;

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

    /// Every cell outside the fixed column is described to assistive technology by the hint, when
    /// it shows.
    void SetHint(const Text& hint, bool showHint) override;
    /// The name assistive technology gives the typing cells of column `col` and the column itself
    /// (its title, also in a grid that shows none).
    void SetColAccessibleName(int col, const Text& name);
    /// Describes row `row` by `description`, on its first cell outside the fixed column, in place
    /// of the hint: said once as the row is entered. Empty gives the hint back. Set it, and give
    /// the row's cell the focus, before the row's texts change: a screen reader told of a change
    /// in a text before its focus takes the focus there silently, and says nothing of the row.
    void SetRowAccessibleDescription(int row, const Text& description);

    std::function<void()> OnDblClick;
    std::function<void()> OnMouseWheelDown;
    std::function<void()> OnMouseWheelUp;

    /// Enter pressed in a grid without editing (on the course table, it opens the row's note).
    std::function<void()> OnEnterKey;

    /// Row by row, the cells that take typing; the grid itself when none does.
    std::vector<NativeWindow> TabWidgets() const override;

private:
    /// Hears the view's wheel, double-click and Enter, and gives an editing grid its editors: the
    /// backend's constructor's last step.
    void ConnectView();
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
