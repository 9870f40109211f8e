// The desktop in the page: its work area is the page's viewport, which the runner
// (tests/web/run-tests.mjs) resizes as a user resizes the browser's window. A page cannot be given
// a desktop's colours: it follows the browser's light or dark scheme, which the real-page walk
// checks, so only the colours of the moment are read, from the page's style.
#include "tests/support/Desktop.h"

#include "vcl/DriverSeam.h"

#include <emscripten.h>

namespace {

// clang-format off
/// The colour `colour` (a CSS colour) paints on a box of the page's windows, 0x00RRGGBB: the page's
/// selection colour is translucent.
EM_JS(int, PaintedColour, (const char* colour), {
    function channels(css) {
        var probe = document.createElement("div");
        probe.style.color = css;
        document.body.appendChild(probe);
        var parts = getComputedStyle(probe).color.match(/[0-9.]+/g).map(Number);
        probe.remove();
        return parts.length > 3 ? parts : parts.concat([1]);
    }
    var box = channels("var(--vcl-field)");
    var paint = channels(UTF8ToString(colour));
    var mixed = [0, 1, 2].map(function (i) {
        return Math.round(paint[i] * paint[3] + box[i] * (1 - paint[3]));
    });
    return (mixed[0] << 16) | (mixed[1] << 8) | mixed[2];
});

/// Waits, on the one stack of the page's loops, while the runner gives the viewport its size.
EM_ASYNC_JS(void, AwaitViewportSize, (int width, int height), {
    await verbesViewportSize({width: width, height: height});
});
// clang-format on

Colour PageColour(const char* colour) {
    const int rgb = PaintedColour(colour);
    return {(rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF};
}

}  // namespace

// The colours the page's windows are drawn in; tooltips are the browser's own.
DesktopColours DesktopColoursNow() {
    return {PageColour("var(--vcl-face)"),      PageColour("var(--vcl-face-text)"),
            PageColour("var(--vcl-field)"),     PageColour("var(--vcl-field-text)"),
            PageColour("var(--vcl-highlight)"), PageColour("var(--vcl-highlight-text)"),
            PageColour("InfoBackground"),       PageColour("InfoText")};
}

SmallWorkArea::SmallWorkArea(int width, int height) : before(WorkArea()) {
    AwaitViewportSize(width, height);
    driverseam::HandleWaitingEvents();
}

SmallWorkArea::~SmallWorkArea() {
    AwaitViewportSize(before.Width, before.Height);
    driverseam::HandleWaitingEvents();
}
