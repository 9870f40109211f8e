// A radio button; the radio buttons of one form make one group.
#include "vcl/RadioButton.h"

#include "vcl/Form.h"
#include "vcl/qt/QtText.h"

#include <QRadioButton>

namespace {

QRadioButton* Radio(const TRadioButton& radio) {
    return static_cast<QRadioButton*>(radio.Widget());
}

}  // namespace

TRadioButton::TRadioButton(TForm& owner, int left, int top, int width, int height,
                           const Text& caption)
    : TControl(new QRadioButton(ToQString(caption), owner.Widget()), left, top, width, height) {}

bool TRadioButton::Checked() const {
    return Radio(*this)->isChecked();
}
void TRadioButton::SetChecked(bool checked) {
    Radio(*this)->setChecked(checked);
}
