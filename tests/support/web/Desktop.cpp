// The desktop in the page: its colours are the system colours the page's style sheet paints with
// (resources/web/verbes.css), in the browser's light or dark scheme; its work area is the page's
// viewport, which the runner (tests/web/run-tests.mjs) resizes as a user resizes the browser's
// window. A page cannot be given a desktop's colours, so they are only read here.
#include "tests/support/Desktop.h"

#include "vcl/DriverSeam.h"

#include <emscripten.h>
#include <emscripten/val.h>

#include <cstdio>
#include <string>

using emscripten::val;

namespace {

/// The colour the page resolves `paint` (a colour of the style sheet) to.
Colour Resolved(const char* paint) {
    const val document = val::global("document");
    val probe = document.call<val>("createElement", std::string("div"));
    probe["style"].set("color", std::string(paint));
    document["body"].call<void>("append", probe);
    const auto shown = val::global("getComputedStyle")(probe)["color"].as<std::string>();
    probe.call<void>("remove");
    Colour colour;
    std::sscanf(shown.c_str(), "rgb(%d, %d, %d)", &colour.Red, &colour.Green, &colour.Blue);
    return colour;
}

// clang-format off
/// Waits, on the one stack of the page's loops, while the runner gives the viewport its size.
EM_ASYNC_JS(void, AwaitViewportSize, (int width, int height), {
    await verbesViewportSize({width: width, height: height});
});
// clang-format on

}  // namespace

// The rich edit, the page's information box, paints with the text boxes' colours.
DesktopColours DesktopColoursNow() {
    return {.Face = Resolved("var(--vcl-face)"),
            .FaceText = Resolved("var(--vcl-face-text)"),
            .Box = Resolved("var(--vcl-field)"),
            .BoxText = Resolved("var(--vcl-field-text)"),
            .Selection = Resolved("var(--vcl-highlight)"),
            .SelectionText = Resolved("var(--vcl-highlight-text)"),
            .Info = Resolved("var(--vcl-field)"),
            .InfoText = Resolved("var(--vcl-field-text)")};
}

SmallWorkArea::SmallWorkArea(int width, int height) : before(WorkArea()) {
    AwaitViewportSize(width, height);
    driverseam::HandleWaitingEvents();
}

SmallWorkArea::~SmallWorkArea() {
    AwaitViewportSize(before.Width, before.Height);
    driverseam::HandleWaitingEvents();
}
