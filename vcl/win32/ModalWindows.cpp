// The program's other windows, disabled while a modal window shows; used inside this library
// only.
#include "vcl/win32/ModalWindows.h"

// Collects first and disables after, so the list holds only windows this object changed; hidden or
// already disabled ones are left alone and Restore never enables them.
OtherWindowsDisabled::OtherWindowsDisabled(HWND modal) {
    struct Search {
        HWND modal;
        std::vector<HWND>& found;
    } search{modal, disabled};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM param) -> BOOL {
            auto& wanted = *reinterpret_cast<Search*>(param);
            if (window != wanted.modal && IsWindowVisible(window) && IsWindowEnabled(window)) {
                wanted.found.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    for (HWND window : disabled) {
        EnableWindow(window, FALSE);
    }
}

void OtherWindowsDisabled::Restore() {
    for (HWND window : disabled) {
        // A window destroyed while the modal one showed is skipped.
        if (IsWindow(window)) {
            EnableWindow(window, TRUE);
        }
    }
    // Clearing makes a later call, such as the destructor's after Restore, do nothing.
    disabled.clear();
}
