// What a screen reader gets of an accessible object, read through Active Accessibility alone.
#include "HeardObject.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace {

std::string Utf8(const wchar_t* wide, int length) {
    if (wide == nullptr || length <= 0) {
        return {};
    }
    std::string text(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr,
                                                                  0, nullptr, nullptr)),
                     '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, length, text.data(), static_cast<int>(text.size()),
                        nullptr, nullptr);
    return text;
}

/// Takes a string an accessible object handed over and frees it.
std::string Taken(BSTR text) {
    std::string taken = Utf8(text, text == nullptr ? 0 : static_cast<int>(SysStringLen(text)));
    SysFreeString(text);
    return taken;
}

/// A COM pointer released when it goes.
template <typename Interface>
class Held {
public:
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    Held(Held&& other) noexcept : pointer(other.pointer) { other.pointer = nullptr; }
    Held& operator=(Held&& other) noexcept {
        std::swap(pointer, other.pointer);
        return *this;
    }
    ~Held() {
        if (pointer != nullptr) {
            pointer->Release();
        }
    }
    Interface* get() const { return pointer; }
    Interface* operator->() const { return pointer; }
    Interface** out() { return &pointer; }

private:
    Interface* pointer = nullptr;
};

VARIANT Self() {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

/// An object, or a simple element of it (`child` not CHILDID_SELF).
struct Element {
    IAccessible* object;
    LONG child;
};

VARIANT ChildOf(const Element& element) {
    VARIANT child = Self();
    child.lVal = element.child;
    return child;
}

std::optional<LONG> RoleOf(const Element& element) {
    VARIANT role;
    VariantInit(&role);
    if (element.object->get_accRole(ChildOf(element), &role) != S_OK) {
        return std::nullopt;
    }
    const std::optional<LONG> known =
        role.vt == VT_I4 ? std::optional<LONG>(role.lVal) : std::nullopt;
    VariantClear(&role);
    return known;
}

/// The words a reader says for a role, its own whatever the system's language.
struct RoleWord {
    LONG role;
    const char* word;
};
constexpr std::array roleWords = {
    RoleWord{ROLE_SYSTEM_ALERT, "alert"},
    RoleWord{ROLE_SYSTEM_CELL, "cell"},
    RoleWord{ROLE_SYSTEM_CLIENT, "client"},
    RoleWord{ROLE_SYSTEM_COLUMNHEADER, "column header"},
    RoleWord{ROLE_SYSTEM_DIALOG, "dialog"},
    RoleWord{ROLE_SYSTEM_GRAPHIC, "graphic"},
    RoleWord{ROLE_SYSTEM_GROUPING, "grouping"},
    RoleWord{ROLE_SYSTEM_PANE, "pane"},
    RoleWord{ROLE_SYSTEM_PUSHBUTTON, "push button"},
    RoleWord{ROLE_SYSTEM_RADIOBUTTON, "radio button"},
    RoleWord{ROLE_SYSTEM_ROW, "row"},
    RoleWord{ROLE_SYSTEM_ROWHEADER, "row header"},
    RoleWord{ROLE_SYSTEM_SCROLLBAR, "scroll bar"},
    RoleWord{ROLE_SYSTEM_STATICTEXT, "label"},
    RoleWord{ROLE_SYSTEM_TABLE, "table"},
    RoleWord{ROLE_SYSTEM_TEXT, "text"},
    RoleWord{ROLE_SYSTEM_TITLEBAR, "title bar"},
    RoleWord{ROLE_SYSTEM_WINDOW, "window"},
};

std::string RoleText(const Element& element) {
    const std::optional<LONG> role = RoleOf(element);
    if (!role) {
        return {};
    }
    for (const RoleWord& each : roleWords) {
        if (each.role == *role) {
            return each.word;
        }
    }
    return "role " + std::to_string(*role);
}

std::string StringOf(const Element& element,
                     HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
    BSTR text = nullptr;
    if ((element.object->*get)(ChildOf(element), &text) != S_OK) {
        SysFreeString(text);
        return {};
    }
    return Taken(text);
}

LONG StateOf(const Element& element) {
    VARIANT state;
    VariantInit(&state);
    if (element.object->get_accState(ChildOf(element), &state) != S_OK || state.vt != VT_I4) {
        VariantClear(&state);
        return 0;
    }
    return state.lVal;
}

/// The states a reader says of what it reads, in its own words.
struct StateWord {
    LONG state;
    const char* word;
};
constexpr std::array stateWords = {
    StateWord{STATE_SYSTEM_UNAVAILABLE, "unavailable"},
    StateWord{STATE_SYSTEM_FOCUSED, "focused"},
    StateWord{STATE_SYSTEM_SELECTED, "selected"},
    StateWord{STATE_SYSTEM_CHECKED, "checked"},
    StateWord{STATE_SYSTEM_PRESSED, "pressed"},
    StateWord{STATE_SYSTEM_READONLY, "read only"},
    StateWord{STATE_SYSTEM_PROTECTED, "protected"},
    StateWord{STATE_SYSTEM_INVISIBLE, "invisible"},
};

std::string StatesText(LONG state) {
    std::string text;
    for (const StateWord& each : stateWords) {
        if ((state & each.state) != 0) {
            text += text.empty() ? each.word : std::string(", ") + each.word;
        }
    }
    return text;
}

/// The children of `object`, each a simple element of it or an object of its own (held).
struct Child {
    Held<IAccessible> own;
    LONG id = CHILDID_SELF;
    Element AsElement(IAccessible* parent) const {
        return own.get() != nullptr ? Element{own.get(), CHILDID_SELF} : Element{parent, id};
    }
};

std::vector<Child> ChildrenOf(IAccessible* object) {
    LONG count = 0;
    if (object->get_accChildCount(&count) != S_OK || count <= 0) {
        return {};
    }
    std::vector<VARIANT> found(static_cast<std::size_t>(count));
    LONG obtained = 0;
    if (FAILED(AccessibleChildren(object, 0, count, found.data(), &obtained))) {
        return {};
    }
    std::vector<Child> children;
    for (LONG index = 0; index < obtained; ++index) {
        VARIANT& each = found[static_cast<std::size_t>(index)];
        Child child;
        if (each.vt == VT_DISPATCH && each.pdispVal != nullptr) {
            each.pdispVal->QueryInterface(__uuidof(IAccessible),
                                          reinterpret_cast<void**>(child.own.out()));
        } else if (each.vt == VT_I4) {
            // An id may name a child object of its own, which the system hands over when asked
            // (wine's AccessibleChildren leaves that to the caller).
            Held<IDispatch> own;
            if (object->get_accChild(each, own.out()) == S_OK && own.get() != nullptr) {
                own->QueryInterface(__uuidof(IAccessible),
                                    reinterpret_cast<void**>(child.own.out()));
            }
            if (child.own.get() == nullptr) {
                child.id = each.lVal;
            }
        }
        VariantClear(&each);
        if (child.own.get() != nullptr || child.id != CHILDID_SELF) {
            children.push_back(std::move(child));
        }
    }
    return children;
}

Held<IAccessible> ParentOf(IAccessible* object) {
    Held<IDispatch> parent;
    Held<IAccessible> accessible;
    if (object->get_accParent(parent.out()) == S_OK && parent.get() != nullptr) {
        parent->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(accessible.out()));
    }
    return accessible;
}

