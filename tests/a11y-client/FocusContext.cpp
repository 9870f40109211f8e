// What a screen reader says before an object that takes the focus.
#include "FocusContext.h"

#include <oleacc.h>

std::vector<std::string> FocusContext::Before(HWND window, const HeardObject& focused) {
    std::vector<std::string> lines;
    const HWND root = GetAncestor(window, GA_ROOT);
    if (root != lastWindow) {
        lastWindow = root;
        lastTableWindow = nullptr;
        IAccessible* client = nullptr;
        if (SUCCEEDED(AccessibleObjectFromWindow(root, static_cast<DWORD>(OBJID_CLIENT),
                                                 __uuidof(IAccessible),
                                                 reinterpret_cast<void**>(&client))) &&
            client != nullptr) {
            VARIANT self;
            VariantInit(&self);
            self.vt = VT_I4;
            self.lVal = CHILDID_SELF;
            lines.push_back(Spoken("window", Hear(*client, self, true)));
            client->Release();
        }
    }
    // A table that takes the focus itself says its name and size in its own line.
    if (focused.role == "table") {
        lastTableWindow = window;
        return lines;
    }
    const HWND tableWindow = focused.tableName.empty() ? nullptr : window;
    if (tableWindow != nullptr && tableWindow != lastTableWindow) {
        HeardObject table;
        table.role = "table";
        table.name = focused.tableName;
        table.place = focused.tableSize;
        lines.push_back(Spoken("table", table));
    }
    lastTableWindow = tableWindow;
    return lines;
}
