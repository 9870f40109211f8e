// Texts on a form: a label, and a static text (a label whose caption the program changes).
#include "vcl/Label.h"

#include "vcl/Form.h"
#include "vcl/web/FormWidget.h"

#include <string>

TLabel::TLabel(TForm& owner, int left, int top, int width, int height, const Text& caption)
    : TControl(owner.Widget()->Form()->MakeControl("span", "vcl-label"), left, top, width, height) {
    Widget()->SetAttribute("id", "vcl-label-" + std::to_string(Widget()->Id()));
    ShowCaption(caption);
    FitCaption();
}

Text TLabel::Caption() const {
    return Widget()->GetText();
}

void TLabel::ShowCaption(const Text& caption) {
    Widget()->SetText(caption);
}

// Assistive technology names the control by the label's caption.
void TLabel::SetFocusControl(TControl& control) {
    control.Widget()->SetAttribute("aria-labelledby",
                                   "vcl-label-" + std::to_string(Widget()->Id()));
}

// Labels grow to their caption, as they did on the original platform, so that a font wider than
// the one the form was drawn with never clips a word.
void TLabel::FitCaption() {
    const int needed = webbackend::TextWidth(*Widget(), Caption());
    if (needed > Width()) {
        SetWidth(needed);
    }
}
