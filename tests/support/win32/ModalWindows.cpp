// What the modal driver asks of the window system, on Win32: the backend's innermost modal form,
// and message boxes, read through the parts the backend names and their controls.
#include "tests/support/ModalWindows.h"

#include "tests/support/win32/Input.h"
#include "vcl/DriverSeam.h"

#include <windows.h>

namespace {

/// The thread's message box that shows, or none.
HWND ShownMessageBox() {
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM box) -> BOOL {
            if (IsWindowVisible(window) && driverseam::MessageBoxOf(window)) {
                *reinterpret_cast<HWND*>(box) = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

/// The icon a box shows, from its static that draws an icon (whose id differs between Windows
/// and wine).
MessageIcon IconOf(HWND box) {
    HICON shown = nullptr;
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsWindowVisible(child) &&
            (GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            shown = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
        }
    }
    if (shown == nullptr) {
        return MessageIcon::None;
    }
    if (shown == LoadIconW(nullptr, IDI_WARNING)) {
        return MessageIcon::Warning;
    }
    if (shown == LoadIconW(nullptr, IDI_ERROR)) {
        return MessageIcon::Error;
    }
    return MessageIcon::Information;
}

}  // namespace

NativeWindow FrontModalWindow() {
    if (const HWND box = ShownMessageBox()) {
        return box;
    }
    const HWND form = driverseam::InnermostModalForm();
    return form != nullptr && IsWindowVisible(form) ? form : nullptr;
}

bool WindowShown(NativeWindow window) {
    return IsWindow(window) && IsWindowVisible(window);
}

std::optional<SeenMessage> ReadMessageBox(NativeWindow window) {
    const std::optional<driverseam::MessageBoxParts> parts = driverseam::MessageBoxOf(window);
    if (!parts) {
        return std::nullopt;
    }
    SeenMessage seen;
    seen.Caption = TextOf(window);
    seen.Text = TextOf(parts->text);
    seen.Icon = IconOf(window);
    // The box's static shows its text as it is.
    seen.PlainText = true;
    seen.Font = driverseam::DrawnFontName(parts->text);
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[16];
        if (IsWindowVisible(child) && GetClassNameW(child, className, 16) > 0 &&
            lstrcmpiW(className, L"Button") == 0) {
            seen.Buttons.push_back(TextOf(child));
        }
    }
    return seen;
}

void DismissMessageBox(NativeWindow box, bool withEscape) {
    if (withEscape) {
        // The box's own dialog loop takes the key.
        PostMessageW(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 1);
        return;
    }
    if (const std::optional<driverseam::MessageBoxParts> parts = driverseam::MessageBoxOf(box)) {
        SendMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                     reinterpret_cast<LPARAM>(parts->okButton));
    }
}

void CloseModalWindow(NativeWindow window) {
    SendMessageW(window, WM_CLOSE, 0, 0);
    HandleWaitingMessages();
}
