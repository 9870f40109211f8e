// A push button with a caption, a click event and the Default flag.
#include "vcl/Button.h"

#include "vcl/ApplicationHooks.h"
#include "vcl/Form.h"
#include "vcl/QtText.h"

#include <QPushButton>

TButton::TButton(TForm& owner, int left, int top, int width, int height, const Text& caption)
    : TControl(new QPushButton(ToQString(caption), owner.Widget()), left, top, width, height),
      button(static_cast<QPushButton*>(Widget())) {
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, [this] {
        if (OnClick) {
            RunHandler(OnClick);
        }
    });
}

Text TButton::Caption() const {
    return FromQString(button->text());
}
void TButton::SetCaption(const Text& caption) {
    button->setText(ToQString(caption));
}

void TButton::SetDefault(bool value) {
    isDefault = value;
    button->setDefault(value);
}
