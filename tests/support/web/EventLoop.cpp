// The event loop as the window tests use it, in the page: a task the backend's loop runs every few
// milliseconds, and the waiting events handled as that loop handles them.
#include "tests/support/EventLoop.h"

#include "vcl/DriverSeam.h"

#include <memory>

namespace {

constexpr int TickMilliseconds = 5;

/// Queued again only once its tick has returned, so that a tick that opens a modal loop is not
/// called from inside it; ends with its ticker.
void Arm(const std::shared_ptr<std::function<void()>>& tick) {
    driverseam::RunLater(TickMilliseconds, [weak = std::weak_ptr(tick)] {
        if (const auto alive = weak.lock()) {
            (*alive)();
            Arm(alive);
        }
    });
}

}  // namespace

struct Ticker::Timer {
    std::shared_ptr<std::function<void()>> tick;
};

Ticker::Ticker(std::function<void()> tick) : timer(std::make_unique<Timer>()) {
    timer->tick = std::make_shared<std::function<void()>>(std::move(tick));
    Arm(timer->tick);
}

Ticker::~Ticker() = default;

void ProcessEvents() {
    driverseam::HandleWaitingEvents();
}
