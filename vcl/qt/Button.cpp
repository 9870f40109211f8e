// A push button with a caption, a click event and the Default flag.
#include "vcl/Button.h"

#include "vcl/ApplicationHooks.h"
#include "vcl/Form.h"
#include "vcl/qt/QtText.h"

#include <QPushButton>

namespace {

// The cast holds because the constructor gives TControl a QPushButton; Caption, SetCaption and
// SetDefault all rely on it.
QPushButton* PushButton(const TButton& button) {
    return static_cast<QPushButton*>(button.Widget());
}

}  // namespace

TButton::TButton(TForm& owner, int left, int top, int width, int height, const Text& caption)
    : TControl(new QPushButton(ToQString(caption), owner.Widget()), left, top, width, height) {
    QPushButton* button = PushButton(*this);
    // With auto-default off, focus alone never makes this button Qt's default, so isDefault(),
    // which the form's Enter handling reads, changes only through SetDefault.
    button->setAutoDefault(false);
    // A click with no OnClick set does nothing; otherwise the handler runs through RunHandler.
    QObject::connect(button, &QPushButton::clicked, [this] {
        if (OnClick) {
            RunHandler(OnClick);
        }
    });
}

Text TButton::Caption() const {
    return FromQString(PushButton(*this)->text());
}
void TButton::SetCaption(const Text& caption) {
    PushButton(*this)->setText(ToQString(caption));
}

void TButton::SetDefault(bool value) {
    // The flag is kept on the control as well as on the widget, set together here.
    isDefault = value;
    PushButton(*this)->setDefault(value);
}
