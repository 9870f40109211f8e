// How a marked cell of a string grid stands out, alike on every backend.
#pragma once

/// A marked cell keeps its text's colour, in bold, on the cells' background tinted with the
/// highlight, between two bars in the text's colour along its top and bottom edges: the bars
/// stand out from the cells around it in every theme, dark or high-contrast, and without their
/// colours, and leave the text's left and right clear, so it reads as a plain word.
namespace markedcell {

/// The height, in logical pixels, of each bar.
inline constexpr int BarHeight = 2;

struct Rgb {
    int Red = 0;
    int Green = 0;
    int Blue = 0;
};

/// The background inside the bars: two parts of the cells' background to one of the highlight,
/// so that the text keeps nearly all its contrast.
constexpr Rgb Tint(const Rgb& background, const Rgb& highlight) {
    return {(2 * background.Red + highlight.Red) / 3, (2 * background.Green + highlight.Green) / 3,
            (2 * background.Blue + highlight.Blue) / 3};
}

}  // namespace markedcell
