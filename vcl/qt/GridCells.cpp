// The texts of a string grid's cells, and the read-only table model that shows them to its view
// and to assistive technology.
#include "vcl/qt/GridCells.h"

#include "vcl/qt/QtText.h"

#include <algorithm>

GridCells::GridCells(int colCount, int rowCount, int fixedRows, int fixedCols, QObject* parent)
    : QAbstractTableModel(parent),
      colCount(colCount),
      fixedRows(fixedRows),
      fixedCols(fixedCols),
      columnNames(static_cast<std::size_t>(colCount)) {
    Resize(rowCount);
}

void GridCells::SetRowCount(int rowCount) {
    const int oldRows = gridRows;
    if (rowCount > oldRows) {
        beginInsertRows(QModelIndex(), oldRows - fixedRows, rowCount - fixedRows - 1);
        Resize(rowCount);
        endInsertRows();
    } else if (rowCount < oldRows) {
        beginRemoveRows(QModelIndex(), rowCount - fixedRows, oldRows - fixedRows - 1);
        Resize(rowCount);
        endRemoveRows();
    }
}

void GridCells::Resize(int rowCount) {
    gridRows = rowCount;
    texts.resize(static_cast<std::size_t>(colCount) * static_cast<std::size_t>(rowCount));
}

bool GridCells::Inside(int col, int row) const {
    return col >= 0 && col < colCount && row >= 0 && row < gridRows;
}

std::size_t GridCells::At(int col, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(colCount) +
           static_cast<std::size_t>(col);
}

const Text& GridCells::Cell(int col, int row) const {
    static const Text none;
    return Inside(col, row) ? texts[At(col, row)] : none;
}

int GridCells::SetCells(int row, int firstCol, std::span<const Text> newTexts) {
    if (!Inside(firstCol, row)) {
        return 0;
    }
    const int count = std::min(static_cast<int>(newTexts.size()), colCount - firstCol);
    const auto first = texts.begin() + static_cast<std::ptrdiff_t>(At(firstCol, row));
    // An editor tells its text again after the grid has given it: that changes nothing.
    if (std::equal(newTexts.begin(), newTexts.begin() + count, first)) {
        return count;
    }
    std::copy_n(newTexts.begin(), count, first);
    const int lastCol = firstCol + count - 1;
    if (row < fixedRows) {
        emit headerDataChanged(Qt::Horizontal, firstCol, lastCol);
    } else {
        emit dataChanged(index(row - fixedRows, firstCol), index(row - fixedRows, lastCol),
                         {Qt::DisplayRole});
    }
    return count;
}

std::vector<Text> GridCells::Row(int row) const {
    if (!Inside(0, row)) {
        return std::vector<Text>(static_cast<std::size_t>(colCount));
    }
    const auto first = texts.begin() + static_cast<std::ptrdiff_t>(At(0, row));
    return std::vector<Text>(first, first + colCount);
}

void GridCells::SetColumnName(int col, const Text& name) {
    if (col < 0 || col >= colCount) {
        return;
    }
    columnNames[static_cast<std::size_t>(col)] = name;
    emit headerDataChanged(Qt::Horizontal, col, col);
}

void GridCells::SetHint(const Text& newHint) {
    hint = newHint;
    DescriptionsChanged(fixedRows, gridRows - 1);
}

void GridCells::SetRowDescription(int row, const Text& description) {
    if (row < fixedRows || row >= gridRows) {
        return;
    }
    if (description.empty()) {
        rowDescriptions.erase(row);
    } else {
        rowDescriptions[row] = description;
    }
    DescriptionsChanged(row, row);
}

const Text& GridCells::Description(int row) const {
    const auto found = rowDescriptions.find(row);
    return found != rowDescriptions.end() ? found->second : hint;
}

void GridCells::DescriptionsChanged(int firstRow, int lastRow) {
    if (firstRow <= lastRow && fixedCols < colCount) {
        emit dataChanged(index(firstRow - fixedRows, fixedCols),
                         index(lastRow - fixedRows, colCount - 1), {Qt::AccessibleDescriptionRole});
    }
}

int GridCells::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : gridRows - fixedRows;
}

int GridCells::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : colCount;
}

QVariant GridCells::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return QVariant();
    }
    const int row = index.row() + fixedRows;
    if (role == Qt::DisplayRole) {
        return ToQString(Cell(index.column(), row));
    }
    if (role == Qt::AccessibleDescriptionRole && index.column() >= fixedCols &&
        !Description(row).empty()) {
        return ToQString(Description(row));
    }
    return QVariant();
}

QVariant GridCells::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= colCount) {
        return QVariant();
    }
    if (role == Qt::DisplayRole && fixedRows > 0) {
        return ToQString(Cell(section, 0));
    }
    const Text& name = columnNames[static_cast<std::size_t>(section)];
    if (role == Qt::AccessibleTextRole && !name.empty()) {
        return ToQString(name);
    }
    return QVariant();
}

Qt::ItemFlags GridCells::flags(const QModelIndex& index) const {
    // Fixed cells take no selection.
    return index.column() < fixedCols ? Qt::ItemIsEnabled
                                      : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
