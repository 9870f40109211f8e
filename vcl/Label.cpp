// What a label does alike on every backend: it grows to each new caption and font.
#include "vcl/Label.h"

void TLabel::SetCaption(const Text& caption) {
    ShowCaption(caption);
    FitCaption();
}

void TLabel::SetFont(bool bold, int pixelHeight) {
    TControl::SetFont(bold, pixelHeight);
    FitCaption();
}
