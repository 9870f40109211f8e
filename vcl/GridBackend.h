// What a string grid asks of its backend's view, which each backend's GridView carries out with
// its own window calls; used inside this library only.
#pragma once

#include "text/Text.h"
#include "vcl/NativeWindow.h"

#include <functional>
#include <span>
#include <vector>

/// Rows are the grid's, the title row included, and cells (col, row); sizes are logical pixels.
class GridBackend {
public:
    /// Cells `firstCol`, `firstCol` + 1... of `row` take `texts` and show them, in their editors
    /// too.
    virtual void SetCells(int row, int firstCol, std::span<const Text> texts) = 0;
    /// Keeps the rows that stay, and their editors; new rows are empty and have none yet.
    virtual void SetRowCount(int rowCount) = 0;
    /// Puts editors in the editable cells of the rows from `fromRow` on.
    virtual void AddEditors(int fromRow) = 0;
    /// The editors, row by row; none in a grid without editing (nor, on a backend that makes them
    /// as its form first shows, before then).
    virtual std::vector<NativeWindow> Editors() const = 0;
    virtual void SetColumnName(int col, const Text& name) = 0;
    virtual void SetRowDescription(int row, const Text& description) = 0;
    /// Marks the cell, or takes its mark away, and shows it so (vcl/MarkedCell.h).
    virtual void SetCellMarked(int col, int row, bool marked) = 0;

    virtual int ColWidth(int col) const = 0;
    virtual void SetColWidth(int col, int width) = 0;

    /// The current cell; the first outside the fixed row and column until one is made current.
    virtual int Row() const = 0;
    virtual int Col() const = 0;
    /// Makes the cell current and scrolls its row into view.
    virtual void SetCurrentCell(int col, int row) = 0;
    /// Puts the keyboard focus in the current cell's editor, when it has one.
    virtual void FocusCurrentEditor() = 0;

    /// The first row shown below the fixed row, and how many rows are shown whole below it.
    virtual int TopRow() const = 0;
    virtual void SetTopRow(int row) = 0;
    virtual int VisibleRowCount() const = 0;

    /// What the view tells its string grid: each turn of the wheel, with its delta, in place of
    /// scrolling; a double-click whose two clicks both land on a row; and Enter, which is the
    /// grid's to take when `TakesEnter` says so (it then comes to `OnEnterKey`, not to a button).
    std::function<void(int delta)> OnWheel;
    std::function<void()> OnDoubleClick;
    std::function<bool()> TakesEnter;
    std::function<void()> OnEnterKey;

protected:
    GridBackend() = default;
    ~GridBackend() = default;
};
