// The window under a string grid: its cells drawn, its rows scrolled, the current cell moved by
// the mouse and the keys, the wheel by notches, the double-click on a row, Enter, and the edit
// boxes of its editable cells.
#pragma once

#include "vcl/CellTable.h"
#include "vcl/GridBackend.h"
#include "vcl/GridRules.h"
#include "vcl/StringGrid.h"
#include "vcl/win32/GridToolTip.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

class TForm;

namespace win32backend {

/// Rows and columns here are the grid's: row 0 is the title row when the grid has one. Sizes
/// given and returned are in logical pixels.
class GridView final : public GridBackend {
public:
    /// Makes the grid's window, a child of `owner`'s; the window owns the view it runs, which it
    /// deletes when it is destroyed.
    static HWND Create(const TForm& owner, const TGridOptions& options);
    static GridView* Of(HWND window);

    /// The texts, read from here; they change through the view, which shows each change.
    const CellTable& Cells() const { return cells; }
    /// Cells `firstCol`, `firstCol` + 1... of `row` take `texts` and show them, in their edit
    /// boxes too.
    void SetCells(int row, int firstCol, std::span<const Text> texts) override;
    /// Keeps the rows that stay, and their edit boxes; new rows are empty and have none yet. The
    /// grid keeps one row below its fixed row at least.
    void SetRowCount(int rowCount) override;
    /// Describes the cells to assistive technology; shown, the hint is the tooltip of every cell
    /// whose text is whole.
    void SetHint(const Text& hint, bool showHint);
    void SetColumnName(int col, const Text& name) override;
    void SetRowDescription(int row, const Text& description) override;
    /// Marks a cell, or takes its mark away, and shows it (its edit box bold, in the highlight's
    /// colours, inside the cell's frame).
    void SetCellMarked(int col, int row, bool marked) override;

    int ColWidth(int col) const override;
    void SetColWidth(int col, int width) override;

    int Row() const override { return cursor.Current().row; }
    int Col() const override { return cursor.Current().col; }
    /// Makes the cell current and the only one selected, and scrolls its row into view.
    void SetCurrentCell(int col, int row) override;
    /// Puts the keyboard focus in the current cell's edit box, when it has one and shows.
    void FocusCurrentEditor() override;

    /// The first row shown below the fixed row, and how many rows are shown whole below it.
    int TopRow() const override { return options.FixedRows + top; }
    void SetTopRow(int row) override;
    int VisibleRowCount() const override;

    /// Whether a cell is in the selection.
    bool Selected(int col, int row) const { return cursor.Selected(col, row); }
    /// The cell under a point of the client area: a row's, or the title row's; none elsewhere.
    std::optional<gridrules::CellPlace> CellAt(int x, int y) const;

    /// Where a cell stands in the window's client area, in physical pixels, shown or scrolled out
    /// of view (for the tests' drivers, which click it).
    RECT CellRect(int col, int row) const;

    /// The edit boxes, row by row; none in a grid without editing, nor before its form first
    /// shows.
    std::vector<HWND> Editors() const override;
    /// How an edit box is coloured, as WM_CTLCOLOREDIT asks the grid (for the tests' readers too).
    LRESULT EditorColours(HWND editor, HDC dc) const;
    /// The edit box of a cell, or null.
    HWND Editor(int col, int row) const;
    /// Puts edit boxes in the editable cells of the rows from `fromRow` on, once the grid's form
    /// has shown; until then its rows have none, and the grid stands in its form's tab order.
    void AddEditors(int fromRow) override;

private:
    GridView(HWND window, const TGridOptions& options);
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    void Paint(HDC dc, const RECT& client) const;
    RECT EditorRect(int col, int row) const;
    int LastTop() const;
    /// Shows the rows from `newTop` (counted below the fixed row), kept in range.
    void ScrollTo(int newTop);
    void ScrollIntoView(int row);
    /// Makes a cell current, the selection running to it from the anchor when `extend`, else
    /// from the cell itself.
    void MoveTo(gridrules::CellPlace cell, bool extend);
    /// Tells assistive technology that the current cell has the focus, when the grid has it and
    /// the cell was not the one told last.
    void TellFocusedCell();
    /// Tells assistive technology of a change to a cell (EVENT_OBJECT_...); for a shown grid only,
    /// which the callers see to once.
    void TellCell(DWORD event, int col, int row) const;
    /// Tells of a change of description to the first typing cell of `onlyRow`, or with -1 (a
    /// new hint) to every cell outside the fixed columns.
    void TellDescriptions(int onlyRow = -1) const;
    void Layout();
    void UpdateScrollBar();
    /// Draws the grid anew when it shows; a hidden grid is drawn whole when it next shows.
    void Redraw();
    /// What only a shown grid needs, made as its form first shows: the tooltip, the edit boxes.
    void PrepareForShowing();
    /// The height of an edit box's text in the grid's font, in physical pixels.
    int EditorTextHeight() const;
    void PlaceEditors();
    /// Names and describes the edit boxes of `onlyRow` (every row when -1), of `onlyCol` (every
    /// column when -1).
    void DescribeEditors(int onlyRow = -1, int onlyCol = -1);
    void DescribeEditor(HWND editor, int col, int row);
    int EditorIndex(int col, int row) const;
    /// The grid's font, or its bold face for a marked cell.
    HFONT CellFont(int col, int row) const;
    std::optional<gridrules::CellPlace> EditorCell(HWND editor) const;

    /// The whole text of the cell of `editor`, or of `part` of the grid, when it is cut; else the
    /// hint, when shown.
    std::wstring ToolTipText(HWND editor, int part) const;
    void RelayToToolTip(UINT message, WPARAM wParam, LPARAM lParam);

    void Press(int x, int y, bool doubleClick, bool extend);
    void KeyDown(WPARAM key);
    void Search(wchar_t typed);
    void VerticalScroll(WORD request);

    HWND window;
    const TGridOptions options;
    CellTable cells;
    gridrules::GridLayout layout;
    HFONT font;
    /// The bold face of `font`, made when a cell is first marked, and again for a new font.
    struct ObjectDeleter {
        void operator()(HGDIOBJ object) const { DeleteObject(object); }
    };
    mutable std::unique_ptr<std::remove_pointer_t<HFONT>, ObjectDeleter> boldFont;
    /// The brush of a marked cell's edit box, made again when the system's colours change it.
    mutable std::unique_ptr<std::remove_pointer_t<HBRUSH>, ObjectDeleter> markBrush;
    mutable COLORREF markBrushColour = 0;
    /// Rows scrolled out above the first one shown below the fixed row.
    int top = 0;
    gridrules::GridCursor cursor;
    bool focused = false;
    bool dragging = false;
    gridrules::TypeAhead typeAhead;
    gridrules::RowDoubleClick rowClicks;
    /// Whether the grid's form has shown: the grid then has its edit boxes and tooltip.
    bool prepared = false;
    /// Row after row, one per editable column.
    std::vector<HWND> editors;
    /// The edit boxes' text height, measured once for each font; 0 until then.
    mutable int editorTextHeight = 0;
    /// None until the grid is prepared: no pointer reaches a grid that never showed.
    std::unique_ptr<GridToolTip> toolTip;
    /// The cell last told focused, none while the grid has no focus.
    std::optional<gridrules::CellPlace> toldFocus;
    Text shownHint;
};

}  // namespace win32backend
