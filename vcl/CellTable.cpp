// The texts of a string grid's cells and what assistive technology is told of them.
#include "vcl/CellTable.h"

#include <algorithm>

CellTable::CellTable(int colCount, int rowCount, int fixedRows, int fixedCols)
    : colCount(colCount),
      fixedRows(fixedRows),
      fixedCols(fixedCols),
      columnNames(static_cast<std::size_t>(colCount)) {
    SetRowCount(rowCount);
}

void CellTable::SetRowCount(int newRowCount) {
    rowCount = newRowCount;
    texts.resize(static_cast<std::size_t>(colCount) * static_cast<std::size_t>(rowCount));
    marks.resize(texts.size());
}

bool CellTable::Inside(int col, int row) const {
    return col >= 0 && col < colCount && row >= 0 && row < rowCount;
}

std::size_t CellTable::At(int col, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(colCount) +
           static_cast<std::size_t>(col);
}

const Text& CellTable::Cell(int col, int row) const {
    static const Text none;
    return Inside(col, row) ? texts[At(col, row)] : none;
}

CellTable::Written CellTable::SetCells(int row, int firstCol, std::span<const Text> newTexts) {
    if (!Inside(firstCol, row)) {
        return {};
    }
    const int count = std::min(static_cast<int>(newTexts.size()), colCount - firstCol);
    const auto first = texts.begin() + static_cast<std::ptrdiff_t>(At(firstCol, row));
    // An editor tells its text again after the grid has given it: that changes nothing.
    if (std::equal(newTexts.begin(), newTexts.begin() + count, first)) {
        return {count, false};
    }
    std::copy_n(newTexts.begin(), count, first);
    return {count, true};
}

std::vector<Text> CellTable::Row(int row) const {
    if (!Inside(0, row)) {
        return std::vector<Text>(static_cast<std::size_t>(colCount));
    }
    const auto first = texts.begin() + static_cast<std::ptrdiff_t>(At(0, row));
    return std::vector<Text>(first, first + colCount);
}

bool CellTable::SetColumnName(int col, const Text& name) {
    if (col < 0 || col >= colCount) {
        return false;
    }
    columnNames[static_cast<std::size_t>(col)] = name;
    return true;
}

const Text& CellTable::ColumnName(int col) const {
    static const Text none;
    return col >= 0 && col < colCount ? columnNames[static_cast<std::size_t>(col)] : none;
}

const Text& CellTable::ColumnTitle(int col) const {
    const Text& name = ColumnName(col);
    return name.empty() && fixedRows > 0 ? Cell(col, 0) : name;
}

void CellTable::SetHint(const Text& newHint) {
    hint = newHint;
}

bool CellTable::SetRowDescription(int row, const Text& description) {
    if (row < fixedRows || row >= rowCount) {
        return false;
    }
    if (description.empty()) {
        rowDescriptions.erase(row);
    } else {
        rowDescriptions[row] = description;
    }
    return true;
}

const Text& CellTable::Description(int col, int row) const {
    static const Text none;
    if (col < fixedCols || row < fixedRows) {
        return none;
    }
    const auto found = rowDescriptions.find(row);
    return col == fixedCols && found != rowDescriptions.end() ? found->second : hint;
}

bool CellTable::SetMarked(int col, int row, bool marked) {
    if (!Inside(col, row) || marks[At(col, row)] == marked) {
        return false;
    }
    marks[At(col, row)] = marked;
    return true;
}

bool CellTable::Marked(int col, int row) const {
    return Inside(col, row) && marks[At(col, row)];
}
