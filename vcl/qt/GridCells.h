// The texts of a string grid's cells, and the read-only table model that shows them to its view
// and to assistive technology.
#pragma once

#include "vcl/CellTable.h"

#include <QAbstractTableModel>

#include <span>

namespace qtbackend {

/// Cells are addressed as the grid addresses them, (column, row), row 0 being the title row when
/// the grid has one: the title row is the view's header, and view row r is grid row r + FixedRows.
/// The texts are kept as given and made Qt strings only when shown.
class GridCells : public QAbstractTableModel {
public:
    GridCells(int colCount, int rowCount, int fixedRows, int fixedCols, QObject* parent);

    /// The data role that tells whether a cell is marked (a bool).
    static constexpr int MarkedRole = Qt::UserRole;

    /// The texts, read from here; they change through the model, which tells the view.
    const CellTable& Table() const { return table; }
    /// Keeps the rows that stay; new rows are empty.
    void SetRowCount(int rowCount);
    /// Cells `firstCol`, `firstCol` + 1... of `row` take `texts`, as far as the row goes; returns
    /// how many cells that was (none outside the grid).
    int SetCells(int row, int firstCol, std::span<const Text> texts);

    void SetColumnName(int col, const Text& name);
    void SetHint(const Text& hint);
    void SetRowDescription(int row, const Text& description);
    /// True when that changed the cell's mark.
    bool SetMarked(int col, int row, bool marked);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    /// Tells the view and assistive technology that the descriptions of these rows changed.
    void DescriptionsChanged(int firstRow, int lastRow);

    CellTable table;
};

}  // namespace qtbackend
