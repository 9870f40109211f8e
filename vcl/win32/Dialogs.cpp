// The class library's message boxes, each with the single button "OK".
#include "vcl/Dialogs.h"

#include "vcl/ApplicationHooks.h"
#include "vcl/win32/ModalWindows.h"
#include "vcl/win32/WideText.h"

#include <windows.h>

namespace {

void ShowBox(UINT icon, const Text& caption, const Text& message) {
    // Owned by the active form, above it; the program's other windows wait too, as they do for a
    // modal form.
    const HWND owner = GetActiveWindow();
    OtherWindowsDisabled others(owner);
    MessageBoxW(owner, ToWide(message).c_str(), ToWide(caption).c_str(), MB_OK | icon);
}

}  // namespace

void ShowWarningBox(const Text& message) {
    ShowBox(MB_ICONWARNING, "Avertissement", message);
}

void ShowErrorBox(const Text& caption, const Text& message) {
    ShowBox(MB_ICONERROR, caption, message);
}

void ShowCustomBox(const Text& message) {
    ShowBox(0, ApplicationTitle(), message);
}
