// The class library's message boxes, each with the single button "OK".
#include "vcl/Dialogs.h"

#include "vcl/ApplicationHooks.h"
#include "vcl/win32/Accessible.h"
#include "vcl/win32/FormFont.h"
#include "vcl/win32/ModalWindows.h"
#include "vcl/win32/WideText.h"

#include <windows.h>

#include <oleacc.h>

#include <string>

namespace {

/// The id that Windows and wine both give a message box's text.
constexpr int BoxTextId = 0xFFFF;

/// Gives a message box's controls the forms' font, so that it reads like the windows, and makes
/// room for its text in that font. The box has laid itself out in the system's message font.
void TakeFormFont(HWND box) {
    const HFONT font = win32backend::FormFont();
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
    const HWND text = MessageBoxText(box);
    if (text == nullptr) {
        return;
    }
    RECT place;
    GetWindowRect(text, &place);
    MapWindowPoints(HWND_DESKTOP, box, reinterpret_cast<POINT*>(&place), 2);
    const std::wstring content = ToWide(WindowText(text));
    RECT needed{0, 0, place.right - place.left, 0};
    HDC dc = GetDC(text);
    const HGDIOBJ oldFont = SelectObject(dc, font);
    DrawTextW(dc, content.c_str(), static_cast<int>(content.size()), &needed,
              DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(dc, oldFont);
    ReleaseDC(text, dc);
    const int taller = needed.bottom - (place.bottom - place.top);
    if (taller <= 0) {
        return;
    }
    // The text grows downwards; the button below it, and the box, follow.
    SetWindowPos(text, nullptr, 0, 0, place.right - place.left, needed.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        RECT at;
        GetWindowRect(child, &at);
        MapWindowPoints(HWND_DESKTOP, box, reinterpret_cast<POINT*>(&at), 2);
        if (at.top >= place.bottom) {
            SetWindowPos(child, nullptr, at.left, at.top + taller, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    RECT outer;
    GetWindowRect(box, &outer);
    SetWindowPos(box, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top + taller,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

/// Makes the box an alert to assistive technology, and tells it so, as it first opens: the alert
/// is described by the box's text, which a reader hearing it says, and the box's controls are
/// served too, so that a reader walking the box finds its text as a static text.
void TellAlert(HWND box) {
    if (SetAccessibleRole(box, ROLE_SYSTEM_ALERT)) {
        ServeAccessibleObject(box);
        for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            ServeAccessibleObject(child);
        }
        SetAccessibleDescription(box, WindowText(MessageBoxText(box)));
        NotifyWinEvent(EVENT_SYSTEM_ALERT, box, OBJID_CLIENT, CHILDID_SELF);
    }
}

/// Catches the message box as it is first activated, laid out but not yet drawn.
LRESULT CALLBACK OnActivation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        const auto box = reinterpret_cast<HWND>(wParam);
        if (IsMessageBox(box)) {
            if (SendMessageW(MessageBoxText(box), WM_GETFONT, 0, 0) !=
                reinterpret_cast<LRESULT>(win32backend::FormFont())) {
                TakeFormFont(box);
            }
            TellAlert(box);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void ShowBox(UINT icon, const Text& caption, const Text& message) {
    // Owned by the active form, above it; the program's other windows wait too, as they do for a
    // modal form.
    const HWND owner = GetActiveWindow();
    OtherWindowsDisabled others(owner);
    const HHOOK hook = SetWindowsHookExW(WH_CBT, OnActivation, nullptr, GetCurrentThreadId());
    MessageBoxW(owner, ToWide(message).c_str(), ToWide(caption).c_str(), MB_OK | icon);
    UnhookWindowsHookEx(hook);
}

}  // namespace

bool IsMessageBox(HWND window) {
    wchar_t className[16];
    return GetClassNameW(window, className, 16) > 0 && lstrcmpW(className, L"#32770") == 0;
}

HWND MessageBoxText(HWND box) {
    return GetDlgItem(box, BoxTextId);
}

void ShowWarningBox(const Text& message) {
    ShowBox(MB_ICONWARNING, "Avertissement", message);
}

void ShowErrorBox(const Text& caption, const Text& message) {
    ShowBox(MB_ICONERROR, caption, message);
}

void ShowCustomBox(const Text& message) {
    ShowBox(0, ApplicationTitle(), message);
}
