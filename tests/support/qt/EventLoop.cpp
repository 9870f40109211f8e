// The event loop as the window tests use it, on Qt: a QTimer, and the backend's turn of events.
#include "tests/support/EventLoop.h"

#include "vcl/DriverSeam.h"

#include <QApplication>
#include <QTimer>

// Qt calls no timer again while its last call is still running, so a tick that opens a modal
// loop is not called from inside it.
struct Ticker::Timer {
    QTimer timer;
};

Ticker::Ticker(std::function<void()> tick) : timer(std::make_unique<Timer>()) {
    QObject::connect(&timer->timer, &QTimer::timeout, std::move(tick));
    timer->timer.start(5);
}

Ticker::~Ticker() = default;

void ProcessEvents() {
    driverseam::HandleWaitingEvents();
}
