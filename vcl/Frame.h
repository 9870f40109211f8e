// Frames drawn on a form: a panel with a lowered inner bevel, and a bevel box.
#pragma once

#include "vcl/Control.h"

/// A sunken panel; controls drawn over it stay children of the form.
class TPanel : public TControl {
public:
    TPanel(TForm& owner, int left, int top, int width, int height);
};

/// A lowered frame around other controls.
class TBevel : public TControl {
public:
    TBevel(TForm& owner, int left, int top, int width, int height);
};
