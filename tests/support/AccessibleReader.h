// What a screen reader gets of the windows, read as a reader reads them: on Qt through Qt's
// accessibility interfaces, on Win32 through the objects the windows serve to Active
// Accessibility, never through the class library's record of what it told. The roles are named
// for both alike.
#pragma once

#include "vcl/NativeWindow.h"

#include <ostream>
#include <string>
#include <vector>

class TControl;
class TForm;
class TStringGrid;

namespace reader {

enum class Role {
    None,
    Window,
    Dialog,
    Alert,
    Button,
    RadioButton,
    EditableText,
    StaticText,
    Table,
    Row,
    Cell,
    ColumnHeader,
    Pane,
    Other,
};

/// What a screen reader says of an object: its role, its name, its description.
struct Reading {
    Role role = Role::None;
    std::string name;
    std::string description;

    bool operator==(const Reading&) const = default;
};
void PrintTo(const Reading& reading, std::ostream* os);

/// The object a window stands for; nothing for none.
Reading Read(NativeWindow window);
Reading Read(const TControl& control);
Reading Read(const TForm& form);
/// What has the focus in `form`, as its window's focus stands (active or not).
Reading ReadFocus(const TForm& form);
/// The window in front, such as a message box, or a modal form.
Reading ReadActiveWindow();
/// The editor that takes typing in cell (`col`, `row`) of an editing grid (rows as the grid
/// counts them, its title row included).
Reading ReadCellEditor(const TStringGrid& grid, int col, int row);

/// The texts of a grid's row (as the grid counts them) as a screen reader finds them, exploring
/// the table cell by cell.
std::vector<std::string> ExploredRow(const TStringGrid& grid, int row);
/// The titles a screen reader gives the columns of a grid, shown or not.
std::vector<std::string> ColumnTitles(const TStringGrid& grid);

/// A table's cell as a reader says it: its column's title and its text.
struct CellReading {
    std::string title;
    std::string text;

    bool operator==(const CellReading&) const = default;
};
void PrintTo(const CellReading& cell, std::ostream* os);
/// The cell a reader is told has the focus in the grid, its current one; nothing for none.
CellReading ReadFocusedCell(const TStringGrid& grid);
/// The cell a reader finds at the centre of where cell (`col`, `row`) stands on the screen, as a
/// pointer or a review cursor finds it; nothing for none.
CellReading ReadCellAtPoint(const TStringGrid& grid, int col, int row);
/// The cell a reader finds at the centre of where it is told cell (`col`, `row`) stands on the
/// screen: the cell itself, when the place told is true.
CellReading ReadCellAtItsLocation(const TStringGrid& grid, int col, int row);
/// What describes cell (`col`, `row`), explored in its table.
std::string ExploredDescription(const TStringGrid& grid, int col, int row);

/// Whether a reader is told that cell (`col`, `row`) is the focused one, and selected.
struct CellStates {
    bool focused = false;
    bool selected = false;

    bool operator==(const CellStates&) const = default;
};
void PrintTo(const CellStates& states, std::ostream* os);
CellStates ExploredStates(const TStringGrid& grid, int col, int row);

/// How many rows of cells and columns a reader is told a table has, its title row apart.
struct TableSize {
    int rows = 0;
    int cols = 0;

    bool operator==(const TableSize&) const = default;
};
TableSize ExploredSize(const TStringGrid& grid);

}  // namespace reader
