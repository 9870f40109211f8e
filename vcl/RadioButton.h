// A radio button; the radio buttons of one form make one group.
#pragma once

#include "vcl/Control.h"

class TRadioButton : public TControl {
public:
    TRadioButton(TForm& owner, int left, int top, int width, int height, const Text& caption);

    bool Checked() const;
    void SetChecked(bool checked);
};
