// Texts on a form: a label, and a static text (a label whose caption the program changes).
#include "vcl/Label.h"

#include "vcl/Form.h"
#include "vcl/qt/QtText.h"

#include <QLabel>

namespace {

QLabel* LabelWidget(const TLabel& label) {
    return static_cast<QLabel*>(label.Widget());
}

}  // namespace

TLabel::TLabel(TForm& owner, int left, int top, int width, int height, const Text& caption)
    : TControl(new QLabel(ToQString(caption), owner.Widget()), left, top, width, height) {
    QLabel* label = LabelWidget(*this);
    label->setTextFormat(Qt::PlainText);
    label->setFocusPolicy(Qt::NoFocus);
    FitCaption();
}

Text TLabel::Caption() const {
    return FromQString(LabelWidget(*this)->text());
}

void TLabel::ShowCaption(const Text& caption) {
    LabelWidget(*this)->setText(ToQString(caption));
}

void TLabel::SetFocusControl(TControl& control) {
    LabelWidget(*this)->setBuddy(control.Widget());
}

// Labels grow to their caption, as they did on the original platform, so that a font wider than
// the one the form was drawn with never clips a word.
void TLabel::FitCaption() {
    QLabel* label = LabelWidget(*this);
    if (label->sizeHint().width() > label->width()) {
        label->resize(label->sizeHint().width(), label->height());
    }
}
