// The thread's message loop, which the program runs and each modal form nests; used inside this
// library only.
#pragma once

#include <functional>
#include <optional>

/// Dispatches the thread's messages, each key first to the form that has the focus, until
/// `done` is true after one of them. Returns the program's exit code when its end (WM_QUIT) came
/// first.
std::optional<int> RunMessages(const std::function<bool()>& done);

/// Dispatches the thread's waiting messages as RunMessages does, without waiting for more; the
/// program's end stays waiting for the loop that ends with it. For the tests' drivers.
void DispatchWaitingMessages();
