// A one-line text box.
#include "vcl/Edit.h"

#include "vcl/win32/ChildEvents.h"
#include "vcl/win32/ChildWindow.h"
#include "vcl/win32/WideText.h"

namespace {

constexpr int MaxLength = 32767;

}  // namespace

TEdit::TEdit(TForm& owner, int left, int top, int width, int height, const Text& text)
    : TControl(CreateChildWindow(owner, {left, top, width, height}, L"EDIT",
                                 ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, text),
               left, top, width, height) {
    // What the box holds at most, as with Qt, whatever the system's own default (wine's is less).
    SendMessageW(Widget(), EM_LIMITTEXT, MaxLength, 0);
    // A read-only box asks for a static's colours; it keeps a text box's, as its text is one.
    SetChildEvents(Widget(), [](UINT message, WPARAM wParam, LPARAM, bool& handled) {
        if (message != WM_CTLCOLORSTATIC) {
            return LRESULT{0};
        }
        handled = true;
        const auto dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    });
}

Text TEdit::GetText() const {
    return WindowText(Widget());
}
void TEdit::SetText(const Text& text) {
    SetWindowTextUtf8(Widget(), text);
}
void TEdit::SetReadOnly(bool readOnly) {
    SendMessageW(Widget(), EM_SETREADONLY, readOnly, 0);
}
