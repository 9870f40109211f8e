// Texts on a form: a label, and a static text (a label whose caption the program changes).
#pragma once

#include "vcl/Control.h"

class TLabel : public TControl {
public:
    TLabel(TForm& owner, int left, int top, int width, int height, const Text& caption);

    Text Caption() const;
    void SetCaption(const Text& caption);
    void SetFont(bool bold, int pixelHeight);
    /// The control the label stands for: assistive technology names it by the caption.
    void SetFocusControl(TControl& control);

private:
    /// The backend's side: the window's text, and its width grown to the caption.
    void ShowCaption(const Text& caption);
    void FitCaption();
};

using TStaticText = TLabel;
