// A push button with a caption, a click event and the Default flag.
#include "vcl/Button.h"

#include "vcl/ApplicationHooks.h"
#include "vcl/win32/ChildEvents.h"
#include "vcl/win32/ChildWindow.h"
#include "vcl/win32/WideText.h"

TButton::TButton(TForm& owner, int left, int top, int width, int height, const Text& caption)
    : TControl(CreateChildWindow(owner, {left, top, width, height}, L"BUTTON",
                                 BS_PUSHBUTTON | WS_TABSTOP, 0, caption),
               left, top, width, height) {
    SetChildEvents(Widget(), [this](UINT message, WPARAM wParam, LPARAM, bool& handled) {
        if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
            handled = true;
            if (OnClick) {
                RunHandler(OnClick);
            }
        }
        return LRESULT{0};
    });
}

Text TButton::Caption() const {
    return WindowText(Widget());
}
void TButton::SetCaption(const Text& caption) {
    SetWindowTextUtf8(Widget(), caption);
}

// The default button's thicker frame; Enter presses it when the focus is on no other button.
void TButton::SetDefault(bool value) {
    isDefault = value;
    SendMessageW(Widget(), BM_SETSTYLE, value ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}
