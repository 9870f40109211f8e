// How big a control's text stands as drawn, found alike on every backend from a picture of the
// control that the backend takes (tests/support/qt/, tests/support/win32/).
#pragma once

#include <cstdint>
#include <vector>

class TControl;

/// A control as drawn: `Width` × `Height` screen pixels, row by row, each 0x00RRGGBB, at `Scale`
/// screen pixels per logical one.
struct ControlPicture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
    double Scale = 1;
};

/// The box that the text's ink covers, in the forms' logical pixels.
struct InkSize {
    double Width = 0;
    double Height = 0;
};

/// The box of the dark pixels (the text's colour) inside the picture, leaving out a margin of
/// two logical pixels where a frame is drawn.
InkSize TextInk(const ControlPicture& picture);

/// `control` as its window system draws it, taken by the backend's side.
ControlPicture PictureOf(const TControl& control);

/// How big `control`'s text (a caption, a box's text) stands as drawn.
InkSize DrawnTextSize(const TControl& control);
