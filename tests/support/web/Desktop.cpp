// The desktop in the page: its work area is the page's viewport, which the runner
// (tests/web/run-tests.mjs) resizes as a user resizes the browser's window. A page cannot be given
// a desktop's colours: it follows the browser's light or dark scheme, which the real-page walk
// checks, so only the colours of the moment are read, from the page's style.
#include "tests/support/Desktop.h"

#include "vcl/DriverSeam.h"

#include <emscripten.h>
#include <emscripten/val.h>

#include <string>

using emscripten::val;

namespace {

/// The colour `colour` (a CSS colour) computes to in the page.
Colour PageColour(const char* colour) {
    val probe = val::global("document").call<val>("createElement", std::string("div"));
    probe["style"].call<void>("setProperty", std::string("color"), std::string(colour));
    val::global("document")["body"].call<void>("appendChild", probe);
    const val rgb = val::global("getComputedStyle")(probe)["color"].call<val>(
        "match", val::global("RegExp").new_(std::string("\\d+"), std::string("g")));
    probe.call<void>("remove");
    return {std::stoi(rgb[0].as<std::string>()), std::stoi(rgb[1].as<std::string>()),
            std::stoi(rgb[2].as<std::string>())};
}

// clang-format off
/// Waits, on the one stack of the page's loops, while the runner gives the viewport its size.
EM_ASYNC_JS(void, AwaitViewportSize, (int width, int height), {
    await verbesViewportSize({width: width, height: height});
});
// clang-format on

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
