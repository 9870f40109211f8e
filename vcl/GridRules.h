// The rules of a string grid, alike on every backend and needing no display: the wheel's notches,
// the double-click on a row, the tooltip of a cut text, where rows and columns stand, the current
// cell and its selection, the keys that move it, and type-ahead.
#pragma once

#include "vcl/GridOptions.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace gridrules {

/// A cell as the grid addresses it, (column, row): row 0 is the title row when the grid has one.
struct CellPlace {
    int col = 0;
    int row = 0;
    bool operator==(const CellPlace&) const = default;
};

/// The wheel turns by notches of 120, as the window systems count them; what falls short of a
/// notch is kept for the next turn, so a fine-grained wheel moves as a notched one does.
class WheelNotches {
public:
    static constexpr int NotchDelta = 120;

    /// Adds a turn of `delta` (positive away from the user); returns the notches it completes,
    /// counted downwards (negative when up).
    int Turn(int delta);

private:
    int remainder = 0;
};

/// A page's wheel turn, `deltaY` in the unit that `deltaMode` names (0 pixels, 1 lines, 2 pages;
/// positive towards the user), in the window systems' units, which WheelNotches counts: Chromium
/// gives 100 pixels a notch, Firefox 3 lines, and a page is a notch. A touch pad's small pixel
/// turns add up to notches there.
int WheelDeltaOfPage(double deltaY, int deltaMode);

/// A double-click is the grid's only when both its clicks land on a row: the window system makes
/// the second press of a double-click the double-click itself, so the press before it is its
/// first click, when it came in time. A double-click begun elsewhere (on COURS, whose first click
/// opened the grid's window under the pointer) is none of the grid's. Times are in milliseconds
/// of a clock that may wrap round.
class RowDoubleClick {
public:
    /// A single press at `time`, on a row or elsewhere.
    void Press(bool onARow, std::uint32_t time);
    /// Whether the double-click whose second press is at `time` counts, `interval` being the
    /// system's double-click time.
    bool Counts(bool onARow, std::uint32_t time, std::uint32_t interval) const;

private:
    std::optional<std::uint32_t> rowPressTime;
};

/// The gap on each side of the text of a cell's edit box, in logical pixels.
constexpr int EditorTextMargin = 2;

/// The width a cell's text has before it is cut: the cell less its grid line and the gap before
/// its text.
int CellTextRoom(int cellWidth, int gridLine, int textMargin);
/// The width the text of an edit box of `boxWidth` has, less the gap on each side.
int EditorTextRoom(int boxWidth, int textMargin);
/// A cell too narrow for its text (a French meaning longer than its column) shows the whole text
/// as its tooltip; any other cell shows the grid's hint, if it has one.
bool TextIsCut(int textWidth, int room);

template <typename String>
String CellToolTip(const String& text, int textWidth, int room, const String& hint) {
    return TextIsCut(textWidth, room) ? text : hint;
}

/// A rectangle of the grid's window, in its pixels: left and top inside, right and bottom outside.
struct CellBounds {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// Where the rows and columns of a grid stand. Sizes are laid out in logical pixels and each edge
/// scaled on its own: at a scale such as 125 %, rows are a pixel higher or lower in turn, and as
/// many show as at 100 %. Places and sizes taken and given are the window's own pixels, those of
/// `scaled`.
class GridLayout {
public:
    using Scale = int (*)(int);

    /// Until the grid says otherwise, its columns are as wide as its rows are high; `gridLine` is
    /// what closes each row and column, left out of the sizes the grid is given.
    GridLayout(const TGridOptions& options, int gridLine, Scale scaled, Scale unscaled);

    /// In logical pixels: a column's width without its grid line; 0 outside the grid.
    int ColWidth(int col) const;
    /// Outside the grid, nothing.
    void SetColWidth(int col, int width);

    /// In logical pixels: a row's height, its grid line included, and the title row's (0 without
    /// one).
    int RowPitch() const;
    int TitleHeight() const;

    /// The top of the `shown`-th row below the fixed row, and the left of column `col`.
    int RowTop(int shown) const;
    int ColumnLeft(int col) const;
    /// Where a cell stands, shown or scrolled out of view, `top` rows being scrolled out above the
    /// first one shown.
    CellBounds CellRect(int col, int row, int top) const;
    /// The cell under a point: a row's, or the title row's; none past the last column or row.
    std::optional<CellPlace> CellAt(int x, int y, int top, int rowCount) const;

    /// How many rows below the fixed row a window `clientHeight` high shows whole.
    int VisibleRowCount(int clientHeight) const;
    /// The most rows that can be scrolled out above, the last row then standing at the bottom.
    int LastTop(int rowCount, int visibleRows) const;

private:
    const int colCount;
    const int fixedRows;
    const int rowHeight;
    const int gridLine;
    const Scale scaled;
    const Scale unscaled;
    std::vector<int> colWidths;
};

/// The keys that move a grid's current cell.
enum class GridKey { Up, Down, Left, Right, PageUp, PageDown, Home, End };

/// Where `key` takes the current cell, before it is kept within the grid: a row or column on,
/// `page` rows on (the rows shown whole, at least 1), or the first or last row.
CellPlace KeyTarget(GridKey key, CellPlace current, int page, int fixedRows, int rowCount);

/// The current cell, and the selection that runs from its anchor to it; it never stands in a
/// fixed row or column once moved.
class GridCursor {
public:
    GridCursor(int fixedCols, int fixedRows);

    CellPlace Current() const { return current; }
    CellPlace Anchor() const { return anchor; }
    /// Makes `cell` current and the only one selected.
    void SetCurrent(CellPlace cell);
    /// Makes `cell`, kept within the grid's cells outside its fixed row and column, current, the
    /// selection running to it from the anchor when `extend`, else from the cell itself.
    void MoveTo(CellPlace cell, bool extend, int colCount, int rowCount);
    /// Whether a cell is in the selection; a fixed column's never is, and none is before the
    /// current cell first moves.
    bool Selected(int col, int row) const;
    /// Keeps the current cell and the anchor within a grid cut to `rowCount` rows.
    void KeepWithin(int rowCount);

private:
    const int fixedCols;
    const int fixedRows;
    CellPlace current;
    CellPlace anchor;
    bool hasSelection = false;
};

/// Typing moves to the next row whose cell in the current column begins with the keys typed in
/// quick succession; the same key over again steps through the rows beginning with it.
class TypeAhead {
public:
    /// Keys typed within this many milliseconds of each other make one search.
    static constexpr std::uint32_t Interval = 400;

    /// The row that `typed`, at `time`, moves the current row to, or none; `startsWith` tells
    /// whether a row's cell in the current column begins with a text, whatever their case.
    std::optional<int> Type(
        wchar_t typed, std::uint32_t time, int currentRow, int fixedRows, int rowCount,
        const std::function<bool(int row, const std::wstring& prefix)>& startsWith);

private:
    std::wstring searched;
    std::uint32_t searchTime = 0;
};

}  // namespace gridrules
