// A push button with a caption, a click event and the Default flag: the page's own <button>.
#include "vcl/Button.h"

#include "vcl/ApplicationHooks.h"
#include "vcl/Form.h"
#include "vcl/web/FormWidget.h"

TButton::TButton(TForm& owner, int left, int top, int width, int height, const Text& caption)
    : TControl(owner.Widget()->Form()->MakeControl("button", "vcl-button"), left, top, width,
               height) {
    webbackend::Element* button = Widget();
    button->SetAttribute("type", "button");
    button->kind = webbackend::ElementKind::PushButton;
    button->tabStop = true;
    button->SetText(caption);
    button->OnEvent = [this](const webbackend::PageEvent& event) {
        if (event.type != "click") {
            return false;
        }
        if (OnClick) {
            RunHandler(OnClick);
        }
        return true;
    };
}

Text TButton::Caption() const {
    return Widget()->GetText();
}
void TButton::SetCaption(const Text& caption) {
    Widget()->SetText(caption);
}

// The default button's thicker frame; Enter presses it when the focus is on no other button.
void TButton::SetDefault(bool value) {
    isDefault = value;
    Widget()->isDefault = value;
    Widget()->node["classList"].call<void>("toggle", std::string("vcl-default"), value);
}
