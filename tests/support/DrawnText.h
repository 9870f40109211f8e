// How a control stands as drawn, its text's size and its colours, found alike on every backend
// from a picture of the control that the backend takes (tests/support/qt/, tests/support/win32/).
#pragma once

#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

class TControl;
class TForm;
class TStringGrid;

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

/// `control` as it shows on the screen, its form brought in front first.
ControlPicture ShownPictureOf(const TControl& control);

/// `form`'s client area as it shows on the screen, behind and under its controls, the form brought
/// in front first.
ControlPicture PictureOf(const TForm& form);

/// Cell (`col`, `row`) of `grid` as it shows on the screen, less the grid lines along its right and
/// bottom edges.
ControlPicture PictureOfCell(const TStringGrid& grid, int col, int row);

struct Colour {
    int Red = 0;
    int Green = 0;
    int Blue = 0;

    bool operator==(const Colour&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Colour& colour);

/// The cells (col, row) of `grid`'s rows shown that are drawn selected, in the desktop's selection
/// colour, row by row.
std::vector<std::pair<int, int>> CellsDrawnSelected(const TStringGrid& grid);

/// The colour drawn at (`x`, `y`), in the picture's own pixels.
Colour ColourAt(const ControlPicture& picture, int x, int y);

/// The colour drawn farthest from `background`: a text's colour where its strokes cover whole
/// pixels, whatever their smoothing.
Colour InkColour(const ControlPicture& picture, Colour background);

/// How big `control`'s text (a caption, a box's text) stands as drawn.
InkSize DrawnTextSize(const TControl& control);