/// Where an element stands on the screen; none when it does not show.
std::optional<RECT> LocationOf(const Element& element) {
    long left = 0;
    long top = 0;
    long width = 0;
    long height = 0;
    if (element.object->accLocation(&left, &top, &width, &height, ChildOf(element)) != S_OK ||
        width <= 0 || height <= 0) {
        return std::nullopt;
    }
    return RECT{left, top, left + width, top + height};
}

/// Whether two elements are the same: by COM's identity, which holds across processes, or, for a
/// server that makes a new object each time it is asked, by the place where they show: a reader
/// finds the focus, which shows, among its siblings so.
bool Same(const Element& one, const Element& other) {
    if (one.child != CHILDID_SELF || other.child != CHILDID_SELF) {
        return one.object == other.object && one.child == other.child;
    }
    Held<IUnknown> first;
    Held<IUnknown> second;
    one.object->QueryInterface(__uuidof(IUnknown), reinterpret_cast<void**>(first.out()));
    other.object->QueryInterface(__uuidof(IUnknown), reinterpret_cast<void**>(second.out()));
    if (first.get() != nullptr && first.get() == second.get()) {
        return true;
    }
    const std::optional<RECT> place = LocationOf(one);
    const std::optional<RECT> otherPlace = LocationOf(other);
    return place && otherPlace && EqualRect(&*place, &*otherPlace) != FALSE;
}

/// The 1-based place of `element` among those children of `parent` that have `role`, and how
/// many have it; 0 for the place when it is not among them.
struct Counted {
    std::size_t place = 0;
    std::size_t count = 0;
};
Counted PlaceAmong(IAccessible* parent, const Element& element, LONG role) {
    Counted counted;
    for (const Child& child : ChildrenOf(parent)) {
        const Element each = child.AsElement(parent);
        if (RoleOf(each) != role) {
            continue;
        }
        ++counted.count;
        if (counted.place == 0 && Same(each, element)) {
            counted.place = counted.count;
        }
    }
    return counted;
}

