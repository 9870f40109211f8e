// The Qt view under a string grid: line edits in its editable cells, the wheel by notches, the
// double-click on a row, Enter, and the tooltip that shows a cut text.
#pragma once

#include "vcl/GridBackend.h"
#include "vcl/GridOptions.h"
#include "vcl/GridRules.h"

#include <QTableView>

class QHelpEvent;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;

namespace qtbackend {

class GridCells;

/// Rows and columns here are the grid's, (column, row): row 0 is the title row when the grid has
/// one, which the view shows as its header, its own row r being the grid's r + FixedRows.
class GridView : public QTableView, public GridBackend {
public:
    /// The view of the model its grid gives it (GridCells).
    GridView(QWidget* parent, const TGridOptions& options);

    void SetCells(int row, int firstCol, std::span<const Text> texts) override;
    void SetRowCount(int rowCount) override;
    /// A frameless line edit in each cell, whose text is its cell's at once; Tab visits them all
    /// row by row.
    void AddEditors(int fromRow) override;
    std::vector<NativeWindow> Editors() const override;
    void SetColumnName(int col, const Text& name) override;
    void SetRowDescription(int row, const Text& description) override;
    /// Describes every cell outside the fixed column, unless its row has a description.
    void SetHint(const Text& hint);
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

    /// The line edit of a cell, or null.
    QLineEdit* Editor(int col, int row) const;
    /// Where a cell stands in the view, the title row's in its header, shown or scrolled out of
    /// view (for the tests' drivers, which click it).
    QRect CellRect(int col, int row) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    GridCells& Model() const;
    /// Gives each line edit the name and the description that its cell has for assistive
    /// technology, which reads a focused editor, not the cell under it.
    void DescribeEditors();
    /// Draws the marked cells' line edits as the cells are drawn (vcl/MarkedCell.h), in the
    /// palette of the moment, and the others as usual.
    void ShowMarks();
    /// The same for one cell.
    void ShowMark(int col, int row);
    /// The view's index of a grid's cell, invalid in the title row.
    QModelIndex IndexOf(int col, int row) const;
    bool ShowCutText(const QHelpEvent* help);
    bool OnARow(const QMouseEvent* click) const;
    bool BothClicksOnARow(const QMouseEvent* secondClick) const;

    const int fixedRows;
    const int fixedCols;
    const int defaultRowHeight;
    gridrules::RowDoubleClick rowClicks;
};

}  // namespace qtbackend
