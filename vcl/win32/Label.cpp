// Texts on a form: a label, and a static text (a label whose caption the program changes).
#include "vcl/Label.h"

#include "vcl/win32/Accessible.h"
#include "vcl/win32/ChildEvents.h"
#include "vcl/win32/ChildWindow.h"
#include "vcl/win32/WideText.h"

TLabel::TLabel(TForm& owner, int left, int top, int width, int height, const Text& caption)
    : TControl(CreateChildWindow(owner, {left, top, width, height}, L"STATIC",
                                 SS_LEFT | SS_NOPREFIX, 0, caption),
               left, top, width, height) {
    // The text on the form's own face, whatever stands behind the label.
    SetChildEvents(Widget(), [](UINT message, WPARAM wParam, LPARAM, bool& handled) {
        if (message != WM_CTLCOLORSTATIC) {
            return LRESULT{0};
        }
        handled = true;
        const auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        SetBkMode(dc, TRANSPARENT);
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    });
    FitCaption();
}

Text TLabel::Caption() const {
    return WindowText(Widget());
}

void TLabel::ShowCaption(const Text& caption) {
    SetWindowTextUtf8(Widget(), caption);
}

// The label names the control while it has no name of its own; it also stands just before it
// among its siblings, where Windows' own objects look for a control's label.
void TLabel::SetFocusControl(TControl& control) {
    SetAccessibleLabel(control.Widget(), Widget());
    const HWND before = GetWindow(control.Widget(), GW_HWNDPREV);
    if (before != Widget()) {
        SetWindowPos(Widget(), before != nullptr ? before : HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

// Labels grow to their caption, as they did on the original platform, so that a font wider than
// the one the form was drawn with never clips a word.
void TLabel::FitCaption() {
    const HWND label = Widget();
    const std::wstring caption = ToWide(Caption());
    HDC dc = GetDC(label);
    const HGDIOBJ oldFont =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
    RECT needed{};
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &needed,
              DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, oldFont);
    ReleaseDC(label, dc);
    RECT place;
    GetWindowRect(label, &place);
    if (needed.right > place.right - place.left) {
        SetWindowPos(label, nullptr, 0, 0, needed.right, place.bottom - place.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}
