// What only the tests' drivers of the page ask of the backend: an element's node, and a task run
// from the event loop, for the drivers' timer.
#include "vcl/DriverSeam.h"

#include "vcl/web/Element.h"
#include "vcl/web/EventQueue.h"

#include <utility>

namespace driverseam {

emscripten::val PageNode(NativeWindow window) {
    return window->InPage();
}

void RunLater(int milliseconds, std::function<void()> task) {
    webbackend::RunLater(milliseconds, std::move(task));
}

}  // namespace driverseam
