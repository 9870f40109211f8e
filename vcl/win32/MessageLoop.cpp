// The thread's message loop, which the program runs and each modal form nests; used inside this
// library only.
#include "vcl/win32/MessageLoop.h"

#include "vcl/win32/FormWindow.h"

#include <windows.h>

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
        if (!FormTakesKey(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return std::nullopt;
}
