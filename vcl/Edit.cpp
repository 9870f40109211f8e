// A one-line text box.
#include "vcl/Edit.h"

#include "vcl/Form.h"
#include "vcl/QtText.h"

#include <QLineEdit>

TEdit::TEdit(TForm& owner, int left, int top, int width, int height, const Text& text)
    : TControl(new QLineEdit(ToQString(text), owner.Widget()), left, top, width, height),
      edit(static_cast<QLineEdit*>(Widget())) {
    // Narrow boxes (a count, a score) need their few pixels for the digits.
    edit->setTextMargins(0, 0, 0, 0);
}

Text TEdit::GetText() const {
    return FromQString(edit->text());
}
void TEdit::SetText(const Text& text) {
    edit->setText(ToQString(text));
}
void TEdit::SetReadOnly(bool readOnly) {
    edit->setReadOnly(readOnly);
}
