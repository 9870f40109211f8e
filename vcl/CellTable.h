// The texts of a string grid's cells and what assistive technology is told of them, kept apart
// from any toolkit so that both backends' grids read and write them alike.
#pragma once

#include "text/Text.h"

#include <map>
#include <span>
#include <vector>

/// Cells are addressed as the grid addresses them, (column, row), row 0 being the title row when
/// the grid has one. The texts are kept as given and converted only when shown, so filling a grid
/// that is never shown costs no more than copying its texts.
class CellTable {
public:
    CellTable(int colCount, int rowCount, int fixedRows, int fixedCols);

    int ColCount() const { return colCount; }
    int RowCount() const { return rowCount; }
    int FixedRows() const { return fixedRows; }
    int FixedCols() const { return fixedCols; }
    /// Keeps the rows that stay; new rows are empty.
    void SetRowCount(int newRowCount);

    /// The text of a cell; the empty text outside the grid.
    const Text& Cell(int col, int row) const;

    /// What SetCells did: how many cells took a text, and whether any of them had another.
    struct Written {
        int count = 0;
        bool changed = false;
    };
    /// Cells `firstCol`, `firstCol` + 1... of `row` take `texts`, as far as the row goes (none
    /// outside the grid).
    Written SetCells(int row, int firstCol, std::span<const Text> texts);
    /// The texts of the cells of `row`, from column 0.
    std::vector<Text> Row(int row) const;

    /// What assistive technology calls column `col`, whether or not the title row shows; false
    /// outside the grid.
    bool SetColumnName(int col, const Text& name);
    const Text& ColumnName(int col) const;
    /// What a screen reader titles column `col` with: its name, else its title row's text.
    const Text& ColumnTitle(int col) const;
    /// What describes every cell outside the fixed columns, but the one a row's description
    /// takes; the backends give it only a hint that shows, since a hint nobody sees describes
    /// nothing.
    void SetHint(const Text& newHint);
    /// Gives `row` a description in place of the hint, on its first cell outside the fixed
    /// columns only: a screen reader says it once, as the row is entered, not at each cell. Empty
    /// gives the hint back. False for a fixed row or outside the grid.
    bool SetRowDescription(int row, const Text& description);
    const Text& Description(int col, int row) const;

    /// Marks a cell so that it stands out (a wrong answer, the right form under it), or takes its
    /// mark away; true when that changed it (never outside the grid).
    bool SetMarked(int col, int row, bool marked);
    bool Marked(int col, int row) const;

private:
    bool Inside(int col, int row) const;
    std::size_t At(int col, int row) const;

    const int colCount;
    const int fixedRows;
    const int fixedCols;
    int rowCount = 0;
    /// Row after row, `colCount` texts each.
    std::vector<Text> texts;
    /// Like `texts`, one flag per cell.
    std::vector<bool> marks;
    std::vector<Text> columnNames;
    Text hint;
    std::map<int, Text> rowDescriptions;
};
