// A string grid on the page: an ARIA grid of rows and cells, its title row kept in place above
// the rows that scroll, a line edit in each editable cell; it lays its rows out, moves its current
// cell and answers the keys, the wheel and the double-click by the shared grid rules.
#pragma once

#include "vcl/CellTable.h"
#include "vcl/GridBackend.h"
#include "vcl/GridRules.h"
#include "vcl/web/Element.h"

#include <map>
#include <optional>
#include <vector>

class TForm;

namespace webbackend {

class GridView : public Element, public GridBackend {
public:
    GridView(Element* parent, const TGridOptions& options);

    static GridView* Of(NativeWindow element) { return static_cast<GridView*>(element); }

    const CellTable& Cells() const { return cells; }

    void SetCells(int row, int firstCol, std::span<const Text> texts) override;
    void SetRowCount(int rowCount) override;
    void AddEditors(int fromRow) override;
    std::vector<NativeWindow> Editors() const override;
    void SetColumnName(int col, const Text& name) override;
    void SetRowDescription(int row, const Text& description) override;
    void SetCellMarked(int col, int row, bool marked) override;
    int ColWidth(int col) const override;
    void SetColWidth(int col, int width) override;
    int Row() const override;
    int Col() const override;
    void SetCurrentCell(int col, int row) override;
    void FocusCurrentEditor() override;
    int TopRow() const override;
    void SetTopRow(int row) override;
    int VisibleRowCount() const override;

    /// A grid with editors takes the focus into its current cell's.
    void Focus() override;
    /// Makes the cells' elements, which a grid of a form never shown does without.
    void Prepare() override;
    void SetHint(const Text& hint, bool showHint);

    /// Where a cell stands in the grid's element, shown or scrolled out of view.
    gridrules::CellBounds CellRect(int col, int row) const;
    /// The editor of a cell, or none.
    Element* Editor(int col, int row) const;

private:
    bool Handle(const PageEvent& event);
    bool KeyDown(const PageEvent& event);
    void Press(const PageEvent& event);
    void MoveTo(gridrules::CellPlace cell, bool extend);
    void Search(char16_t typed, double time);
    void ScrollTo(int top);
    /// Scrolls as little as shows `row` whole.
    void ScrollIntoView(int row);
    /// Shows the current cell and the selection, changing only the cells whose look changes.
    void ShowCurrent();
    void ShowToolTip(int col, int row);
    /// The rows' height and the columns' widths, which every cell takes from the grid's style, once
    /// the grid is made.
    void LayOut();
    /// Makes the elements of rows `fromRow` on, in one go, once the grid is made.
    void MakeRows(int fromRow);
    void DescribeEditor(int col, int row);
    /// Puts the editors of rows `fromRow` on in their cells, once the grid is made.
    void PlaceEditors(int fromRow);
    std::string CellId(int col, int row) const;
    /// A cell's element, or null before the grid's cells are made.
    emscripten::val CellNode(int col, int row) const;
    int ClientHeight() const;

    const TGridOptions options;
    CellTable cells;
    gridrules::GridLayout layout;
    gridrules::GridCursor cursor;
    gridrules::RowDoubleClick rowClicks;
    gridrules::TypeAhead typeAhead;
    /// Whether the last press began a drag across the cells (a press on a row's cell).
    bool dragging = false;
    /// The rows scrolled out above the first one shown.
    int top = 0;
    Element titleRows;
    Element bodyRows;
    /// Whether the cells' elements are made (as the grid's form first shows).
    bool made = false;
    /// The cells shown selected.
    std::vector<gridrules::CellPlace> shownSelection;
    /// Row by row, an editor per column (none in the fixed ones).
    std::vector<std::vector<Element*>> editors;
    Text hint;
    bool hintShown = false;
    /// What each editor's name and description were last told.
    struct Described {
        Text name;
        Text description;
    };
    std::map<const Element*, Described> descriptions;
};

}  // namespace webbackend
