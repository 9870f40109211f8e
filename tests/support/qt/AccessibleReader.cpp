// The screen reader's reading on Qt: Qt's accessibility interfaces, as its AT-SPI bridge reads
// them, and the events Qt tells its bridge, heard in its stead.
#include "tests/support/AccessibleReader.h"

#include "vcl/DriverSeam.h"
#include "vcl/Form.h"
#include "vcl/StringGrid.h"

#include <QAccessible>
#include <QApplication>
#include <QTableView>
#include <QWidget>

namespace reader {

namespace {

// Maps Qt's roles onto the reader's own; any role not listed here, such as a list or a menu, reads
// as Other.
Role RoleOf(QAccessible::Role role) {
    switch (role) {
        case QAccessible::NoRole:
            return Role::None;
        case QAccessible::Window:
            return Role::Window;
        case QAccessible::Dialog:
            return Role::Dialog;
        case QAccessible::AlertMessage:
            return Role::Alert;
        case QAccessible::Button:
            return Role::Button;
        case QAccessible::RadioButton:
            return Role::RadioButton;
        case QAccessible::EditableText:
            return Role::EditableText;
        case QAccessible::StaticText:
            return Role::StaticText;
        case QAccessible::Table:
            return Role::Table;
        case QAccessible::Row:
            return Role::Row;
        case QAccessible::Cell:
            return Role::Cell;
        case QAccessible::ColumnHeader:
            return Role::ColumnHeader;
        case QAccessible::Pane:
            return Role::Pane;
        default:
            return Role::Other;
    }
}

// A null interface, or one that Qt no longer holds valid, reads as an empty Reading; otherwise its
// role, Name and Description are read as std::strings.
Reading ReadInterface(QAccessibleInterface* object) {
    if (object == nullptr || !object->isValid()) {
        return {};
    }
    return {RoleOf(object->role()), object->text(QAccessible::Name).toStdString(),
            object->text(QAccessible::Description).toStdString()};
}

// The grid's widget is taken as a QTableView, unchecked.
const QTableView* ViewOf(const TStringGrid& grid) {
    return static_cast<const QTableView*>(grid.Widget());
}

QAccessibleTableInterface* TableOf(const TStringGrid& grid) {
    // The grid's own accessible interface, seen through its table interface.
    return QAccessible::queryAccessibleInterface(grid.Widget())->tableInterface();
}

/// The table's row of the grid's `row`: Qt's table holds the rows below the title row.
int TableRow(const TStringGrid& grid, int row) {
    // The offset is the number of grid rows that Qt's model does not hold. For example, a grid of
    // 5 rows with a title row over a model of 4 gives an offset of 1, so grid row 3 is table row
    // 2. A grid with no title row has an offset of 0.
    return row - (grid.RowCount() - ViewOf(grid)->model()->rowCount());
}

/// A table cell's column title and text, as AT-SPI gives a cell's header and name.
CellReading CellReadingOf(QAccessibleInterface* cell) {
    if (cell == nullptr || cell->tableCellInterface() == nullptr) {
        return {};
    }
    const auto headers = cell->tableCellInterface()->columnHeaderCells();
    // Qt makes them afresh for the caller; its cache takes them, as AT-SPI's reading does.
    for (QAccessibleInterface* header : headers) {
        QAccessible::uniqueId(header);
    }
    // Only the first column header counts; a cell with no header gets "" as its title.
    return {headers.empty() ? "" : headers[0]->text(QAccessible::Name).toStdString(),
            cell->text(QAccessible::Name).toStdString()};
}

}  // namespace

// A null window reads as an empty Reading without asking Qt.
Reading Read(NativeWindow window) {
    return window != nullptr ? ReadInterface(QAccessible::queryAccessibleInterface(window))
                             : Reading{};
}
Reading Read(const TControl& control) {
    return Read(control.Widget());
}
Reading Read(const TForm& form) {
    return Read(form.Widget());
}
// Reads what the backend keeps as the form's focus, rather than the application's focus widget.
Reading ReadFocus(const TForm& form) {
    return Read(driverseam::FormFocus(form));
}
Reading ReadActiveWindow() {
    // A modal widget is read before the active window, because it takes the input while it is
    // open.
    QWidget* modal = QApplication::activeModalWidget();
    return Read(modal != nullptr ? modal : QApplication::activeWindow());
}
Reading ReadCellEditor(const TStringGrid& grid, int col, int row) {
    return Read(driverseam::CellEditor(grid, col, row));
}

// Gives one text per table column, with "" wherever Qt gives no cell; `row` counts as the grid
// counts rows and is turned into the table's row.
std::vector<std::string> ExploredRow(const TStringGrid& grid, int row) {
    QAccessibleTableInterface* table = TableOf(grid);
    std::vector<std::string> texts;
    for (int col = 0; col < table->columnCount(); ++col) {
        QAccessibleInterface* cell = table->cellAt(TableRow(grid, row), col);
        texts.push_back(cell != nullptr ? cell->text(QAccessible::Name).toStdString() : "");
    }
    return texts;
}

std::vector<std::string> ColumnTitles(const TStringGrid& grid) {
    QAccessibleTableInterface* table = TableOf(grid);
    std::vector<std::string> titles;
    for (int col = 0; col < table->columnCount(); ++col) {
        // The titles are read from the headers of table row 0, the first row below the title row;
        // a table with no rows gives no cell, so each title is "".
        titles.push_back(CellReadingOf(table->cellAt(0, col)).title);
    }
    return titles;
}

CellReading ReadFocusedCell(const TStringGrid& grid) {
    // The grid's focused child is read; when it is no table cell, CellReadingOf gives an empty
    // reading.
    return CellReadingOf(QAccessible::queryAccessibleInterface(grid.Widget())->focusChild());
}

// Hit-tests as a screen reader does at a point: the centre of the cell's rect, in the grid
// widget's coordinates, is mapped to the screen because childAt takes screen coordinates. For
// example, a cell from x 10 to 90 is hit at x 50 plus the widget's left edge on screen.
CellReading ReadCellAtPoint(const TStringGrid& grid, int col, int row) {
    const driverseam::WindowRect cell = driverseam::CellRect(grid, col, row);
    const QPoint centre = grid.Widget()->mapToGlobal(
        QPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
    return CellReadingOf(
        QAccessible::queryAccessibleInterface(grid.Widget())->childAt(centre.x(), centre.y()));
}

// Hit-tests at the place where Qt's own table puts the cell; that rect is already in screen
// coordinates, so nothing is mapped. A different cell in the result shows where Qt's geometry and
// its hit-testing disagree.
CellReading ReadCellAtItsLocation(const TStringGrid& grid, int col, int row) {
    QAccessibleInterface* cell = TableOf(grid)->cellAt(TableRow(grid, row), col);
    if (cell == nullptr) {
        return {};
    }
    const QPoint centre = cell->rect().center();
    return CellReadingOf(
        QAccessible::queryAccessibleInterface(grid.Widget())->childAt(centre.x(), centre.y()));
}

// The cell's Description, or "" when the table has no cell there.
std::string ExploredDescription(const TStringGrid& grid, int col, int row) {
    QAccessibleInterface* cell = TableOf(grid)->cellAt(TableRow(grid, row), col);
    return cell != nullptr ? cell->text(QAccessible::Description).toStdString() : "";
}

CellStates ExploredStates(const TStringGrid& grid, int col, int row) {
    QAccessibleInterface* cell = TableOf(grid)->cellAt(TableRow(grid, row), col);
    if (cell == nullptr) {
        return {};
    }
    const QAccessible::State state = cell->state();
    // Only the focused and selected flags of Qt's state are kept.
    return {static_cast<bool>(state.focused), static_cast<bool>(state.selected)};
}

TableSize ExploredSize(const TStringGrid& grid) {
    QAccessibleTableInterface* table = TableOf(grid);
    // Both counts are the table's, so the row count leaves out the grid's title row.
    return {table->rowCount(), table->columnCount()};
}

}  // namespace reader
