// The event loop as the window tests use it: a tick from inside it, and a turn of it.
#pragma once

#include <functional>
#include <memory>

/// While it lives, calls `tick` from the event loop every few milliseconds, in whichever loop runs
/// (the program's, a modal window's); a tick that opens a loop of its own is not called again
/// until it returns.
class Ticker {
public:
    explicit Ticker(std::function<void()> tick);
    ~Ticker();
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;

private:
    struct Timer;
    std::unique_ptr<Timer> timer;
};

/// Handles the events waiting, as the event loop does between two of the user's actions (a form
/// just shown lays itself out, a changed palette reaches the windows).
void ProcessEvents();
