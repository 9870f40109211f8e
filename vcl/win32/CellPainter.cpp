// How a string grid draws its cells: background, text, selection, focus frame and grid lines.
#include "vcl/win32/CellPainter.h"

#include "vcl/MarkedCell.h"
#include "vcl/win32/Dpi.h"

namespace win32backend {

RECT CellPainter::Inside(const RECT& cell) {
    // With GridLine 1, cell {0,0,64,24} gives {0,0,63,23}. The column and row left out are where
    // the grid lines are drawn at the end of Paint.
    return {cell.left, cell.top, cell.right - GridLine, cell.bottom - GridLine};
}

RECT CellPainter::InsideMark(const RECT& cell) {
    // The area shrinks by the DPI-scaled bar height at top and bottom; the strips left over become
    // the mark's bars.
    RECT inside = Inside(cell);
    inside.top += Scaled(markedcell::BarHeight);
    inside.bottom -= Scaled(markedcell::BarHeight);
    return inside;
}

COLORREF CellPainter::MarkTint() {
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    const markedcell::Rgb tint =
        markedcell::Tint({GetRValue(window), GetGValue(window), GetBValue(window)},
                         {GetRValue(highlight), GetGValue(highlight), GetBValue(highlight)});
    return RGB(tint.Red, tint.Green, tint.Blue);
}

void CellPainter::Paint(HDC dc, const RECT& cell, std::wstring_view text, const CellLook& look) {
    RECT inside = Inside(cell);
    // An editor fills its cell in the window's colours, whatever the selection.
    const bool selected = look.selected && !look.hasEditor;
    // Title and fixed cells keep the button face even when selected, because those tests come
    // before the selection.
    const int background = look.title || look.fixed ? COLOR_BTNFACE
                           : selected               ? COLOR_HIGHLIGHT
                                                    : COLOR_WINDOW;
    if (look.marked) {
        // The whole inside is first filled in the window-text colour. ExtTextOutW with ETO_OPAQUE
        // and no text then fills only the middle with the tint set by SetBkColor, which leaves the
        // bars above and below.
        FillRect(dc, &inside, GetSysColorBrush(COLOR_WINDOWTEXT));
        inside = InsideMark(cell);
        SetBkColor(dc, MarkTint());
        ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &inside, nullptr, 0, nullptr);
    } else {
        FillRect(dc, &inside, GetSysColorBrush(background));
    }
    if (look.title) {
        DrawEdge(dc, &inside, BDR_RAISEDINNER, BF_RECT);
    }
    // A cell that shows an editor draws no text, since the editor shows its own.
    if (!look.hasEditor && !text.empty()) {
        SetTextColor(dc, GetSysColor(look.title || look.fixed  ? COLOR_BTNTEXT
                                     : selected || look.marked ? COLOR_HIGHLIGHTTEXT
                                                               : COLOR_WINDOWTEXT));
        // A transparent background keeps the text from painting over the fill or the mark.
        SetBkMode(dc, TRANSPARENT);
        RECT room = inside;
        room.left += Scaled(TextMargin);
        DrawTextW(dc, text.data(), static_cast<int>(text.size()), &room,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (look.title ? DT_END_ELLIPSIS : 0));
    }
    if (look.focusFrame) {
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        DrawFocusRect(dc, &inside);
    }
    // The grid lines go last, into the one-pixel strips on the right and bottom that Inside leaves
    // out, so that no fill covers them.
    const HBRUSH line = GetSysColorBrush(COLOR_BTNSHADOW);
    const RECT lines = Inside(cell);
    const RECT right = {lines.right, cell.top, cell.right, cell.bottom};
    const RECT bottom = {cell.left, lines.bottom, cell.right, cell.bottom};
    FillRect(dc, &right, line);
    FillRect(dc, &bottom, line);
}

}  // namespace win32backend
