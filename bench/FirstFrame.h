// Ends a start-up benchmark's process once its main window has been painted and the event loop
// has run once more, and tells the measuring process when that was.
#pragma once

class QWidget;

/// Call from a Q_COREAPP_STARTUP_FUNCTION: watches the application's events for the first paint of
/// `mainWindow()` (null until the window exists), then quits at the next pass of the event loop.
/// When VERBES_BENCH_REPORT_FD names an open descriptor, writes to it, at that moment, the
/// monotonic clock and the process's CPU time, both in nanoseconds: "<wall> <cpu>\n".
void QuitAfterFirstFrame(QWidget* (*mainWindow)());
