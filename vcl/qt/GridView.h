// The Qt view under a string grid: line edits in its editable cells, the wheel by notches, the
// double-click on a row, Enter, and the tooltip that shows a cut text.
#pragma once

#include "vcl/GridOptions.h"
#include "vcl/GridRules.h"

#include <QTableView>

#include <functional>

class QHelpEvent;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;

namespace qtbackend {

/// Rows and columns here are the grid's, (column, row): row 0 is the title row when the grid has
/// one, which the view shows as its header, its own row r being the grid's r + FixedRows.
class GridView : public QTableView {
public:
    GridView(QWidget* parent, const TGridOptions& options);

    /// Puts a frameless line edit in each cell of the rows from `fromRow` on, outside the fixed
    /// column, each telling `onTyped` its new text; then makes Tab visit them all row by row.
    void AddEditors(int fromRow,
                    const std::function<void(int col, int row, const QString& text)>& onTyped);
    /// The line edit of a cell, or null.
    QLineEdit* Editor(int col, int row) const;
    /// Gives each line edit the name and the description that its cell has for assistive
    /// technology, which reads a focused editor, not the cell under it.
    void DescribeEditors();

    /// The current cell; the first outside the fixed row and column when there is none.
    int Row() const;
    int Col() const;
    void SetCurrentCell(int col, int row);

    /// Called for each turn of the wheel, with its delta, in place of scrolling.
    std::function<void(int delta)> OnWheel;
    /// Called for a double-click whose two clicks both land on a row.
    std::function<void()> OnDoubleClick;
    /// Called for Enter; true when it took the key.
    std::function<bool()> OnEnterKey;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// The view's index of a grid's cell, invalid in the title row.
    QModelIndex IndexOf(int col, int row) const;
    bool ShowCutText(const QHelpEvent* help);
    bool OnARow(const QMouseEvent* click) const;
    bool BothClicksOnARow(const QMouseEvent* secondClick) const;

    const int fixedRows;
    const int fixedCols;
    gridrules::RowDoubleClick rowClicks;
};

}  // namespace qtbackend
