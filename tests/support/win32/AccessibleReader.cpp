// The screen reader's reading on Win32, as a reader of Active Accessibility reads: the object each
// window serves (AccessibleObjectFromWindow), explored child by child, and the events heard
// through a WinEvent hook out of context, each object read from its event
// (AccessibleObjectFromEvent) once the program's loop hands the event over.
#include "tests/support/AccessibleReader.h"
#include "tests/support/win32/HeardEvents.h"

#include "tests/support/EventLoop.h"
#include "vcl/DriverSeam.h"
#include "vcl/Form.h"
#include "vcl/StringGrid.h"

#include <windows.h>

#include <oleacc.h>

namespace reader {

// The interfaces' ids are taken with __uuidof, from the headers: the import library of oleacc
// gives IID_IAccessible as a thunk, not the id, wherever it comes before uuid's on a link line.
namespace {

// Maps an Active Accessibility role to the reader's own roles. A role of zero reads as None, and
// any role not listed here reads as Other, so an unexpected role still reads as something rather
// than failing.
Role RoleOf(long role) {
    switch (role) {
        case 0:
            return Role::None;
        // A form's client area is what a reader names the window by.
        case ROLE_SYSTEM_CLIENT:
            return Role::Window;
        case ROLE_SYSTEM_DIALOG:
            return Role::Dialog;
        case ROLE_SYSTEM_ALERT:
            return Role::Alert;
        case ROLE_SYSTEM_PUSHBUTTON:
            return Role::Button;
        case ROLE_SYSTEM_RADIOBUTTON:
            return Role::RadioButton;
        case ROLE_SYSTEM_TEXT:
            return Role::EditableText;
        case ROLE_SYSTEM_STATICTEXT:
            return Role::StaticText;
        case ROLE_SYSTEM_TABLE:
            return Role::Table;
        case ROLE_SYSTEM_ROW:
            return Role::Row;
        case ROLE_SYSTEM_CELL:
            return Role::Cell;
        case ROLE_SYSTEM_COLUMNHEADER:
            return Role::ColumnHeader;
        case ROLE_SYSTEM_PANE:
            return Role::Pane;
        default:
            return Role::Other;
    }
}

// Takes ownership of `text` and frees it once it is converted. The length comes from SysStringLen,
// so any embedded NULs are kept. A null BSTR reads as an empty string.
std::string FromBstr(BSTR text) {
    if (text == nullptr) {
        return {};
    }
    const std::string converted = driverseam::ProgramText(
        std::u16string_view(reinterpret_cast<const char16_t*>(text), SysStringLen(text)));
    SysFreeString(text);
    return converted;
}

// A failed call and a null name both read as an empty string.
std::string NameOf(IAccessible* object, VARIANT child) {
    BSTR name = nullptr;
    return SUCCEEDED(object->get_accName(child, &name)) ? FromBstr(name) : std::string();
}

std::string ValueOf(IAccessible* object, VARIANT child) {
    BSTR value = nullptr;
    return SUCCEEDED(object->get_accValue(child, &value)) ? FromBstr(value) : std::string();
}

// Asks about the object itself rather than one of its simple children (CHILDID_SELF).
VARIANT Self() {
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// Reads role, name and description of `child` within `object`; a null object gives an empty
// Reading. The role is taken only when the server answers with a number. A role given as a string
// keeps the default, and VariantClear frees it either way.
Reading ReadObject(IAccessible* object, VARIANT child) {
    if (object == nullptr) {
        return {};
    }
    Reading reading;
    VARIANT role;
    VariantInit(&role);
    if (SUCCEEDED(object->get_accRole(child, &role)) && role.vt == VT_I4) {
        reading.role = RoleOf(role.lVal);
    }
    VariantClear(&role);
    reading.name = NameOf(object, child);
    BSTR description = nullptr;
    if (SUCCEEDED(object->get_accDescription(child, &description))) {
        reading.description = FromBstr(description);
    }
    return reading;
}

/// The object `window` serves, with a reference the caller releases; null for none.
IAccessible* ObjectOf(HWND window) {
    // OBJID_CLIENT is a negative LONG, so it is cast to the DWORD this call takes. A null window
    // or a failed call both give null.
    IAccessible* object = nullptr;
    if (window == nullptr || FAILED(AccessibleObjectFromWindow(
                                 window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                 reinterpret_cast<void**>(&object)))) {
        return nullptr;
    }
    return object;
}

/// Child `index` (from 1) of `parent` as an object of its own, with a reference the caller
/// releases; null when it is none.
IAccessible* ChildOf(IAccessible* parent, long index) {
    // `index` goes straight into the child id, so 0 would name the parent itself (CHILDID_SELF).
    VARIANT id;
    id.vt = VT_I4;
    id.lVal = index;
    IDispatch* dispatch = nullptr;
    // A child that is only an element of its parent comes back as S_FALSE with no dispatch. That
    // is why anything but S_OK counts as none.
    if (parent == nullptr || parent->get_accChild(id, &dispatch) != S_OK || dispatch == nullptr) {
        return nullptr;
    }
    IAccessible* child = nullptr;
    // If QueryInterface fails, `child` stays null. The dispatch reference is released either way,
    // since a successful query adds a reference of its own.
    dispatch->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&child));
    dispatch->Release();
    return child;
}

/// What a reader finds exploring the grid's `row`: for each cell, what `read` takes of it.
template <typename ReadCell>
std::vector<std::string> ExploreRow(const TStringGrid& grid, int row, ReadCell read) {
    std::vector<std::string> found;
    IAccessible* table = ObjectOf(static_cast<HWND>(grid.Widget()));
    // Grid rows count from 0 and accessible children from 1, so grid row 2 is child 3.
    IAccessible* rowObject = ChildOf(table, row + 1);
    long count = 0;
    if (rowObject != nullptr) {
        rowObject->get_accChildCount(&count);
    }
    // If there is no row object, or its count cannot be read, `count` stays 0 and the result is
    // empty.
    for (long col = 1; col <= count; ++col) {
        IAccessible* cell = ChildOf(rowObject, col);
        // A cell that is not an object of its own still takes its slot as an empty string. This
        // keeps each column at its own index in the result.
        found.push_back(cell != nullptr ? read(cell) : std::string());
        if (cell != nullptr) {
            cell->Release();
        }
    }
    if (rowObject != nullptr) {
        rowObject->Release();
    }
    if (table != nullptr) {
        table->Release();
    }
    return found;
}

}  // namespace

