// A radio button: the page's own radio input in a label with its caption; the radio buttons of
// one form share a name, so make one group.
#include "vcl/RadioButton.h"

#include "vcl/Form.h"
#include "vcl/web/FormWidget.h"

#include <string>

namespace {

/// The label placed on the form, whose input takes the focus.
class RadioElement : public webbackend::Element {
public:
    RadioElement(webbackend::Element* parent, const Text& caption, int formId)
        : Element("label", parent, "vcl-radio"),
          input("input", this, "vcl-radio-input"),
          text("span", this, "vcl-radio-caption") {
        input.SetAttribute("type", "radio");
        input.SetAttribute("name", "vcl-radio-" + std::to_string(formId));
        text.SetText(caption);
        kind = webbackend::ElementKind::RadioButton;
        tabStop = true;
    }
    void Focus() override { input.Focus(); }

    Element input;
    Element text;
};

RadioElement* RadioOf(NativeWindow element) {
    return static_cast<RadioElement*>(element);
}

}  // namespace

TRadioButton::TRadioButton(TForm& owner, int left, int top, int width, int height,
                           const Text& caption)
    : TControl(owner.Widget()->Form()->Own<RadioElement>(&owner.Widget()->Form()->client, caption,
                                                         owner.Widget()->Id()),
               left, top, width, height) {}

bool TRadioButton::Checked() const {
    return RadioOf(Widget())->input.node["checked"].as<bool>();
}

// Like a click, it unchecks the form's other radio buttons.
void TRadioButton::SetChecked(bool checked) {
    RadioOf(Widget())->input.node.set("checked", checked);
}
