// The event loop as the window tests use it, on Win32: a thread timer, and the thread's messages
// handled as the backend's message loop handles them.
#include "tests/support/EventLoop.h"

#include "tests/support/win32/Input.h"

#include <windows.h>

#include <map>

namespace {

struct ThreadTimer {
    std::function<void()> tick;
    UINT_PTR id = 0;
    /// Windows calls a timer again from a modal loop its last call opened: not this one.
    bool ticking = false;
};

std::map<UINT_PTR, ThreadTimer*>& Timers() {
    static std::map<UINT_PTR, ThreadTimer*> timers;
    return timers;
}

}  // namespace

struct Ticker::Timer : ThreadTimer {};

Ticker::Ticker(std::function<void()> tick) : timer(std::make_unique<Timer>()) {
    timer->tick = std::move(tick);
    // A timer of the thread, not of a window, so that every message loop of the thread runs it.
    timer->id = SetTimer(nullptr, 0, 5, [](HWND, UINT, UINT_PTR id, DWORD) {
        const auto found = Timers().find(id);
        if (found == Timers().end() || found->second->ticking) {
            return;
        }
        ThreadTimer& ticked = *found->second;
        ticked.ticking = true;
        ticked.tick();
        ticked.ticking = false;
    });
    Timers()[timer->id] = timer.get();
}

Ticker::~Ticker() {
    KillTimer(nullptr, timer->id);
    Timers().erase(timer->id);
}

void ProcessEvents() {
    HandleWaitingMessages();
}
