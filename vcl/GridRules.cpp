// The rules of a string grid, alike on every backend and needing no display.
#include "vcl/GridRules.h"

#include <cmath>

#include <algorithm>

namespace gridrules {

int WheelNotches::Turn(int delta) {
    remainder += delta;
    const int up = remainder / NotchDelta;
    remainder -= up * NotchDelta;
    return -up;
}

int WheelDeltaOfPage(double deltaY, int deltaMode) {
    constexpr double PixelsPerNotch = 100;
    constexpr double LinesPerNotch = 3;
    const double notches = deltaMode == 1   ? deltaY / LinesPerNotch
                           : deltaMode == 2 ? deltaY
                                            : deltaY / PixelsPerNotch;
    return -static_cast<int>(std::lround(notches * WheelNotches::NotchDelta));
}

void RowDoubleClick::Press(bool onARow, std::uint32_t time) {
    rowPressTime = onARow ? std::optional(time) : std::nullopt;
}

bool RowDoubleClick::Counts(bool onARow, std::uint32_t time, std::uint32_t interval) const {
    // Unsigned, so that a clock wrapping round between the clicks still gives their interval.
    return onARow && rowPressTime.has_value() &&
           static_cast<std::uint32_t>(time - *rowPressTime) <= interval;
}

int CellTextRoom(int cellWidth, int gridLine, int textMargin) {
    return cellWidth - gridLine - textMargin;
}

int EditorTextRoom(int boxWidth, int textMargin) {
    return boxWidth - 2 * textMargin;
}

bool TextIsCut(int textWidth, int room) {
    return textWidth > room;
}

GridLayout::GridLayout(const TGridOptions& options, int gridLine, Scale scaled, Scale unscaled)
    : colCount(options.ColCount),
      fixedRows(options.FixedRows),
      rowHeight(options.DefaultRowHeight),
      gridLine(gridLine),
      scaled(scaled),
      unscaled(unscaled),
      colWidths(static_cast<std::size_t>(std::max(options.ColCount, 0)), options.DefaultRowHeight) {
}

int GridLayout::ColWidth(int col) const {
    return col >= 0 && col < colCount ? colWidths[static_cast<std::size_t>(col)] : 0;
}

void GridLayout::SetColWidth(int col, int width) {
    if (col >= 0 && col < colCount) {
        colWidths[static_cast<std::size_t>(col)] = width;
    }
}

int GridLayout::RowPitch() const {
    return rowHeight + gridLine;
}

int GridLayout::TitleHeight() const {
    return fixedRows > 0 ? RowPitch() : 0;
}

int GridLayout::RowTop(int shown) const {
    return scaled(TitleHeight() + shown * RowPitch());
}

int GridLayout::ColumnLeft(int col) const {
    int left = 0;
    for (int c = 0; c < col && c < colCount; ++c) {
        left += colWidths[static_cast<std::size_t>(c)] + gridLine;
    }
    return scaled(left);
}

CellBounds GridLayout::CellRect(int col, int row, int top) const {
    if (row < fixedRows) {
        return {ColumnLeft(col), 0, ColumnLeft(col + 1), scaled(TitleHeight())};
    }
    const int shown = row - fixedRows - top;
    return {ColumnLeft(col), RowTop(shown), ColumnLeft(col + 1), RowTop(shown + 1)};
}

std::optional<CellPlace> GridLayout::CellAt(int x, int y, int top, int rowCount) const {
    if (x < 0 || y < 0) {
        return std::nullopt;
    }
    int col = 0;
    while (col < colCount && ColumnLeft(col + 1) <= x) {
        ++col;
    }
    if (col == colCount) {
        return std::nullopt;
    }
    if (y < scaled(TitleHeight())) {
        return CellPlace{col, 0};
    }
    // Each edge scaled on its own: the estimate from the logical pitch may be a row off.
    int shown = std::max(0, (unscaled(y) - TitleHeight()) / RowPitch());
    while (RowTop(shown) > y) {
        --shown;
    }
    while (RowTop(shown + 1) <= y) {
        ++shown;
    }
    const int row = fixedRows + top + shown;
    if (row >= rowCount) {
        return std::nullopt;
    }
    return CellPlace{col, row};
}

int GridLayout::VisibleRowCount(int clientHeight) const {
    return std::max(0, (unscaled(clientHeight) - TitleHeight()) / RowPitch());
}

int GridLayout::LastTop(int rowCount, int visibleRows) const {
    return std::max(0, rowCount - fixedRows - visibleRows);
}

CellPlace KeyTarget(GridKey key, CellPlace current, int page, int fixedRows, int rowCount) {
    switch (key) {
        case GridKey::Up:
            return {current.col, current.row - 1};
        case GridKey::Down:
            return {current.col, current.row + 1};
        case GridKey::Left:
            return {current.col - 1, current.row};
        case GridKey::Right:
            return {current.col + 1, current.row};
        case GridKey::PageUp:
            return {current.col, current.row - page};
        case GridKey::PageDown:
            return {current.col, current.row + page};
        case GridKey::Home:
            return {current.col, fixedRows};
        case GridKey::End:
            return {current.col, rowCount - 1};
    }
    return current;
}

GridCursor::GridCursor(int fixedCols, int fixedRows)
    : fixedCols(fixedCols), fixedRows(fixedRows), current{fixedCols, fixedRows}, anchor(current) {}

void GridCursor::SetCurrent(CellPlace cell) {
    current = cell;
    anchor = current;
    hasSelection = true;
}

void GridCursor::MoveTo(CellPlace cell, bool extend, int colCount, int rowCount) {
    current = {std::clamp(cell.col, fixedCols, std::max(colCount - 1, 0)),
               std::clamp(cell.row, fixedRows, std::max(rowCount - 1, 0))};
    if (!extend) {
        anchor = current;
    }
    hasSelection = true;
}

bool GridCursor::Selected(int col, int row) const {
    return hasSelection && col >= fixedCols && col >= std::min(anchor.col, current.col) &&
           col <= std::max(anchor.col, current.col) && row >= std::min(anchor.row, current.row) &&
           row <= std::max(anchor.row, current.row);
}

void GridCursor::KeepWithin(int rowCount) {
    current.row = std::min(current.row, rowCount - 1);
    anchor.row = std::min(anchor.row, rowCount - 1);
}

std::optional<int> TypeAhead::Type(
    wchar_t typed, std::uint32_t time, int currentRow, int fixedRows, int rowCount,
    const std::function<bool(int row, const std::wstring& prefix)>& startsWith) {
    const bool goesOn = !searched.empty() && time - searchTime <= Interval;
    searchTime = time;
    searched = goesOn ? searched + typed : std::wstring(1, typed);
    const bool sameKey = searched.find_first_not_of(searched.front()) == std::wstring::npos;
    const std::wstring wanted = sameKey ? searched.substr(0, 1) : searched;
    const bool fromNextRow = !goesOn || sameKey;
    const int rows = rowCount - fixedRows;
    const int first = currentRow - fixedRows + (fromNextRow ? 1 : 0);
    for (int i = 0; i < rows; ++i) {
        const int row = fixedRows + (first + i) % rows;
        if (startsWith(row, wanted)) {
            return row;
        }
    }
    return std::nullopt;
}

}  // namespace gridrules