Reading Read(NativeWindow window) {
    // A null window gives an empty Reading, because ObjectOf returns null.
    IAccessible* object = ObjectOf(static_cast<HWND>(window));
    const Reading reading = ReadObject(object, Self());
    if (object != nullptr) {
        object->Release();
    }
    return reading;
}
Reading Read(const TControl& control) {
    return Read(control.Widget());
}
Reading Read(const TForm& form) {
    return Read(form.Widget());
}
Reading ReadFocus(const TForm& form) {
    return Read(driverseam::FormFocus(form));
}
// GetActiveWindow answers only for the calling thread's queue. With no active window the reading
// is empty.
Reading ReadActiveWindow() {
    return Read(GetActiveWindow());
}
Reading ReadCellEditor(const TStringGrid& grid, int col, int row) {
    return Read(driverseam::CellEditor(grid, col, row));
}

std::vector<std::string> ExploredRow(const TStringGrid& grid, int row) {
    // Reads each cell's value, which is its text.
    return ExploreRow(grid, row, [](IAccessible* cell) { return ValueOf(cell, Self()); });
}

std::vector<std::string> ColumnTitles(const TStringGrid& grid) {
    // Each cell is named by its column's title, shown or not: the last row's are read, which is
    // never the title row.
    return ExploreRow(grid, grid.RowCount() - 1,
                      [](IAccessible* cell) { return NameOf(cell, Self()); });
}

/// The cell a VARIANT hands out, as its column's title and its text; nothing for none.
CellReading CellReadingOf(VARIANT& found) {
    // Clears `found` in every case, which releases any dispatch it holds. Only a dispatch that
    // yields an IAccessible gives a reading. A numeric child id, including the table answering for
    // itself, gives an empty reading.
    CellReading reading;
    if (found.vt == VT_DISPATCH && found.pdispVal != nullptr) {
        IAccessible* cell = nullptr;
        found.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&cell));
        if (cell != nullptr) {
            reading = {NameOf(cell, Self()), ValueOf(cell, Self())};
            cell->Release();
        }
    }
    VariantClear(&found);
    return reading;
}

