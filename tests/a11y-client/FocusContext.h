// What a screen reader says before an object that takes the focus: the window the focus has come
// into, and the table, each only when the focus was elsewhere before.
#pragma once

#include "HeardObject.h"

#include <windows.h>

#include <string>
#include <vector>

class FocusContext {
public:
    /// The lines to say before `focused`, which has taken the focus in `window`: a "window" line
    /// (the top-level window's client object, with its static texts) when the focus was in
    /// another window, and a "table" line (its name and size) when it comes into a table.
    std::vector<std::string> Before(HWND window, const HeardObject& focused);

private:
    HWND lastWindow = nullptr;
    HWND lastTableWindow = nullptr;
};
