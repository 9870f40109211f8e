// The tooltip of a string grid, whose text depends on the cell under the pointer; used inside
// this library only.
#include "vcl/win32/GridToolTip.h"

#include "vcl/win32/ToolTip.h"

#include <commctrl.h>

namespace win32backend {

namespace {

TTTOOLINFOW Tool(HWND grid, UINT_PTR id, UINT flags) {
    // The size every version of the common controls takes.
    TTTOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = flags;
    tool.hwnd = grid;
    tool.uId = id;
    tool.lpszText = LPSTR_TEXTCALLBACKW;
    return tool;
}

}  // namespace

GridToolTip::GridToolTip(HWND grid)
    : grid(grid), tip(CreateToolTipWindow(GetAncestor(grid, GA_ROOT))) {}

GridToolTip::~GridToolTip() {
    // Gone already when its form was destroyed first.
    if (IsWindow(tip)) {
        DestroyWindow(tip);
    }
}

void GridToolTip::Relay(const MSG& mouse, int part, const RECT& place) {
    const auto tool = static_cast<UINT_PTR>(part + 2);
    // A new tool for each part, so that the tooltip takes the pointer's move into another cell
    // as a move to another tool, and asks for its text again.
    if (tool != partTool) {
        TTTOOLINFOW old = Tool(grid, partTool, 0);
        SendMessageW(tip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&old));
        TTTOOLINFOW added = Tool(grid, tool, 0);
        added.rect = place;
        SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&added));
        partTool = tool;
    }
    SendMessageW(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&mouse));
}

void GridToolTip::AddEditor(HWND editor) {
    TTTOOLINFOW tool = Tool(grid, reinterpret_cast<UINT_PTR>(editor), TTF_IDISHWND | TTF_SUBCLASS);
    SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void GridToolTip::RemoveEditor(HWND editor) {
    TTTOOLINFOW tool = Tool(grid, reinterpret_cast<UINT_PTR>(editor), TTF_IDISHWND);
    SendMessageW(tip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

bool GridToolTip::Answer(LPARAM notification) {
    auto* info = reinterpret_cast<NMTTDISPINFOW*>(notification);
    if (info->hdr.hwndFrom != tip || info->hdr.code != TTN_GETDISPINFOW) {
        return false;
    }
    const bool overEditor = (info->uFlags & TTF_IDISHWND) != 0;
    shown = TextOf ? TextOf(overEditor ? reinterpret_cast<HWND>(info->hdr.idFrom) : nullptr,
                            static_cast<int>(info->hdr.idFrom) - 2)
                   : std::wstring();
    info->lpszText = shown.data();
    info->hinst = nullptr;
    return true;
}

}  // namespace win32backend
