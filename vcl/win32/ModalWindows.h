// The program's other windows, disabled while a modal window shows, and the message boxes' parts;
// used inside this library only.
#pragma once

#include <windows.h>

#include <vector>

/// Disables the shown and enabled top-level windows of the thread but `modal` while it lives,
/// or until Restore, which enables them again.
class OtherWindowsDisabled {
public:
    explicit OtherWindowsDisabled(HWND modal);
    ~OtherWindowsDisabled() { Restore(); }
    OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
    OtherWindowsDisabled& operator=(const OtherWindowsDisabled&) = delete;

    void Restore();

private:
    std::vector<HWND> disabled;
};

/// Whether `window` is a message box: the system's "#32770" dialog.
bool IsMessageBox(HWND window);

/// The static that shows a message box's text.
HWND MessageBoxText(HWND box);
