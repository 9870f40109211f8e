// What the modal driver asks of the window system, on Win32: the backend's innermost modal form,
// and message boxes, the system's "#32770" dialogs, read through their controls.
#include "tests/support/ModalWindows.h"

#include "tests/support/win32/Input.h"
#include "vcl/win32/Dpi.h"
#include "vcl/win32/FormWindow.h"
#include "vcl/win32/WideText.h"

#include <windows.h>

#include <cstdlib>

namespace {

/// What a message box's dialog names its text.
constexpr int BoxTextId = 0xFFFF;

bool IsMessageBox(HWND window) {
    wchar_t className[16];
    return GetClassNameW(window, className, 16) > 0 && lstrcmpW(className, L"#32770") == 0;
}

/// The thread's message box that shows, or none.
HWND ShownMessageBox() {
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM box) -> BOOL {
            if (IsWindowVisible(window) && IsMessageBox(window)) {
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

std::string FontOf(HWND window) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return FromWide(font.lfFaceName) + " " + std::to_string(Unscaled(std::abs(font.lfHeight))) +
           "px";
}

}  // namespace

NativeWindow FrontModalWindow() {
    if (const HWND box = ShownMessageBox()) {
        return box;
    }
    const HWND form = InnermostModalForm();
    return form != nullptr && IsWindowVisible(form) ? form : nullptr;
}

bool WindowShown(NativeWindow window) {
    return IsWindow(window) && IsWindowVisible(window);
}

std::optional<SeenMessage> ReadMessageBox(NativeWindow window) {
    if (!IsMessageBox(window)) {
        return std::nullopt;
    }
    SeenMessage seen;
    seen.Caption = WindowText(window);
    const HWND text = GetDlgItem(window, BoxTextId);
    seen.Text = WindowText(text);
    seen.Icon = IconOf(window);
    // The box's static shows its text as it is.
    seen.PlainText = true;
    seen.Font = FontOf(text);
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[16];
        if (IsWindowVisible(child) && GetClassNameW(child, className, 16) > 0 &&
            lstrcmpiW(className, L"Button") == 0) {
            seen.Buttons.push_back(WindowText(child));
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
    SendMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
}

void CloseModalWindow(NativeWindow window) {
    SendMessageW(window, WM_CLOSE, 0, 0);
    HandleWaitingMessages();
}
