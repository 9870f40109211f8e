// The one event loop of the page: DOM listeners queue small records, and the program's loop, each
// modal loop and the tests' pumping take them from the queue and handle them on one C++ stack,
// waiting (under Asyncify) while the queue is empty.
#pragma once

#include <functional>

namespace webbackend {

/// The program is making its windows with its main form already shown: until a loop first handles
/// the page's events.
void BeginStartUp();
bool StartingUp();

/// Handles events, waiting for each, until `done` says so or the program is asked to end.
/// Returns whether the program's end was asked.
bool RunEventsUntil(const std::function<bool()>& done);

/// Handles the events already waiting, without waiting for more.
void HandleWaitingEvents();
/// Forgets the user's input that waits (not the tasks).
void DiscardWaitingInput();

/// Asks every loop to end, the program's own last.
void RequestProgramEnd();
/// The program's loop has ended: a loop run after it (the program started again) runs.
void ClearProgramEnd();

/// Waits until the page has drawn what it shows now (at once in a page not shown), handling no
/// event.
void AwaitDrawnFrame();

/// Runs `task` from the loop after `milliseconds`, as an event of its own (the tests' timers).
void RunLater(int milliseconds, std::function<void()> task);
/// Runs `task` from the loop once the page has drawn what it shows now and is idle.
void RunWhenIdle(std::function<void()> task);

}  // namespace webbackend