std::size_t ColumnsOfFirstRow(IAccessible* table) {
    for (const Child& child : ChildrenOf(table)) {
        const Element row = child.AsElement(table);
        if (row.child == CHILDID_SELF && RoleOf(row) == ROLE_SYSTEM_ROW) {
            return ChildrenOf(row.object).size();
        }
    }
    return 0;
}

std::string TableSize(IAccessible* table) {
    std::size_t rows = 0;
    for (const Child& child : ChildrenOf(table)) {
        rows += RoleOf(child.AsElement(table)) == ROLE_SYSTEM_ROW ? 1 : 0;
    }
    return std::to_string(rows) + " rows, " + std::to_string(ColumnsOfFirstRow(table)) + " columns";
}

/// A cell's row and column, as a reader works them out from the rows of its table: its place in
/// its row, its row's place among the table's rows; and its table's name and size.
void PlaceCell(const Element& cell, HeardObject& heard) {
    Held<IAccessible> ownRow;
    IAccessible* row = cell.object;
    if (cell.child == CHILDID_SELF) {
        ownRow = ParentOf(cell.object);
        row = ownRow.get();
    }
    if (row == nullptr || RoleOf(Element{row, CHILDID_SELF}) != ROLE_SYSTEM_ROW) {
        heard.place = "in no row";
        return;
    }
    const Counted column = PlaceAmong(row, cell, ROLE_SYSTEM_CELL);
    Held<IAccessible> table = ParentOf(row);
    if (table.get() == nullptr) {
        heard.place = "in a row of no table";
        return;
    }
    const Counted rows = PlaceAmong(table.get(), Element{row, CHILDID_SELF}, ROLE_SYSTEM_ROW);
    heard.tableName = StringOf(Element{table.get(), CHILDID_SELF}, &IAccessible::get_accName);
    heard.tableSize =
        std::to_string(rows.count) + " rows, " + std::to_string(column.count) + " columns";
    heard.place = "row " + std::to_string(rows.place) + " of " + std::to_string(rows.count) +
                  ", column " + std::to_string(column.place) + " of " +
                  std::to_string(column.count) + ", in " + heard.tableName;
}

/// The names of the shown static texts inside `object`, depth first, as a reader reads a
/// dialog's text; `budget` bounds the walk, since a window may hold a whole table.
void StaticTexts(IAccessible* object, int depth, int& budget, std::string& text) {
    if (depth > 6) {
        return;
    }
    for (const Child& child : ChildrenOf(object)) {
        if (--budget < 0) {
            return;
        }
        const Element each = child.AsElement(object);
        if ((StateOf(each) & STATE_SYSTEM_INVISIBLE) != 0) {
            continue;
        }
        if (RoleOf(each) == ROLE_SYSTEM_STATICTEXT) {
            const std::string name = StringOf(each, &IAccessible::get_accName);
            if (!name.empty()) {
                text += text.empty() ? name : " " + name;
            }
        }
        // A table's cells are no dialog's text.
        if (each.child == CHILDID_SELF && RoleOf(each) != ROLE_SYSTEM_TABLE) {
            StaticTexts(each.object, depth + 1, budget, text);
        }
    }
}

void AppendField(std::string& line, std::string_view field) {
    line += " | ";
    for (const char each : field) {
        if (each == '\n') {
            line += "\\n";
        } else if (each != '\r') {
            line += each;
        }
    }
}

}  // namespace

HeardObject Hear(IAccessible& object, const VARIANT& child, bool withText) {
    const Element element{&object, child.vt == VT_I4 ? child.lVal : CHILDID_SELF};
    HeardObject heard;
    heard.role = RoleText(element);
    heard.name = StringOf(element, &IAccessible::get_accName);
    heard.value = StringOf(element, &IAccessible::get_accValue);
    heard.description = StringOf(element, &IAccessible::get_accDescription);
    const LONG state = StateOf(element);
    heard.states = StatesText(state);
    heard.focused = (state & STATE_SYSTEM_FOCUSED) != 0;
    const std::optional<LONG> role = RoleOf(element);
    if (role == ROLE_SYSTEM_CELL) {
        PlaceCell(element, heard);
    } else if (role == ROLE_SYSTEM_TABLE && element.child == CHILDID_SELF) {
        heard.place = TableSize(&object);
    }
    if (withText && element.child == CHILDID_SELF) {
        int budget = 200;
        StaticTexts(&object, 0, budget, heard.text);
    }
    return heard;
}

std::string Spoken(std::string_view event, const HeardObject& heard) {
    std::string line(event);
    for (const std::string* field : {&heard.role, &heard.name, &heard.value, &heard.description,
                                     &heard.states, &heard.place, &heard.text}) {
        AppendField(line, *field);
    }
    return line;
}
