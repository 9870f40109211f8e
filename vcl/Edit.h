// A one-line text box.
#pragma once

#include "vcl/Control.h"

class TEdit : public TControl {
public:
    TEdit(TForm& owner, int left, int top, int width, int height, const Text& text = {});

    Text GetText() const;
    void SetText(const Text& text);
    void SetReadOnly(bool readOnly);
};
