// The desktop on Qt: its colours are the application's palette; its screens are the offscreen
// platform's, given when it starts.
#include "tests/support/Desktop.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

#include <optional>

namespace {

std::optional<QPalette> paletteBefore;

Colour FromQColor(const QColor& colour) {
    return {colour.red(), colour.green(), colour.blue()};
}

QColor ToQColor(const Colour& colour) {
    return QColor(colour.Red, colour.Green, colour.Blue);
}

/// A shade a little apart from `colour`, for the roles a theme gives Qt besides the desktop's own:
/// a window drawn in one of those instead of the desktop's colour then shows.
QColor Apart(const Colour& colour) {
    const auto towardsMiddle = [](int channel) {
        return channel < 128 ? channel + 14 : channel - 14;
    };
    return QColor(towardsMiddle(colour.Red), towardsMiddle(colour.Green),
                  towardsMiddle(colour.Blue));
}

}  // namespace

DesktopColours DesktopColoursNow() {
    const QPalette palette = QApplication::palette();
    return {.Face = FromQColor(palette.color(QPalette::Button)),
            .FaceText = FromQColor(palette.color(QPalette::WindowText)),
            .Box = FromQColor(palette.color(QPalette::Base)),
            .BoxText = FromQColor(palette.color(QPalette::Text)),
            .Selection = FromQColor(palette.color(QPalette::Highlight)),
            .SelectionText = FromQColor(palette.color(QPalette::HighlightedText)),
            .Info = FromQColor(palette.color(QPalette::ToolTipBase)),
            .InfoText = FromQColor(palette.color(QPalette::ToolTipText))};
}

void SetDesktopColours(const DesktopColours& colours) {
    if (!paletteBefore) {
        paletteBefore = QApplication::palette();
    }
    // The shades of frames and bevels follow the face, as a theme made from it gives them.
    QPalette palette(ToQColor(colours.Face));
    palette.setColor(QPalette::Window, Apart(colours.Face));
    palette.setColor(QPalette::WindowText, ToQColor(colours.FaceText));
    palette.setColor(QPalette::ButtonText, Apart(colours.FaceText));
    palette.setColor(QPalette::Base, ToQColor(colours.Box));
    palette.setColor(QPalette::AlternateBase, ToQColor(colours.Box));
    palette.setColor(QPalette::Text, ToQColor(colours.BoxText));
    palette.setColor(QPalette::Highlight, ToQColor(colours.Selection));
    palette.setColor(QPalette::HighlightedText, ToQColor(colours.SelectionText));
    palette.setColor(QPalette::ToolTipBase, ToQColor(colours.Info));
    palette.setColor(QPalette::ToolTipText, ToQColor(colours.InfoText));
    QApplication::setPalette(palette);
}

void RestoreDesktopColours() {
    if (paletteBefore) {
        QApplication::setPalette(*paletteBefore);
        paletteBefore.reset();
    }
}

// The offscreen platform takes its screens as it starts, from the configuration that the test's
// environment names: the work area is that screen's, and the test sees whether it is small.
SmallWorkArea::SmallWorkArea(int /*width*/, int /*height*/) {}

SmallWorkArea::~SmallWorkArea() = default;
