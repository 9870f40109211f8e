// The thread's message loop, which the program runs and each modal form nests; used inside this
// library only.
#include "vcl/win32/MessageLoop.h"

#include "vcl/win32/FormWindow.h"

#include <windows.h>

namespace {

void Dispatch(const MSG& message) {
    if (!FormTakesKey(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace

std::optional<int> RunMessages(const std::function<bool()>& done) {
    MSG message;
    while (!done()) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0) {
            return static_cast<int>(message.wParam);
        }
        if (got == -1) {
            return 1;
        }
        Dispatch(message);
    }
    return std::nullopt;
}

void DispatchWaitingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        Dispatch(message);
    }
}
