// The desktop on Win32: its colours are the system colours, its work area the system's parameter;
// both are set for this program's session of the window system and put back.
#include "tests/support/Desktop.h"

#include "vcl/DriverSeam.h"

#include <windows.h>

#include <array>
#include <optional>

namespace {

/// The system colours of a theme, in the order of `DesktopColours`.
constexpr std::array<int, 8> Elements = {COLOR_BTNFACE,    COLOR_BTNTEXT,   COLOR_WINDOW,
                                         COLOR_WINDOWTEXT, COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT,
                                         COLOR_INFOBK,     COLOR_INFOTEXT};

std::optional<std::array<COLORREF, Elements.size()>> coloursBefore;

Colour FromColorRef(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

COLORREF ToColorRef(const Colour& colour) {
    return RGB(colour.Red, colour.Green, colour.Blue);
}

void SetSystemColours(const std::array<COLORREF, Elements.size()>& values) {
    // Every top-level window hears WM_SYSCOLORCHANGE, and the shown ones are redrawn.
    SetSysColors(static_cast<int>(Elements.size()), Elements.data(), values.data());
}

}  // namespace

DesktopColours DesktopColoursNow() {
    const auto now = [](int element) { return FromColorRef(GetSysColor(element)); };
    return {.Face = now(COLOR_BTNFACE),
            .FaceText = now(COLOR_BTNTEXT),
            .Box = now(COLOR_WINDOW),
            .BoxText = now(COLOR_WINDOWTEXT),
            .Selection = now(COLOR_HIGHLIGHT),
            .SelectionText = now(COLOR_HIGHLIGHTTEXT),
            .Info = now(COLOR_INFOBK),
            .InfoText = now(COLOR_INFOTEXT)};
}

void SetDesktopColours(const DesktopColours& colours) {
    if (!coloursBefore) {
        coloursBefore.emplace();
        for (std::size_t i = 0; i < Elements.size(); ++i) {
            (*coloursBefore)[i] = GetSysColor(Elements[i]);
        }
    }
    SetSystemColours({ToColorRef(colours.Face), ToColorRef(colours.FaceText),
                      ToColorRef(colours.Box), ToColorRef(colours.BoxText),
                      ToColorRef(colours.Selection), ToColorRef(colours.SelectionText),
                      ToColorRef(colours.Info), ToColorRef(colours.InfoText)});
}

void RestoreDesktopColours() {
    if (coloursBefore) {
        SetSystemColours(*coloursBefore);
        coloursBefore.reset();
    }
}

// The work area is kept in the window system's own pixels, put back as it was.
SmallWorkArea::SmallWorkArea(int width, int height) {
    RECT area;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    before = {area.left, area.top, area.right - area.left, area.bottom - area.top};
    RECT wanted = {0, 0, driverseam::WindowPixels(width), driverseam::WindowPixels(height)};
    SystemParametersInfoW(SPI_SETWORKAREA, 0, &wanted, 0);
}

SmallWorkArea::~SmallWorkArea() {
    RECT area = {before.Left, before.Top, before.Left + before.Width, before.Top + before.Height};
    SystemParametersInfoW(SPI_SETWORKAREA, 0, &area, 0);
}
