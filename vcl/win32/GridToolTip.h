// The tooltip of a string grid, whose text depends on the cell under the pointer; used inside
// this library only.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace win32backend {

/// One tool for the part of the grid under the pointer (a cell, or the rest of the grid), and one
/// for each edit box; each tool's text is asked of the grid whenever the tooltip shows, so that
/// it is what the cell holds then.
class GridToolTip {
public:
    explicit GridToolTip(HWND grid);
    ~GridToolTip();
    GridToolTip(const GridToolTip&) = delete;
    GridToolTip& operator=(const GridToolTip&) = delete;

    /// Follows the pointer into `part` of the grid (a cell's number, or -1 for the rest), which
    /// covers `place`, and hands the tooltip the grid's mouse message.
    void Relay(const MSG& mouse, int part, const RECT& place);
    void AddEditor(HWND editor);
    void RemoveEditor(HWND editor);
    /// Answers the tooltip's request for a text, sent to the grid; false for any other
    /// notification.
    bool Answer(LPARAM notification);

    /// The text of the tooltip over an edit box, or over a part of the grid when `editor` is
    /// null; none shows for an empty one.
    std::function<std::wstring(HWND editor, int part)> TextOf;

private:
    HWND grid;
    HWND tip;
    /// The tool that follows the pointer: its part plus one, so that none is 0.
    UINT_PTR partTool = 0;
    std::wstring shown;
};

}  // namespace win32backend
