// The texts of a string grid's cells, and the read-only table model that shows them to its view
// and to assistive technology.
#include "vcl/qt/GridCells.h"

#include "vcl/qt/QtText.h"

namespace qtbackend {

GridCells::GridCells(int colCount, int rowCount, int fixedRows, int fixedCols, QObject* parent)
    : QAbstractTableModel(parent), table(colCount, rowCount, fixedRows, fixedCols) {}

// The view's rows are the grid's rows past the fixed ones, so both bounds shift by FixedRows. With
// one fixed row, growing from 5 to 8 rows inserts view rows 4 to 6, and shrinking from 5 to 3
// removes view rows 2 and 3. An equal count emits nothing.
void GridCells::SetRowCount(int rowCount) {
    const int oldRows = table.RowCount();
    const int fixedRows = table.FixedRows();
    if (rowCount > oldRows) {
        beginInsertRows(QModelIndex(), oldRows - fixedRows, rowCount - fixedRows - 1);
        table.SetRowCount(rowCount);
        endInsertRows();
    } else if (rowCount < oldRows) {
        beginRemoveRows(QModelIndex(), rowCount - fixedRows, oldRows - fixedRows - 1);
        table.SetRowCount(rowCount);
        endRemoveRows();
    }
}

int GridCells::SetCells(int row, int firstCol, std::span<const Text> texts) {
    const CellTable::Written written = table.SetCells(row, firstCol, texts);
    // A write that changed no text sends no signal, so the view does not redraw for nothing.
    if (!written.changed) {
        return written.count;
    }
    const int lastCol = firstCol + written.count - 1;
    // A fixed row has no view row, because the title row is drawn as the header, so its change is
    // told as a header change.
    if (row < table.FixedRows()) {
        emit headerDataChanged(Qt::Horizontal, firstCol, lastCol);
    } else {
        const int viewRow = row - table.FixedRows();
        emit dataChanged(index(viewRow, firstCol), index(viewRow, lastCol), {Qt::DisplayRole});
    }
    return written.count;
}

void GridCells::SetColumnName(int col, const Text& name) {
    if (table.SetColumnName(col, name)) {
        emit headerDataChanged(Qt::Horizontal, col, col);
    }
}

// The hint can change the description of every cell, so all rows past the fixed ones are announced
// at once.
void GridCells::SetHint(const Text& hint) {
    table.SetHint(hint);
    DescriptionsChanged(table.FixedRows(), table.RowCount() - 1);
}

void GridCells::SetRowDescription(int row, const Text& description) {
    if (table.SetRowDescription(row, description)) {
        DescriptionsChanged(row, row);
    }
}

bool GridCells::SetMarked(int col, int row, bool marked) {
    // Fixed rows have no view cell to show a mark, so they are refused before the table is
    // touched.
    if (row < table.FixedRows() || !table.SetMarked(col, row, marked)) {
        return false;
    }
    const QModelIndex cell = index(row - table.FixedRows(), col);
    emit dataChanged(cell, cell, {MarkedRole});
    return true;
}

void GridCells::DescriptionsChanged(int firstRow, int lastRow) {
    // With no non-fixed rows (firstRow > lastRow) or no non-fixed columns, the indexes would be
    // invalid, so nothing is emitted.
    if (firstRow <= lastRow && table.FixedCols() < table.ColCount()) {
        emit dataChanged(index(firstRow - table.FixedRows(), table.FixedCols()),
                         index(lastRow - table.FixedRows(), table.ColCount() - 1),
                         {Qt::AccessibleDescriptionRole});
    }
}

int GridCells::rowCount(const QModelIndex& parent) const {
    // The model is flat, so any valid parent has no children, and the fixed rows are left out
    // because the header shows them.
    return parent.isValid() ? 0 : table.RowCount() - table.FixedRows();
}

int GridCells::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : table.ColCount();
}

QVariant GridCells::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return QVariant();
    }
    // Converts the view row back to the grid's row before reading the table.
    const int row = index.row() + table.FixedRows();
    if (role == Qt::DisplayRole) {
        return ToQString(table.Cell(index.column(), row));
    }
    if (role == MarkedRole) {
        return table.Marked(index.column(), row);
    }
    // Fixed columns and empty descriptions give no description, so a screen reader says nothing
    // extra there.
    if (role == Qt::AccessibleDescriptionRole && index.column() >= table.FixedCols() &&
        !table.Description(index.column(), row).empty()) {
        return ToQString(table.Description(index.column(), row));
    }
    return QVariant();
}

QVariant GridCells::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= table.ColCount()) {
        return QVariant();
    }
    // The header shows the title row's texts, and the column name is used only for assistive
    // technology.
    if (role == Qt::DisplayRole && table.FixedRows() > 0) {
        return ToQString(table.Cell(section, 0));
    }
    const Text& name = table.ColumnName(section);
    if (role == Qt::AccessibleTextRole && !name.empty()) {
        return ToQString(name);
    }
    return QVariant();
}

Qt::ItemFlags GridCells::flags(const QModelIndex& index) const {
    // Fixed cells take no selection.
    return index.column() < table.FixedCols() ? Qt::ItemIsEnabled
                                              : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace qtbackend
