// The texts of a string grid's cells and what assistive technology is told of them.
#include "vcl/win32/GridCells.h"

#include <algorithm>

// The column count and the fixed rows and columns are set here for good; only the row count
// changes later, through SetRowCount.
GridCells::GridCells(int colCount, int rowCount, int fixedRows, int fixedCols)
    : colCount(colCount),
      fixedRows(fixedRows),
      fixedCols(fixedCols),
      columnNames(static_cast<std::size_t>(colCount)) {
    SetRowCount(rowCount);
}

void GridCells::SetRowCount(int newRowCount) {
    rowCount = newRowCount;
    // Texts are kept row by row in one vector, so the vector's size is always colCount × rowCount.
    // Resizing keeps the texts of the rows that stay and adds empty ones.
    texts.resize(static_cast<std::size_t>(colCount) * static_cast<std::size_t>(rowCount));
}

bool GridCells::Inside(int col, int row) const {
    return col >= 0 && col < colCount && row >= 0 && row < rowCount;
}

std::size_t GridCells::At(int col, int row) const {
    // With 4 columns, cell (1, 2) is found at 2 * 4 + 1 = 9.
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(colCount) +
           static_cast<std::size_t>(col);
}

const Text& GridCells::Cell(int col, int row) const {
    // Any cell outside the table reads as a shared empty text rather than failing.
    static const Text none;
    return Inside(col, row) ? texts[At(col, row)] : none;
}

int GridCells::SetCells(int row, int firstCol, std::span<const Text> newTexts) {
    if (!Inside(firstCol, row)) {
        return 0;
    }
    // Texts that would run past the last column are dropped: with 4 columns, firstCol 2 and 5
    // texts, only 2 are copied, and the count copied is returned.
    const int count = std::min(static_cast<int>(newTexts.size()), colCount - firstCol);
    std::copy_n(newTexts.begin(), count,
                texts.begin() + static_cast<std::ptrdiff_t>(At(firstCol, row)));
    return count;
}

std::vector<Text> GridCells::Row(int row) const {
    if (!Inside(0, row)) {
        // A row outside the table reads as a row of colCount empty texts.
        return std::vector<Text>(static_cast<std::size_t>(colCount));
    }
    const auto first = texts.begin() + static_cast<std::ptrdiff_t>(At(0, row));
    return std::vector<Text>(first, first + colCount);
}

void GridCells::SetColumnName(int col, const Text& name) {
    if (col >= 0 && col < colCount) {
        columnNames[static_cast<std::size_t>(col)] = name;
    }
}

const Text& GridCells::ColumnName(int col) const {
    static const Text none;
    return col >= 0 && col < colCount ? columnNames[static_cast<std::size_t>(col)] : none;
}

void GridCells::SetHint(const Text& newHint) {
    hint = newHint;
}

void GridCells::SetRowDescription(int row, const Text& description) {
    // Fixed rows and rows outside the table take no description.
    if (row < fixedRows || row >= rowCount) {
        return;
    }
    if (description.empty()) {
        // An empty description is erased rather than stored, so Description falls back to the hint
        // for that row.
        rowDescriptions.erase(row);
    } else {
        rowDescriptions[row] = description;
    }
}

const Text& GridCells::Description(int row) const {
    const auto found = rowDescriptions.find(row);
    return found != rowDescriptions.end() ? found->second : hint;
}
