// A one-line text box: the page's own <input>.
#include "vcl/Edit.h"

#include "vcl/Form.h"
#include "vcl/web/FormWidget.h"

TEdit::TEdit(TForm& owner, int left, int top, int width, int height, const Text& text)
    : TControl(owner.Widget()->Form()->MakeControl("input", "vcl-edit"), left, top, width, height) {
    webbackend::Element* edit = Widget();
    edit->SetAttribute("type", "text");
    // What the box holds at most, as on the desktop.
    edit->SetAttribute("maxlength", "32767");
    edit->SetAttribute("autocomplete", "off");
    edit->SetAttribute("spellcheck", "false");
    edit->kind = webbackend::ElementKind::LineEdit;
    edit->tabStop = true;
    SetText(text);
}

Text TEdit::GetText() const {
    return webbackend::TextOf(Widget()->node["value"]);
}
void TEdit::SetText(const Text& text) {
    Widget()->node.set("value", text);
}
void TEdit::SetReadOnly(bool readOnly) {
    Widget()->node.set("readOnly", readOnly);
}
