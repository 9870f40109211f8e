// How a string grid draws its cells: background, text, selection, focus frame and grid lines.
#pragma once

#include <windows.h>

#include <string_view>

namespace win32backend {

/// What a cell is and how it stands.
struct CellLook {
    bool title = false;       ///< in the fixed title row, drawn as a raised button
    bool fixed = false;       ///< in a fixed column, drawn in the button face
    bool selected = false;    ///< in the selection, drawn in the highlight's colours
    bool focusFrame = false;  ///< the current cell of a grid that has the keyboard focus
    bool hasEditor = false;   ///< shows its editor, not a text of its own
    bool marked = false;      ///< stands out, as vcl/MarkedCell.h tells
};

/// Draws a cell in the system's colours of the moment: its background, its text left-aligned and
/// clipped at the cell's edge (a title cut short ends in an ellipsis), the focus frame, and the
/// grid lines along its right and bottom edges, with the device context's font. A marked cell is
/// drawn as vcl/MarkedCell.h tells, the grid giving its text, or its edit box, a bold font.
class CellPainter {
public:
    /// The grid's sizes leave out the one-pixel grid line that closes each cell.
    static constexpr int GridLine = 1;
    /// The gap, in logical pixels, between a cell's edge and its text.
    static constexpr int TextMargin = 3;

    /// The cell less its grid lines.
    static RECT Inside(const RECT& cell);
    /// A marked cell's area between its bars, and the colour there.
    static RECT InsideMark(const RECT& cell);
    static COLORREF MarkTint();
    static void Paint(HDC dc, const RECT& cell, std::wstring_view text, const CellLook& look);
};

}  // namespace win32backend
