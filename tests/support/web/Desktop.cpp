// The desktop in the page: its work area is the page's viewport, which the runner
// (tests/web/run-tests.mjs) resizes as a user resizes the browser's window. A page cannot be given
// a desktop's colours: it follows the browser's light or dark scheme, which the real-page walk
// checks, so the colour calls have no page side.
#include "tests/support/Desktop.h"

#include "vcl/DriverSeam.h"

#include <emscripten.h>

namespace {

// clang-format off
/// Waits, on the one stack of the page's loops, while the runner gives the viewport its size.
EM_ASYNC_JS(void, AwaitViewportSize, (int width, int height), {
    await verbesViewportSize({width: width, height: height});
});
// clang-format on

}  // namespace

SmallWorkArea::SmallWorkArea(int width, int height) : before(WorkArea()) {
    AwaitViewportSize(width, height);
    driverseam::HandleWaitingEvents();
}

SmallWorkArea::~SmallWorkArea() {
    AwaitViewportSize(before.Width, before.Height);
    driverseam::HandleWaitingEvents();
}
