// A push button with a caption, a click event and the Default flag.
#pragma once

#include "vcl/Control.h"

#include <functional>

class TButton : public TControl {
public:
    TButton(TForm& owner, int left, int top, int width, int height, const Text& caption);

    Text Caption() const;
    void SetCaption(const Text& caption);

    /// The default-button flag; forms may also read it as a plain yes/no value.
    bool Default() const { return isDefault; }
    void SetDefault(bool value);

    std::function<void()> OnClick;

private:
    bool isDefault = false;
};
