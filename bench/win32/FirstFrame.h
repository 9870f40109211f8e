// Ends a Windows start-up benchmark's process once its main window has been painted and the
// message loop has run once more, and tells the measuring process its CPU time then.
#pragma once

#include <windows.h>

/// Call before the message loop runs: watches the thread's messages for the first paint of
/// `mainWindow()` (null until the window exists), then quits at the next pass of the loop, after
/// writing the process's CPU time in nanoseconds to the standard output: "<cpu>\n". The measuring
/// process, which reads it through a pipe, takes the moment the line arrives as the moment the
/// window was shown (wine's clocks are not the measuring process's).
void QuitAfterFirstFrame(HWND (*mainWindow)());
