// The desktop in the page: its colours are the system colours the page's style sheet paints with
// (resources/web/verbes.css), in the browser's light or dark scheme; its work area is the page's
// viewport, which the runner (tests/web/run-tests.mjs) resizes as a user resizes the browser's
// window. A page cannot be given a desktop's colours, so they are only read here.
#include "tests/support/Desktop.h"

#include "vcl/DriverSeam.h"

#include <emscripten.h>

namespace {

// clang-format off
/// The colour `paint` (a colour of the style sheet) paints on a box of the page's windows,
/// 0x00RRGGBB: the page's selection colour is translucent.
EM_JS(int, PaintedColour, (const char* paint), {
    function channels(css) {
        var probe = document.createElement("div");
        probe.style.color = css;
        document.body.append(probe);
        var parts = getComputedStyle(probe).color.match(/[0-9.]+/g).map(Number);
        probe.remove();
        return parts.length > 3 ? parts : parts.concat([1]);
    }
    var box = channels("var(--vcl-field)");
    var colour = channels(UTF8ToString(paint));
    var mixed = [0, 1, 2].map(function (i) {
        return Math.round(colour[i] * colour[3] + box[i] * (1 - colour[3]));
    });
    return (mixed[0] << 16) | (mixed[1] << 8) | mixed[2];
});

/// Waits, on the one stack of the page's loops, while the runner gives the viewport its size.
EM_ASYNC_JS(void, AwaitViewportSize, (int width, int height), {
    await verbesViewportSize({width: width, height: height});
});
// clang-format on

Colour Painted(const char* paint) {
    const int rgb = PaintedColour(paint);
    return {(rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF};
}

}  // namespace

// The rich edit, the page's information box, paints with the text boxes' colours.
DesktopColours DesktopColoursNow() {
    return {.Face = Painted("var(--vcl-face)"),
            .FaceText = Painted("var(--vcl-face-text)"),
            .Box = Painted("var(--vcl-field)"),
            .BoxText = Painted("var(--vcl-field-text)"),
            .Selection = Painted("var(--vcl-highlight)"),
            .SelectionText = Painted("var(--vcl-highlight-text)"),
            .Info = Painted("var(--vcl-field)"),
            .InfoText = Painted("var(--vcl-field-text)")};
}

SmallWorkArea::SmallWorkArea(int width, int height) : before(WorkArea()) {
    AwaitViewportSize(width, height);
    driverseam::HandleWaitingEvents();
}

SmallWorkArea::~SmallWorkArea() {
    AwaitViewportSize(before.Width, before.Height);
    driverseam::HandleWaitingEvents();
}
