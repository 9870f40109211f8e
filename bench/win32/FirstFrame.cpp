// Ends a Windows start-up benchmark's process once its main window has been painted.
#include "bench/win32/FirstFrame.h"

#include <string>

namespace {

HWND (*watchedWindow)() = nullptr;
HHOOK hook = nullptr;

long long Nanoseconds(const FILETIME& time) {
    ULARGE_INTEGER ticks;
    ticks.LowPart = time.dwLowDateTime;
    ticks.HighPart = time.dwHighDateTime;
    return static_cast<long long>(ticks.QuadPart) * 100;  // FILETIME counts 100 ns ticks
}

void CALLBACK ReportAndQuit(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const std::string line = std::to_string(Nanoseconds(kernel) + Nanoseconds(user)) + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()),
              &written, nullptr);
    PostQuitMessage(0);
}

// WM_PAINT comes only once the queue holds nothing else, and WM_TIMER after every paint due: a
// timer set at the main window's first paint fires once the whole window is drawn.
LRESULT CALLBACK WatchMessages(int code, WPARAM removal, LPARAM message) {
    const MSG* msg = reinterpret_cast<const MSG*>(message);
    if (code == HC_ACTION && removal == PM_REMOVE && msg->message == WM_PAINT) {
        const HWND main = watchedWindow();
        if (main != nullptr && (msg->hwnd == main || IsChild(main, msg->hwnd))) {
            UnhookWindowsHookEx(hook);
            hook = nullptr;
            SetTimer(nullptr, 0, 0, ReportAndQuit);
        }
    }
    return CallNextHookEx(nullptr, code, removal, message);
}

}  // namespace

void QuitAfterFirstFrame(HWND (*mainWindow)()) {
    watchedWindow = mainWindow;
    hook = SetWindowsHookExW(WH_GETMESSAGE, WatchMessages, nullptr, GetCurrentThreadId());
}
