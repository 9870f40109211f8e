// A radio button; the radio buttons of one form make one group.
#include "vcl/RadioButton.h"

#include "vcl/Form.h"
#include "vcl/QtText.h"

#include <QRadioButton>

TRadioButton::TRadioButton(TForm& owner, int left, int top, int width, int height,
                           const Text& caption)
    : TControl(new QRadioButton(ToQString(caption), owner.Widget()), left, top, width, height),
      radio(static_cast<QRadioButton*>(Widget())) {}

bool TRadioButton::Checked() const {
    return radio->isChecked();
}
void TRadioButton::SetChecked(bool checked) {
    radio->setChecked(checked);
}