CellReading ReadFocusedCell(const TStringGrid& grid) {
    IAccessible* table = ObjectOf(static_cast<HWND>(grid.Widget()));
    if (table == nullptr) {
        return {};
    }
    VARIANT focus;
    VariantInit(&focus);
    // The result is not checked. On failure `focus` stays VT_EMPTY, as VariantInit left it, and
    // reads as nothing.
    table->get_accFocus(&focus);
    // The table can be released first, because the VARIANT holds its own reference to whatever it
    // returned.
    table->Release();
    return CellReadingOf(focus);
}

CellReading ReadCellAtPoint(const TStringGrid& grid, int col, int row) {
    const auto window = static_cast<HWND>(grid.Widget());
    const driverseam::WindowRect cell = driverseam::CellRect(grid, col, row);
    // Integer centre of the cell's client rectangle. For example, left 10 and right 74 give x 42.
    POINT centre{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    // accHitTest takes screen coordinates, so the client point is mapped first.
    ClientToScreen(window, &centre);
    IAccessible* table = ObjectOf(window);
    if (table == nullptr) {
        return {};
    }
    VARIANT found;
    VariantInit(&found);
    table->accHitTest(centre.x, centre.y, &found);
    table->Release();
    return CellReadingOf(found);
}

CellReading ReadCellAtItsLocation(const TStringGrid& grid, int col, int row) {
    IAccessible* table = ObjectOf(static_cast<HWND>(grid.Widget()));
    // Walks table, row, cell. Each step gives null if the one before it was null, so a non-null
    // cell means the table is non-null too.
    IAccessible* rowObject = ChildOf(table, row + 1);
    IAccessible* cell = ChildOf(rowObject, col + 1);
    long left = 0;
    long top = 0;
    long width = 0;
    long height = 0;
    VARIANT found;
    VariantInit(&found);
    if (cell != nullptr && SUCCEEDED(cell->accLocation(&left, &top, &width, &height, Self()))) {
        // accLocation gives screen left and top plus a size. Left 100 and width 64 make x = 100 +
        // 32 = 132. Hitting that point from the table checks that the cell's stated place leads
        // back to the same cell.
        table->accHitTest(left + width / 2, top + height / 2, &found);
    }
    for (IAccessible* object : {cell, rowObject, table}) {
        if (object != nullptr) {
            object->Release();
        }
    }
    return CellReadingOf(found);
}

std::string ExploredDescription(const TStringGrid& grid, int col, int row) {
    std::string description;
    IAccessible* table = ObjectOf(static_cast<HWND>(grid.Widget()));
    IAccessible* rowObject = ChildOf(table, row + 1);
    IAccessible* cell = ChildOf(rowObject, col + 1);
    BSTR text = nullptr;
    if (cell != nullptr && SUCCEEDED(cell->get_accDescription(Self(), &text))) {
        description = FromBstr(text);
    }
    for (IAccessible* object : {cell, rowObject, table}) {
        if (object != nullptr) {
            object->Release();
        }
    }
    return description;
}

CellStates ExploredStates(const TStringGrid& grid, int col, int row) {
    CellStates states;
    IAccessible* table = ObjectOf(static_cast<HWND>(grid.Widget()));
    IAccessible* rowObject = ChildOf(table, row + 1);
    IAccessible* cell = ChildOf(rowObject, col + 1);
    VARIANT state;
    VariantInit(&state);
    if (cell != nullptr && SUCCEEDED(cell->get_accState(Self(), &state)) && state.vt == VT_I4) {
        // Only the focused and selected bits are kept; any other state bit is ignored.
        states = {(state.lVal & STATE_SYSTEM_FOCUSED) != 0,
                  (state.lVal & STATE_SYSTEM_SELECTED) != 0};
    }
    for (IAccessible* object : {cell, rowObject, table}) {
        if (object != nullptr) {
            object->Release();
        }
    }
    return states;
}

TableSize ExploredSize(const TStringGrid& grid) {
    // A reader counts the rows of cells; the title row's are column headers.
    TableSize size;
    IAccessible* table = ObjectOf(static_cast<HWND>(grid.Widget()));
    long rows = 0;
    if (table != nullptr) {
        table->get_accChildCount(&rows);
    }
    for (long index = 1; index <= rows; ++index) {
        // ChildOf on a null row gives null, so `first` is non-null only when `row` is non-null
        // too.
        IAccessible* row = ChildOf(table, index);
        IAccessible* first = ChildOf(row, 1);
        // Only rows whose first child has the Cell role count toward the size.
        if (first != nullptr && ReadObject(first, Self()).role == Role::Cell) {
            ++size.rows;
            long cols = 0;
            row->get_accChildCount(&cols);
            // Each counted row overwrites the column count, so the last counted row's width is the
            // one returned.
            size.cols = static_cast<int>(cols);
        }
        for (IAccessible* object : {first, row}) {
            if (object != nullptr) {
                object->Release();
            }
        }
    }
    if (table != nullptr) {
        table->Release();
    }
    return size;
}

void PrintTo(const Heard& heard, std::ostream* os) {
    // Indexed by the Event value, so this list must stay in the order of the enumerators of Event.
    static const char* const names[] = {"focus", "name change", "description change",
                                        "value change", "alert"};
    *os << names[static_cast<int>(heard.event)] << ": ";
    PrintTo(heard.object, os);
}

/// The hook, out of context as a screen reader's: Windows hands the events to this thread's loop.
struct Listener::Ear {
    // The one Ear that Hear reports to. A second Listener built while another lives would take it
    // over.
    static inline Ear* current = nullptr;
    std::vector<reader::Heard> heard;
    HWINEVENTHOOK alerts = nullptr;
    HWINEVENTHOOK objects = nullptr;

    static void CALLBACK Hear(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child,
                              DWORD, DWORD) {
        Event kind{};
        // The object hook's range also delivers the events that lie between focus and value
        // change. Those, and any other event, leave through the default branch.
        switch (event) {
            case EVENT_OBJECT_FOCUS:
                kind = Event::Focus;
                break;
            case EVENT_OBJECT_NAMECHANGE:
                kind = Event::NameChange;
                break;
            case EVENT_OBJECT_DESCRIPTIONCHANGE:
                kind = Event::DescriptionChange;
                break;
            case EVENT_OBJECT_VALUECHANGE:
                kind = Event::ValueChange;
                break;
            case EVENT_SYSTEM_ALERT:
                kind = Event::Alert;
                break;
            default:
                return;
        }
        // Only events about a window's client object are read. Events about a frame, caret or
        // scroll bar are dropped.
        if (current == nullptr || object != OBJID_CLIENT) {
            return;
        }
        IAccessible* found = nullptr;
        VARIANT foundChild;
        VariantInit(&foundChild);
        Reading reading;
        if (SUCCEEDED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object),
                                                static_cast<DWORD>(child), &found, &foundChild)) &&
            found != nullptr) {
            // The child VARIANT from AccessibleObjectFromEvent decides whether the reading is of
            // the object itself or of a simple element within it.
            reading = ReadObject(found, foundChild);
            found->Release();
        }
        // The event is recorded even when its object could not be found, with an empty reading.
        current->heard.push_back({kind, reading});
    }
};

Listener::Listener() : ear(std::make_unique<Ear>()) {
    // Set before the hooks exist, so the first delivered event already has an Ear to land in.
    Ear::current = ear.get();
    const DWORD process = GetCurrentProcessId();
    // EVENT_SYSTEM_ALERT lies in the system range, far from the object events, so it gets a hook
    // of its own. Both hooks listen to every thread of this process only (thread 0).
    ear->alerts = SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr, &Ear::Hear,
                                  process, 0, WINEVENT_OUTOFCONTEXT);
    ear->objects = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_VALUECHANGE, nullptr,
                                   &Ear::Hear, process, 0, WINEVENT_OUTOFCONTEXT);
}

Listener::~Listener() {
    UnhookWinEvent(ear->objects);
    UnhookWinEvent(ear->alerts);
    // Cleared after unhooking. Any callback still arriving afterwards finds no Ear and returns.
    Ear::current = nullptr;
}

std::vector<Heard> Listener::HeardSoFar() {
    // Out-of-context events arrive through this thread's message queue. Without handling the
    // waiting messages, the latest events would be missing.
    ProcessEvents();
    // Returns a copy and keeps the record, so later calls return the earlier events again.
    return ear->heard;
}

}  // namespace reader
