// A radio button; the radio buttons of one form make one group.
#include "vcl/RadioButton.h"

#include "vcl/Form.h"
#include "vcl/win32/ChildWindow.h"

namespace {

/// The window property that marks a form with a radio button.
constexpr const wchar_t* HasRadioButtonProperty = L"verbes.hasRadioButton";

/// The first radio button of a form starts the group, which then runs over all the form's
/// windows: a radio button checked unchecks every other of them.
DWORD GroupStyle(const TForm& owner) {
    if (GetPropW(owner.Widget(), HasRadioButtonProperty) != nullptr) {
        return 0;
    }
    SetPropW(owner.Widget(), HasRadioButtonProperty, owner.Widget());
    return WS_GROUP;
}

}  // namespace

TRadioButton::TRadioButton(TForm& owner, int left, int top, int width, int height,
                           const Text& caption)
    : TControl(CreateChildWindow(owner, {left, top, width, height}, L"BUTTON",
                                 BS_AUTORADIOBUTTON | WS_TABSTOP | GroupStyle(owner), 0, caption),
               left, top, width, height) {}

bool TRadioButton::Checked() const {
    return SendMessageW(Widget(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// Like a click, it unchecks the form's other radio buttons.
void TRadioButton::SetChecked(bool checked) {
    if (!checked) {
        SendMessageW(Widget(), BM_SETCHECK, BST_UNCHECKED, 0);
        return;
    }
    for (HWND child = GetWindow(GetParent(Widget()), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if ((SendMessageW(child, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0) {
            SendMessageW(child, BM_SETCHECK, child == Widget() ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
}
