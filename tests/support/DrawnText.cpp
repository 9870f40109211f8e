// How big a control's text stands as drawn, from a picture of it.
#include "tests/support/DrawnText.h"

#include "tests/support/Desktop.h"
#include "vcl/DriverSeam.h"
#include "vcl/StringGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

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

namespace {

/// Cell (`col`, `row`) cut out of `whole`, a picture of its grid.
ControlPicture CellOf(const ControlPicture& whole, const TStringGrid& grid, int col, int row) {
    // The cell's place is told in the grid window's own pixels, the picture's at its scale.
    const double scale = whole.Scale * driverseam::LogicalPixels(1000) / 1000.0;
    const auto toPicture = [scale](int at) { return static_cast<int>(std::lround(at * scale)); };
    const driverseam::WindowRect cell = driverseam::CellRect(grid, col, row);
    // Each grid line is one of the window's pixels.
    const int left = std::clamp(toPicture(cell.left), 0, whole.Width);
    const int top = std::clamp(toPicture(cell.top), 0, whole.Height);
    const int right = std::clamp(toPicture(cell.right - 1), left, whole.Width);
    const int bottom = std::clamp(toPicture(cell.bottom - 1), top, whole.Height);
    ControlPicture picture;
    picture.Width = right - left;
    picture.Height = bottom - top;
    picture.Scale = whole.Scale;
    for (int y = top; y < bottom; ++y) {
        const auto from = whole.Pixels.begin() + y * whole.Width;
        picture.Pixels.insert(picture.Pixels.end(), from + left, from + right);
    }
    return picture;
}

/// Whether two colours differ by no more than a frame drawn faintly over one of them (the focus
/// frame of the current cell, on Qt).
bool Near(const Colour& a, const Colour& b) {
    constexpr int Faint = 12;
    return std::abs(a.Red - b.Red) <= Faint && std::abs(a.Green - b.Green) <= Faint &&
           std::abs(a.Blue - b.Blue) <= Faint;
}

/// The colour most of a cell's pixels have inside the frames at its edges: its background,
/// wherever its text starts. None for a cell too narrow to have an inside.
std::optional<Colour> BackgroundOf(const ControlPicture& cell) {
    const int margin = static_cast<int>(std::lround(2 * cell.Scale));
    std::map<std::uint32_t, int> counts;
    for (int y = margin; y < cell.Height - margin; ++y) {
        for (int x = margin; x < cell.Width - margin; ++x) {
            ++counts[cell.Pixels[static_cast<std::size_t>(y * cell.Width + x)]];
        }
    }
    if (counts.empty()) {
        return std::nullopt;
    }
    const auto most =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    return ColourAt({1, 1, {most->first}, cell.Scale}, 0, 0);
}

}  // namespace

ControlPicture PictureOfCell(const TStringGrid& grid, int col, int row) {
    return CellOf(ShownPictureOf(grid), grid, col, row);
}

std::vector<std::pair<int, int>> CellsDrawnSelected(const TStringGrid& grid) {
    const ControlPicture whole = ShownPictureOf(grid);
    const Colour selection = DesktopColoursNow().Selection;
    std::vector<std::pair<int, int>> selected;
    const int lastRow = std::min(grid.RowCount(), grid.TopRow() + grid.VisibleRowCount()) - 1;
    for (int row = grid.TopRow(); row <= lastRow; ++row) {
        for (int col = 0; col < grid.ColCount(); ++col) {
            const std::optional<Colour> background = BackgroundOf(CellOf(whole, grid, col, row));
            if (background && Near(*background, selection)) {
                selected.emplace_back(col, row);
            }
        }
    }
    return selected;
}

std::ostream& operator<<(std::ostream& out, const Colour& colour) {
    return out << "rgb(" << colour.Red << ", " << colour.Green << ", " << colour.Blue << ")";
}

Colour ColourAt(const ControlPicture& picture, int x, int y) {
    const std::uint32_t pixel = picture.Pixels.at(static_cast<std::size_t>(y * picture.Width + x));
    return {static_cast<int>((pixel >> 16) & 0xFFu), static_cast<int>((pixel >> 8) & 0xFFu),
            static_cast<int>(pixel & 0xFFu)};
}

Colour InkColour(const ControlPicture& picture, Colour background) {
    Colour farthest = background;
    int farthestDistance = -1;
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            const Colour colour = ColourAt(picture, x, y);
            const int distance = std::abs(colour.Red - background.Red) +
                                 std::abs(colour.Green - background.Green) +
                                 std::abs(colour.Blue - background.Blue);
            if (distance > farthestDistance) {
                farthest = colour;
                farthestDistance = distance;
            }
        }
    }
    return farthest;
}
