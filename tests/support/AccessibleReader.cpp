// What the readers of both backends name alike: how a reading is printed in a test's failure.
#include "tests/support/AccessibleReader.h"

namespace reader {

namespace {

const char* RoleName(Role role) {
    switch (role) {
        case Role::None:
            return "none";
        case Role::Window:
            return "window";
        case Role::Dialog:
            return "dialog";
        case Role::Alert:
            return "alert";
        case Role::Button:
            return "button";
        case Role::RadioButton:
            return "radio button";
        case Role::EditableText:
            return "editable text";
        case Role::StaticText:
            return "static text";
        case Role::Table:
            return "table";
        case Role::Row:
            return "row";
        case Role::Cell:
            return "cell";
        case Role::ColumnHeader:
            return "column header";
        case Role::Pane:
            return "pane";
        case Role::Other:
            return "other";
    }
    return "?";
}

}  // namespace

void PrintTo(const Reading& reading, std::ostream* os) {
    *os << RoleName(reading.role) << " \"" << reading.name << "\" (" << reading.description << ")";
}

void PrintTo(const CellReading& cell, std::ostream* os) {
    *os << cell.title << " : \"" << cell.text << "\"";
}

void PrintTo(const CellStates& states, std::ostream* os) {
    *os << (states.focused ? "focused" : "not focused") << ", "
        << (states.selected ? "selected" : "not selected");
}

}  // namespace reader
