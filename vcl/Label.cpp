// Texts on a form: a label, and a static text (a label whose caption the program changes).
#include "vcl/Label.h"

#include "vcl/QtText.h"

#include <QLabel>

TLabel::TLabel(TForm& owner, int left, int top, int width, int height, const Text& caption)
    : TControl(new QLabel(ToQString(caption), ParentOf(owner)), left, top, width, height),
      label(static_cast<QLabel*>(Widget())) {
    label->setTextFormat(Qt::PlainText);
    label->setFocusPolicy(Qt::NoFocus);
}

Text TLabel::Caption() const {
    return FromQString(label->text());
}
void TLabel::SetCaption(const Text& caption) {
    label->setText(ToQString(caption));
}
