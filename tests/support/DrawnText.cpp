// How big a control's text stands as drawn, from a picture of it.
#include "tests/support/DrawnText.h"

#include <algorithm>
#include <cmath>

namespace {

// The text is drawn in the window-text colour (black); frames, faces and their shades are lighter.
bool IsInk(std::uint32_t pixel) {
    const auto channel = [pixel](int shift) { return (pixel >> shift) & 0xFFu; };
    return std::max({channel(16), channel(8), channel(0)}) < 0x60;
}

}  // namespace

InkSize TextInk(const ControlPicture& picture) {
    const int margin = static_cast<int>(std::ceil(2 * picture.Scale));
    int left = picture.Width;
    int right = -1;
    int top = picture.Height;
    int bottom = -1;
    for (int y = margin; y < picture.Height - margin; ++y) {
        for (int x = margin; x < picture.Width - margin; ++x) {
            if (IsInk(picture.Pixels[static_cast<std::size_t>(y * picture.Width + x)])) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < left) {
        return {};
    }
    return {(right - left + 1) / picture.Scale, (bottom - top + 1) / picture.Scale};
}

InkSize DrawnTextSize(const TControl& control) {
    return TextInk(PictureOf(control));
}
