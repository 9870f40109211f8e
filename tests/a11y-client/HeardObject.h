// What a screen reader gets of an accessible object when an event brings it up, read through
// Active Accessibility alone, as a reader reads another program's windows.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string>
#include <string_view>

struct HeardObject {
    std::string role;
    std::string name;
    std::string value;
    std::string description;
    /// The states a reader speaks, comma-separated; roles and states in a reader's own words,
    /// whatever the language of the system.
    std::string states;
    bool focused = false;
    /// Where a cell stands ("row 3 of 210, column 2 of 6, in <table>"), or a table's size
    /// ("210 rows, 6 columns"); empty for anything else.
    std::string place;
    /// For a cell, its table as a reader says it on coming into it: "table", its name, its size.
    std::string tableName;
    std::string tableSize;
    /// What a reader reads of a window that comes up as a dialog or an alert: the names of the
    /// static texts inside it, in order.
    std::string text;
};

/// Reads `child` of `object` (CHILDID_SELF for the object itself); `withText` also reads the
/// static texts inside it, as a reader does for a dialog or an alert.
HeardObject Hear(IAccessible& object, const VARIANT& child, bool withText);

/// The line the client writes for `event` ("focus", "value", ...): the event, then each field of
/// `heard`, " | " between them, line breaks inside a field written as "\n".
std::string Spoken(std::string_view event, const HeardObject& heard);
