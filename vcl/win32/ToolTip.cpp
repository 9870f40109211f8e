// The tooltips of a form's controls; used inside this library only.
#include "vcl/win32/ToolTip.h"

#include "vcl/win32/FormFont.h"
#include "vcl/win32/WideText.h"

#include <commctrl.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace {

/// The texts shown, by control, which a control taking another's place shows in its turn.
std::unordered_map<HWND, std::wstring>& ShownTexts() {
    static std::unordered_map<HWND, std::wstring> texts;
    return texts;
}

/// The one tooltip window of `form`, an owned window of the thread; made when first asked for
/// with `make`, else none until then.
HWND FormToolTip(HWND form, bool make) {
    struct Search {
        HWND form;
        HWND found = nullptr;
    } search{form};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM param) -> BOOL {
            auto& wanted = *reinterpret_cast<Search*>(param);
            wchar_t className[32];
            if (GetWindow(window, GW_OWNER) == wanted.form &&
                GetClassNameW(window, className, 32) > 0 &&
                lstrcmpiW(className, TOOLTIPS_CLASSW) == 0) {
                wanted.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    if (search.found != nullptr || !make) {
        return search.found;
    }
    return CreateToolTipWindow(form);
}

}  // namespace

HWND CreateToolTipWindow(HWND owner) {
    static const bool registered = [] {
        // Kept loaded until the program ends, as its windows may be.
        const HMODULE library = LoadLibraryW(L"comctl32.dll");
        using Initialize = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
        // Through a function type of no parameters, which GCC takes as any function's.
        const auto initialize = reinterpret_cast<Initialize>(
            reinterpret_cast<void (*)()>(GetProcAddress(library, "InitCommonControlsEx")));
        const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
        return initialize != nullptr && initialize(&controls) != FALSE;
    }();
    (void)registered;
    const HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                     WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
    SendMessageW(tip, WM_SETFONT, reinterpret_cast<WPARAM>(win32backend::FormFont()), FALSE);
    return tip;
}

void SetToolTip(HWND control, const Text& text) {
    std::wstring wide = ToWide(text);
    if (wide.empty()) {
        ShownTexts().erase(control);
    } else {
        ShownTexts()[control] = wide;
    }
    // A form whose controls show no tooltip has no tooltip window: one made only to remove a
    // tool would cost its start-up a window.
    const HWND tip = FormToolTip(GetAncestor(control, GA_ROOT), !wide.empty());
    if (tip == nullptr) {
        return;
    }
    // Over the windows inside the control too (a grid's cell editors), as over the control.
    std::vector<HWND> windows{control};
    EnumChildWindows(
        control,
        [](HWND child, LPARAM found) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    for (HWND window : windows) {
        // The size every version of the common controls takes.
        TTTOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = GetParent(window);
        tool.uId = reinterpret_cast<UINT_PTR>(window);
        SendMessageW(tip, TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&tool));
        if (!wide.empty()) {
            tool.lpszText = wide.data();
            SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        }
    }
}

void MoveToolTip(HWND control, HWND replacement) {
    const auto found = ShownTexts().find(control);
    if (found != ShownTexts().end()) {
        const Text text = FromWide(found->second);
        SetToolTip(control, {});
        SetToolTip(replacement, text);
    }
}
