// What a window's child controls tell it (WM_COMMAND, WM_NOTIFY, WM_CTLCOLOR...), handed on to
// the control that sent it; used inside this library only.
#include "vcl/win32/ChildEvents.h"

#include <iterator>
#include <unordered_map>

namespace {

std::unordered_map<HWND, ChildEventHandler>& Handlers() {
    static std::unordered_map<HWND, ChildEventHandler> handlers;
    return handlers;
}

/// The child that sent a parent `message`, or none when the message is not a child's.
HWND Sender(UINT message, WPARAM /*wParam*/, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:  // lParam is null for a menu's or an accelerator's command
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
        case WM_HSCROLL:
        case WM_VSCROLL:
            return reinterpret_cast<HWND>(lParam);
        case WM_NOTIFY:
            return reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
        case WM_DRAWITEM:
            return reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem;
        default:
            return nullptr;
    }
}

}  // namespace

void SetChildEvents(HWND child, ChildEventHandler handler) {
    Handlers()[child] = std::move(handler);
}

bool ForwardChildEvent(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    const HWND sender = Sender(message, wParam, lParam);
    if (sender == nullptr) {
        return false;
    }
    const auto found = Handlers().find(sender);
    if (found == Handlers().end()) {
        return false;
    }
    // A copy: the handler may replace itself, or run a modal loop in which others are set.
    const ChildEventHandler handler = found->second;
    bool handled = false;
    result = handler(message, wParam, lParam, handled);
    return handled;
}

void ForgetChildEvents(HWND parent) {
    auto& handlers = Handlers();
    for (auto entry = handlers.begin(); entry != handlers.end();) {
        entry = IsChild(parent, entry->first) ? handlers.erase(entry) : std::next(entry);
    }
}
