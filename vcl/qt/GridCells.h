// The texts of a string grid's cells, and the read-only table model that shows them to its view
// and to assistive technology.
#pragma once

#include "text/Text.h"

#include <QAbstractTableModel>

#include <map>
#include <span>
#include <vector>

/// Cells are addressed as the grid addresses them, (column, row), row 0 being the title row when
/// the grid has one: the title row is the view's header, and view row r is grid row r + FixedRows.
/// The texts are kept as given and made Qt strings only when shown, so filling a grid that is
/// never shown costs no more than copying its texts.
class GridCells : public QAbstractTableModel {
public:
    GridCells(int colCount, int rowCount, int fixedRows, int fixedCols, QObject* parent);

    int ColCount() const { return colCount; }
    int RowCount() const { return gridRows; }
    /// Keeps the rows that stay; new rows are empty.
    void SetRowCount(int rowCount);

    /// The text of a cell; the empty text outside the grid.
    const Text& Cell(int col, int row) const;
    /// Cells `firstCol`, `firstCol` + 1... of `row` take `texts`, as far as the row goes; returns
    /// how many cells that was (none outside the grid).
    int SetCells(int row, int firstCol, std::span<const Text> texts);
    /// The texts of the cells of `row`, from column 0.
    std::vector<Text> Row(int row) const;

    /// What assistive technology calls column `col`, whether or not the title row shows.
    void SetColumnName(int col, const Text& name);
    /// What describes every cell outside the fixed columns: its row's description when it has
    /// one, else the hint.
    void SetHint(const Text& hint);
    /// Gives `row` a description in place of the hint; empty gives the hint back.
    void SetRowDescription(int row, const Text& description);
    const Text& Description(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    bool Inside(int col, int row) const;
    std::size_t At(int col, int row) const;
    void Resize(int rowCount);
    /// Tells the view and assistive technology that the descriptions of these rows changed.
    void DescriptionsChanged(int firstRow, int lastRow);

    const int colCount;
    const int fixedRows;
    const int fixedCols;
    int gridRows = 0;
    /// Row after row, `colCount` texts each.
    std::vector<Text> texts;
    std::vector<Text> columnNames;
    Text hint;
    std::map<int, Text> rowDescriptions;
};
