// A one-line text box.
#include "vcl/Edit.h"

#include "vcl/Form.h"
#include "vcl/qt/LineEditAccessible.h"
#include "vcl/qt/QtText.h"

#include <QLineEdit>

namespace {

QLineEdit* LineEdit(const TEdit& edit) {
    return static_cast<QLineEdit*>(edit.Widget());
}

}  // namespace

TEdit::TEdit(TForm& owner, int left, int top, int width, int height, const Text& text)
    : TControl(new QLineEdit(ToQString(text), owner.Widget()), left, top, width, height) {
    MakeLineEditAccessible(*LineEdit(*this));
    // Narrow boxes (a count, a score) need their few pixels for the digits.
    LineEdit(*this)->setTextMargins(0, 0, 0, 0);
}

Text TEdit::GetText() const {
    return FromQString(LineEdit(*this)->text());
}
void TEdit::SetText(const Text& text) {
    LineEdit(*this)->setText(ToQString(text));
}
void TEdit::SetReadOnly(bool readOnly) {
    LineEdit(*this)->setReadOnly(readOnly);
}
